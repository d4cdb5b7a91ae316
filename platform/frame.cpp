/*
 * Ties views, documents and MDI child frames together. LoadFrame attaches the toolkit's peer
 * first, then creates the client view and makes it active. Commands, their updates and handler
 * queries go to the active view, then the frame, and in a child frame last to the splitter's
 * previous-pane command. Closing starts in OnClose, which consults the document, and DestroyWindow
 * then frees the views and the peer before the main frame drops the object.
 */
#include "platform/frame.h"

#include <utility>

#include "platform/document.h"
#include "platform/main_frame.h"
#include "platform/toolkit.h"
#include "platform/view.h"

namespace platform {

void FrameWindow::SetActiveView(View* view) {
    // The member changes before either view is told, so a view that asks the frame from
    // OnActivateView already gets the new one. Setting the current view again notifies nobody.
    View* previous = std::exchange(m_activeView, view);
    if (previous == view)
        return;
    if (previous)
        previous->OnActivateView(false, view, previous);
    if (view)
        view->OnActivateView(true, view, previous);
}

Document* FrameWindow::GetActiveDocument() const {
    return m_activeView ? m_activeView->GetDocument() : nullptr;
}

void FrameWindow::OnViewDestroyed(View* view) {
    if (m_activeView == view)
        m_activeView = nullptr;
}

bool FrameWindow::RouteCommand(int id) {
    return (m_activeView && m_activeView->RouteCommand(id)) || OnCommand(id);
}

bool FrameWindow::RouteUpdate(CommandUi& ui) {
    return (m_activeView && m_activeView->RouteUpdate(ui)) || OnUpdateCommand(ui);
}

bool FrameWindow::RouteHasHandler(int id) const {
    return (m_activeView && m_activeView->RouteHasHandler(id)) || HasCommandHandler(id);
}

MdiChildFrame::MdiChildFrame() = default;
MdiChildFrame::~MdiChildFrame() = default;

bool MdiChildFrame::LoadFrame(int resourceId, MdiFrame* mainFrame, CreateContext& context) {
    m_resourceId = resourceId;
    m_template = context.docTemplate;
    m_mainFrame = mainFrame;
    if (!mainFrame)
        return false;
    std::unique_ptr<ChildFramePeer> peer = CurrentToolkit().CreateChildFrame(*mainFrame, *this);
    if (!peer)
        return false;
    // Ownership moves to the frame on the next line; this pointer is kept for ClientChanged, which
    // waits until the client views exist.
    ChildFramePeer* childPeer = peer.get();
    AttachPeer(std::move(peer));
    if (context.document)
        SetWindowText(context.document->GetTitle());
    if (!OnCreateClient(context))
        return false;
    childPeer->ClientChanged();
    return true;
}

bool MdiChildFrame::OnCreateClient(CreateContext& context) {
    View* view = CreateView(context.viewFactory, context);
    if (!view)
        return false;
    SetActiveView(view);
    return true;
}

View* MdiChildFrame::CreateView(const ViewFactory& factory, CreateContext& context) {
    if (!factory)
        return nullptr;
    std::unique_ptr<View> view = factory();
    // A view whose Create fails is freed on return and never enters m_views.
    if (!view || !view->Create(context.document, *this))
        return nullptr;
    m_views.push_back(std::move(view));
    return m_views.back().get();
}

std::vector<View*> MdiChildFrame::OwnedViews() const {
    std::vector<View*> views;
    for (const auto& view : m_views)
        views.push_back(view.get());
    return views;
}

std::vector<View*> MdiChildFrame::AllViews() const {
    std::vector<View*> views = OwnedViews();
    if (m_splitter) {
        for (int row = 0; row < m_splitter->Rows(); ++row) {
            for (int column = 0; column < m_splitter->Columns(); ++column) {
                if (View* pane = m_splitter->GetPane(row, column))
                    views.push_back(pane);
            }
        }
    }
    return views;
}

bool MdiChildFrame::DestroyWindow() {
    // The document is reached through the views, so it has to be looked up before they are freed.
    const std::vector<View*> views = AllViews();
    Document* document = nullptr;
    for (View* view : views) {
        if (view->GetDocument())
            document = view->GetDocument();
    }
    // Comes before anything of the frame's own is freed, so a false result leaves its views and
    // peer in place.
    if (m_splitter && !m_splitter->DestroyWindow())
        return false;
    m_views.clear();
    DestroyPeer();
    // The document goes with its last views (unless it is closing already).
    const bool closeDocument = document && !document->IsClosing() && document->Views().empty();
    if (MdiFrame* main = m_mainFrame)
        main->DestroyChild(this);  // this is gone now
    // Uses locals alone, because the members went with the frame.
    if (closeDocument)
        document->OnCloseDocument();
    return true;
}

void MdiChildFrame::OnClose() {
    Document* document = nullptr;
    for (View* view : AllViews()) {
        if (view->GetDocument())
            document = view->GetDocument();
    }
    if (!document) {
        DestroyWindow();
        return;
    }
    if (!document->CanCloseFrame(this))
        return;
    // One view in another frame is enough to keep the document open. With two frames on a
    // document, closing the first destroys just that frame; closing the second closes the
    // document.
    bool lastFrame = true;
    for (View* view : document->Views()) {
        if (view->GetParentFrame() != this)
            lastFrame = false;
    }
    if (lastFrame) {
        document->OnCloseDocument();
    } else {
        DestroyWindow();
    }
}

void MdiChildFrame::ActivateFrame() {
    if (Peer())
        Peer()->Show(true);
    if (m_mainFrame)
        m_mainFrame->ActivateChild(this);
    if (View* view = GetActiveView(); view && view->Peer())
        view->Peer()->SetFocus();
}

bool MdiChildFrame::RouteCommand(int id) {
    if (FrameWindow::RouteCommand(id))
        return true;
    if (id == cmd::kPrevPane && m_splitter) {
        m_splitter->ActivateNext(true);
        return true;
    }
    return false;
}

bool MdiChildFrame::RouteUpdate(CommandUi& ui) {
    if (FrameWindow::RouteUpdate(ui))
        return true;
    if (ui.Id() == cmd::kPrevPane && m_splitter) {
        // A grid of 1 by 2 gives 2 and enables the command; a single pane gives 1 and disables it,
        // having no other pane to go to.
        ui.Enable(m_splitter->Rows() * m_splitter->Columns() > 1);
        return true;
    }
    return false;
}

bool MdiChildFrame::RouteHasHandler(int id) const {
    // Has to accept the same commands as RouteCommand above.
    return FrameWindow::RouteHasHandler(id) || (id == cmd::kPrevPane && m_splitter);
}

}  // namespace platform
