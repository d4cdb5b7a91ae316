/*
 * Supplies the border of a one-page screen: SingleTab fills a one-entry tab set, and DrawPageFrame
 * draws with index 0 throughout, so the tab treated as current is that sole entry.
 */
#include "settings/idle/IDLPageFrame.h"

#include "settings/kit/SettingPage.h"

namespace idleframe {

namespace {

constexpr int kLeft = 8;
constexpr int kRight = 168;
constexpr int kBottom = 112;

}  // namespace

TabSet SingleTab(const LocalText& caption) {
    TabSet set;
    set.rows = 1;
    set.count = 1;
    set.tabs[0] = {0, 0, 8, 27, caption};
    return set;
}

void DrawPageFrame(PageCanvas& pc, const TabSet& tabs) {
    DrawTabCaptions(pc, tabs, 0, kTabRow);
    pc.OpenFrame(kLeft, 20, kRight, kBottom);
    DrawTabOutlines(pc, tabs);
    DrawCurrentTab(pc, tabs, 0, kLeft, kRight);
}

}  // namespace idleframe
