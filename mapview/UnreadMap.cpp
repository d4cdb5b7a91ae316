// What the unit did not give: cells of the blocks of a map that were not
// read, and an axis set that was not read. They show dashes instead of the
// zeros they hold and the header names them; an edit or copy that touches
// them is refused before anything changes, and so is a change that would go
// to the unit as the whole of a map not read whole. The cells that were read
// are the unit's and are edited and sent as ever.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "document/DisplayFont.h"
#include "document/QVCOMDoc.h"
#include "document/blocks/MapCatalogue.h"
#include "document/blocks/MapTransfer.h"
#include "mapview/AxisSets.h"
#include "mapview/BlockEdit.h"
#include "mapview/FmapView.h"
#include "mapview/MapColours.h"
#include "mapview/MapKinds.h"
#include "mapview/TableLayout.h"
#include "platform/text.h"
#include "resources/MapViewTexts.h"

namespace {

void ShowRefusal(CFmapView& view, const LocalText& form, const std::string& name) {
    view.MessageBox(platform::Format(InCurrentLanguage(form), name.c_str()) + "\n" +
                    InCurrentLanguage(mapviewtext::kHowToReadAgain));
}

// The axis set whose headings or labels the current kind shows.
const MapAxes* ShownAxes(const CQVCOMDoc& doc, int kind) {
    return IsGraphKind(kind) ? &GraphAxisSet(doc, kind) : TableAxisSet(doc, kind);
}

}  // namespace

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

bool CFmapView::RefuseUnreadCells(const SelectedBlock& cells) {
    for (int c = cells.x1; c <= cells.x2; ++c) {
        for (int r = cells.y1; r <= cells.y2; ++r) {
            if (KindCellUnread(c, r)) {
                ShowRefusal(*this, mapviewtext::kUnreadCellsRefusal, KindMapName());
                return true;
            }
        }
    }
    return false;
}

bool CFmapView::RefuseWholeMapSend() {
    if (OperatingMode() != ModeOnline || !KindMapUnread())
        return false;
    ShowRefusal(*this, mapviewtext::kUnreadWholeMapRefusal, KindMapName());
    return true;
}

bool CFmapView::RefuseUnreadAxes() {
    const CQVCOMDoc* doc = GetDocument();
    // The set the axis edits change (GetAxisArrays).
    const MapAxes* axes = doc ? TableAxisSet(*doc, TableKindOf(m_nMapKind)) : nullptr;
    if (!axes || !AxisSetUnread(*doc, *axes))
        return false;
    ShowRefusal(*this, mapviewtext::kUnreadAxesRefusal,
                InCurrentLanguage(AxisSetName(*doc, *axes)));
    return true;
}

// The marks stand right of the trace state and end where the header's rule
// ends, one line each: one on the header's line, two one over the other.
// Marks too wide for that room at the display font's height are drawn in it
// at a smaller height, so that the longest map name stays inside the header.
void CFmapView::DrawUnreadMarks(platform::Canvas& dc) {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    const char* form = InCurrentLanguage(mapviewtext::kUnreadMapMark);
    std::vector<std::string> marks;
    if (KindMapUnread())
        marks.push_back(platform::Format(form, KindMapName().c_str()));
    if (const MapAxes* axes = ShownAxes(*doc, m_nMapKind); axes && AxisSetUnread(*doc, *axes))
        marks.push_back(platform::Format(form, InCurrentLanguage(AxisSetName(*doc, *axes))));
    if (marks.empty())
        return;

    const int left = 28 * m_cxCell + dc.GetTextExtent(InCurrentLanguage(mapviewtext::kTraceOff)).cx;
    const int right = 47 * m_cxCell + m_cxCell / 2;
    const auto widest = [&] {
        int width = 0;
        for (const std::string& mark : marks)
            width = std::max(width, dc.GetTextExtent(mark).cx);
        return width;
    };
    int height = m_nFontHeight;
    const platform::Font previousFont = dc.SelectFont(DisplayFont(height));
    while (height > 1 && widest() > right - left)
        dc.SelectFont(DisplayFont(--height));

    const platform::Color previousColor = dc.SetTextColor(mapcolour::kLive);
    const int lineHeight = CharCell(dc).cy;
    int y = marks.size() == 1 ? m_cyRow / 2 : 1;
    for (const std::string& mark : marks) {
        dc.TextOut(right - dc.GetTextExtent(mark).cx, y, mark);
        y += lineHeight;
    }
    dc.SetTextColor(previousColor);
    dc.SelectFont(previousFont);
}
