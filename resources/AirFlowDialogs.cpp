// The air-flow view's data-set selection dialog (159): five radio buttons in
// one group, OK and Cancel.

#include "platform/message_box.h"
#include "resources/AirFlowTexts.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/ResourceData.h"

using platform::ControlKind;
using platform::Rect;

namespace {

// A control at (x, y) of w x h dialog units.
constexpr Rect At(int x, int y, int w, int h) {
    // Rect holds edges, not a size: At(84, 10, 44, 14) becomes {84, 10, 128, 24}.
    return {x, y, x + w, y + h};
}

// Builds either language from the same ids and positions, so code that handles the dialog need not
// know which one is shown.
platform::DialogTemplate SelectDialog(platform::Language language, const char* fontFace) {
    const auto text = [language](const LocalText& t) {
        // A text without an English form falls back to the Japanese one, so a null en never
        // reaches the template.
        return language == platform::Language::English && t.en ? t.en : t.ja;
    };
    platform::DialogTemplate dialog{resid::kAirFlowSelectDialog,
                                    text(airflowtext::kSelectCaption),
                                    {0, 0, 140, 94},
                                    fontFace,
                                    9,
                                    {}};
    // The tops run from 10 to 74 in steps of 16, and the last button ends at 84 of the dialog's 94
    // units. Ids are consecutive, so id minus kFirstDataRadio is the set's index. kDataSets must
    // not exceed the five texts of kSelectData.
    for (int set = 0; set < ctlid::airflowselect::kDataSets; ++set) {
        dialog.controls.push_back({ControlKind::RadioButton,
                                   ctlid::airflowselect::kFirstDataRadio + set,
                                   text(airflowtext::kSelectData[static_cast<std::size_t>(set)]),
                                   At(14, 10 + 16 * set, 60, 10), false, false, set == 0});
    }
    dialog.controls.push_back({ControlKind::DefPushButton, platform::kIdOk, "OK",
                               At(84, 10, 44, 14), false, false, true});
    dialog.controls.push_back({ControlKind::PushButton, platform::kIdCancel,
                               text(airflowtext::kSelectCancel), At(84, 30, 44, 14)});
    return dialog;
}

}  // namespace

std::vector<LocalDialog> AirFlowDialogs() {
    return {{SelectDialog(platform::Language::Japanese, "ＭＳ Ｐゴシック"),
             SelectDialog(platform::Language::English, "Arial")}};
}
