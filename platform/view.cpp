/*
 * Ties a view to its document, its frame and its native window, and runs its deferred drawing,
 * timers and command routing. Invalidate posts at most one draw pass at a time, and RunDrawPass
 * erases the surface, lets OnDraw paint and presents the result. Posted tasks and timer callbacks
 * check a weak reference to m_lifeToken before they touch the view, since it may be destroyed
 * before they run.
 */
#include "platform/view.h"

#include "platform/document.h"
#include "platform/frame.h"
#include "platform/toolkit.h"

namespace platform {

View::View() = default;

View::~View() {
    // Handles are stopped directly, as KillTimer would erase from the map being walked.
    for (const auto& [id, handle] : m_timers)
        CurrentToolkit().StopTimer(handle);
    if (m_document)
        m_document->RemoveView(this);
    if (m_frame)
        m_frame->OnViewDestroyed(this);
}

void View::Attach(Document* document, FrameWindow* frame) {
    // Attaching to the same document again changes only the frame, so the view does not join the
    // document's list twice.
    if (m_document != document) {
        if (m_document)
            m_document->RemoveView(this);
        m_document = document;
        if (m_document)
            m_document->AddView(this);
    }
    m_frame = frame;
}

bool View::Create(Document* document, FrameWindow& frame) {
    Attach(document, &frame);
    std::unique_ptr<ViewPeer> peer = CurrentToolkit().CreateView(frame, *this);
    // The view stays attached to document and frame here; its destructor undoes both links.
    if (!peer)
        return false;
    AttachPeer(std::move(peer));
    return true;
}

ViewPeer* View::GetViewPeer() const {
    return dynamic_cast<ViewPeer*>(Peer());
}

void View::OnUpdate(View* /*sender*/, long /*hint*/) {
    Invalidate();
}

void View::OnActivateView(bool activate, View* /*activated*/, View* /*deactivated*/) {
    if (activate && Peer())
        Peer()->SetFocus();
}

void View::Invalidate() {
    if (!Peer())
        return;
    // Invalidations during a pass are only noted; RunDrawPass schedules one further pass for all
    // of them at its end.
    if (m_inDrawPass) {
        m_drawPending = true;
        return;
    }
    if (m_drawScheduled)
        return;
    m_drawScheduled = true;
    CurrentToolkit().Post([this, alive = std::weak_ptr<int>(m_lifeToken)] {
        // A pass run directly in the meantime took this one's place.
        if (!alive.expired() && m_drawScheduled)
            RunDrawPass();
    });
}

void View::RunDrawPass() {
    ViewPeer* peer = GetViewPeer();
    if (!peer)
        return;
    if (m_inDrawPass) {
        m_drawPending = true;
        return;
    }
    // Clearing this also disarms a pass already posted, which finds the flag false and does
    // nothing.
    m_drawScheduled = false;
    m_drawPending = false;
    m_inDrawPass = true;
    const std::weak_ptr<int> alive = m_lifeToken;
    peer->FitSurfaceToShownArea();
    Surface& surface = peer->BackingSurface();
    const Size size = surface.PixelSize();
    surface.FillRect({0, 0, size.cx, size.cy}, Rgb(255, 255, 255));
    {
        Canvas canvas(surface);
        canvas.SetWindowOrigin(ScrollPosition());
        OnDraw(canvas);
    }
    // OnDraw may have run a modal box in which the view was closed.
    if (alive.expired())
        return;
    surface.Present();
    m_inDrawPass = false;
    if (m_drawPending) {
        m_drawPending = false;
        Invalidate();
    }
}

std::unique_ptr<WindowCanvas> View::GetDC() {
    ViewPeer* peer = GetViewPeer();
    if (!peer)
        return nullptr;
    // The canvas presents this surface when it is destroyed, so it must be released while the
    // view's window still exists.
    return std::make_unique<WindowCanvas>(peer->BackingSurface());
}

int View::SetTimer(int id, unsigned milliseconds) {
    if (!Peer())
        return 0;
    // The old timer ends before the new one is made, so if StartTimer fails the id has no timer at
    // all.
    KillTimer(id);
    const int handle = CurrentToolkit().StartTimer(
        milliseconds, [this, id, alive = std::weak_ptr<int>(m_lifeToken)] {
            if (!alive.expired())
                OnTimer(id);
        });
    if (handle == 0)
        return 0;
    m_timers[id] = handle;
    return id;
}

bool View::KillTimer(int id) {
    const auto found = m_timers.find(id);
    if (found == m_timers.end())
        return false;
    CurrentToolkit().StopTimer(found->second);
    m_timers.erase(found);
    return true;
}

bool View::RouteCommand(int id) {
    // The document is asked only when the view did not handle the command; without a document the
    // result is false.
    return OnCommand(id) || (m_document && m_document->OnCommand(id));
}

void View::PostCommand(int id) {
    CurrentToolkit().Post([this, id, alive = std::weak_ptr<int>(m_lifeToken)] {
        if (!alive.expired())
            RouteCommand(id);
    });
}

bool View::RouteUpdate(CommandUi& ui) {
    return OnUpdateCommand(ui) || (m_document && m_document->OnUpdateCommand(ui));
}

bool View::RouteHasHandler(int id) const {
    return HasCommandHandler(id) || (m_document && m_document->HasCommandHandler(id));
}

void ScrollView::SetScrollSizes(Size total, Size page, Size line) {
    m_total = total;
    // The line default builds on the page just derived: a total of 1000 x 500 gives a page of 100
    // x 50 and a line of 10 x 5.
    if (page == Size{})
        page = {total.cx / 10, total.cy / 10};
    if (line == Size{})
        line = {page.cx / 10, page.cy / 10};
    if (ViewPeer* peer = GetViewPeer())
        peer->SetScrollSizes(total, page, line);
}

Point ScrollView::ScrollPosition() const {
    const ViewPeer* peer = GetViewPeer();
    return peer ? peer->ScrollPosition() : Point{};
}

void ScrollView::ScrollToPosition(Point position) {
    ViewPeer* peer = GetViewPeer();
    if (!peer)
        return;
    peer->ScrollTo(position);
    Invalidate();
}

}  // namespace platform
