// The transmit command's dialogs: the choice of template 270 and the check
// lists of the selection, laid out from their table.

#include <algorithm>

#include "platform/message_box.h"
#include "resources/ControlIds.h"
#include "resources/ResourceData.h"
#include "resources/TransmitSelectionTable.h"

using platform::ControlKind;

namespace {

// The language a template is laid out in; it picks the texts, while positions and control ids stay
// the same in both forms.
enum class Form { Japanese, English };

// English is used only if it is asked for and present; a null English text falls back to the
// Japanese one. The result points at the characters the LocalText refers to, not into the
// LocalText itself, so passing a temporary built from literals, as TransmitDialog does, leaves no
// dangling pointer.
const char* Text(const LocalText& text, Form form) {
    return form == Form::English && text.en ? text.en : text.ja;
}

const char* CancelText(Form form) {
    return form == Form::English ? "Cancel" : "ｷｬﾝｾﾙ";
}

// OK and Cancel at the top of a column that starts at left.
void AddButtons(platform::DialogTemplate& dialog, int left, Form form) {
    dialog.controls.push_back({ControlKind::DefPushButton,
                               platform::kIdOk,
                               "OK",
                               {left, 7, left + 50, 21},
                               false,
                               false,
                               true});
    dialog.controls.push_back({ControlKind::PushButton,
                               platform::kIdCancel,
                               CancelText(form),
                               {left, 26, left + 50, 40}});
}

// The choice between sending everything and sending a selection. The dialog is 170 wide, and its
// buttons start at 112, clear of the radio buttons that end at 100.
platform::DialogTemplate TransmitDialog(Form form) {
    platform::DialogTemplate dialog{resid::kTransmitDialog,
                                    Text({"送信", "TRANSMIT"}, form),
                                    {0, 0, 170, 52},
                                    "ＭＳ Ｐゴシック",
                                    9,
                                    {}};
    dialog.controls.push_back({ControlKind::RadioButton,
                               ctlid::transmit::kAllRadio,
                               Text({"一括送信", "TRANSMIT ALL"}, form),
                               {12, 10, 100, 20},
                               false,
                               false,
                               true});
    dialog.controls.push_back({ControlKind::RadioButton,
                               ctlid::transmit::kSelectRadio,
                               Text({"選択送信", "SELECT TRANSMIT"}, form),
                               {12, 28, 100, 38}});
    AddButtons(dialog, 112, form);
    return dialog;
}

// Boxes fill a left column first, then a right one, in table order.
constexpr int kColumnLeft = 10;
constexpr int kColumnWidth = 140;
constexpr int kRowTop = 10;
constexpr int kRowPitch = 14;
constexpr int kBoxHeight = 10;
constexpr int kColumns = 2;

// Lays out one check list in two columns with the buttons to their right. With 13 boxes there are
// (13 + 1) / 2 = 7 rows, so the height is 10 + 7 * 14 + 4 = 112; the buttons start at 10 + 280 + 5
// = 295 and the dialog is 355 wide.
platform::DialogTemplate SelectionDialog(const SelectionDialogDef& def, Form form) {
    const int count = static_cast<int>(def.boxes.size());
    // Rounds up, so an odd count leaves the gap at the foot of the right column.
    const int rows = (count + kColumns - 1) / kColumns;
    const int buttonsLeft = kColumnLeft + kColumns * kColumnWidth + 5;
    // The floor of 48 keeps Cancel, which ends at 40, inside the dialog when there are two rows or
    // fewer.
    const int height = std::max(kRowTop + rows * kRowPitch + 4, 48);
    platform::DialogTemplate dialog{def.templateId,
                                    Text(def.caption, form),
                                    {0, 0, buttonsLeft + 60, height},
                                    "ＭＳ Ｐゴシック",
                                    9,
                                    {}};
    for (int i = 0; i < count; ++i) {
        const SelectionBox& box = def.boxes[static_cast<std::size_t>(i)];
        // Dividing by rows is sound because the loop body runs only when there is a box, which
        // makes rows at least 1. With 7 rows, box 6 is the last on the left and box 7 starts the
        // right column at left 150, top 10.
        const int left = kColumnLeft + (i / rows) * kColumnWidth;
        const int top = kRowTop + (i % rows) * kRowPitch;
        dialog.controls.push_back({ControlKind::CheckBox,
                                   box.controlId,
                                   Text(box.caption, form),
                                   {left, top, left + kColumnWidth - 8, top + kBoxHeight},
                                   false,
                                   false,
                                   i == 0});
    }
    AddButtons(dialog, buttonsLeft, form);
    return dialog;
}

}  // namespace

// Template 270 comes first, in both languages, followed by the check lists in the order of
// SelectionDialogs.
std::vector<LocalDialog> TransmitDialogs() {
    std::vector<LocalDialog> dialogs{
        {TransmitDialog(Form::Japanese), TransmitDialog(Form::English)}};
    for (const SelectionDialogDef& def : SelectionDialogs()) {
        // The English form stays empty unless the table says the template has one.
        LocalDialog dialog{SelectionDialog(def, Form::Japanese), std::nullopt};
        if (def.hasEnglish)
            dialog.english = SelectionDialog(def, Form::English);
        dialogs.push_back(std::move(dialog));
    }
    return dialogs;
}
