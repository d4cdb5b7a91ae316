/*
 * Lays out a grid of views inside one parent frame and moves activation between them. CreateStatic
 * has to succeed first: it sizes an empty grid and announces it to the frame and the toolkit,
 * after which CreateView fills the cells one at a time. The panes own their views, so
 * DestroyWindow, which the destructor also runs, destroys the views along with the grid.
 */
#include "platform/frame.h"

#include "platform/toolkit.h"
#include "platform/view.h"

namespace platform {

Splitter::Splitter() = default;
Splitter::~Splitter() {
    DestroyWindow();
}

bool Splitter::CreateStatic(FrameWindow* parent, int rows, int columns) {
    if (!parent || IsCreated() || rows < 1 || columns < 1)
        return false;
    m_parent = parent;
    m_rows = rows;
    m_columns = columns;
    m_panes.resize(static_cast<std::size_t>(rows * columns));
    if (auto* child = dynamic_cast<MdiChildFrame*>(parent))
        child->RegisterSplitter(this);
    CurrentToolkit().SplitterCreated(*parent, *this);
    return true;
}

bool Splitter::CreateView(int row, int column, const ViewFactory& factory, Size initialSize,
                          CreateContext& context) {
    if (!IsCreated() || row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return false;
    // Cells are stored row by row: with 3 columns, row 1, column 0 is index 1 * 3 + 0 = 3.
    Pane& pane = m_panes[static_cast<std::size_t>(row * m_columns + column)];
    if (pane.view || !factory)
        return false;
    std::unique_ptr<View> view = factory();
    // On failure the local pointer destroys the view and the cell stays empty, so it can be tried
    // again.
    if (!view || !view->Create(context.document, *m_parent))
        return false;
    pane.view = std::move(view);
    pane.initialSize = initialSize;
    return true;
}

View* Splitter::GetPane(int row, int column) const {
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return nullptr;
    return m_panes[static_cast<std::size_t>(row * m_columns + column)].view.get();
}

Size Splitter::InitialPaneSize(int row, int column) const {
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return {};
    return m_panes[static_cast<std::size_t>(row * m_columns + column)].initialSize;
}

void Splitter::ActivateNext(bool previous) {
    if (!IsCreated() || m_panes.empty())
        return;
    const int count = static_cast<int>(m_panes.size());
    int current = 0;
    for (int i = 0; i < count; ++i) {
        if (m_panes[static_cast<std::size_t>(i)].view.get() == m_parent->GetActiveView())
            current = i;
    }
    // Row by row, wrapping round; empty panes are passed over.
    for (int step = 1; step < count; ++step) {
        // Adding count - step goes backwards without a negative index: from pane 0 of 4 the first
        // step gives (0 + 3) % 4 = 3.
        const int index = (current + (previous ? count - step : step)) % count;
        if (View* view = m_panes[static_cast<std::size_t>(index)].view.get()) {
            m_parent->SetActiveView(view);
            return;
        }
    }
}

bool Splitter::DestroyWindow() {
    if (!IsCreated())
        return false;
    m_panes.clear();
    // The frame's pointer is cleared only if it still names this splitter, so another one
    // registered since is left alone.
    if (auto* child = dynamic_cast<MdiChildFrame*>(m_parent); child && child->m_splitter == this) {
        child->m_splitter = nullptr;
    }
    m_parent = nullptr;
    m_rows = 0;
    m_columns = 0;
    return true;
}

}  // namespace platform
