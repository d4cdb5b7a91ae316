// The selection painter of the tables: it repaints what was marked last and
// marks the selected cell, heading or block, keeping track of what it
// painted so that the next call can restore it. The graph part is in
// GraphPainter.cpp.

#include <algorithm>

#include "document/QVCOMDoc.h"
#include "mapview/FmapView.h"
#include "mapview/LiveCell.h"
#include "mapview/MapColours.h"
#include "mapview/MapKinds.h"
#include "mapview/TableLayout.h"

namespace {

constexpr int kLastIndex = kMapSide - 1;

// A block corner limited to the map.
int OnMapIndex(int index) {
    return std::clamp(index, 0, kLastIndex);
}

}  // namespace

void CFmapView::DrawTable(platform::Canvas& dc, int xoff, int yoff) {
    // Graph kinds leave before the block tests below, so those flags choose a painter for table
    // kinds alone.
    if (IsGraphKind(m_nMapKind)) {
        DrawGraphSelection(dc, xoff, yoff);
        return;
    }
    if (!IsTableKind(m_nMapKind))
        return;
    // A block whose m_bSelectActive is not 1 paints nothing and leaves the painted indices as they
    // were, so a later call still knows what to restore.
    if (m_bBlock == 0)
        DrawSingleSelection(dc, xoff, yoff);
    else if (m_bSelectActive == 1)
        DrawBlockSelection(dc, xoff, yoff);
}

// Restoring and marking both take their colours from here, so a cell that loses its selection gets
// its mark colours back instead of plain white.
void CFmapView::CellColours(int col, int row, bool selected, platform::Color& fill,
                            platform::Color& text) const {
    if (const int mark = CellMark(col, row); mark != 0) {
        const CellMarkColours colours = MarkColours(mark, selected);
        fill = colours.box;
        text = colours.text;
        return;
    }
    fill = selected ? mapcolour::kSelection : mapcolour::kWhite;
    text = selected ? mapcolour::kWhite : mapcolour::kBlack;
}

// Restores the cell and headings recorded by the previous call, then marks the current selection.
// The order matters: when the same cell is still selected, the marking has to be painted last or
// it would be wiped.
void CFmapView::DrawSingleSelection(platform::Canvas& dc, int xoff, int yoff) {
    const TableLayout t{m_cxCell, m_cyRow};

    // The headings painted last lose their marks.
    RepaintHeading(dc, Heading::Load, m_nPaintedRow, xoff, yoff);
    RepaintHeading(dc, Heading::Rpm, m_nPaintedCol, xoff, yoff);

    platform::Color fill;
    platform::Color text;
    CellColours(m_nPaintedCol, m_nPaintedRow, false, fill, text);
    FillCellRect(dc, xoff, yoff, m_nPaintedCol, m_nPaintedRow, fill, text);

    if (m_nSelKind == 0) {
        CellColours(m_nCellCol, m_nCellRow, true, fill, text);
        FillCellRect(dc, xoff, yoff, m_nCellCol, m_nCellRow, fill, text);
    } else if (m_nSelKind == 1 || m_nSelKind == 2) {
        const Heading heading = m_nSelKind == 1 ? Heading::Rpm : Heading::Load;
        const int k = heading == Heading::Rpm ? m_nCellCol : m_nCellRow;
        // FrameCellRect is given no scroll offsets, so they are taken off the frame here; the
        // heading value is drawn with the offsets passed along.
        const platform::Rect frame = Less(
            heading == Heading::Rpm ? t.RpmHeadingInside(k) : t.LoadHeadingInside(k), xoff, yoff);
        FrameCellRect(dc, frame.left, frame.top, frame.right, frame.bottom, 2,
                      mapcolour::kSelection);
        if (std::string value; HeadingValue(heading, k, value))
            DrawHeadingValue(dc, heading, k, value, xoff, yoff, mapcolour::kSelection,
                             mapcolour::kWhite);
    }

    // Recorded for heading selections too: with rpm heading 6 selected, the next call repaints
    // heading 6 as unmarked.
    m_nPaintedRow = m_nCellRow;
    m_nPaintedCol = m_nCellCol;
}

// Marks a range of headings or a block of cells between the anchor (m_nCellCol, m_nCellRow) and
// the corner (m_nBlockCol, m_nBlockRow), which may lie on either side of it.
void CFmapView::DrawBlockSelection(platform::Canvas& dc, int xoff, int yoff) {
    const TableLayout t{m_cxCell, m_cyRow};

    if (m_nSelKind == 1 || m_nSelKind == 2) {
        const bool rpmRange = m_nSelKind == 1;
        const Heading heading = rpmRange ? Heading::Rpm : Heading::Load;
        const int anchor = rpmRange ? m_nCellCol : m_nCellRow;
        const int corner = rpmRange ? m_nBlockCol : m_nBlockRow;
        // Every heading of the axis is repainted, so a shrinking range needs no record of its old
        // extent. Anchor 5 and corner 2 mark headings 2 to 5.
        for (int k = 0; k < kMapSide; ++k) {
            const bool inRange = k >= std::min(anchor, corner) && k <= std::max(anchor, corner);
            const platform::Color back = inRange ? mapcolour::kSelection : mapcolour::kWhite;
            const platform::Color fore = inRange ? mapcolour::kWhite : mapcolour::kBlack;
            const platform::Rect frame =
                Less(rpmRange ? t.RpmRangeFrame(k) : t.LoadRangeFrame(k), xoff, yoff);
            FrameCellRect(dc, frame.left, frame.top, frame.right, frame.bottom, 2, back);
            if (std::string value; HeadingValue(heading, k, value))
                DrawHeadingValue(dc, heading, k, value, xoff, yoff, back, fore);
        }
    } else if (m_nSelKind == 0) {
        // Cells that left the block since it was painted go back to normal.
        platform::Color fill;
        platform::Color text;
        // The old block is rebuilt from the current anchor and the painted corner, which works
        // while only the corner moves. With anchor column 3, painted corner 7 and new corner 5,
        // columns 3 to 7 are restored and 3 to 5 then marked.
        const int oldLeft = OnMapIndex(std::min(m_nCellCol, m_nPaintedBlockCol));
        const int oldRight = OnMapIndex(std::max(m_nCellCol, m_nPaintedBlockCol));
        const int oldTop = OnMapIndex(std::min(m_nCellRow, m_nPaintedBlockRow));
        const int oldBottom = OnMapIndex(std::max(m_nCellRow, m_nPaintedBlockRow));
        for (int c = oldLeft; c <= oldRight; ++c) {
            for (int r = oldTop; r <= oldBottom; ++r) {
                CellColours(c, r, false, fill, text);
                FillCellRect(dc, xoff, yoff, c, r, fill, text);
            }
        }
        // Only the upper limit is written back to the corner; a negative corner is limited in the
        // local bounds alone.
        m_nBlockRow = std::min(m_nBlockRow, kLastIndex);
        m_nBlockCol = std::min(m_nBlockCol, kLastIndex);
        const int left = OnMapIndex(std::min(m_nCellCol, m_nBlockCol));
        const int right = OnMapIndex(std::max(m_nCellCol, m_nBlockCol));
        const int top = OnMapIndex(std::min(m_nCellRow, m_nBlockRow));
        const int bottom = OnMapIndex(std::max(m_nCellRow, m_nBlockRow));
        for (int c = left; c <= right; ++c) {
            for (int r = top; r <= bottom; ++r) {
                CellColours(c, r, true, fill, text);
                FillCellRect(dc, xoff, yoff, c, r, fill, text);
            }
        }
    }

    // m_nPaintedCol and m_nPaintedRow stay untouched, so DrawSingleSelection cannot clear a whole
    // block; the key and click handlers call Invalidate when they leave one.
    m_nPaintedBlockCol = m_nBlockCol;
    m_nPaintedBlockRow = m_nBlockRow;
}
