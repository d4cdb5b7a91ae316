/*
 * Turns the view's anchor and corner into ordered blocks, finds the map a cell command may change,
 * and sends edited data when online. A command gets its map and block first, writes the cells,
 * then calls the send function.
 */
#include "mapview/BlockEdit.h"

#include <algorithm>

#include "document/QVCOMDoc.h"
#include "mapview/FmapView.h"
#include "mapview/MapKinds.h"
#include "mapview/PollPause.h"
#include "mapview/TableLayout.h"
#include "resources/MapViewTexts.h"

namespace {

void SendOnline(CFmapView& view, void (CFmapView::*send)()) {
    CQVCOMDoc* doc = view.GetDocument();
    if (!doc || view.OperatingMode() != ModeOnline)
        return;
    // Held until this function returns, so it covers the whole send.
    const PollPause pause(*doc);
    (view.*send)();
}

}  // namespace

bool SelectedBlock::InMap() const {
    // Two opposite corners are enough, because x1 to x2 and y1 to y2 bound every cell between.
    return IsMapCell(x1, y1) && IsMapCell(x2, y2);
}

SelectedBlock BlockOf(const CFmapView& view) {
    return {
        std::min(view.m_nCellCol, view.m_nBlockCol), std::max(view.m_nCellCol, view.m_nBlockCol),
        std::min(view.m_nCellRow, view.m_nBlockRow), std::max(view.m_nCellRow, view.m_nBlockRow)};
}

SelectedBlock BlockOnMap(const CFmapView& view) {
    // Only the corner is limited, not the anchor: anchor column 3 with corner column -1 gives
    // columns 0 to 3.
    const int cornerCol = std::clamp(view.m_nBlockCol, 0, kMapSide - 1);
    const int cornerRow = std::clamp(view.m_nBlockRow, 0, kMapSide - 1);
    return {std::min(view.m_nCellCol, cornerCol), std::max(view.m_nCellCol, cornerCol),
            std::min(view.m_nCellRow, cornerRow), std::max(view.m_nCellRow, cornerRow)};
}

SelectedBlock AnchorOf(const CFmapView& view) {
    return {view.m_nCellCol, view.m_nCellCol, view.m_nCellRow, view.m_nCellRow};
}

MapTable* CellCommandMap(CFmapView& view, std::uint16_t& minimum, std::uint16_t& maximum) {
    if (!IsTableKind(view.m_nMapKind))
        return nullptr;
    if (view.m_nSelKind != 0) {
        view.MessageBox(InCurrentLanguage(mapviewtext::kTableDataOnly));
        return nullptr;
    }
    // Starts as null, so the caller gets null if GetMapRange sets no map.
    MapTable* map = nullptr;
    view.GetMapRange(map, minimum, maximum);
    return map;
}

void SendEditedMap(CFmapView& view) {
    SendOnline(view, &CFmapView::SendCurrentMap);
}

void SendEditedAxes(CFmapView& view) {
    SendOnline(view, &CFmapView::SendAxisGrid);
}
