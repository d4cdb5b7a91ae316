// Page Up / Page Down and typed values on the fuel pages, by the cell rules
// of FuelPages.cpp: limits, order checks with their messages, the selection
// range on the injector and dead-time pages, the repaint and the send.

#include <string>
#include <vector>

#include "document/QVCOMDoc.h"
#include "mapview/PollPause.h"
#include "platform/keys.h"
#include "platform/toolkit.h"
#include "resources/SettingTexts.h"
#include "settings/FuelView.h"
#include "settings/SettingPage.h"
#include "settings/ValueEntry.h"

namespace {

// The stored values of a rule's series, for its order check.
std::vector<int> SeriesOf(CQVCOMDoc& doc, const FuelCellRule& rule) {
    std::vector<int> series;
    for (int cell = rule.first; cell <= rule.last; ++cell)
        series.push_back(FuelCellValue(doc, rule, cell).Get());
    return series;
}

// Sets the cursor's value unless the rule's order refuses it (after its message).
bool StoreInOrder(platform::Window& owner, CQVCOMDoc& doc, const FuelCellRule& rule, int cursor,
                  int value) {
    if (BreaksOrder(SeriesOf(doc, rule), cursor - rule.first, value, rule.order)) {
        owner.MessageBox(InCurrentLanguage(*rule.orderMessage));
        return false;
    }
    FuelCellValue(doc, rule, cursor).Set(value);
    return true;
}

}  // namespace

void CFuelView::StepAndSend(bool up) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    PollPause pause(*doc);
    const FuelPage page = CurrentPage();
    const FuelCellRule* rule = FindFuelCellRule(FuelCellRules(page, *doc), m_nCursor);
    if (page == FuelPage::None)
        return;
    if (rule) {
        const bool shift = platform::CurrentToolkit().IsKeyHeld(platform::key::kShift);
        const int delta = (shift ? rule->shiftStep : rule->step) * (up ? 1 : -1);
        if (rule->range) {
            if (const std::optional<CellSpan> span =
                    RangeAtCursor(m_nCursor, m_nSelFirst, m_nSelLast, rule->first, rule->last)) {
                for (int cell = span->first; cell <= span->last; ++cell) {
                    const RawRef value = FuelCellValue(*doc, *rule, cell);
                    value.Set(SteppedValue(value.Get(), delta, rule->stepLimits));
                }
            }
        } else {
            const RawRef value = FuelCellValue(*doc, *rule, m_nCursor);
            StoreInOrder(*this, *doc, *rule, m_nCursor,
                         SteppedValue(value.Get(), delta, rule->stepLimits));
        }
    }
    // The page is repainted and sent whether the step was taken or refused.
    if (std::unique_ptr<platform::WindowCanvas> dc = GetDC()) {
        const platform::Font previous = dc->SelectFont(settingpage::DisplayFont(*doc));
        PageCanvas pc(*dc, {m_cxCell, m_cyCell}, ScrollPosition());
        EraseCurve(pc);
        SnapshotPage();
        DrawCurrentPage(pc);
        dc->SelectFont(previous);
    }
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
    const FuelCellRule* rule = FindFuelCellRule(FuelCellRules(CurrentPage(), *doc), m_nCursor);
    if (!rule)
        return;
    const RawRef value = FuelCellValue(*doc, *rule, m_nCursor);
    const std::optional<TypedValue> typed =
        AskTypedValue(*this, ShownText(rule->entry, value.Get()));
    if (!typed)
        return;
    // The preset text confirmed as it stands keeps the raw value it shows.
    if (!typed->unchanged) {
        if (rule->entryRule == EntryRule::MinusKeeps && !typed->text.empty() &&
            typed->text[0] == '-') {
            SendCursorPart();
            SnapshotPage();
            return;
        }
        const std::int64_t raw = TypedRaw(rule->entry, typed->x);
        if (rule->entryRule == EntryRule::OutsideRefused &&
            (raw < rule->entryLimits.lo || raw > rule->entryLimits.hi)) {
            MessageBox(InCurrentLanguage(settingtext::kWrongValueShort));
            return;
        }
        const int limited = static_cast<int>(rule->entryLimits.Clamp(raw));
        if (!StoreInOrder(*this, *doc, *rule, m_nCursor, limited) &&
            rule->entryRule == EntryRule::RefusedZero)
            return;
    }
    if (rule->range) {
        if (const std::optional<CellSpan> span =
                RangeAtCursor(m_nCursor, m_nSelFirst, m_nSelLast, rule->first, rule->last)) {
            for (int cell = span->first; cell <= span->last; ++cell)
                FuelCellValue(*doc, *rule, cell).Set(value.Get());
        }
    }
    SendCursorPart();
    SnapshotPage();
}
