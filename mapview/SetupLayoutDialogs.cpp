/*
 * Lays out or adjusts three setup dialogs as they open, using sizes and texts taken from the
 * controls at run time. Where an item or value does not exist on the unit, the constructor leaves
 * its field out, so the slot keeps its value, and OnInitDialog hides the control. Each
 * OnInitDialog runs the base one first and works on the controls afterwards; the two that resize
 * the window centre it last, when its size is final.
 */
#include "mapview/SetupLayoutDialogs.h"

#include <algorithm>
#include <string>

#include "platform/message_box.h"
#include "resources/ControlIds.h"
#include "resources/MapViewTexts.h"

namespace {

// Rects hold edges, not sizes: a 100 by 15 control placed at 30, 20 ends at 130, 35.
platform::Rect Placed(int left, int top, platform::Size size) {
    return {left, top, left + size.cx, top + size.cy};
}

platform::Size SizeOf(const platform::Rect& rect) {
    return {rect.Width(), rect.Height()};
}

}  // namespace

// ---- Kerrol ---------------------------------------------------------------------

CKerrolLockDlg::CKerrolLockDlg(const setupdlg::Dialog& table, std::vector<std::uint32_t> values,
                               std::span<const char* const> names, platform::Window* owner)
    : CSetupDlg(table, std::move(values), owner), m_names(names) {
    // The names are only referred to, so they have to live at least until OnInitDialog has used
    // them. The length is tested first because there may be fewer names than boxes.
    for (int i = 0; i < ctlid::kerrol::kItems; ++i) {
        const bool named = static_cast<std::size_t>(i) < m_names.size() && *m_names[i] != '\0';
        if (!named)
            LeaveOut(ctlid::kerrol::kFirstItem + i);
    }
}

bool CKerrolLockDlg::OnInitDialog() {
    CSetupDlg::OnInitDialog();
    using ctlid::kerrol::kFirstItem;
    using ctlid::kerrol::kItems;
    // Taken before the boxes are moved, since MoveItem gives the first one the column's width.
    const int boxWidth = GetItemRect(kFirstItem).Width();

    SetWindowText(InCurrentLanguage(mapviewtext::kKerrolTitle));
    for (std::size_t i = 0; i < m_names.size() && i < static_cast<std::size_t>(kItems); ++i)
        SetItemText(kFirstItem + static_cast<int>(i), m_names[i]);
    SetItemText(platform::kIdCancel, InCurrentLanguage(mapviewtext::kKerrolCancel));

    int count = 0;
    int rowHeight = 0;
    int textWidth = 0;
    // Counting stops at the first empty name, so the names have to fill the list from the front
    // without gaps. The largest text extent sets one size for all the boxes.
    while (count < kItems && static_cast<std::size_t>(count) < m_names.size() &&
           *m_names[static_cast<std::size_t>(count)] != '\0') {
        const platform::Size extent =
            MeasureItemText(kFirstItem + count, m_names[static_cast<std::size_t>(count)]);
        rowHeight = std::max(rowHeight, extent.cy);
        textWidth = std::max(textWidth, extent.cx);
        ++count;
    }
    // Without a named box there is no last row to place the buttons under, so the controls stay
    // where they are.
    if (count == 0)
        return true;
    const int columnWidth = textWidth + boxWidth;
    for (int i = count; i < kItems; ++i)
        ShowItem(kFirstItem + i, false);

    // The first column takes the smaller half.
    const int half = count / 2;
    // Ends up as the last box of the second column. That column is the right one and at least as
    // long as the first, so this box's right and bottom edges bound the whole layout.
    platform::Rect last;
    for (int i = 0; i < count; ++i) {
        const bool first = i < half;
        const int left = first ? 30 : columnWidth + 50;
        // With 5 items half is 2: items 0 and 1 go left, 2 to 4 right. At a row height of 16, item
        // 4 is in row 2 and its top is 20 + 2 * 31 = 82.
        const int top = 20 + (first ? i : i - half) * (rowHeight + 15);
        last = Placed(left, top, {columnWidth, rowHeight});
        MoveItem(kFirstItem + i, last);
    }

    const platform::Size button = SizeOf(GetItemRect(platform::kIdOk));
    // Wide enough for the two buttons, the 10 between them and 15 at each side, or for the columns
    // if they need more. Buttons 75 wide need 190, which puts OK at 95 - 75 - 5 = 15.
    const int width = std::max(2 * button.cx + 40, last.right + 30);
    const int centre = width / 2;
    const int top = last.bottom + 20;
    MoveItem(platform::kIdOk, Placed(centre - button.cx - 5, top, button));
    MoveItem(platform::kIdCancel, Placed(centre + 5, top, button));
    // The 35 is the 20 above the buttons and 15 below them.
    SetClientSize({width, last.bottom + button.cy + 35});
    CenterOverOwner();
    return true;
}

// ---- IDLE-IG stop ------------------------------------------------------------------

CIdleIgStopDlg::CIdleIgStopDlg(const setupdlg::Dialog& table, std::vector<std::uint32_t> values,
                               int timingCode, platform::Window* owner)
    : CSetupDlg(table, std::move(values), owner), m_nTimingCode(timingCode) {
    // Leaving the field out also keeps the hidden edit's text from being parsed, so it cannot
    // refuse OK.
    if (m_nTimingCode == -1)
        LeaveOut(ctlid::idleig::kTiming);
}

bool CIdleIgStopDlg::OnInitDialog() {
    CSetupDlg::OnInitDialog();
    using namespace ctlid::idleig;
    const platform::Size check = SizeOf(GetItemRect(kStop));
    const platform::Size label = SizeOf(GetItemRect(kTimingLabel));
    const platform::Size edit = SizeOf(GetItemRect(kTiming));
    const platform::Size ok = SizeOf(GetItemRect(platform::kIdOk));
    const platform::Size cancel = SizeOf(GetItemRect(platform::kIdCancel));

    int right = 0;
    int bottom = 0;
    if (m_nTimingCode == -1) {
        // Centres the check box in the height the button column needs, ok.cy + cancel.cy + 24.
        // With buttons 23 high and a check box of 16, that is (70 - 16) / 2 = 27.
        const int top = (cancel.cy + ok.cy - check.cy + 24) / 2;
        MoveItem(kStop, Placed(25, top, check));
        right = check.cx + 25;
        bottom = top + check.cy;
        // Without the timing its label would stand alone.
        ShowItem(kTiming, false);
        ShowItem(kTimingLabel, false);
    } else {
        MoveItem(kStop, Placed(25, 15, check));
        MoveItem(kTimingLabel, Placed(25, check.cy + 30, label));
        // Centres the edit on its label, whose top is check.cy + 30. With a check box of 16, a
        // label of 12 and an edit of 20, the edit's top is (92 + 12 - 20) / 2 = 42, and both have
        // their middle at 52.
        const platform::Rect placed =
            Placed(label.cx + 50, (2 * (check.cy + 30) + label.cy - edit.cy) / 2, edit);
        MoveItem(kTiming, placed);
        right = placed.right;
        bottom = placed.bottom;
    }
    const int buttonsLeft = right + 35;
    MoveItem(platform::kIdOk, Placed(buttonsLeft, 8, ok));
    MoveItem(platform::kIdCancel, Placed(buttonsLeft, ok.cy + 16, cancel));
    // The taller side sets the height: the items with 15 below them, or the button column with its
    // gaps of 8.
    SetClientSize({buttonsLeft + cancel.cx + 10, std::max(bottom + 15, ok.cy + cancel.cy + 24)});
    CenterOverOwner();
    return true;
}

// ---- Fan temperatures --------------------------------------------------------------

bool CFanTempDlg::OnInitDialog() {
    CSetupDlg::OnInitDialog();
    using namespace ctlid::fantemp;
    // In each row the first two ids are the edits tested below and the last two their labels; all
    // four are disabled together.
    const int pairs[2][4] = {{kWaterOn, kWaterOff, kWaterOnLabel, kWaterOffLabel},
                             {kIntakeOn, kIntakeOff, kIntakeOnLabel, kIntakeOffLabel}};
    for (const auto& pair : pairs) {
        // An OptionalTemperature that is not used is shown as an empty text, so this has to run
        // after the edits are filled. Disabled fields are not left out: Read still converts them,
        // and an empty one gives the not-used value again.
        if (!GetItemText(pair[0]).empty() && !GetItemText(pair[1]).empty())
            continue;
        for (const int id : pair)
            EnableItem(id, false);
    }
    return true;
}
