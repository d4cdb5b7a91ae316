/*
 * Describes each view once: its command, template, slot, open flag, class and enable rule.
 * CreateViewTemplates fills the slots from the table, the main frame looks rows up to open a view
 * or enable its command, and the application walks it to clear flags and delete templates. The
 * open flags in AppState are the shared state that the rules read, so a flag out of step with its
 * view changes which commands are offered.
 */
#include "app/ViewCatalogue.h"

#include "document/QVCOMDoc.h"
#include "monitor/ImapView.h"
#include "monitor/QVCOMView.h"
#include "monitor/SensView.h"
#include "printing/FmapPrintView.h"
#include "resources/CommandIds.h"
#include "settings/air/AirView.h"
#include "settings/engine/LoadView.h"
#include "settings/engine/PRTmView.h"
#include "settings/engine/RevView.h"
#include "settings/engine/SLTView.h"
#include "settings/engine/Seqset.h"
#include "settings/fuel/FuelView.h"
#include "settings/idle/IDLDView.h"
#include "settings/idle/IDLRView.h"
#include "settings/ignition/IgniteView.h"
#include "settings/shift/ATView.h"

namespace {

// Gives a row its two functions for the view class V: one creates the view, the other tests
// whether an existing view is a V. The test also accepts classes derived from V and answers false
// for null.
template <class V>
ViewClass Class() {
    return {[] { return std::make_unique<V>(); },
            [](const platform::View* view) { return dynamic_cast<const V*>(view) != nullptr; }};
}

// Setting views need the map view open (it downloads every block) and are
// kept closed while the sensor display polls the unit.
bool MapOpenNoSensor(const AppState& app) {
    return app.m_bFmapViewOpen && !app.m_bSensViewOpen;
}

// The view's own flag is tested as well, so the command is withheld while a fuel view is open.
bool FuelOffered(const AppState& app, const CQVCOMDoc&) {
    return MapOpenNoSensor(app) && !app.m_bFuelViewOpen;
}

bool IgnitionOffered(const AppState& app, const CQVCOMDoc&) {
    return MapOpenNoSensor(app) && !app.m_bIgniteViewOpen;
}

// The air-flow and the sequential views exclude each other.
bool AirFlowOrSequentialOffered(const AppState& app, const CQVCOMDoc&) {
    // Both rows use this one rule, so opening either view greys both commands until its flag is
    // cleared.
    return MapOpenNoSensor(app) && !app.m_bAirViewOpen && !app.m_bSeqsetOpen;
}

// Leaves MapOpenNoSensor out, since the other views wait for the map view that this command opens.
// An already open map view does not withhold it.
bool MapOffered(const AppState& app, const CQVCOMDoc&) {
    return app.m_nOperatingMode != ModeLogFile && !app.m_bSensViewOpen;
}

// A second sensor display would poll the unit twice over.
bool SensorOffered(const AppState& app, const CQVCOMDoc&) {
    // FuelOffered refuses while the sensor display is open and this refuses while the fuel view
    // is, so neither is offered beside the other. An open ignition view does not matter here.
    return app.m_nOperatingMode == ModeOnline && app.m_bFmapViewOpen && !app.m_bFuelViewOpen &&
           !app.m_bSensViewOpen;
}

bool PressureTimingOffered(const AppState& app, const CQVCOMDoc& doc) {
    // An entry of -1 withholds the command, and any other value, even 0, allows it; the shift map
    // and SLT duty rules test their own entries the same way.
    return MapOpenNoSensor(app) && !app.m_bPRTmViewOpen && doc.m_aVariant[12] != -1;
}

bool ShiftMapOffered(const AppState& app, const CQVCOMDoc& doc) {
    return MapOpenNoSensor(app) && !app.m_bATViewOpen && doc.m_aVariant[30] != -1;
}

bool SltDutyOffered(const AppState& app, const CQVCOMDoc& doc) {
    return MapOpenNoSensor(app) && !app.m_bSLTViewOpen && doc.m_aVariant[32] != -1;
}

// Offered by the map view, which opens it through CMainFrame::OpenRevView.
bool RevOffered(const AppState&, const CQVCOMDoc&) {
    // Keeps the menu command greyed; OpenRevView gets past this because opening a view does not
    // ask the rule.
    return false;
}

bool IdleAirOffered(const AppState& app, const CQVCOMDoc& doc) {
    // Either entry is enough: with -1 in entry 9 and 0 in entry 8 the command is offered, with -1
    // in both it is not.
    return MapOpenNoSensor(app) && !app.m_bIDLRViewOpen &&
           (doc.m_aExtVariant[9] != -1 || doc.m_aExtVariant[8] != -1);
}

bool IdleDOffered(const AppState& app, const CQVCOMDoc& doc) {
    // Entry 33 works the other way round from the extended entry: a value other than -1 there
    // withholds the command.
    return MapOpenNoSensor(app) && !app.m_bIDLDViewOpen && doc.m_aExtVariant[1] != -1 &&
           doc.m_aVariant[33] == -1;
}

bool LoadOffered(const AppState& app, const CQVCOMDoc& doc) {
    return MapOpenNoSensor(app) && !app.m_bLoadViewOpen && doc.m_aExtVariant[0] != -1;
}

using S = AppState;
constexpr int kMonitor = resid::kMonitorTemplate;
constexpr int kSetting = resid::kSettingTemplate;

// The fields are positional. A row marked "reset clears" needs an open flag, because
// ClearFlagsOfClosedViews writes through it once no view of the class is left; the channel list
// has no flag and is not marked. A row with a command needs a slot and a rule, since the main
// frame uses both without testing the pointers.
const ViewInfo kViews[] = {
    // command, template, template slot, open flag, class, enable rule, online only, reset clears
    // The monitor view is the monitor frame's own; the channel list is opened by no command.
    {0, kMonitor, nullptr, &S::m_bQVCOMViewOpen, Class<CQVCOMView>(), nullptr, false, true},
    {0, kMonitor, &S::m_pImapTemplate, nullptr, Class<CImapView>(), nullptr, true, false},
    {cmdid::kFuelMapTable, kSetting, &S::m_pFmapTemplate, &S::m_bFmapViewOpen,
     Class<CFmapPrintView>(), MapOffered, true, true},
    {cmdid::kFuelSetting, kSetting, &S::m_pFuelTemplate, &S::m_bFuelViewOpen, Class<CFuelView>(),
     FuelOffered, false, true},
    {cmdid::kIgnitionSetting, kSetting, &S::m_pIgniteTemplate, &S::m_bIgniteViewOpen,
     Class<CIgniteView>(), IgnitionOffered, false, true},
    {cmdid::kAirFlowSetting, kSetting, &S::m_pAirTemplate, &S::m_bAirViewOpen, Class<CAirView>(),
     AirFlowOrSequentialOffered, false, true},
    {cmdid::kSequentialSetting, kSetting, &S::m_pSeqsetTemplate, &S::m_bSeqsetOpen,
     Class<Cseqset>(), AirFlowOrSequentialOffered, false, false},
    {cmdid::kSensorDisplay, kSetting, &S::m_pSensTemplate, &S::m_bSensViewOpen, Class<CSensView>(),
     SensorOffered, false, true},
    {cmdid::kPressureReadTiming, kSetting, &S::m_pPRTmTemplate, &S::m_bPRTmViewOpen,
     Class<CPRTmView>(), PressureTimingOffered, false, true},
    {cmdid::kShiftMapSetting, kSetting, &S::m_pATTemplate, &S::m_bATViewOpen, Class<CATView>(),
     ShiftMapOffered, false, true},
    {cmdid::kSltDutySetting, kSetting, &S::m_pSLTTemplate, &S::m_bSLTViewOpen, Class<CSLTView>(),
     SltDutyOffered, false, true},
    {cmdid::kRevSetting, kSetting, &S::m_pRevTemplate, &S::m_bRevViewOpen, Class<CRevView>(),
     RevOffered, false, false},
    {cmdid::kIdleAirSetting, kSetting, &S::m_pIDLRTemplate, &S::m_bIDLRViewOpen, Class<CIDLRView>(),
     IdleAirOffered, false, false},
    {cmdid::kIdleDSetting, kSetting, &S::m_pIDLDTemplate, &S::m_bIDLDViewOpen, Class<CIDLDView>(),
     IdleDOffered, false, false},
    {cmdid::kLoadSetting, kSetting, &S::m_pLoadTemplate, &S::m_bLoadViewOpen, Class<CLoadView>(),
     LoadOffered, false, false},
};

}  // namespace

std::span<const ViewInfo> ViewCatalogue() {
    return kViews;
}

const ViewInfo* FindOpenViewCommand(int command) {
    for (const ViewInfo& row : kViews) {
        // Command 0 marks the rows that no command opens, so looking up 0 finds nothing instead of
        // the monitor row.
        if (row.command != 0 && row.command == command)
            return &row;
    }
    return nullptr;
}

const ViewInfo* FindViewWithFlag(int AppState::*openFlag) {
    for (const ViewInfo& row : kViews) {
        // The channel list has a null flag pointer; the first test keeps a null argument from
        // matching it.
        if (row.openFlag != nullptr && row.openFlag == openFlag)
            return &row;
    }
    return nullptr;
}
