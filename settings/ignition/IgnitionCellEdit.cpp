#include "settings/ignition/IgnitionCellEdit.h"

#include <vector>

#include "document/QVCOMDoc.h"
#include "platform/window.h"
#include "resources/SettingTexts.h"

namespace {

// The values of the rule's series, as stored.
std::vector<int> SeriesValues(CQVCOMDoc& doc, IgnitionPage page, const IgnitionCellRule& rule) {
    std::vector<int> series;
    for (int cell = rule.seriesFirst; cell <= rule.seriesLast; ++cell)
        series.push_back(IgnitionCellByte(doc, page, cell));
    return series;
}

bool Breaks(CQVCOMDoc& doc, IgnitionPage page, const IgnitionCellRule& rule, int cell, int value) {
    return BreaksOrder(SeriesValues(doc, page, rule), cell - rule.seriesFirst, value, rule.order);
}

// Up only while below the upper limit, down only while above the lower one.
int SingleStep(int value, bool up, RawLimits limits) {
    if (up)
        return value < limits.hi ? value + 1 : value;
    return value > limits.lo ? value - 1 : value;
}

// A layout-30 low water temperature typed at or past the other point's
// goes one beyond it; past the byte's range the value is refused.
bool PushPast(platform::Window& owner, CQVCOMDoc& doc, IgnitionPage page, int cell, int& value) {
    const int other = IgnitionCellByte(doc, page, cell == 0 ? 1 : 0);
    if (cell == 0 && value <= other)
        value = other + 1;
    else if (cell == 1 && value >= other)
        value = other - 1;
    if (value < 0 || value > 255) {
        owner.MessageBox(InCurrentLanguage(settingtext::kWrongValue));
        return false;
    }
    return true;
}

}  // namespace

StepOutcome StepIgnitionCell(platform::Window& owner, CQVCOMDoc& doc, IgnitionPage page, int cell,
                             bool up, bool shift) {
    const IgnitionCellRule* rule = FindCellRule(IgnitionCellRules(page, doc), cell);
    if (!rule)
        return StepOutcome::Taken;
    std::uint8_t& byte = IgnitionCellByte(doc, page, cell);
    int value = byte;
    for (int k = 0; k < (shift ? 2 : 1); ++k) {
        const int next = SingleStep(value, up, rule->stepLimits);
        if (!rule->orderMessage && Breaks(doc, page, *rule, cell, next))
            break;
        value = next;
    }
    if (rule->orderMessage && Breaks(doc, page, *rule, cell, value)) {
        owner.MessageBox(InCurrentLanguage(*rule->orderMessage));
        return rule->entryKind == IgnitionEntry::CountsDone ? StepOutcome::RefusedDrawn
                                                            : StepOutcome::Refused;
    }
    byte = static_cast<std::uint8_t>(value);
    return StepOutcome::Taken;
}

int EnterIgnitionCell(platform::Window& owner, CQVCOMDoc& doc, IgnitionPage page, int cell) {
    const IgnitionCellRule* rule = FindCellRule(IgnitionCellRules(page, doc), cell);
    if (!rule)
        return 0;
    std::uint8_t& byte = IgnitionCellByte(doc, page, cell);
    const std::optional<TypedValue> typed = AskTypedValue(owner, ShownText(rule->entry, byte));
    // OK on the preset as it stands changes nothing: converting the shown
    // text back would not always give the byte it came from.
    if (!typed || typed->unchanged)
        return 0;
    int value = static_cast<int>(rule->entryLimits.Clamp(TypedRaw(rule->entry, typed->x)));
    if (rule->entryKind == IgnitionEntry::PushPast) {
        if (!PushPast(owner, doc, page, cell, value))
            return 0;
    } else if (Breaks(doc, page, *rule, cell, value)) {
        owner.MessageBox(InCurrentLanguage(*rule->orderMessage));
        return rule->entryKind == IgnitionEntry::CountsDone ? 1 : 0;
    }
    byte = static_cast<std::uint8_t>(value);
    return 1;
}
