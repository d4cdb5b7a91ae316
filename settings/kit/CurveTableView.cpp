/*
 * Mouse and key input on a page of points becomes a cell selection, a stepped value or a typed
 * entry. Edits end in Changed, which captures the points, runs the history step and sends the
 * page. The derived view supplies the block, its history and the rule of a step through virtual
 * methods.
 */
#include "settings/kit/CurveTableView.h"

#include "document/QVCOMDoc.h"
#include "mapview/PollPause.h"
#include "platform/keys.h"
#include "platform/toolkit.h"
#include "settings/kit/SettingHistory.h"

bool CurveTableView::HasBlock() const {
    return HasVariant(m_table.variantSlot);
}

bool CurveTableView::Selectable() const {
    return HasBlock() && m_nPage == 0;
}

bool CurveTableView::CellSelected() const {
    return Selectable() && m_nSelCell >= 0 && m_nSelCell < m_table.cells;
}

bool CurveTableView::PageHistoryOnShow(const PageHistory*& history) const {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || !HasBlock())
        return false;
    // A page other than 0 still answers true, but with a null history, which UpdateHistoryCommand
    // takes as nothing to undo, redo or reset.
    history = m_nPage == 0 ? &History(*doc) : nullptr;
    return true;
}

void CurveTableView::HistoryStep() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || !Selectable())
        return;
    const std::span<std::uint8_t> image = Block(*doc);
    // Both parts are views into the block itself, so a restore writes straight into it. The block
    // must hold at least firstArray bytes for the split.
    RunHistoryStep(History(*doc),
                   {std::as_writable_bytes(image.first(m_table.firstArray)),
                    std::as_writable_bytes(image.subspan(m_table.firstArray))},
                   m_requests, [this] {
                       CaptureValues();
                       SendPageWhole();
                   });
}

void CurveTableView::Changed() {
    CaptureValues();
    // A pending undo or redo that moves the data captures and sends again from within this step.
    HistoryStep();
    SendPageWhole();
}

bool CurveTableView::MayInputCell() {
    return CellSelected() && MayEditPage();
}

void CurveTableView::Step(bool up) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    // The pause lasts until the function returns, so it covers the checks, the step and the send.
    PollPause pause(*doc);
    if (!Selectable() || !MayEditPage())
        return;
    StepCell(*doc, up, platform::CurrentToolkit().IsKeyHeld(platform::key::kShift));
    // The block goes out after every step, also one that changed nothing.
    Changed();
}

void CurveTableView::MoveSelection(int direction) {
    m_nSelCell = MoveInTwoColumns(m_nSelCell, m_table.cells, direction);
}

void CurveTableView::OnTabKey() {
    m_nPage = 0;
    CaptureValues();
}

void CurveTableView::PressAt(platform::Point at) {
    if (Selectable()) {
        if (const int cell = CellAt(at, true); cell >= 0)
            m_nSelCell = cell;
    }
}

void CurveTableView::DoubleClickAt(platform::Point at) {
    if (Selectable()) {
        if (const int cell = CellAt(at, false); cell >= 0) {
            m_nSelCell = cell;
            InputCell();
        }
    }
}
