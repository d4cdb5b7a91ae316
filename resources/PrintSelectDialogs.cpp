// The print item selection dialogs: one check box per page a unit model can
// print, in one or two columns, and the OK button below them. The newer
// templates end with the extended settings box.

#include <algorithm>
#include <map>
#include <span>

#include "platform/text.h"
#include "resources/ControlIds.h"
#include "resources/PrintSelectIds.h"
#include "resources/PrintTexts.h"
#include "resources/ResourceData.h"

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::Language;
using platform::Rect;

namespace {

// Pairs a check box with its caption. The tables below list these in the order in which the boxes
// appear.
struct PrintBox {
    // An id has a meaning only together with its table: 1015 is the ignition map graph in table A,
    // the fuel jet map graph in table B and the VVT map graph in table E. Ids don't rise with the
    // position either, so neither can be derived from the other.
    int id;
    // Only tables C and D carry English captions; elsewhere the English member stays null and the
    // Japanese text is shown.
    LocalText text;
};

// Table A, in template order.
const PrintBox kBoxesA[] = {
    {1013, {"燃料系マップ（グラフ）"}},
    {1014, {"燃料系マップ（表）"}},
    {1015, {"点火系マップ（グラフ）"}},
    {1018, {"点火系マップ（表）"}},
    {1021, {"エアフロ電圧設定（表）"}},
    {1022, {"エアフロ１設定（グラフ）"}},
    {1023, {"エアフロ１設定（表）"}},
    {1024, {"エアフロ２設定（グラフ）"}},
    {1016, {"エアフロ２設定（表）"}},
    {1017, {"エアフロ３設定（グラフ）"}},
    {1025, {"エアフロ３設定（表）"}},
    {1026, {"エアフロ４設定（グラフ）"}},
    {1027, {"エアフロ４設定（表）"}},
    {1029, {"エアフロ５設定（グラフ）"}},
    {1030, {"エアフロ５設定（表）"}},
    {1019, {"燃料系設定"}},
    {1032, {"点火系設定"}},
    {1033, {"その他"}},
};

// Table B, in template order.
const PrintBox kBoxesB[] = {
    {1013, {"燃料系マップ（グラフ）"}},
    {1014, {"燃料系マップ（表）"}},
    {1015, {"燃料噴射マップ（グラフ）"}},
    {1018, {"燃料噴射マップ（表）"}},
    {1022, {"点火系マップ（グラフ）"}},
    {1023, {"点火系マップ（表）"}},
    {1024, {"燃料系設定（１）"}},
    {1016, {"燃料系設定（２）"}},
    {1017, {"点火系設定"}},
    {1025, {"その他（１）"}},
    {1019, {"その他（２）"}},
};

// Table C, in template order.
const PrintBox kBoxesC[] = {
    {1013, {"燃料系マップ（グラフ）", "Fuel Map (Graph)"}},
    {1014, {"燃料系マップ（表）", "Fuel Map (Table)"}},
    {1015, {"燃料噴射マップLo-V/T（グラフ）", "Fuel Jet Map Lo-V/T (Graph)"}},
    {1018, {"燃料噴射マップLo-V/T（表）", "Fuel Jet Map Lo-V/T (Table)"}},
    {1026, {"燃料噴射マップHi-V/T（グラフ）", "Fuel Jet Map Hi-V/T (Graph)"}},
    {1027, {"燃料噴射マップHi-V/T（表）", "Fuel Jet Map Hi-V/T (Table)"}},
    {1022, {"点火系マップ（グラフ）", "Ignition Map (Graph)"}},
    {1023, {"点火系マップ（表）", "Ignition Map (Table)"}},
    {1024, {"燃料系設定（１）", "Fuel System Setting (1) "}},
    {1016, {"燃料系設定（２）", "Fuel System Setting (2)"}},
    {1017, {"点火系設定", "Ignition System Setting"}},
    {1025, {"その他（１）", "Others Setting (1)"}},
    {1019, {"その他（２）", "Others Setting (2)"}},
};

// Table D, in template order.
const PrintBox kBoxesD[] = {
    {1013, {"燃料系マップ（グラフ）", "Fuel Map (Graph)"}},
    {1014, {"燃料系マップ（表）", "Fuel Map (Table)"}},
    {1015, {"燃料噴射マップ（グラフ）", "Fuel Jet Map (Graph)"}},
    {1018, {"燃料噴射マップ（表）", "Fuel Jet Map (Table)"}},
    {1022, {"点火系マップLd （グラフ）", "Ignition Map-Ld (Graph)"}},
    {1023, {"点火系マップLd （表）", "Ignition Map-Ld (Table)"}},
    {1026, {"点火系マップTr （グラフ）", "Ignition Map-Tr (Graph)"}},
    {1027, {"点火系マップTr （表）", "Ignition Map-Tr (Table)"}},
    {1024, {"燃料系設定（１）", "Fuel System Setting(1)"}},
    {1016, {"燃料系設定（２）", "Fuel System Setting (2)"}},
    {1017, {"燃料系設定（３）", "Fuel System Setting (3)"}},
    {1020, {"点火系設定", "Ignition System Setting"}},
    {1025, {"その他（１）", "Others Setting (1)"}},
    {1019, {"その他（２）", "Others Setting (2)"}},
};

// Table E, in template order.
const PrintBox kBoxesE[] = {
    {1013, {"燃料系マップ（グラフ）"}},
    {1014, {"燃料系マップ（表）"}},
    {1015, {"VVTマップ（グラフ）"}},
    {1018, {"VVTマップ（表）"}},
    {1022, {"点火系マップ（グラフ）"}},
    {1023, {"点火系マップ（表）"}},
    {1024, {"燃料系設定（１）"}},
    {1025, {"燃料系設定（２）"}},
    {1016, {"点火系設定"}},
    {1017, {"その他（１）"}},
    {1019, {"その他（２）"}},
    {1026, {"エアフロ電圧（表）"}},
    {1028, {"エアフロ１（表）"}},
    {1029, {"エアフロ１（グラフ）"}},
    {1030, {"エアフロ２（表）"}},
    {1031, {"エアフロ２（グラフ）"}},
    {1032, {"エアフロ３（表）"}},
    {1033, {"エアフロ３（グラフ）"}},
    {1034, {"エアフロ４（表）"}},
    {1035, {"エアフロ４（グラフ）"}},
    {1036, {"エアフロ５（表）"}},
    {1037, {"エアフロ５（グラフ）"}},
};

// Table F, in template order.
const PrintBox kBoxesF[] = {
    {1013, {"燃料系マップ（グラフ）"}},
    {1014, {"燃料系マップ（表）"}},
    {1021, {"燃料噴射マップ（グラフ）"}},
    {1038, {"燃料噴射マップ（表）"}},
    {1015, {"VVTマップ（グラフ）"}},
    {1018, {"VVTマップ（表）"}},
    {1022, {"点火系マップ（グラフ）"}},
    {1023, {"点火系マップ（表）"}},
    {1039, {"点火系マップR（グラフ）"}},
    {1040, {"点火系マップR（表）"}},
    {1024, {"燃料系設定（１）"}},
    {1025, {"燃料系設定（２）"}},
    {1016, {"点火系設定"}},
    {1017, {"その他（１）"}},
    {1019, {"その他（２）"}},
    {1026, {"エアフロ電圧（表）"}},
    {1028, {"エアフロ１（表）"}},
    {1029, {"エアフロ１（グラフ）"}},
    {1030, {"エアフロ２（表）"}},
    {1031, {"エアフロ２（グラフ）"}},
    {1032, {"エアフロ３（表）"}},
    {1033, {"エアフロ３（グラフ）"}},
    {1034, {"エアフロ４（表）"}},
    {1035, {"エアフロ４（グラフ）"}},
    {1036, {"エアフロ５（表）"}},
    {1037, {"エアフロ５（グラフ）"}},
};

// Table G, in template order.
const PrintBox kBoxesG[] = {
    {1013, {"燃料系マップ（グラフ）"}},
    {1014, {"燃料系マップ（表）"}},
    {1015, {"燃料噴射マップ（グラフ）"}},
    {1018, {"燃料噴射マップ（表）"}},
    {1019, {"VVTinマップ（グラフ）"}},
    {1020, {"VVTinマップ（表）"}},
    {1021, {"VVTexマップ（グラフ）"}},
    {1022, {"VVTexマップ（表）"}},
    {1023, {"点火系マップ（グラフ）"}},
    {1024, {"点火系マップ（表）"}},
    {1016, {"燃料系設定（１）"}},
    {1017, {"燃料系設定（２）"}},
    {1025, {"点火系設定"}},
    {1026, {"その他（１）"}},
    {1027, {"その他（２）"}},
    {1028, {"エアフロ電圧（表）"}},
    {1030, {"エアフロ１（表）"}},
    {1031, {"エアフロ１（グラフ）"}},
    {1032, {"エアフロ２（表）"}},
    {1033, {"エアフロ２（グラフ）"}},
    {1034, {"エアフロ３（表）"}},
    {1035, {"エアフロ３（グラフ）"}},
    {1036, {"エアフロ４（表）"}},
    {1037, {"エアフロ４（グラフ）"}},
    {1038, {"エアフロ５（表）"}},
    {1039, {"エアフロ５（グラフ）"}},
};

// Table H, in template order.
const PrintBox kBoxesH[] = {
    {1201, {"燃料系マップ（グラフ）"}},
    {1202, {"燃料系マップ（表）"}},
    {1203, {"VVTマップ（グラフ）"}},
    {1204, {"VVTマップ（表）"}},
    {1205, {"点火系マップ（グラフ）"}},
    {1206, {"点火系マップ（表）"}},
    {1207, {"燃料系設定（１）"}},
    {1208, {"燃料系設定（２）"}},
    {1209, {"点火系設定"}},
    {1213, {"SLT DUTY設定"}},
    {1224, {"シフトマップ設定"}},
    {1210, {"その他（１）"}},
    {1211, {"その他（２）"}},
    {1212, {"エアフロ電圧（表）"}},
    {1214, {"エアフロ１（表）"}},
    {1215, {"エアフロ１（グラフ）"}},
    {1216, {"エアフロ２（表）"}},
    {1217, {"エアフロ２（グラフ）"}},
    {1218, {"エアフロ３（表）"}},
    {1219, {"エアフロ３（グラフ）"}},
    {1220, {"エアフロ４（表）"}},
    {1221, {"エアフロ４（グラフ）"}},
    {1222, {"エアフロ５（表）"}},
    {1223, {"エアフロ５（グラフ）"}},
    {1225, {"ロックアップ設定"}},
};
// Unit model 6 names its air-flow axis by frequency.
const PrintBox kAirFlowFrequencyBox{1021, {"エアフロ周波数設定（表）"}};
// Added to a table by WithExtendedSettings, so the tables themselves don't contain it.
const PrintBox kExtendedSettingsBox{ctlid::printsel::kExtendedSettings, {"拡張設定"}};

// One template: its boxes in tab order, its size and its layout.
struct SelectDialogDef {
    // The resource id, also the key under which an English form is looked up.
    int id;
    // A lower limit, since Build widens a dialog whose texts need more room. The height, by
    // contrast, is used as given.
    int width;
    int height;
    bool oneColumn;
    LocalText title;
    // At least one box is required: Build divides by the number of rows it derives from this list.
    std::vector<PrintBox> boxes;
};

// Copies a constant table into a vector that the variants can then change without touching the
// table.
std::vector<PrintBox> Boxes(std::span<const PrintBox> boxes) {
    return {boxes.begin(), boxes.end()};
}

// Works on its own copy, so the same list can serve both the plain template and the extended one.
// The added box comes last and thus ends up at the bottom of the last column.
std::vector<PrintBox> WithExtendedSettings(std::vector<PrintBox> boxes) {
    boxes.push_back(kExtendedSettingsBox);
    return boxes;
}

// Table A with one box renamed. The box is found by id, not by position, and keeps both its id and
// its place; only the caption changes from voltage to frequency.
std::vector<PrintBox> Model6Boxes() {
    std::vector<PrintBox> boxes = Boxes(kBoxesA);
    for (PrintBox& box : boxes) {
        if (box.id == kAirFlowFrequencyBox.id)
            box = kAirFlowFrequencyBox;
    }
    return boxes;
}

// Table F without the graph and table boxes of the ignition map R, ids 1039 and 1040, which leaves
// 24 of its 26 boxes. The rest keep their order, and the following boxes close the gap.
std::vector<PrintBox> WithoutIgnition2Boxes() {
    std::vector<PrintBox> boxes;
    for (const PrintBox& box : kBoxesF) {
        if (box.id != 1039 && box.id != 1040)
            boxes.push_back(box);
    }
    return boxes;
}

// Same captions and order as WithoutIgnition2Boxes, but with the ids translated by Model8AltBoxId.
// The extended settings box is added only after this step, so its id is not translated.
std::vector<PrintBox> Model8AltBoxes() {
    std::vector<PrintBox> boxes = WithoutIgnition2Boxes();
    for (PrintBox& box : boxes)
        box.id = printsel::Model8AltBoxId(box.id);
    return boxes;
}

// The boxes fill the columns top to bottom, the left one first; the OK
// button stands centred below them. A dialog too narrow for its longest
// box text at the template font is widened so that no text is cut.
DialogTemplate Build(const SelectDialogDef& def, Language language) {
    constexpr int kMargin = 7;
    constexpr int kBoxHeight = 10;
    constexpr int kButtonWidth = 50;
    constexpr int kButtonHeight = 14;
    // A box needs its mark and gap, and about five dialog units for each
    // single-width character of its text.
    constexpr int kMarkWidth = 16;
    constexpr int kUnitsPerByte = 5;
    // Falls back to Japanese when an English text is missing, so a partly translated table still
    // gives each box a caption.
    const auto pick = [language](const LocalText& text) {
        return language == Language::English && text.en ? text.en : text.ja;
    };
    const int columns = def.oneColumn ? 1 : 2;
    // The division may drop a unit: a width of 215 gives (215 - 14) / 2 = 100 per column, and two
    // columns with margins make 214. Taking the larger value for the final width keeps the 215.
    int columnWidth = (def.width - 2 * kMargin) / columns;
    // The longest caption sets the width of both columns. In table A it is 24 single widths long,
    // so a column needs 16 + 5 * 24 = 136 units, and the dialog grows from 215 to 2 * 7 + 2 * 136
    // = 286.
    for (const PrintBox& box : def.boxes)
        columnWidth = std::max(columnWidth,
                               kMarkWidth + kUnitsPerByte * platform::Cp932Width(pick(box.text)));
    const int width = std::max(def.width, 2 * kMargin + columns * columnWidth);
    DialogTemplate dialog;
    dialog.id = def.id;
    dialog.caption = pick(def.title);
    dialog.rect = {0, 0, width, def.height};
    // Set for English only; a Japanese dialog keeps the template's default font.
    if (language == Language::English)
        dialog.fontFace = "Arial";
    const int count = static_cast<int>(def.boxes.size());
    // Rounds up, so an odd box makes the left column longer: 18 boxes give 9 rows, 19 give 10 with
    // 9 boxes on the right.
    const int rows = (count + columns - 1) / columns;
    const int buttonTop = def.height - kMargin - kButtonHeight;
    // Spreads the rows over the space above the button. At height 175 the button starts at 154,
    // and 9 rows get (154 - 14) / 9 = 15 units each. The lower limit stops boxes from overlapping
    // one another, but the height doesn't grow with it, so a template with more boxes needs a
    // height that still leaves 10 units per row.
    const int pitch = std::max(kBoxHeight, (buttonTop - 2 * kMargin) / rows);
    for (int i = 0; i < count; ++i) {
        // Quotient and remainder give column and row: with 9 rows, box 9 goes to column 1, row 0.
        // It uses the widened column, so the second column moves right along with it.
        const int left = kMargin + (i / rows) * columnWidth;
        const int top = kMargin + (i % rows) * pitch;
        ControlTemplate box;
        box.kind = ControlKind::CheckBox;
        box.id = def.boxes[static_cast<std::size_t>(i)].id;
        box.text = pick(def.boxes[static_cast<std::size_t>(i)].text);
        // Ending 4 units early keeps a gap between the columns.
        box.rect = {left, top, left + columnWidth - 4, top + kBoxHeight};
        // Only the first box opens a group, so the boxes form one group for the arrow keys; the
        // button below starts the next.
        box.groupStart = i == 0;
        dialog.controls.push_back(box);
    }
    ControlTemplate ok;
    ok.kind = ControlKind::DefPushButton;
    // The standard Windows id of the OK button, IDOK.
    ok.id = 1;
    ok.text = pick(printtext::kOk);
    // Centred on the final width rather than def.width, as the dialog may have been widened.
    const int okLeft = (width - kButtonWidth) / 2;
    ok.rect = {okLeft, buttonTop, okLeft + kButtonWidth, buttonTop + kButtonHeight};
    ok.groupStart = true;
    dialog.controls.push_back(ok);
    return dialog;
}

}  // namespace

std::vector<LocalDialog> PrintSelectDialogs() {
    // Takes over the Japanese title alone. The English forms use the full kSelectTitle instead.
    const LocalText japaneseTitle{printtext::kSelectTitle.ja};
    // Each list is copied once here and then used for two templates, the plain one and the one
    // with the extended settings box.
    const std::vector<PrintBox> boxesA = Boxes(kBoxesA);
    const std::vector<PrintBox> boxesB = Boxes(kBoxesB);
    const std::vector<PrintBox> boxesC = Boxes(kBoxesC);
    const std::vector<PrintBox> boxesD = Boxes(kBoxesD);
    const std::vector<PrintBox> boxesE = Boxes(kBoxesE);
    const std::vector<PrintBox> boxesF = Boxes(kBoxesF);
    const std::vector<PrintBox> boxesG = Boxes(kBoxesG);
    const std::vector<PrintBox> boxesH = Boxes(kBoxesH);
    const std::vector<SelectDialogDef> japanese = {
        {263, 215, 175, false, japaneseTitle, boxesA},
        {484, 218, 183, false, japaneseTitle, WithExtendedSettings(boxesA)},
        {348, 215, 195, false, japaneseTitle, Model6Boxes()},
        {479, 221, 189, false, japaneseTitle, WithExtendedSettings(Model6Boxes())},
        {264, 130, 233, true, japaneseTitle, boxesB},
        {485, 125, 237, true, japaneseTitle, WithExtendedSettings(boxesB)},
        {317, 138, 257, true, japaneseTitle, boxesC},
        {480, 138, 265, true, japaneseTitle, WithExtendedSettings(boxesC)},
        {301, 201, 183, false, japaneseTitle, boxesD},
        {483, 215, 177, false, japaneseTitle, WithExtendedSettings(boxesD)},
        {148, 186, 199, false, japaneseTitle, boxesE},
        {481, 187, 201, false, japaneseTitle, WithExtendedSettings(boxesE)},
        {370, 214, 225, false, japaneseTitle, boxesF},
        {475, 201, 271, false, japaneseTitle, WithExtendedSettings(boxesF)},
        {351, 206, 217, false, japaneseTitle, WithoutIgnition2Boxes()},
        {477, 195, 227, false, japaneseTitle, WithExtendedSettings(WithoutIgnition2Boxes())},
        {406, 197, 221, false, printtext::kSettingTitle, Model8AltBoxes()},
        {476, 183, 233, false, japaneseTitle, WithExtendedSettings(Model8AltBoxes())},
        {324, 195, 223, false, japaneseTitle, boxesG},
        {478, 199, 235, false, japaneseTitle, WithExtendedSettings(boxesG)},
        {401, 191, 227, false, japaneseTitle, boxesH},
        {482, 207, 233, false, japaneseTitle, WithExtendedSettings(boxesH)},
    };
    // Only these two templates have an English form.
    const std::map<int, SelectDialogDef> english = {
        {317, {317, 139, 206, true, printtext::kSelectTitle, boxesC}},
        {301, {301, 217, 153, false, printtext::kSelectTitle, boxesD}},
    };
    // The Japanese list decides what is returned and in which order. An entry in the English map
    // counts only if its id occurs there too.
    std::vector<LocalDialog> dialogs;
    for (const SelectDialogDef& def : japanese) {
        LocalDialog dialog{Build(def, Language::Japanese), std::nullopt};
        // The English form comes from a definition of its own, since its size differs: 301 is 201
        // by 183 in Japanese and 217 by 153 in English before any widening. Without an entry, the
        // English member stays empty.
        if (const auto found = english.find(def.id); found != english.end())
            dialog.english = Build(found->second, Language::English);
        dialogs.push_back(std::move(dialog));
    }
    return dialogs;
}
