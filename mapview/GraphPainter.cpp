// The map as a 3-D wire-frame graph: axes, the wire-frame of each graph
// kind, the green cross through the selected point and the repaint after a
// value step. Every line of the wire-frame rises from the floor to the
// surface and then runs along it.

#include <array>
#include <optional>

#include "document/QVCOMDoc.h"
#include "document/blocks/MapTransfer.h"
#include "mapview/AxisSets.h"
#include "mapview/FmapView.h"
#include "mapview/GraphProjection.h"
#include "mapview/MapCodes.h"
#include "mapview/MapColours.h"
#include "mapview/MapKinds.h"
#include "mapview/TableLayout.h"
#include "platform/text.h"
#include "resources/MapViewTexts.h"

namespace {

GraphProjection ProjectionOf(const CFmapView& view) {
    GraphProjection p;
    p.originX = view.m_nOriginX;
    p.originY = view.m_nOriginY;
    p.rpmStepX = view.m_nRpmStepX;
    p.rpmStepY = view.m_nRpmStepY;
    p.loadStepX = view.m_nLoadStepX;
    p.loadStepY = view.m_nLoadStepY;
    p.heightScale = view.m_nHeightScale;
    return p;
}

// 21 points: the floor point of the first cell, then the 20 surface points.
using WireLine = std::array<platform::Point, kMapSide + 1>;

// A wire-frame line stays below the header: the rule under it on the
// screen, the header line on paper (two rows of the view's cells). A value
// out of the graph's range ends there instead of crossing the title.
void DrawClippedLine(platform::Canvas& dc, const WireLine& line, int rowHeight, int yoff) {
    constexpr int kFar = 1 << 28;
    const std::optional<platform::Rect> previous =
        dc.SelectClip(platform::Rect{-kFar, 2 * rowHeight + 2 - yoff, kFar, kFar});
    dc.Polyline(line);
    dc.SelectClip(previous);
}

}  // namespace

void CFmapView::Draw3DAxes(platform::Canvas& dc) {
    const int cx = m_cxCell;
    const int cy = m_cyRow;
    const GraphProjection p = GraphProjection::Make(m_nAngleH, m_nAngleV, cx, cy);
    m_nOriginX = p.originX;
    m_nOriginY = p.originY;
    m_nRpmStepX = p.rpmStepX;
    m_nRpmStepY = p.rpmStepY;
    m_nLoadStepX = p.loadStepX;
    m_nLoadStepY = p.loadStepY;
    m_nHeightScale = p.heightScale;

    const platform::Point rpmEnd = p.RpmAxisEnd();
    const platform::Point loadEnd = p.LoadAxisEnd();
    const std::array<platform::Point, 4> axes = {
        rpmEnd, platform::Point{p.originX, p.originY}, loadEnd,
        platform::Point{loadEnd.x, loadEnd.y - p.heightScale}};
    const platform::Pen previous = dc.SelectPen(SolidPen(2, mapcolour::kBlack));
    dc.Polyline(axes);
    dc.SelectPen(previous);

    const CQVCOMDoc* doc = GetDocument();
    if (doc && doc->m_aVariant[mapcode::kLoadAxis] == mapcode::kAbsolutePressure)
        dc.TextOut(loadEnd.x - 7 * cx / 2, loadEnd.y + cy / 2,
                   InCurrentLanguage(mapviewtext::kGraphAbsolutePressureLabel));
    else
        dc.TextOut(loadEnd.x - 5 * cx / 2, loadEnd.y + cy / 2,
                   InCurrentLanguage(mapviewtext::kGraphLoadLabel));
    dc.TextOut(rpmEnd.x + cx / 2, rpmEnd.y + cy / 2,
               InCurrentLanguage(mapviewtext::kGraphRpmLabel));
}

int CFmapView::GraphValue(int col, int row, bool fromSnapshot) const {
    const std::size_t cell = static_cast<std::size_t>(col * kMapSide + row);
    if (fromSnapshot)
        return IsWordMap(m_nMapKind) ? m_awCrossSnap[cell] : m_abCrossSnap[cell];
    const CQVCOMDoc* doc = GetDocument();
    const MapTable* map = doc ? KindMap(*doc, m_nMapKind) : nullptr;
    return map ? (*map)[cell] : 0;
}

int CFmapView::PointHeight(const GraphKindForm& form, int col, int row, bool fromSnapshot) const {
    // A cell the unit did not give lies on the floor: its zero is no value to plot.
    if (KindCellUnread(col, row))
        return 0;
    const auto value = static_cast<std::uint16_t>(GraphValue(col, row, fromSnapshot));
    return GraphHeight(form, value, m_nHeightScale);
}

void CFmapView::SnapCrossValue(int col, int row) {
    const std::size_t cell = static_cast<std::size_t>(col * kMapSide + row);
    const int value = GraphValue(col, row, false);
    if (IsWordMap(m_nMapKind))
        m_awCrossSnap[cell] = static_cast<std::uint16_t>(value);
    else
        m_abCrossSnap[cell] = static_cast<std::uint8_t>(value & 0xFF);
}

void CFmapView::FillCrossSnapshot() {
    for (int col = 0; col < kMapSide; ++col) {
        for (int row = 0; row < kMapSide; ++row)
            SnapCrossValue(col, row);
    }
}

void CFmapView::DrawGraphColumn(platform::Canvas& dc, int col, bool fromSnapshot, int xoff,
                                int yoff) {
    const GraphKindForm* form = FindGraphKind(m_nMapKind);
    if (!form || col < 0 || col >= kMapSide)
        return;
    const GraphProjection p = ProjectionOf(*this);
    WireLine line;
    line[0] = p.At(col, 0, 0);
    for (int row = 0; row < kMapSide; ++row)
        line[static_cast<std::size_t>(row + 1)] =
            p.At(col, row, PointHeight(*form, col, row, fromSnapshot));
    for (platform::Point& point : line)
        point = {point.x - xoff, point.y - yoff};
    DrawClippedLine(dc, line, m_cyRow, yoff);
}

void CFmapView::DrawGraphRow(platform::Canvas& dc, int row, bool fromSnapshot, int xoff, int yoff) {
    const GraphKindForm* form = FindGraphKind(m_nMapKind);
    if (!form || row < 0 || row >= kMapSide)
        return;
    const GraphProjection p = ProjectionOf(*this);
    WireLine line;
    line[0] = p.At(0, row, 0);
    for (int col = 0; col < kMapSide; ++col)
        line[static_cast<std::size_t>(col + 1)] =
            p.At(col, row, PointHeight(*form, col, row, fromSnapshot));
    for (platform::Point& point : line)
        point = {point.x - xoff, point.y - yoff};
    DrawClippedLine(dc, line, m_cyRow, yoff);
}

void CFmapView::DrawWireFrame(platform::Canvas& dc, int xoff, int yoff) {
    for (int col = 0; col < kMapSide; ++col)
        DrawGraphColumn(dc, col, false, xoff, yoff);
    for (int row = 0; row < kMapSide; ++row)
        DrawGraphRow(dc, row, false, xoff, yoff);
}

void CFmapView::DrawKindGraph(platform::Canvas& dc) {
    DrawWireFrame(dc, 0, 0);
}

void CFmapView::DrawGraphSelection(platform::Canvas& dc, int xoff, int yoff) {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc || !IsMapCell(m_nCellCol, m_nCellRow))
        return;
    const int cx = m_cxCell;
    const int cy = m_cyRow;
    const GraphProjection p = ProjectionOf(*this);
    const MapAxes& axes = GraphAxisSet(*doc, m_nMapKind);
    // Raw axis values: the rpm is not shown in tens here. A set the unit did
    // not give shows dashes.
    const bool unread = AxisSetUnread(*doc, axes);
    const auto label = [&](int index, std::uint16_t value) {
        return unread ? platform::Format("%2d:%5s", index + 1,
                                         InCurrentLanguage(mapviewtext::kUnreadCell))
                      : platform::Format("%2d:%5d", index + 1, value);
    };
    const platform::Point rpmEnd = p.RpmAxisEnd();
    dc.TextOut(rpmEnd.x + cx / 2 - xoff, rpmEnd.y + 3 * cy / 2 - yoff,
               label(m_nCellCol, axes.awRpm[static_cast<std::size_t>(m_nCellCol)]));
    const platform::Point loadEnd = p.LoadAxisEnd();
    dc.TextOut(loadEnd.x - 9 * cx / 2 - xoff, loadEnd.y + 3 * cy / 2 - yoff,
               label(m_nCellRow, axes.awLoad[static_cast<std::size_t>(m_nCellRow)]));

    // The old cross goes back to the wire-frame's pen.
    DrawGraphColumn(dc, m_nPaintedCol, false, xoff, yoff);
    DrawGraphRow(dc, m_nPaintedRow, false, xoff, yoff);
    const platform::Pen previous = dc.SelectPen(SolidPen(1, mapcolour::kCross));
    DrawGraphColumn(dc, m_nCellCol, false, xoff, yoff);
    DrawGraphRow(dc, m_nCellRow, false, xoff, yoff);
    dc.SelectPen(previous);

    m_nPaintedRow = m_nCellRow;
    m_nPaintedCol = m_nCellCol;
}

void CFmapView::Draw3DGraph(platform::Canvas& dc) {
    if (!IsGraphKind(m_nMapKind) || !IsMapCell(m_nCellCol, m_nCellRow))
        return;
    const platform::Point scroll = ScrollPosition();
    DrawWireFrame(dc, scroll.x, scroll.y);

    // White over the old cross where it was drawn, so no trace of it stays.
    platform::Pen previous = dc.SelectPen(SolidPen(1, mapcolour::kWhite));
    DrawGraphColumn(dc, m_nPaintedCol, true, scroll.x, scroll.y);
    DrawGraphRow(dc, m_nPaintedRow, true, scroll.x, scroll.y);
    dc.SelectPen(previous);

    previous = dc.SelectPen(SolidPen(1, mapcolour::kCross));
    DrawGraphColumn(dc, m_nCellCol, false, scroll.x, scroll.y);
    DrawGraphRow(dc, m_nCellRow, false, scroll.x, scroll.y);
    dc.SelectPen(previous);
    for (int k = 0; k < kMapSide; ++k) {
        SnapCrossValue(m_nCellCol, k);
        SnapCrossValue(k, m_nCellRow);
    }

    m_nPaintedRow = m_nCellRow;
    m_nPaintedCol = m_nCellCol;
}
