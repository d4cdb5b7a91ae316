#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/frame.h"
#include "platform/resources.h"

namespace platform {

class MainFramePeer;
class MdiFrame;

// Window placement as the profile stores it.
struct WindowPlacement {
    int flags = 0;  // kRestoreToMaximized
    int showCommand = 1;
    Point minPosition{-1, -1};
    Point maxPosition{-1, -1};
    Rect normalRect;
    static constexpr int kRestoreToMaximized = 2;
};

inline constexpr int kShowNormal = 1;
inline constexpr int kShowMinimized = 2;
inline constexpr int kShowMaximized = 3;

// A dockable toolbar loaded from a toolbar resource. The bar keeps the state
// the program sets; the backend shows it.
class ToolBar {
public:
    struct Button {
        int command = 0;  // 0: separator
        bool hidden = false;
        bool enabled = true;
        int checked = 0;
    };

    bool Create(MdiFrame* frame, int resourceId);
    int ResourceId() const { return m_resourceId; }
    void SetWindowText(const std::string& caption);
    const std::string& Caption() const { return m_caption; }
    Size ButtonSize() const { return m_buttonSize; }
    const std::vector<Button>& Buttons() const { return m_buttons; }
    // Hides or shows one button (others keep their places).
    void SetButtonHidden(int command, bool hidden);
    bool IsButtonHidden(int command) const;
    bool IsVisible() const { return m_visible; }
    bool IsCreated() const { return m_frame != nullptr; }
    // The frame's update pass writes the enable and check states here.
    void SetButtonState(int command, bool enabled, int checked);

private:
    friend class MdiFrame;
    MdiFrame* m_frame = nullptr;
    int m_resourceId = 0;
    std::string m_caption;
    Size m_buttonSize;
    std::vector<Button> m_buttons;
    bool m_visible = true;
};

// The status bar: a row of panes, each named by an indicator id (0: the
// stretching message pane). Pane texts start as the indicator's string.
class StatusBar {
public:
    bool Create(MdiFrame* frame);
    bool SetIndicators(const std::vector<int>& ids);
    int PaneCount() const { return static_cast<int>(m_panes.size()); }
    int PaneId(int index) const;
    bool SetPaneText(int index, const std::string& text, bool update = true);
    std::string GetPaneText(int index) const;
    bool IsVisible() const { return m_visible; }
    bool IsCreated() const { return m_frame != nullptr; }

private:
    friend class MdiFrame;
    struct Pane {
        int id = 0;
        std::string text;
    };
    MdiFrame* m_frame = nullptr;
    std::vector<Pane> m_panes;
    bool m_visible = true;
};

// The MDI main frame: menus, toolbars, status bar and the child frames.
class MdiFrame : public FrameWindow {
public:
    MdiFrame();
    ~MdiFrame() override;

    // Creates the window from the resource (title from its string, menu and
    // accelerators of the same id), then calls OnCreate. False on failure.
    bool LoadFrame(int resourceId);
    MainFramePeer* GetFramePeer() const;
    virtual int OnCreate() { return 0; }  // -1 ends creation
    // The user or the program closes the main window: unless a document
    // refuses (SaveModified), closes every document, destroys the window and
    // its children and ends the event loop with 0. The frame object stays
    // until the application goes.
    virtual void OnClose();
    void ShowWindow(int showCommand);

    // Children.
    MdiChildFrame* MDIGetActive() const { return m_activeChild; }
    const std::vector<std::unique_ptr<MdiChildFrame>>& Children() const { return m_children; }
    void AdoptChild(std::unique_ptr<MdiChildFrame> child);
    void ActivateChild(MdiChildFrame* child);
    // The Window menu's entries for the children ("&1 title", ...), whose
    // commands activate them; the active one is checked.
    std::vector<MenuItem> ChildWindowItems() const;
    // Removes and destroys the child (called by the child's DestroyWindow).
    void DestroyChild(MdiChildFrame* child);

    // Menus: the active child's template menu, or the frame's own. The peer
    // hears MenuChanged() when the active child changes.
    int CurrentMenuId() const;
    int DefaultMenuId() const { return m_resourceId; }

    // Bars.
    void RegisterToolBar(ToolBar* bar);
    void RegisterStatusBar(StatusBar* bar);
    const std::vector<ToolBar*>& ToolBars() const { return m_toolBars; }
    StatusBar* GetStatusBar() const { return m_statusBar; }
    void ShowControlBar(ToolBar* bar, bool show, bool delay = false);
    void ShowStatusBar(bool show);
    void EnableDocking() {}
    void DockControlBar(ToolBar* bar);
    // The visibility of every bar and the peer's dock layout, in the
    // application's profile under the section.
    void SaveBarState(const std::string& section);
    void LoadBarState(const std::string& section);
    // Message shown in the status bar's first pane (menu prompts).
    void SetMessageText(const std::string& text);

    // The title: "title - document" while a child with a document is active.
    void UpdateFrameTitle();

    WindowPlacement GetWindowPlacement() const;
    void SetWindowPlacement(const WindowPlacement& placement);

    // Routes a command from a menu, toolbar or accelerator: the active child
    // frame (its active view, the view's document, the child frame), then
    // this frame, then the application. A command whose update handler
    // disables it is not run. True when somebody handled it.
    bool ExecuteCommand(int id);
    // Asks the same chain for the command's state; a command nobody updates
    // is enabled when somebody in the chain handles it. Backends call this
    // for menu items before showing a menu.
    CommandUi QueryCommand(int id);
    // Refreshes the enable and check state of every toolbar button (backends
    // call it when the program is idle).
    void UpdateCommandUi();
    // A key pressed in any window of the frame; true when an accelerator of
    // the frame's resource took it (its command then ran if enabled).
    bool TranslateAccelerator(int key, unsigned modifiers);

    bool RouteCommand(int id) override;
    bool RouteUpdate(CommandUi& ui) override;
    bool RouteHasHandler(int id) const override;

private:
    bool HandleOwnCommand(int id);
    bool UpdateOwnCommand(CommandUi& ui);
    bool HasOwnHandler(int id) const;
    // Tells the peer about the active child, its menu and the title.
    void ActiveChildChanged();

    int m_resourceId = 0;
    std::string m_baseTitle;
    std::vector<std::unique_ptr<MdiChildFrame>> m_children;
    MdiChildFrame* m_activeChild = nullptr;
    std::vector<ToolBar*> m_toolBars;
    StatusBar* m_statusBar = nullptr;
};

}  // namespace platform
