/*
 * Builds the monitor frame's client area from a splitter of one row and two columns, and makes the
 * left pane, the monitor view, the active one.
 */
#include "app/ChildFrame.h"

#include <memory>

#include "monitor/ImapView.h"
#include "monitor/QVCOMView.h"

bool CChildFrame::OnCreateClient(platform::CreateContext& context) {
    const platform::ViewFactory makeMonitor = [] { return std::make_unique<CQVCOMView>(); };
    const platform::ViewFactory makeChannelList = [] { return std::make_unique<CImapView>(); };
    // The order matters: the panes go into a splitter that already exists, and the first failure
    // skips the remaining steps.
    if (!m_wndSplitter.CreateStatic(this, 1, 2) ||
        !m_wndSplitter.CreateView(0, 0, makeMonitor, {580, 100}, context) ||
        !m_wndSplitter.CreateView(0, 1, makeChannelList, {200, 100}, context)) {
        return false;
    }
    SetActiveView(m_wndSplitter.GetPane(0, 0));
    return true;
}
