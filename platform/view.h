#pragma once

#include <map>
#include <memory>

#include "platform/canvas.h"
#include "platform/window.h"

namespace platform {

class Document;
class FrameWindow;
struct PrintInfo;
class ViewPeer;

// A canvas on a view's window for drawing outside its draw pass (from mouse,
// key and timer handlers): it draws on the view's backing surface and shows
// the result when it is released.
class WindowCanvas : public Canvas {
public:
    explicit WindowCanvas(Surface& surface) : Canvas(surface) {}
    ~WindowCanvas() override { GetSurface().Present(); }
};

// A view: draws one document in a frame. Drawing is deferred: Invalidate()
// schedules a draw pass on the event loop, outside any paint event, in which
// the backing surface is erased, the window origin set to the scroll position
// and OnDraw runs. OnDraw may use the serial link and show modal boxes; a
// pass is never re-entered, invalidations during one cause one more pass.
class View : public Window {
public:
    View();
    ~View() override;  // removes itself from its document

    Document* GetDocument() const { return m_document; }
    FrameWindow* GetParentFrame() const { return m_frame; }
    // Links the view to its document (joining its view list) and frame.
    void Attach(Document* document, FrameWindow* frame);
    // Attaches and makes the view's window in the frame; false when the
    // backend could not make it.
    bool Create(Document* document, FrameWindow& frame);
    ViewPeer* GetViewPeer() const;

    // Framework hooks.
    virtual void OnInitialUpdate() { OnUpdate(nullptr, 0); }
    virtual void OnUpdate(View* sender, long hint);
    virtual void OnDraw(Canvas& canvas) = 0;
    virtual void OnActivateView(bool activate, View* activated, View* deactivated);
    virtual void OnTimer(int id) { (void)id; }
    virtual void OnLButtonDown(unsigned flags, Point point) {
        (void)flags;
        (void)point;
    }
    virtual void OnLButtonUp(unsigned flags, Point point) {
        (void)flags;
        (void)point;
    }
    virtual void OnLButtonDblClk(unsigned flags, Point point) {
        (void)flags;
        (void)point;
    }
    virtual void OnRButtonDown(unsigned flags, Point point) {
        (void)flags;
        (void)point;
    }
    virtual void OnMouseMove(unsigned flags, Point point) {
        (void)flags;
        (void)point;
    }
    // The mouse wheel turned by delta (120 a notch, away from the user
    // positive). True when the view took it: the window then does not scroll.
    virtual bool OnMouseWheel(unsigned flags, int delta, Point point) {
        (void)flags;
        (void)delta;
        (void)point;
        return false;
    }
    // The user asked for a context menu (right click) at a screen point.
    virtual void OnContextMenu(Point screenPoint) { (void)screenPoint; }
    virtual void OnKeyDown(int key, int repeat, unsigned flags) {
        (void)key;
        (void)repeat;
        (void)flags;
    }
    virtual void OnKeyUp(int key, int repeat, unsigned flags) {
        (void)key;
        (void)repeat;
        (void)flags;
    }
    virtual void OnChar(int ch, int repeat, unsigned flags) {
        (void)ch;
        (void)repeat;
        (void)flags;
    }
    virtual void OnSize(int cx, int cy) {
        (void)cx;
        (void)cy;
    }
    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}
    // Printing (platform/print_job.h): the run asks the view for its page
    // range (false refuses the run), then has it draw each page.
    virtual bool OnPreparePrinting(PrintInfo& info) {
        (void)info;
        return true;
    }
    virtual void OnPrint(Canvas& canvas, PrintInfo& info) {
        OnDraw(canvas);
        (void)info;
    }

    // Deferred drawing.
    void Invalidate();
    // Runs a draw pass now (the event loop's work; tests call it through the backend).
    void RunDrawPass();
    bool IsDrawing() const { return m_inDrawPass; }
    // A canvas on the window (null while the view has no window). Its window
    // origin is 0,0 whatever the scroll position; it shows what it drew when
    // it goes.
    std::unique_ptr<WindowCanvas> GetDC();

    // Window timers, delivered to OnTimer(id). SetTimer returns the id, or 0
    // when no timer could be made (also without a window); an id that is
    // already running is restarted with the new period.
    int SetTimer(int id, unsigned milliseconds);
    bool KillTimer(int id);

    // Routing: a view's commands go to the view, then its document.
    bool RouteCommand(int id);
    // Routes the command from the event loop, once the work under way has
    // returned; nothing happens when the view is gone by then.
    void PostCommand(int id);
    bool RouteUpdate(CommandUi& ui);
    bool RouteHasHandler(int id) const;

    virtual Point ScrollPosition() const { return {}; }

private:
    Document* m_document = nullptr;
    FrameWindow* m_frame = nullptr;
    bool m_inDrawPass = false;
    bool m_drawPending = false;
    bool m_drawScheduled = false;
    std::map<int, int> m_timers;  // program id → backend timer handle
    // Posted draw passes and timer callbacks hold a weak reference, so that
    // they do nothing once the view is gone.
    std::shared_ptr<int> m_lifeToken = std::make_shared<int>(0);
};

// A view whose drawing area can be larger than its window. The backend keeps
// the scroll position and invalidates the view when the user scrolls.
class ScrollView : public View {
public:
    // An empty page size is a tenth of the total, an empty line a tenth of the page.
    void SetScrollSizes(Size total, Size page = {}, Size line = {});
    Size GetTotalSize() const { return m_total; }
    Point ScrollPosition() const override;
    void ScrollToPosition(Point position);

private:
    Size m_total;
};

}  // namespace platform
