// Typing one value of the rpm or load axis of the current map's axis set.
// The set is shared by every map that uses it, and it must stay strictly
// increasing.

#include <algorithm>
#include <optional>
#include <string>

#include "document/QVCOMDoc.h"
#include "mapview/FmapView.h"
#include "mapview/PollPause.h"
#include "mapview/ValueDialogs.h"
#include "mapview/ValueEntry.h"
#include "platform/message_box.h"
#include "platform/number.h"
#include "platform/text.h"
#include "resources/MapViewTexts.h"

namespace {

constexpr short kRpmAxis = 0;
constexpr short kLoadAxis = 1;
constexpr int kLastIndex = kMapSide - 1;

}  // namespace

void CFmapView::EnterAxisValue(short selector, int index) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    const PollPause pause(*doc);
    std::uint16_t* axis = nullptr;
    if (!GetAxisArrays(axis, selector) || index < 0 || index > kLastIndex)
        return;
    if (RefuseUnreadAxes())
        return;

    CValueEditDlg dialog(this);
    dialog.m_strValue = platform::Format("%d", axis[index]);
    if (dialog.DoModal() != platform::kIdOk)
        return;
    const std::optional<float> x = platform::ParseTypedNumber(dialog.m_strValue);
    if (!x) {
        MessageBox(InCurrentLanguage(mapviewtext::kInvalidEntry));
        m_bSelectActive = 0;
        return;
    }
    const std::optional<std::uint16_t> value = AxisValueInOrder(axis, index, TruncateTyped(*x));
    if (!value) {
        MessageBox(InCurrentLanguage(mapviewtext::kAxisOutOfOrder));
        m_bSelectActive = 0;
        return;
    }
    axis[index] = *value;
    SendAxisGrid();
    Invalidate();
}

std::optional<std::uint16_t> AxisValueInOrder(const std::uint16_t* axis, int index,
                                              std::int64_t value) {
    if (index < 0 || index > kLastIndex)
        return std::nullopt;
    // The ends are limited first, so that the limited value is the one that
    // must keep the order (an axis starting 0, 0 takes no second 0).
    if (index == 0)
        value = std::max<std::int64_t>(value, 0);
    if (index == kLastIndex)
        value = std::min<std::int64_t>(value, 65535);
    const bool aboveLower = index == 0 || value > axis[index - 1];
    const bool belowUpper = index == kLastIndex || value < axis[index + 1];
    if (!aboveLower || !belowUpper)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

void CFmapView::EditRpmAxisValue() {
    EnterAxisValue(kRpmAxis, m_nCellCol);
}

void CFmapView::EditLoadAxisValue() {
    EnterAxisValue(kLoadAxis, m_nCellRow);
}
