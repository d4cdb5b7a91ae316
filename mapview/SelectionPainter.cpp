// The selection painter of the tables: it repaints what was marked last and
// marks the selected cell, heading or block, keeping track of what it
// painted so that the next call can restore it. The graph part is in
// GraphPainter.cpp.

#include <algorithm>

#include "document/QVCOMDoc.h"
#include "mapview/AxisSets.h"
#include "mapview/FmapView.h"
#include "mapview/LiveCell.h"
#include "mapview/MapColours.h"
#include "mapview/MapKinds.h"
#include "mapview/TableLayout.h"
#include "platform/text.h"

namespace {

constexpr int kLastIndex = kMapSide - 1;

// A block corner limited to the map.
int OnMapIndex(int index) {
    return std::clamp(index, 0, kLastIndex);
}

std::string RpmText(const MapAxes& axes, int col) {
    return platform::Format("%3d", axes.awRpm[col] / 10);
}
std::string LoadText(const MapAxes& axes, int row) {
    return platform::Format("%5d", axes.awLoad[row]);
}

}  // namespace

void CFmapView::DrawTable(platform::Canvas& dc, int xoff, int yoff) {
    if (IsGraphKind(m_nMapKind)) {
        DrawGraphSelection(dc, xoff, yoff);
        return;
    }
    if (!IsTableKind(m_nMapKind))
        return;
    if (m_bBlock == 0)
        DrawSingleSelection(dc, xoff, yoff);
    else if (m_bSelectActive == 1)
        DrawBlockSelection(dc, xoff, yoff);
}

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

bool CFmapView::HeadingTexts(int col, int row, std::string& rpm, std::string& load) const {
    const CQVCOMDoc* doc = GetDocument();
    const MapAxes* axes = doc ? TableAxisSet(*doc, m_nMapKind) : nullptr;
    if (!axes || !IsMapCell(col, row))
        return false;
    rpm = RpmText(*axes, col);
    load = LoadText(*axes, row);
    return true;
}

void CFmapView::DrawSingleSelection(platform::Canvas& dc, int xoff, int yoff) {
    const TableLayout t{m_cxCell, m_cyRow};
    const int h = t.CellHeight();

    // Clear the marks of the headings painted last, and the two thick lines
    // beside them.
    const platform::Rect oldLoad = Less(t.LoadHeadingInside(m_nPaintedRow), xoff, yoff);
    FrameCellRect(dc, oldLoad.left, oldLoad.top, oldLoad.right, oldLoad.bottom, 1,
                  mapcolour::kWhite);
    const platform::Rect oldRpm = Less(t.RpmHeadingInside(m_nPaintedCol), xoff, yoff);
    FrameCellRect(dc, oldRpm.left, oldRpm.top, oldRpm.right, oldRpm.bottom, 1, mapcolour::kWhite);
    DrawLine(dc, t.CellsLeft() - 1 - xoff, t.Top() + h + 1 - yoff, t.CellsLeft() - 1 - xoff,
             t.Bottom() + 1 - yoff);
    DrawLine(dc, t.CellsLeft() + 1 - xoff, t.CellsTop() - 1 - yoff, t.Right() + 1 - xoff,
             t.CellsTop() - 1 - yoff);
    std::string rpm;
    std::string load;
    if (HeadingTexts(m_nPaintedCol, m_nPaintedRow, rpm, load)) {
        const platform::Point loadAt = t.LoadHeadingText(m_nPaintedRow);
        dc.TextOut(loadAt.x - xoff, loadAt.y - yoff, load);
        const platform::Point rpmAt = t.RpmHeadingText(m_nPaintedCol);
        dc.TextOut(rpmAt.x - xoff, rpmAt.y - yoff, rpm);
    }

    platform::Color fill;
    platform::Color text;
    CellColours(m_nPaintedCol, m_nPaintedRow, false, fill, text);
    FillCellRect(dc, xoff, yoff, m_nPaintedCol, m_nPaintedRow, fill, text);

    const bool hasAxes = HeadingTexts(m_nCellCol, m_nCellRow, rpm, load);
    if (m_nSelKind == 0) {
        CellColours(m_nCellCol, m_nCellRow, true, fill, text);
        FillCellRect(dc, xoff, yoff, m_nCellCol, m_nCellRow, fill, text);
    } else if (m_nSelKind == 1) {
        const platform::Rect frame = Less(t.RpmHeadingInside(m_nCellCol), xoff, yoff);
        FrameCellRect(dc, frame.left, frame.top, frame.right, frame.bottom, 2,
                      mapcolour::kSelection);
        if (hasAxes) {
            const platform::Point at = t.RpmHeadingText(m_nCellCol);
            DrawCellText(dc, at.x - xoff, at.y - yoff, rpm, mapcolour::kSelection,
                         mapcolour::kWhite);
        }
    } else if (m_nSelKind == 2) {
        const platform::Rect frame = Less(t.LoadHeadingInside(m_nCellRow), xoff, yoff);
        FrameCellRect(dc, frame.left, frame.top, frame.right, frame.bottom, 2,
                      mapcolour::kSelection);
        if (hasAxes) {
            const platform::Point at = t.LoadHeadingText(m_nCellRow);
            DrawCellText(dc, at.x - xoff, at.y - yoff, load, mapcolour::kSelection,
                         mapcolour::kWhite);
        }
    }

    m_nPaintedRow = m_nCellRow;
    m_nPaintedCol = m_nCellCol;
}

void CFmapView::DrawBlockSelection(platform::Canvas& dc, int xoff, int yoff) {
    const TableLayout t{m_cxCell, m_cyRow};
    const CQVCOMDoc* doc = GetDocument();
    const MapAxes* axes = doc ? TableAxisSet(*doc, m_nMapKind) : nullptr;

    if (m_nSelKind == 1 || m_nSelKind == 2) {
        const bool rpmRange = m_nSelKind == 1;
        const int anchor = rpmRange ? m_nCellCol : m_nCellRow;
        const int corner = rpmRange ? m_nBlockCol : m_nBlockRow;
        for (int k = 0; k < kMapSide; ++k) {
            const bool inRange = k >= std::min(anchor, corner) && k <= std::max(anchor, corner);
            const platform::Color back = inRange ? mapcolour::kSelection : mapcolour::kWhite;
            const platform::Color fore = inRange ? mapcolour::kWhite : mapcolour::kBlack;
            const platform::Rect frame =
                Less(rpmRange ? t.RpmRangeFrame(k) : t.LoadRangeFrame(k), xoff, yoff);
            FrameCellRect(dc, frame.left, frame.top, frame.right, frame.bottom, 2, back);
            if (axes) {
                const platform::Point at = rpmRange ? t.RpmHeadingText(k) : t.LoadHeadingText(k);
                DrawCellText(dc, at.x - xoff, at.y - yoff,
                             rpmRange ? RpmText(*axes, k) : LoadText(*axes, k), back, fore);
            }
        }
    } else if (m_nSelKind == 0) {
        // Cells that left the block since it was painted go back to normal.
        platform::Color fill;
        platform::Color text;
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

    m_nPaintedBlockCol = m_nBlockCol;
    m_nPaintedBlockRow = m_nBlockRow;
}
