// Cell selection by keyboard: the arrows move the selected cell (with Shift
// they mark a block, with Ctrl they select the heading of the row or
// column), Page Up and Page Down step the selection, Space opens its entry
// and Tab pauses the Ghost Map Trace online. The undo history takes its step
// after every key.

#include "document/QVCOMDoc.h"
#include "mapview/FmapView.h"
#include "mapview/MapKinds.h"
#include "mapview/TraceState.h"
#include "platform/keys.h"
#include "platform/toolkit.h"

namespace {

enum class Axis { Column, Row };

struct ArrowKey {
    int key;
    Axis axis;
    int step;  // in the tables; in the graphs a row goes the other way
};

constexpr ArrowKey kArrowKeys[] = {
    {platform::key::kLeft, Axis::Column, -1},
    {platform::key::kRight, Axis::Column, +1},
    {platform::key::kUp, Axis::Row, -1},
    {platform::key::kDown, Axis::Row, +1},
};

const ArrowKey* FindArrowKey(int key) {
    for (const ArrowKey& arrow : kArrowKeys) {
        if (arrow.key == key)
            return &arrow;
    }
    return nullptr;
}

// The selection's indices along one axis of the table.
struct AxisIndices {
    int& anchor;      // m_nCellCol or m_nCellRow
    int& corner;      // m_nBlockCol or m_nBlockRow
    int& published;   // the document's m_nSelCol or m_nSelRow
    int headingKind;  // m_nSelKind of this axis's headings
};

AxisIndices IndicesOf(CFmapView& view, CQVCOMDoc& doc, Axis axis) {
    if (axis == Axis::Column)
        return {view.m_nCellCol, view.m_nBlockCol, doc.m_nSelCol, 1};
    return {view.m_nCellRow, view.m_nBlockRow, doc.m_nSelRow, 2};
}

bool IsOnMap(int index) {
    return index >= 0 && index < kMapSide;
}

// A step is taken only when it stays on the map.
void StepOnMap(int& index, int step) {
    if (IsOnMap(index) && IsOnMap(index + step))
        index += step;
}

// The step of a plain arrow: a graph's load axis rises up the screen, so
// its rows go the other way; columns move in every kind.
int PlainStep(const ArrowKey& arrow, int kind) {
    if (IsTableKind(kind) || arrow.axis == Axis::Column)
        return arrow.step;
    return IsGraphKind(kind) ? -arrow.step : 0;
}

void Publish(CQVCOMDoc& doc, const AxisIndices& indices) {
    indices.published = indices.anchor;
    doc.ShowTargetAF(1);
}

// Shift: the block's corner moves; the anchor stays.
void ExtendBlock(CFmapView& view, CQVCOMDoc& doc, const ArrowKey& arrow) {
    const AxisIndices indices = IndicesOf(view, doc, arrow.axis);
    if (view.m_nSelKind == 1 || view.m_nSelKind == 2)
        view.Invalidate();
    view.SelectBlock();
    if (IsTableKind(view.m_nMapKind))
        StepOnMap(indices.corner, arrow.step);
}

// Ctrl: the heading of the anchor's column or row becomes the selection.
void SelectHeading(CFmapView& view, CQVCOMDoc& doc, const ArrowKey& arrow) {
    const AxisIndices indices = IndicesOf(view, doc, arrow.axis);
    if (view.m_bSelectActive == 1)
        view.Invalidate();
    view.SelectHeadingKind(indices.headingKind);
    if (IsTableKind(view.m_nMapKind))
        StepOnMap(indices.anchor, arrow.step);
    Publish(doc, indices);
    view.CornerToAnchor();
}

void MoveCell(CFmapView& view, CQVCOMDoc& doc, const ArrowKey& arrow) {
    const AxisIndices indices = IndicesOf(view, doc, arrow.axis);
    if (view.m_bSelectActive == 1)
        view.Invalidate();
    view.SelectAnchorCell();
    StepOnMap(indices.anchor, PlainStep(arrow, view.m_nMapKind));
    Publish(doc, indices);
    view.CornerToAnchor();
}

void ArrowKeyDown(CFmapView& view, CQVCOMDoc& doc, const ArrowKey& arrow, platform::Canvas& dc) {
    const platform::Toolkit& toolkit = platform::CurrentToolkit();
    // With both held, Shift wins.
    if (toolkit.IsKeyHeld(platform::key::kShift))
        ExtendBlock(view, doc, arrow);
    else if (toolkit.IsKeyHeld(platform::key::kControl))
        SelectHeading(view, doc, arrow);
    else
        MoveCell(view, doc, arrow);
    const platform::Point scroll = view.ScrollPosition();
    view.DrawTable(dc, scroll.x, scroll.y);
}

// Online, Tab pauses or resumes the trail of the Ghost Map Trace; the state
// is written where the header shows it.
void TabKeyDown(CFmapView& view, platform::Canvas& dc) {
    if (view.OperatingMode() != ModeOnline)
        return;
    if (view.TraceOn())
        view.ToggleTracePause();
    dc.TextOut(28 * view.m_cxCell, view.m_cyRow / 2,
               TraceStateText(view.TraceOn(), view.m_bTracePaused == 1));
}

void ActOnKey(CFmapView& view, CQVCOMDoc& doc, int key, platform::Canvas& dc) {
    if (const ArrowKey* arrow = FindArrowKey(key)) {
        ArrowKeyDown(view, doc, *arrow, dc);
        return;
    }
    switch (key) {
        case platform::key::kPrior:
            view.StepSelectionUp(dc);
            break;
        case platform::key::kNext:
            view.StepSelectionDown(dc);
            break;
        case platform::key::kSpace: {
            // A cell entry leaves the repaint to its caller; the axis entries
            // repaint what they change.
            const bool cells = view.m_nSelKind == 0;
            view.EditSelection();
            if (cells)
                view.Invalidate();
            break;
        }
        case platform::key::kTab:
            TabKeyDown(view, dc);
            break;
        default:
            break;
    }
}

}  // namespace

void CFmapView::OnKeyDown(int key, int repeat, unsigned flags) {
    if (CQVCOMDoc* doc = GetDocument()) {
        // Whatever the unit sent before the key must not be read as the
        // answer to what the key sends.
        if (OperatingMode() == ModeOnline)
            doc->FlushInput();
        doc->m_bSendInhibit = 0;
        if (std::unique_ptr<platform::WindowCanvas> dc = GetDC()) {
            const platform::Font previous = SelectDisplayFont(*dc);
            ActOnKey(*this, *doc, key, *dc);
            dc->SelectFont(previous);
        }
        // After every key, also one that changed nothing.
        if (MapHistoryDue())
            MapHistoryStep();
    }
    ScrollView::OnKeyDown(key, repeat, flags);
}
