#pragma once

#include <functional>
#include <span>

#include "resources/LocalText.h"
#include "settings/kit/ValueEntry.h"
#include "settings/kit/ValueStepping.h"

namespace platform {
class Window;
}

// How a run of cells of a setting page (first..last, numbered as the page
// numbers them) changes: the Page Up / Page Down steps with their limits, the
// typed value's conversion and limits, the strict order of a breakpoint
// series, and whether steps and entries reach the whole selection range. A
// page is a table of these; where its values live is the page's own business
// (the CellValue it passes).

enum class EntryRule {
    Plain,
    RefusedZero,     // a value its order refuses is not sent either
    MinusKeeps,      // a text beginning with "-" changes nothing (and is sent)
    OutsideRefused,  // a value outside the limits is refused with kWrongValueShort, unsent
};

struct CellRule {
    int first;
    int last;
    int step;       // PgUp / PgDn
    int shiftStep;  // with Shift
    RawLimits stepLimits;
    bool range;   // steps and entries reach the selection range
    Order order;  // of the values first..last
    const LocalText* orderMessage;
    EntryForm entry;
    RawLimits entryLimits;
    EntryRule entryRule;
};

// The rule of a table that holds a cell, or null.
template <class Rule>
const Rule* FindCellRule(std::span<const Rule> rules, int cell) {
    for (const Rule& rule : rules) {
        if (cell >= rule.first && cell <= rule.last)
            return &rule;
    }
    return nullptr;
}

// The cursor and the selection range of a page.
struct CellSelection {
    int cursor = 0;
    int selFirst = 0;
    int selLast = 0;
};

// The raw value of a cell under the rule.
using CellValue = std::function<RawRef(int cell)>;

// The cells a step or an entry at the cursor may change: the range, where
// the rule reaches it and the cursor stands at one of its ends; else the cursor's.
CellSpan CellsReached(const CellRule& rule, const CellSelection& selection);

// One step up or down (Shift: the larger step) of the cursor's value, or of
// every value of the selection range with the cursor at one of its ends,
// each held within the step limits. A value its series' order refuses stays,
// after the rule's message in a box owned by owner.
void StepCells(platform::Window& owner, const CellRule& rule, const CellSelection& selection,
               bool up, bool shift, const CellValue& valueOf);

// The value dialog for the cursor's cell, preset with the value as shown;
// the typed value converted, limited, checked against its series and stored,
// then copied over the selection range where the rule says so. OK on the
// preset keeps the raw value. Returns 1 when the page is to be sent (also
// after a refusal by the order, unless the rule says otherwise), 0 when not.
int EnterCell(platform::Window& owner, const CellRule& rule, const CellSelection& selection,
              const CellValue& valueOf);
