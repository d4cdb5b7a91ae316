/*
 * Builds the template of Sweepit's one window in code. Positions are written in twips, and Twips
 * turns them into dialog units on the way into each control. SweepitDialog appends the controls
 * from the picture and labels through the frame's contents to the two buttons. Captions are looked
 * up while building, so a finished template belongs to one language; SweepitResourceTables
 * therefore keeps one for each.
 */
#include <array>

#include "resources/ControlIds.h"
#include "resources/SweepitResources.h"
#include "resources/SweepitTexts.h"

using platform::ControlKind;
using platform::ControlTemplate;
using platform::Rect;

namespace {

// The window is laid out in twips (1/1440 inch). A dialog unit of the
// window's 8-point font is 22.5 twips across and 24.375 twips down (6 × 13
// pixels per 4 × 8 units at 15 twips a pixel); positions round to the nearest.
int TwipsAcross(int twips) {
    // Dividing by 22.5 is done in integers as twips * 2 / 45, and 22 is just under half of 45.
    // 7575 gives 15172 / 45 = 337, where the exact value is 336.67. The rounding holds for zero
    // and above only, as division truncates toward zero.
    return (twips * 2 + 22) / 45;
}
int TwipsDown(int twips) {
    // The same method for 24.375, which is 195 / 8: 4335 gives 34777 / 195 = 178.
    return (twips * 8 + 97) / 195;
}
// Takes a width and height but returns right and bottom edges. Each edge is rounded from its own
// absolute position, so controls that share an edge in twips still share it in units. A size may
// thus differ by one from its own rounding: the last progress box, 105 wide, runs from 203 to 207,
// though 105 alone rounds to 5.
Rect Twips(int left, int top, int width, int height) {
    return {TwipsAcross(left), TwipsDown(top), TwipsAcross(left + width), TwipsDown(top + height)};
}

// Controls inside Frame1 are placed relative to the frame's corner.
constexpr int kFrameLeft = 120;
constexpr int kFrameTop = 2400;

// Left edges of the progress boxes inside the frame; the last is narrower.
constexpr std::array<int, ctlid::sweepit::kProgressBoxes> kBoxLefts{
    150,  310,  480,  650,  810,  970,  1140, 1310, 1470, 1630, 1800, 1960, 2130, 2290,
    2460, 2620, 2790, 2950, 3120, 3280, 3450, 3610, 3780, 3940, 4110, 4280, 4440};

const platform::ControlFont kLargeFont{"Times New Roman", 158, true};
const platform::ControlFont kFont12{"Times New Roman", 120, true};

ControlTemplate Label(int number, Rect rect, const char* text = "") {
    // Labels are numbered from 1, so label 1 gets kLabel1 itself; the label ids must be
    // consecutive.
    ControlTemplate label{ControlKind::Static, ctlid::sweepit::kLabel1 + number - 1, text, rect};
    label.font = kFont12;
    return label;
}

}  // namespace

// The window is wide enough for the header labels to lie inside it, and each
// label is high enough for one line of its font.
platform::DialogTemplate SweepitDialog() {
    namespace id = ctlid::sweepit;
    platform::DialogTemplate dialog{kSweepitDialog,
                                    InCurrentLanguage(sweepittext::kCaption),
                                    Twips(0, 0, 7575, 4335),
                                    "Arial",
                                    8,
                                    {}};
    auto& controls = dialog.controls;

    ControlTemplate picture{ControlKind::Picture, id::kPicture1, "", Twips(0, 0, 2835, 2085)};
    // Only the picture and the title label ask to have their clicks reported.
    picture.notifyClicks = true;
    controls.push_back(picture);

    ControlTemplate title = Label(1, Twips(3000, 0, 4452, 400));
    title.font = kLargeFont;
    title.notifyClicks = true;
    controls.push_back(title);
    controls.push_back(Label(2, Twips(3000, 360, 4455, 495)));
    controls.push_back(Label(3, Twips(3000, 650, 4455, 375)));
    controls.push_back(Label(4, Twips(3000, 900, 4455, 330)));
    controls.push_back(Label(5, Twips(3000, 1440, 4455, 330)));
    controls.push_back(Label(6, Twips(3000, 1680, 4455, 330)));
    controls.push_back(Label(7, Twips(3000, 1920, 4455, 375)));

    controls.push_back({ControlKind::EtchedLine, -1, "", Twips(0, 2280, 6600, 15)});

    controls.push_back({ControlKind::GroupBox, id::kFrame1,
                        InCurrentLanguage(sweepittext::kFrameCaption),
                        Twips(kFrameLeft, kFrameTop, 4695, 1815)});
    ControlTemplate check{ControlKind::CheckBox, id::kCheck1, "",
                          Twips(kFrameLeft + 120, kFrameTop + 480, 4455, 480)};
    check.disabled = true;
    check.font = kFont12;
    controls.push_back(check);
    controls.push_back({ControlKind::Static, id::kRemovingFiles,
                        InCurrentLanguage(sweepittext::kRemovingFiles),
                        Twips(kFrameLeft + 120, kFrameTop + 1200, 1455, 255)});
    ControlTemplate bar{ControlKind::Static, id::kProgressBar, "",
                        Twips(kFrameLeft + 120, kFrameTop + 1440, 4455, 255)};
    bar.border = true;
    controls.push_back(bar);
    for (int box = 0; box < id::kProgressBoxes; ++box) {
        // The last box starts at 4560 in the window and ends at 4665, inside the bar's right edge
        // of 4695; at 135 wide it would reach that edge.
        const int width = box + 1 == id::kProgressBoxes ? 105 : 135;
        // Box ids count up from kFirstProgressBox in the order of kBoxLefts, left to right.
        ControlTemplate progress{ControlKind::Static, id::kFirstProgressBox + box, "",
                                 Twips(kFrameLeft + kBoxLefts[static_cast<std::size_t>(box)],
                                       kFrameTop + 1490, width, 170)};
        // Every box starts hidden, so the bar looks empty until boxes are shown.
        progress.hidden = true;
        progress.fill = platform::Rgb(0, 0, 128);
        controls.push_back(progress);
    }

    ControlTemplate uninstall{ControlKind::DefPushButton, id::kCommand1,
                              InCurrentLanguage(sweepittext::kUninstallButton),
                              Twips(5040, 2520, 1455, 735)};
    uninstall.font = kFont12;
    controls.push_back(uninstall);
    ControlTemplate exit{ControlKind::PushButton, id::kCommand2,
                         InCurrentLanguage(sweepittext::kExitButton), Twips(5040, 3480, 1455, 735)};
    exit.font = kFont12;
    controls.push_back(exit);
    return dialog;
}
