// A map the unit did not give whole: the cells of its unread blocks show
// dashes instead of the zeros they hold, the header names it as not read,
// and no edit or copy of it goes through. An edit would reach the unit built
// from placeholders (a relative entry from the value shown), and a copy
// would carry them into a map that was read.

#include <optional>
#include <string>

#include "document/QVCOMDoc.h"
#include "document/blocks/MapCatalogue.h"
#include "document/blocks/MapTransfer.h"
#include "mapview/FmapView.h"
#include "mapview/MapColours.h"
#include "mapview/MapKinds.h"
#include "mapview/TableLayout.h"
#include "platform/text.h"
#include "resources/MapViewTexts.h"

bool CFmapView::KindMapUnread() const {
    const CQVCOMDoc* doc = GetDocument();
    const std::optional<MapHistoryIndex> map = doc ? KindMapIndex(*doc, m_nMapKind) : std::nullopt;
    return map && MapUnread(*doc, *map);
}

bool CFmapView::KindCellUnread(int col, int row) const {
    const CQVCOMDoc* doc = GetDocument();
    const std::optional<MapHistoryIndex> map = doc ? KindMapIndex(*doc, m_nMapKind) : std::nullopt;
    return map && IsMapCell(col, row) && MapCellUnread(*doc, *map, MapCellIndex(col, row));
}

std::string CFmapView::KindMapName() const {
    const CQVCOMDoc* doc = GetDocument();
    const std::optional<MapHistoryIndex> map = doc ? KindMapIndex(*doc, m_nMapKind) : std::nullopt;
    return map ? InCurrentLanguage(MapInfoOf(*map).name) : std::string();
}

bool CFmapView::RefuseUnreadMap() {
    if (!KindMapUnread())
        return false;
    const std::string name = KindMapName();
    MessageBox(platform::Format(InCurrentLanguage(mapviewtext::kUnreadMapRefusal), name.c_str()) +
               "\n" + InCurrentLanguage(mapviewtext::kHowToReadAgain));
    return true;
}

void CFmapView::DrawUnreadMapMark(platform::Canvas& dc) {
    if (!KindMapUnread())
        return;
    const std::string name = KindMapName();
    const platform::Color previous = dc.SetTextColor(mapcolour::kLive);
    dc.TextOut(34 * m_cxCell, m_cyRow / 2,
               platform::Format(InCurrentLanguage(mapviewtext::kUnreadMapMark), name.c_str()));
    dc.SetTextColor(previous);
}
