/*
 * Places, draws and hit-tests a strip of tabs stacked in rows. TabBand turns the rows so that the
 * current tab's row stands at the front band; DrawTabCaptions and HitTab both use it, so with the
 * same frontBand a press finds the tab whose caption stands there. The grey outlines are drawn
 * from the unturned rows.
 */
#include "settings/kit/TabStrip.h"

#include <vector>

#include "settings/kit/SettingPage.h"

namespace {

constexpr platform::Color kOutlineGrey = platform::Rgb(200, 200, 200);

int CurrentRow(const TabSet& set, int current) {
    const TabEntry* tab = set.Tab(current);
    return tab ? tab->row : 0;
}

}  // namespace

int TabBand(const TabSet& set, int index, int current, int frontBand) {
    const TabEntry* tab = set.Tab(index);
    if (!tab || set.rows <= 0)
        return frontBand;
    // Adding rows keeps the remainder from going negative. With 3 rows, front band 4 and the
    // current tab in row 1, row 1 gets band 4, row 2 gets band 3 and row 0 gets band 2.
    return frontBand - ((tab->row - CurrentRow(set, current) + set.rows) % set.rows);
}

void DrawTabCaptions(PageCanvas& pc, const TabSet& set, int current, int frontBand) {
    platform::Canvas& dc = pc.Dc();
    for (int index = 0; index < set.count; ++index) {
        const TabEntry* tab = set.Tab(index);
        if (!tab || tab->row >= set.rows)
            continue;
        const char* caption = InCurrentLanguage(tab->caption);
        const int textHeight = dc.GetTextExtent(caption).cy;
        const int band = TabBand(set, index, current, frontBand);
        // Centred in the band and one pixel lower: a cell 16 high and text 12 high give 8 - 6 + 1
        // = 3 pixels below the band's top.
        const int y = band * pc.H() + (pc.H() / 2 - textHeight / 2) + 1 - pc.Offset().y;
        settingpage::DrawTextCentred(dc, pc.X(tab->left), pc.X(tab->right), y, caption);
    }
}

void DrawTabOutlines(PageCanvas& pc, const TabSet& set) {
    platform::Canvas& dc = pc.Dc();
    const platform::Pen previous = dc.SelectPen({platform::PenStyle::Solid, 1, kOutlineGrey});
    for (const TabEntry& tab : set.tabs) {
        if (tab.row < 0)
            continue;
        // A band is four quarters high, so q is its top edge and q + 4 its bottom.
        const int q = (kFrontBand - tab.row) * 4;
        const std::vector<platform::Point> points = {
            {pc.X(tab.left), pc.Y(q + 4)},  {pc.X(tab.left), pc.Y(q + 1)},
            {pc.X(tab.left + 1), pc.Y(q)},  {pc.X(tab.right - 1), pc.Y(q)},
            {pc.X(tab.right), pc.Y(q + 1)}, {pc.X(tab.right), pc.Y(q + 4)}};
        dc.Polyline(points);
    }
    dc.SelectPen(previous);
}

void DrawCurrentTab(PageCanvas& pc, const TabSet& set, int current, int tableLeft, int tableRight) {
    const TabEntry* tab = set.Tab(current);
    if (!tab)
        return;
    const std::vector<platform::Point> points = {
        {pc.X(tableLeft), pc.Y(20)},      {pc.X(tab->left), pc.Y(20)},
        {pc.X(tab->left), pc.Y(17)},      {pc.X(tab->left + 1), pc.Y(16)},
        {pc.X(tab->right - 1), pc.Y(16)}, {pc.X(tab->right), pc.Y(17)},
        {pc.X(tab->right), pc.Y(20)},     {pc.X(tableRight), pc.Y(20)}};
    pc.Dc().Polyline(points);
}

int HitTab(const TabSet& set, int current, platform::Size cell, platform::Point point,
           int frontBand) {
    int hit = -1;
    for (int index = 0; index < set.count; ++index) {
        const TabEntry* tab = set.Tab(index);
        if (!tab)
            continue;
        const int band = TabBand(set, index, current, frontBand);
        // No offset is taken off, so point must be in document pixels.
        const platform::Rect area{tab->left * cell.cx / 4, band * cell.cy, tab->right * cell.cx / 4,
                                  (band + 1) * cell.cy};
        // The loop does not stop at a hit: where areas overlap, the last tab wins.
        if (area.Contains(point))
            hit = index;
    }
    return hit;
}
