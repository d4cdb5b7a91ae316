// Commands the main frame carries out (setting views, the sensor display,
// password and initialization) that the map view enables while it is the
// active view: none while the Ghost Map Trace runs, and each by its own rule.

#include "document/QVCOMDoc.h"
#include "mapview/FmapView.h"
#include "mapview/UnitCode.h"
#include "resources/CommandIds.h"

namespace {

struct EnableRule {
    int id;
    bool onlineOnly;
    UnitCode needs;
    int AppState::*closedView;  // the view it opens must not be open; null: none
    bool notWhileSensorPolls;
};

using S = AppState;

const EnableRule kEnableRules[] = {
    {cmdid::kAirFlowSetting, false, Variant(10), &S::m_bAirViewOpen, false},
    {cmdid::kPasswordSetting, true, kAnyUnit, nullptr, true},
    {cmdid::kInitialization, false, kAnyUnit, nullptr, true},
    {cmdid::kFuelSetting, false, kAnyUnit, &S::m_bFuelViewOpen, false},
    {cmdid::kIgnitionSetting, false, kAnyUnit, &S::m_bIgniteViewOpen, false},
    {cmdid::kSensorDisplay, true, kAnyUnit, &S::m_bSensViewOpen, false},
    {cmdid::kSequentialSetting, false, Variant(19), nullptr, true},
    {cmdid::kShiftMapSetting, false, Variant(30), &S::m_bATViewOpen, false},
    {cmdid::kSltDutySetting, false, Variant(32), &S::m_bSLTViewOpen, false},
};

const EnableRule* FindEnableRule(int id) {
    for (const EnableRule& rule : kEnableRules) {
        if (rule.id == id)
            return &rule;
    }
    return nullptr;
}

}  // namespace

bool CFmapView::IsEnabledByView(int id) {
    return FindEnableRule(id) != nullptr;
}

void CFmapView::OnUpdateSettingCommand(platform::CommandUi& ui) {
    const EnableRule* rule = FindEnableRule(ui.Id());
    const CQVCOMDoc* doc = GetDocument();
    if (!rule || !doc)
        return;
    const bool viewOpen = rule->closedView && m_pApp && m_pApp->*rule->closedView == 1;
    ui.Enable(!TraceOn() && !viewOpen && rule->needs.HeldBy(*doc) &&
              !(rule->onlineOnly && OperatingMode() != ModeOnline) &&
              !(rule->notWhileSensorPolls && doc->m_bSensorPolling == 1));
}
