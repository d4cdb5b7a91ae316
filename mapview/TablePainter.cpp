// The map as a 20 x 20 table: scroll extent, grid for screen and printer,
// the cell values of each table kind, and the painters of a single cell.
// The same painters draw on a printer's canvas; only the text offset in a
// cell differs.

#include "document/QVCOMDoc.h"
#include "mapview/FmapView.h"
#include "mapview/MapColours.h"
#include "mapview/MapKinds.h"
#include "mapview/TableLayout.h"
#include "resources/MapViewTexts.h"

namespace {

// Pens of the grid's three weights.
struct GridPens {
    platform::Pen frame;  // outer frame and the heading dividers
    platform::Pen inner;  // the 19 + 19 cell lines
    platform::Pen fifth;  // every fifth line and the heading separators
};

// Order matters: fifth lines share places with inner lines and must be drawn after them to show.
// Each group puts the former pen back.
void DrawGrid(CFmapView& view, platform::Canvas& dc, const TableLayout& t, const GridPens& pens) {
    const int cx = t.cx;
    const int h = t.CellHeight();

    platform::Pen previous = dc.SelectPen(pens.frame);
    view.DrawLine(dc, t.Left() - 1, t.Top() - 1, t.Right() + 1, t.Top() - 1);
    view.DrawLine(dc, t.Right() + 1, t.Top() - 1, t.Right() + 1, t.Bottom() + 1);
    view.DrawLine(dc, t.Right() + 1, t.Bottom() + 1, t.Left() - 1, t.Bottom() + 1);
    view.DrawLine(dc, t.Left() - 1, t.Bottom() + 1, t.Left() - 1, t.Top() - 1);
    view.DrawLine(dc, t.CellsLeft(), t.Top() - 1, t.CellsLeft(), t.Bottom() + 1);
    view.DrawLine(dc, t.Left() - 1, t.CellsTop(), t.Right() + 1, t.CellsTop());
    dc.SelectPen(previous);

    previous = dc.SelectPen(pens.inner);
    for (int k = 0; k < 19; ++k) {
        // k = 0 is the line below the first cell row, since the frame pen has already drawn the
        // one below the headings; k = 18 gives Top + 20 h, one row above the bottom edge.
        const int y = t.Top() + (k + 2) * h;
        view.DrawLine(dc, t.CellsLeft(), y, t.Right(), y);
    }
    for (int k = 0; k < 19; ++k) {
        const int x = 6 * cx + 2 * cx * k;
        view.DrawLine(dc, x, t.CellsTop(), x, t.Bottom());
    }
    dc.SelectPen(previous);

    previous = dc.SelectPen(pens.fifth);
    // k = 0 falls on the heading dividers; k = 1 to 3 fall on the cell lines before rows and
    // columns 5, 10 and 15. For k = 1, x is 4 cx + 10 cx = 14 cx, the left edge of column 5.
    for (int k = 0; k < 4; ++k) {
        const int y = t.CellsTop() + 5 * h * k;
        view.DrawLine(dc, t.CellsLeft(), y, t.Right(), y);
        const int x = t.CellsLeft() + 10 * cx * k;
        view.DrawLine(dc, x, t.CellsTop(), x, t.Bottom());
    }
    for (int k = 0; k < 19; ++k) {
        const int y = t.Top() + (k + 2) * h;
        view.DrawLine(dc, t.Left(), y, t.CellsLeft(), y);
    }
    for (int k = 0; k < 19; ++k) {
        const int x = 6 * cx + 2 * cx * k;
        view.DrawLine(dc, x, t.Top(), x, t.CellsTop());
    }
    dc.SelectPen(previous);
}

}  // namespace

// The table ends at 44 cx and, with cy = 18, at 126 + 21 * 21 = 567; the extent of 45 cx by 630
// leaves a margin at the right and below.
void CFmapView::SetMapScrollSizes() {
    SetScrollSizes({45 * m_cxCell, 35 * m_cyRow});
}

void CFmapView::DrawScreenGrid(platform::Canvas& dc) {
    const platform::Pen defaultPen{};
    DrawGrid(*this, dc, {m_cxCell, m_cyRow},
             {SolidPen(2, mapcolour::kBlack), SolidPen(1, mapcolour::kGrey), defaultPen});
}

// Here the cell lines take the default pen and the fifth lines a heavy one; on screen the fifth
// lines take the default pen. Positions scale only with m_cxCell and m_cyRow, so these must suit
// the printer's canvas.
void CFmapView::DrawPrintGrid(platform::Canvas& dc) {
    const platform::Pen defaultPen{};
    DrawGrid(*this, dc, {m_cxCell, m_cyRow},
             {SolidPen(14, mapcolour::kBlack), defaultPen, SolidPen(7, mapcolour::kBlack)});
}

void CFmapView::DrawKindTable(platform::Canvas& dc) {
    const CQVCOMDoc* doc = GetDocument();
    const TableKindForm* form = FindTableKind(m_nMapKind);
    const MapTable* map = doc ? KindMap(*doc, m_nMapKind) : nullptr;
    if (!form || !map)
        return;
    const TableLayout layout{m_cxCell, m_cyRow};
    // captionIndent is a divisor: it must not be 0, and a larger one moves the caption left. With
    // cx = 12, 3 gives x = 16 and 6 gives 14.
    dc.TextOut(m_cxCell + m_cxCell / form->captionIndent, layout.Top() + m_cyRow / 12,
               form->caption(doc->m_aVariant));
    const bool printing = dc.IsPrinting();
    for (int c = 0; c < kMapSide; ++c) {
        for (int r = 0; r < kMapSide; ++r) {
            const platform::Point at = layout.CellText(c, r, printing);
            dc.TextOut(at.x, at.y, ShownCellText(c, r));
        }
    }
}

// Repaints one map cell, not a heading, with the pen, brush and text colours the caller has
// selected. Outside the map nothing is drawn.
void CFmapView::DrawAxisHeading(int col, int row, platform::Canvas& dc, int xoff, int yoff) {
    const CQVCOMDoc* doc = GetDocument();
    const TableKindForm* form = FindTableKind(m_nMapKind);
    const MapTable* map = doc ? KindMap(*doc, m_nMapKind) : nullptr;
    if (!form || !map || !IsMapCell(col, row))
        return;
    const TableLayout layout{m_cxCell, m_cyRow};
    // The rectangle keeps between the grid lines, so they need no redrawing, and comes first
    // because it would cover the text.
    dc.Rectangle(Less(layout.CellInside(col, row), xoff, yoff));
    const platform::Point at = layout.CellText(col, row, false);
    dc.TextOut(at.x - xoff, at.y - yoff, ShownCellText(col, row));
}

std::string CFmapView::ShownCellText(int col, int row) const {
    const CQVCOMDoc* doc = GetDocument();
    const TableKindForm* form = FindTableKind(m_nMapKind);
    const MapTable* map = doc ? KindMap(*doc, m_nMapKind) : nullptr;
    if (!form || !map || !IsMapCell(col, row))
        return {};
    // Tested before the value is read, as an unread cell's zero would pass for a real value.
    if (KindCellUnread(col, row))
        return InCurrentLanguage(mapviewtext::kUnreadCell);
    return form->cellText((*map)[static_cast<std::size_t>(MapCellIndex(col, row))],
                          doc->m_aVariant);
}

void CFmapView::FillCellRect(platform::Canvas& dc, int xoff, int yoff, int col, int row,
                             platform::Color fill, platform::Color text) {
    // A pen in the fill colour leaves no visible outline around the cell.
    const platform::Pen previousPen = dc.SelectPen(SolidPen(1, fill));
    const platform::Brush previousBrush = dc.SelectBrush(SolidBrush(fill));
    dc.SetTextColor(text);
    dc.SetBackgroundColor(fill);
    DrawAxisHeading(col, row, dc, xoff, yoff);
    dc.SelectPen(previousPen);
    dc.SelectBrush(previousBrush);
    // Text colours go back to fixed white and black, not to what the caller had set.
    dc.SetBackgroundColor(mapcolour::kWhite);
    dc.SetTextColor(mapcolour::kBlack);
}

// Pen and brush share one colour, so this paints a solid block; text belonging on it must be drawn
// afterwards. Coordinates are used as given, with no scroll offset taken off.
void CFmapView::FrameCellRect(platform::Canvas& dc, int left, int top, int right, int bottom,
                              int penWidth, platform::Color color) {
    const platform::Pen previousPen = dc.SelectPen(SolidPen(penWidth, color));
    const platform::Brush previousBrush = dc.SelectBrush(SolidBrush(color));
    dc.Rectangle({left, top, right, bottom});
    dc.SelectPen(previousPen);
    dc.SelectBrush(previousBrush);
}

void CFmapView::DrawCellText(platform::Canvas& dc, int x, int y, const std::string& text,
                             platform::Color background, platform::Color textColor) {
    // Opaque mode fills behind the characters and so wipes what stood there, but only as far as
    // the new text reaches.
    const platform::BackgroundMode previousMode =
        dc.SetBackgroundMode(platform::BackgroundMode::Opaque);
    dc.SetBackgroundColor(background);
    dc.SetTextColor(textColor);
    dc.TextOut(x, y, text);
    dc.SetBackgroundColor(mapcolour::kWhite);
    dc.SetTextColor(mapcolour::kBlack);
    dc.SetBackgroundMode(previousMode);
}

void CFmapView::DrawLine(platform::Canvas& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}
