// Mouse and keys of the air-flow view: tabs, cells, the table/graph button
// (switching on release), double-clicks on cells and on the memo, and the
// keys. Every key, release and double-click ends with a request for the
// next live sample.

#include <algorithm>
#include <memory>

#include "document/QVCOMDoc.h"
#include "platform/keys.h"
#include "platform/toolkit.h"
#include "settings/air/AirValues.h"
#include "settings/air/AirView.h"
#include "settings/kit/SettingPage.h"

namespace {

// Function key codes are consecutive, so four past F1 is F5.
constexpr int kF5 = platform::key::kF1 + 4;
constexpr int kPages = 6;

// The page of a tab-row x (pixels), 0 outside the tabs. Bounds are inclusive,
// so a click on a shared edge picks the left tab.
int TabPageAt(int x, int w) {
    for (int page = 1; page <= kPages; ++page) {
        // The first tab starts at cell 2 and the others follow from cell 8, each 6 wide. With w =
        // 8, page 2 covers x 64 to 112 and page 3 covers 112 to 160, so x = 112 gives page 2.
        const int left = page == 1 ? 2 : 8 + 6 * (page - 2);
        if (x >= left * w && x <= (left + 6) * w)
            return page;
    }
    return 0;
}

}  // namespace

// Points are numbered down the columns, eight to each, and the gaps between columns give -1. With
// a cell of 8 by 16, (140, 180) lies in column 76 / 64 = 1 and row 52 / 24 = 2, which is point 10.
// The size test also keeps the divisions below from dividing by zero.
int CAirView::ValuePointAt(platform::Point at) const {
    const int w = m_cxCell;
    const int h = m_cyCell;
    if (w <= 0 || h <= 0 || at.y < 8 * h || at.y > 20 * h)
        return -1;
    bool inValueArea = false;
    for (int left : {8, 16, 24, 32})
        inValueArea = inValueArea || (at.x >= left * w && at.x <= (left + 6) * w);
    if (!inValueArea)
        return -1;
    const int c = std::clamp((at.x - 8 * w) / (8 * w), 0, 3);
    // The lower edge is inclusive, so y = 20 * h works out as row 8 for an even h; the clamp
    // brings it back to 7.
    const int r = std::clamp((at.y - 8 * h) / (h + h / 2), 0, 7);
    return 8 * c + r;
}

void CAirView::OnLButtonDown(unsigned, platform::Point point) {
    const platform::Point at = DocumentPoint(point);
    const int w = m_cxCell;
    const int h = m_cyCell;
    // The height of the press decides: cells 4 to 5 are the tabs, 5.5 to 7 the strip with the
    // table/graph button, and the rest is tried as a value cell.
    if (at.y >= 4 * h && at.y <= 5 * h) {
        if (const int page = TabPageAt(at.x, w); page != 0) {
            m_nPage = page;
            if (page == 1)
                m_bTable = 1;
        }
        LoadPageBuffer();
        m_nRedraw = 2;
        Invalidate();
    } else if (at.y > 7 * h || at.y < 5 * h + h / 2) {
        if (m_bTable == 1) {
            if (const int hit = ValuePointAt(at); hit >= 0) {
                // Selection and marker move together, so MoveMarker has no older point left to
                // repaint.
                m_nSel = m_nMarked = hit;
                m_nRedraw = 2;
                Invalidate();
            }
        }
    } else if (at.x >= 38 * w + w / 2 && at.x <= 41 * w + w / 2 && m_nPage >= 2) {
        // The press only shows the button down and sets the flag; OnLButtonUp does the switching.
        m_bButtonDown = 1;
        DrawButtonDown();
    }
}

void CAirView::OnLButtonUp(unsigned, platform::Point) {
    m_nRedraw = 2;
    Invalidate();
    // The release position plays no part: once the button was pressed, letting go switches the
    // form. The axis page, below 2, goes to the table.
    if (m_bButtonDown == 1) {
        if (m_nPage >= 2)
            m_bTable = 1 - m_bTable;
        else
            m_bTable = 1;
        m_bButtonDown = 0;
    }
    if (CQVCOMDoc* doc = GetDocument())
        doc->SendMonitorRequest();
}

void CAirView::OnLButtonDblClk(unsigned, platform::Point point) {
    const platform::Point at = DocumentPoint(point);
    if (m_bTable == 1) {
        const int w = m_cxCell;
        const int h = m_cyCell;
        if (const int hit = ValuePointAt(at); hit >= 0) {
            m_nSel = m_nMarked = hit;
            MoveMarker();
            // The selection is moved before the dialog opens, so EditCell works on the cell that
            // was clicked.
            EditCell(m_nSel);
        } else if (m_nPage >= 2 && at.y >= 22 * h && at.y <= 47 * h / 2 && at.x >= 15 * w &&
                   at.x <= 35 * w) {
            EditMemo(m_nPage);
        }
    }
    m_nRedraw = 2;
    Invalidate();
    if (CQVCOMDoc* doc = GetDocument())
        doc->SendMonitorRequest();
}

void CAirView::SwitchForm() {
    m_bTable = 1 - m_bTable;
}

void CAirView::OnKeyDown(int key, int, unsigned) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    const bool shift = platform::CurrentToolkit().IsKeyHeld(platform::key::kShift);
    switch (key) {
        case platform::key::kTab:
            if (shift) {
                SwitchForm();
                DrawButtonDown();
            } else {
                // Pages run 1 to 6 and wrap: 2 gives 3, and 6 gives 6 % 6 + 1 = 1.
                m_nPage = m_nPage % kPages + 1;
                if (m_nPage == 1 && doc->m_nUnitModel == airflow::kFrequencyModel)
                    m_bTable = 1;
            }
            LoadPageBuffer();
            m_nRedraw = 2;
            Invalidate();
            break;
        case kF5:
            SwitchForm();
            m_nRedraw = 2;
            Invalidate();
            break;
        case platform::key::kSpace:
            EditCell(m_nSel);
            break;
        case platform::key::kPrior:
        case platform::key::kNext:
            Step(key == platform::key::kPrior);
            break;
        case platform::key::kLeft:
        case platform::key::kRight:
        case platform::key::kUp:
        case platform::key::kDown:
            // MoveCursor changes m_nSel alone, leaving m_nMarked at the old point; MoveMarker
            // needs that difference to recolour it.
            MoveCursor(key);
            MoveMarker();
            break;
        default:
            break;
    }
    doc->SendMonitorRequest();
}

// In the table Up and Down walk the points in number order and Left and
// Right move between columns in the same row, all wrapping round; on the
// graph Left and Right walk the points and stop at the ends.
void CAirView::MoveCursor(int key) {
    const bool table = m_bTable == 1;
    switch (key) {
        case platform::key::kLeft:
            // Point 3 wraps to 27, the same row of the last column, and Right brings 27 back to 3.
            if (table)
                m_nSel = m_nSel >= 8 ? m_nSel - 8 : m_nSel + 24;
            else if (m_nSel >= 1)
                --m_nSel;
            break;
        case platform::key::kRight:
            if (table)
                m_nSel = m_nSel <= 23 ? m_nSel + 8 : m_nSel - 24;
            else if (m_nSel <= 30)
                ++m_nSel;
            break;
        case platform::key::kUp:
            // Walks across column borders, so 8 goes to 7 and 0 goes to 31. On the graph Up and
            // Down leave the selection alone.
            if (table)
                m_nSel = m_nSel >= 1 ? m_nSel - 1 : 31;
            break;
        case platform::key::kDown:
            if (table)
                m_nSel = m_nSel <= 30 ? m_nSel + 1 : 0;
            break;
        default:
            break;
    }
}

// The table is repainted through Invalidate, while the graph gets just two dots drawn straight
// into the window.
void CAirView::MoveMarker() {
    if (m_bTable == 1) {
        m_nRedraw = 0;
        Invalidate();
        return;
    }
    const CQVCOMDoc* doc = GetDocument();
    std::unique_ptr<platform::WindowCanvas> dc = GetDC();
    if (doc && dc) {
        // Graph points are document positions, so the scroll offset is taken off to reach the
        // window.
        const platform::Point offset = ScrollPosition();
        const auto marker = [&](int point, platform::Color colour) {
            const platform::Pen pen = dc->SelectPen({platform::PenStyle::Solid, 1, colour});
            const platform::Brush brush = dc->SelectBrush({false, colour});
            const platform::Point p = GraphPoint(point);
            dc->Ellipse(
                {p.x - 2 - offset.x, p.y - 2 - offset.y, p.x + 2 - offset.x, p.y + 2 - offset.y});
            dc->SelectPen(pen);
            dc->SelectBrush(brush);
        };
        // Red for the old point comes first. When the cursor stopped at an end both are the same
        // point, and the blue drawn last remains.
        marker(m_nMarked, platform::Rgb(255, 0, 0));
        marker(m_nSel, settingpage::kBlue);
    }
    m_nMarked = m_nSel;
}

void CAirView::DrawButtonDown() {
    // The axis page has no button.
    if (m_nPage >= 2)
        WithWindowPage([this](PageCanvas& pc) { DrawButton(pc, true); });
}
