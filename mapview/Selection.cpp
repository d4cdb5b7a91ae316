// Cell selection by mouse: a click selects a cell, an rpm heading or a load
// heading of a table and starts a drag that marks a block (or a range of
// headings); a double click opens the entry of what it hits.

#include <algorithm>
#include <iterator>

#include "document/QVCOMDoc.h"
#include "mapview/FmapView.h"
#include "mapview/MapKinds.h"
#include "mapview/PollPause.h"
#include "mapview/TableHits.h"

namespace {

constexpr int kLastIndex = kMapSide - 1;

// What a click on a part of the table selects.
struct ClickTarget {
    HitArea (TableHits::*area)() const;
    int selKind;
    bool takesColumn;
    bool takesRow;
    bool dropsBlock;  // a heading keeps a block marked before
};

// Tested in this order, each on its own: a click on the line between the
// heading row and the cells ends on the rpm heading.
constexpr ClickTarget kClickTargets[] = {
    {&TableHits::CellClick, 0, true, true, true},
    {&TableHits::RpmHeadingClick, 1, true, false, false},
    {&TableHits::LoadHeadingClick, 2, false, true, false},
};

// Where a drag of each selection kind (m_nSelKind) goes on, and which
// corner index follows the pointer.
struct DragTarget {
    HitArea (TableHits::*area)() const;
    bool takesColumn;
    bool takesRow;
};

constexpr DragTarget kDragTargets[] = {
    {&TableHits::CellDrag, true, true},
    {&TableHits::RpmHeadingDrag, true, false},
    {&TableHits::LoadHeadingDrag, false, true},
};

platform::Point Logical(platform::Point client, platform::Point scroll) {
    return {client.x + scroll.x, client.y + scroll.y};
}

}  // namespace

void CFmapView::OnLButtonDown(unsigned flags, platform::Point point) {
    CQVCOMDoc* doc = GetDocument();
    if (doc) {
        doc->m_bSendInhibit = 0;
        if (std::unique_ptr<platform::WindowCanvas> dc = GetDC()) {
            const platform::Font previous = SelectDisplayFont(*dc);
            const platform::Point scroll = ScrollPosition();
            const platform::Point p = Logical(point, scroll);
            const TableHits hits{{m_cxCell, m_cyRow}};
            for (const ClickTarget& target : kClickTargets) {
                // The graphs take no clicks.
                if (!IsTableKind(m_nMapKind) || !(hits.*target.area)().Contains(p))
                    continue;
                if (target.takesColumn)
                    m_nCellCol = m_nBlockCol = doc->m_nSelCol = LimitToMap(hits.ColumnAt(p.x));
                if (target.takesRow)
                    m_nCellRow = m_nBlockRow = doc->m_nSelRow = LimitToMap(hits.RowAt(p.y));
                if (target.dropsBlock)
                    m_bBlock = 0;
                m_nSelKind = target.selKind;
                m_bSelectActive = 1;
                m_bMouseDown = 1;
                DrawTable(*dc, scroll.x, scroll.y);
                doc->ShowTargetAF(1);
                Invalidate();
            }
            dc->SelectFont(previous);
        }
    }
    ScrollView::OnLButtonDown(flags, point);
}

void CFmapView::OnMouseMove(unsigned flags, platform::Point point) {
    CQVCOMDoc* doc = GetDocument();
    if (doc) {
        // Every move over the view allows polling again when it ends.
        const PollPause pause(*doc);
        doc->m_bSendInhibit = 0;
        if (std::unique_ptr<platform::WindowCanvas> dc = GetDC()) {
            const platform::Font previous = SelectDisplayFont(*dc);
            const bool dragging = IsTableKind(m_nMapKind) && m_bSelectActive == 1 &&
                                  m_bMouseDown == 1 && m_nSelKind >= 0 &&
                                  m_nSelKind < static_cast<int>(std::size(kDragTargets));
            if (dragging) {
                const DragTarget& target = kDragTargets[m_nSelKind];
                const platform::Point scroll = ScrollPosition();
                const platform::Point p = Logical(point, scroll);
                const TableHits hits{{m_cxCell, m_cyRow}};
                if ((hits.*target.area)().Contains(p)) {
                    m_bBlock = 1;
                    m_nBlockCol = target.takesColumn ? LimitToMap(hits.ColumnAt(p.x))
                                                     : std::min(m_nBlockCol, kLastIndex);
                    m_nBlockRow = target.takesRow ? LimitToMap(hits.RowAt(p.y))
                                                  : std::min(m_nBlockRow, kLastIndex);
                    DrawTable(*dc, scroll.x, scroll.y);
                } else {
                    // Leaving the area ends the drag: coming back does not resume it.
                    m_bMouseDown = 0;
                }
            }
            dc->SelectFont(previous);
        }
    }
    ScrollView::OnMouseMove(flags, point);
}

void CFmapView::OnLButtonUp(unsigned flags, platform::Point point) {
    m_bMouseDown = 0;
    ScrollView::OnLButtonUp(flags, point);
}

// The button-down of the same double click has already selected what the
// point hits; the character cell is the one it measured.
void CFmapView::OnLButtonDblClk(unsigned flags, platform::Point point) {
    CQVCOMDoc* doc = GetDocument();
    if (doc) {
        // Polling waits only while the double click is handled: one that
        // hit nothing, or an entry refused, must not leave the link silent.
        const PollPause pause(*doc);
        doc->m_bSendInhibit = 0;
        if (IsTableKind(m_nMapKind)) {
            const platform::Point scroll = ScrollPosition();
            const platform::Point p = Logical(point, scroll);
            const TableHits hits{{m_cxCell, m_cyRow}};
            if (hits.CellDoubleClick().Contains(p)) {
                m_nCellCol = doc->m_nSelCol = hits.ColumnAt(p.x);
                m_nCellRow = doc->m_nSelRow = hits.RowAt(p.y);
                SelectAnchorCell();
                EditKindCell();
                Invalidate();
                if (std::unique_ptr<platform::WindowCanvas> dc = GetDC()) {
                    // The marker is drawn in the table's pixels, as a repaint draws it.
                    const platform::Font previous =
                        dc->SelectFont(DisplayFont(doc->m_nFontSize / 10));
                    dc->SetWindowOrigin(scroll);
                    DrawMarkedCell(*dc);
                    dc->SelectFont(previous);
                }
                doc->ShowTargetAF(1);
            }
            if (m_nSelKind == 2 && hits.LoadHeadingDoubleClick().Contains(p)) {
                m_nCellRow = doc->m_nSelRow = hits.RowAt(p.y);
                EditLoadAxisValue();
                doc->ShowTargetAF(1);
                Invalidate();
            } else if (m_nSelKind == 1) {
                if (hits.RpmHeadingDoubleClick().Contains(p)) {
                    m_nCellCol = doc->m_nSelCol = hits.ColumnAt(p.x);
                    EditRpmAxisValue();
                    doc->ShowTargetAF(1);
                    Invalidate();
                }
                m_bSelectActive = 0;
            }
        }
    }
    ScrollView::OnLButtonDblClk(flags, point);
}

void CFmapView::SelectAnchorCell() {
    m_nSelKind = 0;
    DropBlock();
}

void CFmapView::DropBlock() {
    m_bBlock = 0;
    m_bSelectActive = 0;
}

void CFmapView::SelectHeadingKind(int kind) {
    m_nSelKind = kind;
    DropBlock();
}

void CFmapView::SelectBlock() {
    m_nSelKind = 0;
    m_bBlock = 1;
    m_bSelectActive = 1;
}

void CFmapView::CornerToAnchor() {
    m_nBlockCol = m_nCellCol;
    m_nBlockRow = m_nCellRow;
}
