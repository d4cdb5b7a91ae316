/*
 * Keeps toolbars and the status bar as plain data and tells the main frame's peer when that data
 * changes; nothing is drawn here. Create ties a bar to its frame and registers it there. Until
 * then the setters still store what they are given, but nobody is notified. Changes to toolbars
 * and to the set of panes go out as BarsChanged, a new pane text as StatusChanged.
 */
#include "platform/main_frame.h"
#include "platform/toolkit.h"

namespace platform {

namespace {

void TellBarsChanged(MdiFrame* frame) {
    if (MainFramePeer* peer = frame ? frame->GetFramePeer() : nullptr)
        peer->BarsChanged();
}

}  // namespace

bool ToolBar::Create(MdiFrame* frame, int resourceId) {
    const ToolbarResource* resource = Resources().Toolbar(resourceId);
    // Checked before any member is set, so a refused call leaves the bar as it was.
    if (!frame || !resource || IsCreated())
        return false;
    m_frame = frame;
    m_resourceId = resourceId;
    m_buttonSize = resource->buttonSize;
    for (int command : resource->commands)
        m_buttons.push_back(Button{.command = command});
    frame->RegisterToolBar(this);
    return true;
}

void ToolBar::SetWindowText(const std::string& caption) {
    m_caption = caption;
    TellBarsChanged(m_frame);
}

void ToolBar::SetButtonHidden(int command, bool hidden) {
    bool changed = false;
    for (Button& button : m_buttons) {
        if (button.command == command && button.hidden != hidden) {
            button.hidden = hidden;
            changed = true;
        }
    }
    // One notice covers all matching buttons, and setting the state a button already has sends
    // none.
    if (changed)
        TellBarsChanged(m_frame);
}

bool ToolBar::IsButtonHidden(int command) const {
    for (const Button& button : m_buttons) {
        if (button.command == command)
            return button.hidden;
    }
    // A command without a button counts as not hidden.
    return false;
}

void ToolBar::SetButtonState(int command, bool enabled, int checked) {
    bool changed = false;
    for (Button& button : m_buttons) {
        if (button.command == command && (button.enabled != enabled || button.checked != checked)) {
            button.enabled = enabled;
            button.checked = checked;
            changed = true;
        }
    }
    if (changed)
        TellBarsChanged(m_frame);
}

bool StatusBar::Create(MdiFrame* frame) {
    if (!frame || IsCreated())
        return false;
    m_frame = frame;
    frame->RegisterStatusBar(this);
    return true;
}

bool StatusBar::SetIndicators(const std::vector<int>& ids) {
    m_panes.clear();
    for (int id : ids) {
        // Id 0 makes a pane with no text, and a missing string gives an empty one too; the pane is
        // kept either way, so pane indexes follow the ids.
        m_panes.push_back(Pane{id, id == 0 ? std::string{} : Resources().String(id).value_or("")});
    }
    TellBarsChanged(m_frame);
    return true;
}

int StatusBar::PaneId(int index) const {
    return index >= 0 && index < PaneCount() ? m_panes[static_cast<std::size_t>(index)].id : 0;
}

bool StatusBar::SetPaneText(int index, const std::string& text, bool update) {
    if (index < 0 || index >= PaneCount())
        return false;
    m_panes[static_cast<std::size_t>(index)].text = text;
    MainFramePeer* peer = m_frame ? m_frame->GetFramePeer() : nullptr;
    // With update false the text is stored but the peer is not told.
    if (update && peer)
        peer->StatusChanged();
    return true;
}

std::string StatusBar::GetPaneText(int index) const {
    return index >= 0 && index < PaneCount() ? m_panes[static_cast<std::size_t>(index)].text
                                             : std::string{};
}

}  // namespace platform
