// Page Up / Page Down and typed values on the fuel pages, by the cell rules
// of FuelPages.cpp, then the repaint and the send.

#include <span>

#include "document/QVCOMDoc.h"
#include "mapview/PollPause.h"
#include "platform/keys.h"
#include "platform/toolkit.h"
#include "settings/fuel/FuelView.h"
#include "settings/kit/CellRules.h"
#include "settings/kit/SettingPage.h"

void CFuelView::Step(bool up) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || CurrentPage() == FuelPage::None || !MayEditSelection())
        return;
    PollPause pause(*doc);
    const std::span<const FuelCellRule> rules = FuelCellRules(CurrentPage(), *doc);
    if (const FuelCellRule* rule = FindCellRule(rules, m_nCursor)) {
        StepCells(*this, *rule, {m_nCursor, m_nSelFirst, m_nSelLast}, up,
                  platform::CurrentToolkit().IsKeyHeld(platform::key::kShift),
                  [doc, rule](int cell) { return FuelCellValue(*doc, *rule, cell); });
    }
    // The page is repainted and sent whether the step was taken or refused.
    WithWindowPage([this](PageCanvas& pc) {
        EraseCurve(pc);
        SnapshotPage();
        DrawCurrentPage(pc);
    });
    SendCursorPart();
    // The repaint above shows the change at once; the draw pass asked for
    // here draws the page clean again, since smoothed text drawn over itself
    // thickens and the white retrace cuts the grid.
    Invalidate();
}

void CFuelView::EditCurrentValue() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    PollPause pause(*doc);
    doc->m_bSendInhibit = 0;
    const FuelCellRule* rule = FindCellRule(FuelCellRules(CurrentPage(), *doc), m_nCursor);
    if (!rule || !MayEditSelection())
        return;
    const int send = EnterCell(*this, *rule, {m_nCursor, m_nSelFirst, m_nSelLast},
                               [doc, rule](int cell) { return FuelCellValue(*doc, *rule, cell); });
    if (send == 1) {
        SendCursorPart();
        SnapshotPage();
    }
}

bool CFuelView::MayEditSelection() {
    CQVCOMDoc* doc = GetDocument();
    const FuelCellRule* rule =
        doc ? FindCellRule(FuelCellRules(CurrentPage(), *doc), m_nCursor) : nullptr;
    if (!rule)
        return true;
    const CellSpan cells = CellsReached(*rule, {m_nCursor, m_nSelFirst, m_nSelLast});
    return MayEditWith([this, doc, cells] {
        for (int cell = cells.first; cell <= cells.last; ++cell)
            CellSends(*doc, cell);
        CellSends(*doc, m_nCursor);
    });
}
