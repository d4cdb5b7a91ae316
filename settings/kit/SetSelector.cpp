/*
 * Draws the two-tab selector at the right of a page frame and tells which tab a press hits.
 * Drawing and hit test both work from the frame's edges in quarter cells, so a change to the tab
 * positions must be made in both. DrawSetFrame adds the selector only when the settings carry the
 * extension items, and PressSetSelector ignores presses under the same condition.
 */
#include "settings/kit/SetSelector.h"

#include <array>
#include <initializer_list>
#include <vector>

#include "resources/SettingTexts.h"
#include "settings/kit/SettingPage.h"
#include "settings/kit/TabStrip.h"

namespace {

struct Q {
    int x;
    int y;
};

void Path(PageCanvas& pc, std::initializer_list<Q> points) {
    std::vector<platform::Point> pixels;
    for (const Q& q : points)
        pixels.push_back({pc.X(q.x), pc.Y(q.y)});
    pc.Dc().Polyline(pixels);
}

// A caption one character under the other, centred between x1 and x2.
void Caption(PageCanvas& pc, const std::array<LocalText, 4>& chars, int x1, int x2, int top) {
    // Four quarter cells make one cell, so a caption with top 3 has its characters at 3, 7, 11 and
    // 15.
    for (std::size_t k = 0; k < chars.size(); ++k)
        pc.TextCentred(x1, x2, top + 4 * static_cast<int>(k), InCurrentLanguage(chars[k]));
}

}  // namespace

void DrawSetSelector(PageCanvas& pc, const TableFrame& f, bool extended) {
    const int R = f.right;
    const int T = f.top;
    const int L = f.left;
    const int B = f.bottom;
    if (!extended) {
        Caption(pc, settingtext::kNormalSetChars, R, R + 4, T + 3);
        Caption(pc, settingtext::kExtendedSetChars, R + 2, R + 6, T + 29);
        // The tab behind reaches two quarter cells further right than the one in front. The same
        // line goes on below it as the shadow along the frame's right and bottom.
        Path(pc, {{R + 2, T + 24},
                  {R + 2, T + 26},
                  {R + 5, T + 26},
                  {R + 6, T + 27},
                  {R + 6, T + 49},
                  {R + 5, T + 50},
                  {R + 2, T + 50},
                  {R + 2, B + 2},
                  {L + 2, B + 2},
                  {L + 2, B}});
        // No line is drawn at R between T and T + 24, so the front tab opens into the page; the
        // frame's right edge starts below it.
        Path(pc, {{R, T},
                  {R + 3, T},
                  {R + 4, T + 1},
                  {R + 4, T + 23},
                  {R + 3, T + 24},
                  {R, T + 24},
                  {R, B}});
        return;
    }
    Caption(pc, settingtext::kNormalSetChars, R + 2, R + 6, T + 5);
    Caption(pc, settingtext::kExtendedSetChars, R, R + 4, T + 27);
    Path(pc, {{R, T + 2},
              {R + 5, T + 2},
              {R + 6, T + 3},
              {R + 6, T + 25},
              {R + 5, T + 26},
              {R + 4, T + 26}});
    Path(pc, {{R + 2, T + 48}, {R + 2, B + 2}, {L + 2, B + 2}, {L + 2, B}});
    // Here the edge is closed beside the upper tab and open from T + 24 to T + 48, where the
    // extended tab is in front.
    Path(pc, {{R, T},
              {R, T + 24},
              {R + 3, T + 24},
              {R + 4, T + 25},
              {R + 4, T + 47},
              {R + 3, T + 48},
              {R, T + 48},
              {R, B}});
}

SelectorHit HitSetSelector(const TableFrame& f, platform::Size cell, platform::Point point) {
    // Multiplying before dividing keeps the fraction of a cell: 7 quarters of a 10-pixel cell give
    // 17, while 7 * (10 / 4) would give 14.
    const auto qx = [&](int q) { return q * cell.cx / 4; };
    const auto qy = [&](int q) { return q * cell.cy / 4; };
    // Only x decides Outside; a press above or below the tabs but within these six quarter cells
    // counts as Column.
    if (point.x < qx(f.right) || point.x > qx(f.right + 6))
        return SelectorHit::Outside;
    if (point.y >= qy(f.top + 2) && point.y <= qy(f.top + 24))
        return SelectorHit::Normal;
    if (point.y >= qy(f.top + 26) && point.y <= qy(f.top + 48))
        return SelectorHit::Extended;
    return SelectorHit::Column;
}

void DrawSetFrame(PageCanvas& pc, const SetFrame& set) {
    const TableFrame& frame = set.frame;
    DrawTabCaptions(pc, set.tabs, set.current, set.band);
    pc.OpenFrame(frame.left, frame.top, frame.right, frame.bottom, !set.extensionItems);
    DrawTabOutlines(pc, set.tabs);
    if (set.extensionItems)
        DrawSetSelector(pc, frame, set.extended);
}

bool PressSetSelector(const TableFrame& frame, platform::Size cell, platform::Point point,
                      bool extensionItems, int& extended) {
    if (!extensionItems)
        return false;
    const SelectorHit hit = HitSetSelector(frame, cell, point);
    if (hit == SelectorHit::Normal)
        extended = 0;
    else if (hit == SelectorHit::Extended)
        extended = 1;
    // A press between the tabs is also reported as taken, with extended left as it was.
    return hit != SelectorHit::Outside;
}
