/*
 * Steps and types values into the cells of a page, guided by a CellRule and reaching the values
 * only through the caller's CellValue. Single cells pass through StoreInOrder, which refuses a
 * value that breaks the series; writes across a selection range skip that check and, when
 * stepping, are only held within the step limits. EnterCell's result tells the caller whether to
 * send the page.
 */
#include "settings/kit/CellRules.h"

#include <string>
#include <vector>

#include "platform/window.h"
#include "resources/SettingTexts.h"

namespace {

// Sets the cursor's value unless the rule's order refuses it (after its message).
bool StoreInOrder(platform::Window& owner, const CellRule& rule, int cursor, int value,
                  const CellValue& valueOf) {
    // The values are read afresh and the new one is tested at its place in the series before
    // anything is stored, so a refusal leaves the cell as it was.
    std::vector<int> series;
    for (int cell = rule.first; cell <= rule.last; ++cell)
        series.push_back(valueOf(cell).Get());
    if (BreaksOrder(series, cursor - rule.first, value, rule.order)) {
        owner.MessageBox(InCurrentLanguage(*rule.orderMessage));
        return false;
    }
    valueOf(cursor).Set(value);
    return true;
}

}  // namespace

CellSpan CellsReached(const CellRule& rule, const CellSelection& selection) {
    if (rule.range) {
        if (const std::optional<CellSpan> span = RangeAtCursor(
                selection.cursor, selection.selFirst, selection.selLast, rule.first, rule.last))
            return *span;
    }
    return {selection.cursor, selection.cursor};
}

void StepCells(platform::Window& owner, const CellRule& rule, const CellSelection& selection,
               bool up, bool shift, const CellValue& valueOf) {
    const int delta = (shift ? rule.shiftStep : rule.step) * (up ? 1 : -1);
    if (!rule.range) {
        const int value = SteppedValue(valueOf(selection.cursor).Get(), delta, rule.stepLimits);
        StoreInOrder(owner, rule, selection.cursor, value, valueOf);
        return;
    }
    const std::optional<CellSpan> span = RangeAtCursor(selection.cursor, selection.selFirst,
                                                       selection.selLast, rule.first, rule.last);
    if (!span)
        return;
    for (int cell = span->first; cell <= span->last; ++cell) {
        const RawRef value = valueOf(cell);
        value.Set(SteppedValue(value.Get(), delta, rule.stepLimits));
    }
}

int EnterCell(platform::Window& owner, const CellRule& rule, const CellSelection& selection,
              const CellValue& valueOf) {
    const RawRef value = valueOf(selection.cursor);
    const std::optional<TypedValue> typed =
        AskTypedValue(owner, ShownText(rule.entry, value.Get()));
    if (!typed)
        return 0;
    // The preset confirmed as it stands keeps the raw value it shows.
    if (!typed->unchanged) {
        // Ends before the range copy too, so no cell changes.
        if (rule.entryRule == EntryRule::MinusKeeps && !typed->text.empty() &&
            typed->text[0] == '-')
            return 1;
        // Kept in 64 bits until limited, so narrowing to int cannot wrap a huge entry into range.
        // With limits 0 to 250, raw 300 is refused under OutsideRefused and otherwise held to 250.
        const std::int64_t raw = TypedRaw(rule.entry, typed->x);
        if (rule.entryRule == EntryRule::OutsideRefused &&
            (raw < rule.entryLimits.lo || raw > rule.entryLimits.hi)) {
            owner.MessageBox(InCurrentLanguage(settingtext::kWrongValueShort));
            return 0;
        }
        const int limited = static_cast<int>(rule.entryLimits.Clamp(raw));
        if (!StoreInOrder(owner, rule, selection.cursor, limited, valueOf))
            return rule.entryRule == EntryRule::RefusedZero ? 0 : 1;
    }
    if (rule.range) {
        if (const std::optional<CellSpan> span = RangeAtCursor(
                selection.cursor, selection.selFirst, selection.selLast, rule.first, rule.last)) {
            // Reads back the cursor's cell, so the range gets the limited value, or the kept raw
            // value after an unchanged OK.
            for (int cell = span->first; cell <= span->last; ++cell)
                valueOf(cell).Set(value.Get());
        }
    }
    return 1;
}
