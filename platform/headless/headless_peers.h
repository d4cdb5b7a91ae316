#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/recording_surface.h"
#include "platform/main_frame.h"
#include "platform/toolkit.h"
#include "platform/view.h"

namespace platform::headless {

// The main frame's peer: records what the core asked of the window.
class HeadlessMainFramePeer : public MainFramePeer {
public:
    // onDestroyed runs when the window goes (the toolkit forgets it).
    HeadlessMainFramePeer(MdiFrame& frame, std::function<void(HeadlessMainFramePeer*)> onDestroyed)
        : m_frame(frame), m_onDestroyed(std::move(onDestroyed)) {}
    ~HeadlessMainFramePeer() override;

    const std::string& Title() const { return m_title; }
    bool Shown() const { return m_shown; }
    // CurrentMenuId() of the frame at each MenuChanged(), in order.
    const std::vector<int>& MenuChanges() const { return m_menuChanges; }
    const std::vector<int>& ShowCommands() const { return m_showCommands; }
    const std::vector<int>& ArrangeCommands() const { return m_arrangeCommands; }
    int BarsChangedCount() const { return m_barsChanged; }
    int StatusChangedCount() const { return m_statusChanged; }
    MdiChildFrame* ActivatedChild() const { return m_activatedChild; }
    // What the user did to the docking layout since the last save.
    void SetDockLayout(const std::string& layout) { m_dockLayout = layout; }
    const std::string& DockLayout() const { return m_dockLayout; }

    void SetTitle(const std::string& title) override { m_title = title; }
    void Show(bool show) override { m_shown = show; }
    Rect ClientRect() const override;
    void MenuChanged() override;
    void BarsChanged() override { ++m_barsChanged; }
    void StatusChanged() override { ++m_statusChanged; }
    WindowPlacement GetPlacement() const override { return m_placement; }
    void SetPlacement(const WindowPlacement& placement) override { m_placement = placement; }
    void ShowWindow(int showCommand) override;
    std::string SaveDockLayout() const override { return m_dockLayout; }
    void RestoreDockLayout(const std::string& layout) override { m_dockLayout = layout; }
    void ActivateChild(MdiChildFrame& child) override { m_activatedChild = &child; }
    void ArrangeChildren(int command) override { m_arrangeCommands.push_back(command); }

    // The placement a new window has: normal, at (0,0) 1024 × 768.
    static WindowPlacement DefaultPlacement();

private:
    MdiFrame& m_frame;
    std::function<void(HeadlessMainFramePeer*)> m_onDestroyed;
    std::string m_title;
    bool m_shown = false;
    WindowPlacement m_placement = DefaultPlacement();
    std::vector<int> m_menuChanges;
    std::vector<int> m_showCommands;
    std::vector<int> m_arrangeCommands;
    int m_barsChanged = 0;
    int m_statusChanged = 0;
    std::string m_dockLayout;
    MdiChildFrame* m_activatedChild = nullptr;
};

// A child frame's peer.
class HeadlessChildFramePeer : public ChildFramePeer {
public:
    const std::string& Title() const { return m_title; }
    bool Shown() const { return m_shown; }
    int ClientChangedCount() const { return m_clientChanged; }

    void SetTitle(const std::string& title) override { m_title = title; }
    void Show(bool show) override { m_shown = show; }
    Rect ClientRect() const override { return {0, 0, 800, 600}; }
    void ClientChanged() override { ++m_clientChanged; }

private:
    std::string m_title;
    bool m_shown = false;
    int m_clientChanged = 0;
};

// A view's peer: a recording surface of the client size, and scrolling.
// Scroll positions are clamped to the scroll range as on a real window.
class HeadlessViewPeer : public ViewPeer {
public:
    HeadlessViewPeer(View& view, Size clientSize) : m_view(view), m_surface(clientSize) {}

    RecordingSurface& Recording() { return m_surface; }
    // Resizes the client area and tells the view (OnSize, then a redraw), as a
    // window resize does.
    void SetClientSize(Size size);
    Size TotalSize() const { return m_total; }
    Size PageSize() const { return m_page; }
    Size LineSize() const { return m_line; }
    bool HasFocus() const { return m_focused; }

    void SetTitle(const std::string&) override {}
    void Show(bool show) override { m_shown = show; }
    Rect ClientRect() const override;
    void SetFocus() override { m_focused = true; }
    Surface& BackingSurface() override { return m_surface; }
    void SetScrollSizes(Size total, Size page, Size line) override;
    Point ScrollPosition() const override { return m_scroll; }
    void ScrollTo(Point position) override;

private:
    View& m_view;
    RecordingSurface m_surface;
    Size m_total;
    Size m_page;
    Size m_line;
    Point m_scroll;
    bool m_shown = true;
    bool m_focused = false;
};

}  // namespace platform::headless
