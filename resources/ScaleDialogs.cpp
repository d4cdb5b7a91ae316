// The templates of the 44 monitor-scale dialogs, laid out from their form
// table: two columns of rows 16 dialog units apart, each row a label, a MAX
// and a MIN box, the headings "MAX" and "MIN" above each column's boxes and
// OK and Cancel at the bottom.

#include <algorithm>

#include "platform/message_box.h"
#include "platform/text.h"
#include "resources/ResourceData.h"
#include "resources/ScaleForms.h"

using platform::ControlKind;
using platform::Rect;
using scaleform::ScaleForm;

namespace {

constexpr int kRowPitch = 16;
constexpr int kBoxWidth = 42;
constexpr int kBoxHeight = 12;
constexpr int kDroppedListHeight = 80;  // a combo box's template height holds its list
constexpr int kLineHeight = 8;
// A label may take two lines, down to where the next row's label begins.
constexpr int kLabelHeight = kRowPitch;
constexpr int kLabelDrop = 2;  // a label's first line level with its boxes' text
constexpr int kMargin = 4;
constexpr int kLabelGap = 2;
constexpr int kBoxGap = 3;
constexpr int kTopRow = 16;  // where the first row stands when the form has room
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonMargin = 3;

constexpr Rect At(int x, int y, int w, int h) {
    return {x, y, x + w, y + h};
}

struct Wording {
    const char* fontFace;
    const char* cancel;
    bool english;
};

constexpr Wording kJapanese{"ＭＳ Ｐゴシック", "ｷｬﾝｾﾙ", false};
constexpr Wording kEnglish{"Arial", "CANCEL", true};

platform::DialogTemplate Build(const ScaleForm& form, platform::Size size, const Wording& wording) {
    platform::DialogTemplate dialog{
        form.templateId,
        wording.english && form.caption.en ? form.caption.en : form.caption.ja,
        {0, 0, size.cx, size.cy},
        wording.fontFace,
        9,
        {}};
    const int rowCount = static_cast<int>(form.rows.size());
    const int deepest = std::max(form.leftRows, rowCount - form.leftRows);
    const int buttonTop = size.cy - kButtonMargin - kButtonHeight;
    // A deep form moves its rows up to keep its last labels clear of the buttons.
    const int firstRow =
        std::min(kTopRow, buttonTop - 1 - kLabelDrop - kLabelHeight - (deepest - 1) * kRowPitch);
    const int columnWidth = size.cx / 2;

    for (int column = 0; column < 2; ++column) {
        const int minX = (column + 1) * columnWidth - kMargin - kBoxWidth;
        const int maxX = minX - kBoxGap - kBoxWidth;
        const int headingTop = firstRow - kLineHeight - 1;
        dialog.controls.push_back(
            {ControlKind::Static, -1, "MAX", At(maxX, headingTop, kBoxWidth, kLineHeight)});
        dialog.controls.push_back(
            {ControlKind::Static, -1, "MIN", At(minX, headingTop, kBoxWidth, kLineHeight)});
    }
    for (int r = 0; r < rowCount; ++r) {
        const scaleform::ScaleRow& row = form.rows[static_cast<std::size_t>(r)];
        const int column = r < form.leftRows ? 0 : 1;
        const int top = firstRow + (column == 0 ? r : r - form.leftRows) * kRowPitch;
        const int left = column * columnWidth + kMargin;
        const int minX = (column + 1) * columnWidth - kMargin - kBoxWidth;
        const int maxX = minX - kBoxGap - kBoxWidth;
        const std::string label = form.labelsFromChannels ? platform::Format("item%02d", r)
                                  : wording.english && row.label.en ? row.label.en
                                                                    : row.label.ja;
        dialog.controls.push_back(
            {ControlKind::Static, row.labelId, label,
             At(left, top + kLabelDrop, maxX - kLabelGap - left, kLabelHeight)});
        if (row.IsAnalog()) {
            dialog.controls.push_back(
                {ControlKind::Edit, row.maxId, "", At(maxX, top, kBoxWidth, kBoxHeight)});
            dialog.controls.push_back(
                {ControlKind::Edit, row.minId, "", At(minX, top, kBoxWidth, kBoxHeight)});
        } else {
            dialog.controls.push_back({ControlKind::ComboBox, row.maxId, "",
                                       At(maxX, top, kBoxWidth, kDroppedListHeight)});
            dialog.controls.push_back({ControlKind::ComboBox, row.minId, "",
                                       At(minX, top, kBoxWidth, kDroppedListHeight)});
        }
    }
    const int middle = size.cx / 2;
    dialog.controls.push_back(
        {ControlKind::DefPushButton, platform::kIdOk, "OK",
         At(middle - kBoxGap - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight)});
    dialog.controls.push_back({ControlKind::PushButton, platform::kIdCancel, wording.cancel,
                               At(middle + kBoxGap, buttonTop, kButtonWidth, kButtonHeight)});
    return dialog;
}

}  // namespace

std::vector<LocalDialog> ScaleDialogs() {
    std::vector<LocalDialog> dialogs;
    for (const ScaleForm& form : scaleform::ScaleForms()) {
        LocalDialog dialog{Build(form, form.size, kJapanese), std::nullopt};
        if (form.englishSize.cx != 0)
            dialog.english = Build(form, form.englishSize, kEnglish);
        dialogs.push_back(std::move(dialog));
    }
    return dialogs;
}
