/*
 * Runs the main window of a program with several child windows: it owns the child frames, keeps
 * track of the active one and passes commands on. What is seen on screen is left to a
 * MainFramePeer, which LoadFrame creates and which the other methods can do without. Commands,
 * their update queries and the search for a handler take the same route: active child, the frame's
 * handlers, its built-in commands, then the application. Toolbars and the status bar are held by
 * plain pointer and not owned, so they must outlive their use here.
 */
#include "platform/main_frame.h"

#include <algorithm>
#include <string_view>

#include "platform/application.h"
#include "platform/doc_template.h"
#include "platform/document.h"
#include "platform/profile.h"
#include "platform/toolkit.h"
#include "platform/view.h"

namespace platform {

namespace {

std::string FirstField(std::string_view text) {
    // Without a line break find gives npos and the whole text is taken; "Main\nDoc" gives "Main".
    return std::string(text.substr(0, text.find('\n')));
}

// This relies on the arrange commands having consecutive ids between these two.
bool IsArrange(int id) {
    return id >= cmd::kWindowArrange && id <= cmd::kWindowTileHorz;
}

// The child a Window-menu entry names, or -1.
int ChildEntryIndex(int id, std::size_t children) {
    // With three children, kFirstMdiChild + 2 gives 2 and kFirstMdiChild + 3 gives -1. Children
    // past kMaxMdiChildEntries have no entry and cannot be chosen this way.
    const int index = id - cmd::kFirstMdiChild;
    const int entries = std::min<int>(static_cast<int>(children), cmd::kMaxMdiChildEntries);
    return index >= 0 && index < entries ? index : -1;
}

}  // namespace

MdiFrame::MdiFrame() = default;
MdiFrame::~MdiFrame() = default;

bool MdiFrame::LoadFrame(int resourceId) {
    m_resourceId = resourceId;
    std::unique_ptr<MainFramePeer> peer = CurrentToolkit().CreateMainFrame(*this);
    if (!peer)
        return false;
    // The peer is attached before OnCreate, so that bars registered there can reach it through
    // GetFramePeer. If OnCreate refuses with -1, the peer is destroyed again and the frame has no
    // window.
    AttachPeer(std::move(peer));
    m_baseTitle = FirstField(Resources().String(resourceId).value_or(""));
    SetWindowText(m_baseTitle);
    if (OnCreate() == -1) {
        DestroyPeer();
        return false;
    }
    GetFramePeer()->MenuChanged();
    return true;
}

MainFramePeer* MdiFrame::GetFramePeer() const {
    // The cast gives null both when there is no peer and when it is of another kind, so callers
    // test the result.
    return dynamic_cast<MainFramePeer*>(Peer());
}

void MdiFrame::OnClose() {
    if (Application* app = AppInstance()) {
        // Saving comes first because it can call off the close; at that point no document or child
        // has been closed yet.
        if (!app->SaveAllModified())
            return;
        app->CloseAllDocuments();
    }
    // Children without a document (or kept by a failed close) go too.
    while (!m_children.empty()) {
        // When DestroyWindow returns false, DestroyChild takes the child off the list, so the loop
        // does not meet the same one again without end.
        if (!m_children.back()->DestroyWindow())
            DestroyChild(m_children.back().get());
    }
    DestroyPeer();
    CurrentToolkit().QuitEventLoop(0);
}

void MdiFrame::ShowWindow(int showCommand) {
    if (MainFramePeer* peer = GetFramePeer())
        peer->ShowWindow(showCommand);
}

void MdiFrame::AdoptChild(std::unique_ptr<MdiChildFrame> child) {
    if (child)
        m_children.push_back(std::move(child));
}

void MdiFrame::ActivateChild(MdiChildFrame* child) {
    // Choosing the active child again changes nothing, which spares a rebuild of menu and title. A
    // null child is allowed and leaves none active.
    if (child == m_activeChild)
        return;
    m_activeChild = child;
    ActiveChildChanged();
}

void MdiFrame::ActiveChildChanged() {
    // Shared by ActivateChild and DestroyChild, which both set m_activeChild first: the menu and
    // the title are worked out from it.
    MainFramePeer* peer = GetFramePeer();
    if (peer && m_activeChild)
        peer->ActivateChild(*m_activeChild);
    if (peer)
        peer->MenuChanged();
    UpdateFrameTitle();
}

void MdiFrame::DestroyChild(MdiChildFrame* child) {
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [child](const auto& owned) { return owned.get() == child; });
    if (found == m_children.end())
        return;
    // The child is kept alive here until the function returns. By then it has left the list and
    // m_activeChild points elsewhere, so its destructor runs when the frame no longer refers to
    // it.
    std::unique_ptr<MdiChildFrame> dying = std::move(*found);
    m_children.erase(found);
    if (m_activeChild == child) {
        // As an MDI client does: the most recently made remaining child comes up.
        m_activeChild = m_children.empty() ? nullptr : m_children.back().get();
        ActiveChildChanged();
    }
}

void MdiFrame::UpdateFrameTitle() {
    Document* document = m_activeChild ? m_activeChild->GetActiveDocument() : nullptr;
    // A document without a name yet (online before the unit has told its
    // engine code) adds nothing, not even the dash.
    const bool named = document && !document->GetTitle().empty();
    SetWindowText(named ? m_baseTitle + " - " + document->GetTitle() : m_baseTitle);
}

int MdiFrame::CurrentMenuId() const {
    // The active child's template decides the menu if there is a menu resource under its id;
    // otherwise the frame's own menu stays.
    const DocTemplate* docTemplate = m_activeChild ? m_activeChild->GetTemplate() : nullptr;
    if (docTemplate && Resources().Menu(docTemplate->ResourceId())) {
        return docTemplate->ResourceId();
    }
    return m_resourceId;
}

void MdiFrame::RegisterToolBar(ToolBar* bar) {
    // Registering a bar twice keeps one entry, so it is saved and updated once, but the peer is
    // told each time.
    if (std::find(m_toolBars.begin(), m_toolBars.end(), bar) == m_toolBars.end()) {
        m_toolBars.push_back(bar);
    }
    if (MainFramePeer* peer = GetFramePeer())
        peer->BarsChanged();
}

void MdiFrame::RegisterStatusBar(StatusBar* bar) {
    m_statusBar = bar;
    if (MainFramePeer* peer = GetFramePeer())
        peer->BarsChanged();
}

void MdiFrame::ShowControlBar(ToolBar* bar, bool show, bool /*delay*/) {
    if (!bar)
        return;
    bar->m_visible = show;
    if (MainFramePeer* peer = GetFramePeer())
        peer->BarsChanged();
}

void MdiFrame::ShowStatusBar(bool show) {
    if (!m_statusBar)
        return;
    m_statusBar->m_visible = show;
    if (MainFramePeer* peer = GetFramePeer())
        peer->BarsChanged();
}

void MdiFrame::DockControlBar(ToolBar* bar) {
    if (MainFramePeer* peer = GetFramePeer(); peer && bar)
        peer->BarsChanged();
}

void MdiFrame::SaveBarState(const std::string& section) {
    Application* app = AppInstance();
    if (!app)
        return;
    Profile& profile = app->GetProfile();
    // Each bar is stored under its resource id, such as "Bar128" for id 128, so bars in one
    // section need different ids.
    for (const ToolBar* bar : m_toolBars) {
        profile.WriteInt(section, "Bar" + std::to_string(bar->ResourceId()), bar->IsVisible());
    }
    if (m_statusBar)
        profile.WriteInt(section, "StatusBar", m_statusBar->IsVisible());
    if (MainFramePeer* peer = GetFramePeer())
        profile.WriteString(section, "Layout", peer->SaveDockLayout());
}

void MdiFrame::LoadBarState(const std::string& section) {
    Application* app = AppInstance();
    if (!app)
        return;
    const Profile& profile = app->GetProfile();
    // A bar's present visibility is the default, so one without a stored entry stays as it is.
    // Bars have to be registered before this call to be restored.
    for (ToolBar* bar : m_toolBars) {
        const std::string entry = "Bar" + std::to_string(bar->ResourceId());
        bar->m_visible = profile.GetInt(section, entry, bar->IsVisible()) != 0;
    }
    if (m_statusBar) {
        m_statusBar->m_visible =
            profile.GetInt(section, "StatusBar", m_statusBar->IsVisible()) != 0;
    }
    MainFramePeer* peer = GetFramePeer();
    if (!peer)
        return;
    const std::string layout = profile.GetString(section, "Layout");
    if (!layout.empty())
        peer->RestoreDockLayout(layout);
    // Told last, when both the visibility flags and the dock layout are in place.
    peer->BarsChanged();
}

void MdiFrame::SetMessageText(const std::string& text) {
    if (m_statusBar)
        m_statusBar->SetPaneText(0, text);
}

WindowPlacement MdiFrame::GetWindowPlacement() const {
    const MainFramePeer* peer = GetFramePeer();
    return peer ? peer->GetPlacement() : WindowPlacement{};
}

void MdiFrame::SetWindowPlacement(const WindowPlacement& placement) {
    if (MainFramePeer* peer = GetFramePeer())
        peer->SetPlacement(placement);
}

bool MdiFrame::ExecuteCommand(int id) {
    // Update handlers are asked afresh on each run, so the answer does not depend on what a menu
    // or toolbar last showed. The result is false when the command is disabled or nothing on the
    // route takes it.
    CommandUi ui(id);
    RouteUpdate(ui);
    // A command its update handler disables does not run, whatever sent it.
    if (ui.Handled() && !ui.Enabled())
        return false;
    return RouteCommand(id);
}

CommandUi MdiFrame::QueryCommand(int id) {
    CommandUi ui(id);
    RouteUpdate(ui);
    // Set after the update route has run, from whether something on the route would take the
    // command at all.
    ui.SetDefault(RouteHasHandler(id));
    return ui;
}

void MdiFrame::UpdateCommandUi() {
    for (ToolBar* bar : m_toolBars) {
        // The loop walks a copy of the buttons, so it stays valid if an update handler or
        // SetButtonState changes the bar's own list.
        for (const ToolBar::Button& button : std::vector<ToolBar::Button>(bar->Buttons())) {
            if (button.command == 0)
                continue;
            const CommandUi ui = QueryCommand(button.command);
            bar->SetButtonState(button.command, ui.Enabled(), ui.Checked());
        }
    }
}

bool MdiFrame::TranslateAccelerator(int key, unsigned modifiers) {
    const AcceleratorResource* table = Resources().Accelerators(m_resourceId);
    if (!table)
        return false;
    for (const Accelerator& accelerator : table->keys) {
        if (accelerator.key == key && accelerator.modifiers == modifiers) {
            // The result is dropped on purpose of the return below: a key found in the table
            // counts as used even if its command is disabled. Modifiers must match exactly, and
            // the first entry that fits wins.
            ExecuteCommand(accelerator.command);
            return true;
        }
    }
    return false;
}

bool MdiFrame::RouteCommand(int id) {
    if (m_activeChild && m_activeChild->RouteCommand(id))
        return true;
    // OnCommand comes before the built-in commands, so a derived frame can take one of them over
    // by returning true.
    if (OnCommand(id) || HandleOwnCommand(id))
        return true;
    Application* app = AppInstance();
    return app && app->OnCommand(id);
}

// The order must stay that of RouteCommand; otherwise one object would decide the state of a
// command that another one runs.
bool MdiFrame::RouteUpdate(CommandUi& ui) {
    if (m_activeChild && m_activeChild->RouteUpdate(ui))
        return true;
    if (OnUpdateCommand(ui) || UpdateOwnCommand(ui))
        return true;
    Application* app = AppInstance();
    return app && app->OnUpdateCommand(ui);
}

bool MdiFrame::RouteHasHandler(int id) const {
    if (m_activeChild && m_activeChild->RouteHasHandler(id))
        return true;
    if (HasCommandHandler(id) || HasOwnHandler(id))
        return true;
    const Application* app = AppInstance();
    return app && app->HasCommandHandler(id);
}

std::vector<MenuItem> MdiFrame::ChildWindowItems() const {
    std::vector<MenuItem> items;
    const int entries =
        std::min<int>(static_cast<int>(m_children.size()), cmd::kMaxMdiChildEntries);
    for (int k = 0; k < entries; ++k) {
        // In second place the title "R&D" becomes "&2 R&&D". The search resumes two characters on,
        // past the doubled pair, or it would find the same "&" for ever.
        std::string title = m_children[static_cast<std::size_t>(k)]->GetWindowText();
        // A "&" of the title is shown as itself, not as a mnemonic.
        for (std::size_t at = title.find('&'); at != std::string::npos;
             at = title.find('&', at + 2))
            title.insert(at, 1, '&');
        items.push_back({"&" + std::to_string(k + 1) + " " + title, cmd::kFirstMdiChild + k, {}});
    }
    return items;
}

// HandleOwnCommand trusts this list: its last branch takes whatever is left over as kAppExit. An
// id added here without a branch there would close the program.
bool MdiFrame::HasOwnHandler(int id) const {
    return (id == cmd::kViewStatusBar && m_statusBar) || IsArrange(id) || id == cmd::kAppExit ||
           ChildEntryIndex(id, m_children.size()) >= 0;
}

bool MdiFrame::HandleOwnCommand(int id) {
    if (!HasOwnHandler(id))
        return false;
    if (const int child = ChildEntryIndex(id, m_children.size()); child >= 0) {
        ActivateChild(m_children[static_cast<std::size_t>(child)].get());
    } else if (id == cmd::kViewStatusBar) {
        // HasOwnHandler accepts this id only with a status bar registered, so the pointer is not
        // null here.
        ShowStatusBar(!m_statusBar->IsVisible());
    } else if (IsArrange(id)) {
        if (MainFramePeer* peer = GetFramePeer())
            peer->ArrangeChildren(id);
    } else {
        OnClose();
    }
    return true;
}

bool MdiFrame::UpdateOwnCommand(CommandUi& ui) {
    if (ui.Id() == cmd::kViewStatusBar && m_statusBar) {
        ui.Enable();
        ui.SetCheck(m_statusBar->IsVisible() ? 1 : 0);
        return true;
    }
    if (IsArrange(ui.Id())) {
        // Arranging needs a child to work on, so these entries are disabled while none is active.
        ui.Enable(m_activeChild != nullptr);
        return true;
    }
    if (const int child = ChildEntryIndex(ui.Id(), m_children.size()); child >= 0) {
        ui.Enable();
        ui.SetCheck(m_children[static_cast<std::size_t>(child)].get() == m_activeChild ? 1 : 0);
        return true;
    }
    // kAppExit ends up here too: it has no update of its own, so its state is left to the
    // application or to the default set in QueryCommand.
    return false;
}

}  // namespace platform
