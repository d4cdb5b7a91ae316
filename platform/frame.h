#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/window.h"

namespace platform {

class Document;
class DocTemplate;
class MdiFrame;
class View;

using ViewFactory = std::function<std::unique_ptr<View>()>;

// What a frame needs to create its views: the document they show, the
// template that made the frame and the factory of its view.
struct CreateContext {
    Document* document = nullptr;
    DocTemplate* docTemplate = nullptr;
    ViewFactory viewFactory;
};

// A frame: a window with an active view and a place in command routing.
class FrameWindow : public Window {
public:
    View* GetActiveView() const { return m_activeView; }
    // Tells the old and the new active view (OnActivateView).
    void SetActiveView(View* view);
    Document* GetActiveDocument() const;
    // A view of this frame is going: it is no longer the active view.
    void OnViewDestroyed(View* view);

    // Routing: active view (and its document), then this frame.
    virtual bool RouteCommand(int id);
    virtual bool RouteUpdate(CommandUi& ui);
    virtual bool RouteHasHandler(int id) const;

private:
    View* m_activeView = nullptr;
};

// A static splitter: a fixed grid of panes, each holding one view. Created
// in an MDI child frame, it serves the frame's previous-pane command and
// goes with the frame.
class Splitter {
public:
    Splitter();
    ~Splitter();
    bool CreateStatic(FrameWindow* parent, int rows, int columns);
    // Creates the view of a pane with its initial size; false on failure.
    bool CreateView(int row, int column, const ViewFactory& factory, Size initialSize,
                    CreateContext& context);
    View* GetPane(int row, int column) const;
    Size InitialPaneSize(int row, int column) const;
    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    // Activates the previous (or next) pane's view.
    void ActivateNext(bool previous);
    // Destroys the panes' views; false when the splitter was never created.
    bool DestroyWindow();
    bool IsCreated() const { return m_parent != nullptr; }

private:
    struct Pane {
        std::unique_ptr<View> view;
        Size initialSize;
    };
    FrameWindow* m_parent = nullptr;
    int m_rows = 0;
    int m_columns = 0;
    std::vector<Pane> m_panes;
};

// An MDI child frame: shows views of one document inside the main frame.
class MdiChildFrame : public FrameWindow {
public:
    MdiChildFrame();
    ~MdiChildFrame() override;

    // Creates the window inside the main frame, then its client views.
    bool LoadFrame(int resourceId, MdiFrame* mainFrame, CreateContext& context);
    // Default: one view from the context's factory, made active.
    virtual bool OnCreateClient(CreateContext& context);
    // The views of the frame go with it, and the frame object itself (the
    // main frame owns it): do not touch the frame after a true result. When
    // it showed the last views of its document, the document closes too.
    // False keeps the frame.
    virtual bool DestroyWindow();
    // The user or the program asks the frame to close. The last frame of a
    // document asks the document (CanCloseFrame) and closes it, which
    // destroys all its frames; another frame is just destroyed.
    virtual void OnClose();
    void ActivateFrame();

    int ResourceId() const { return m_resourceId; }
    DocTemplate* GetTemplate() const { return m_template; }
    MdiFrame* GetMdiFrame() const { return m_mainFrame; }
    // Views this frame owns directly (outside a splitter).
    std::vector<View*> OwnedViews() const;
    // Every view of the frame: its own and the panes of its splitter.
    std::vector<View*> AllViews() const;

    bool RouteCommand(int id) override;
    bool RouteUpdate(CommandUi& ui) override;
    bool RouteHasHandler(int id) const override;

protected:
    // Creates a view owned by this frame.
    View* CreateView(const ViewFactory& factory, CreateContext& context);
    // A splitter registered here gets its previous-pane command and goes with the frame.
    void RegisterSplitter(Splitter* splitter) { m_splitter = splitter; }

private:
    friend class Splitter;  // registers itself on CreateStatic, leaves on DestroyWindow

    int m_resourceId = 0;
    DocTemplate* m_template = nullptr;
    MdiFrame* m_mainFrame = nullptr;
    Splitter* m_splitter = nullptr;
    std::vector<std::unique_ptr<View>> m_views;
};

}  // namespace platform
