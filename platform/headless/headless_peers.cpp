/*
 * Keeps window placement, commands and scroll position in memory in place of real windows. The
 * frame's client area follows its placement's normal rectangle whatever the show command, while
 * the view's is the size of its surface. Scroll positions are set through ScrollTo, which is run
 * again after a change of client size or scroll range so that the position stays within bounds.
 */
#include "platform/headless/headless_peers.h"

#include <algorithm>

namespace platform::headless {

HeadlessMainFramePeer::~HeadlessMainFramePeer() {
    if (m_onDestroyed)
        m_onDestroyed(this);
}

Rect HeadlessMainFramePeer::ClientRect() const {
    const Rect& normal = m_placement.normalRect;
    return {0, 0, normal.Width(), normal.Height()};
}

void HeadlessMainFramePeer::MenuChanged() {
    m_menuChanges.push_back(m_frame.CurrentMenuId());
}

void HeadlessMainFramePeer::ShowWindow(int showCommand) {
    m_showCommands.push_back(showCommand);
    m_placement.showCommand = showCommand;
    m_shown = true;
}

WindowPlacement HeadlessMainFramePeer::DefaultPlacement() {
    WindowPlacement placement;
    placement.showCommand = kShowNormal;
    placement.normalRect = {0, 0, 1024, 768};
    return placement;
}

void HeadlessViewPeer::SetClientSize(Size size) {
    // The surface must be resized first, since ScrollTo clamps against its size; the view is told
    // last and so finds a valid scroll position.
    m_surface.Resize(size);
    ScrollTo(m_scroll);
    m_view.OnSize(size.cx, size.cy);
    m_view.Invalidate();
}

Rect HeadlessViewPeer::ClientRect() const {
    const Size size = m_surface.PixelSize();
    return {0, 0, size.cx, size.cy};
}

void HeadlessViewPeer::SetScrollSizes(Size total, Size page, Size line) {
    m_total = total;
    m_page = page;
    m_line = line;
    ScrollTo(m_scroll);
}

void HeadlessViewPeer::ScrollTo(Point position) {
    const Size client = m_surface.PixelSize();
    // A total width of 1000 in a client 800 wide allows 0 to 200, so a request for 300 becomes
    // 200. When everything fits, the limit is 0 and not negative, which std::clamp needs.
    const int maxX = std::max(0, m_total.cx - client.cx);
    const int maxY = std::max(0, m_total.cy - client.cy);
    m_scroll = {std::clamp(position.x, 0, maxX), std::clamp(position.y, 0, maxY)};
}

}  // namespace platform::headless
