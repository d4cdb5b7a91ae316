/*
 * Pairs each command that opens a setting view with the application's template slot for that view
 * and a rule telling whether the command is offered. The rules look at the open flags, the
 * operating mode and the document's variant entries, and change none of them. FindOpenViewCommand
 * scans the table by command id, and its caller can then apply the rule.
 */
#include "app/OpenViewCommands.h"

#include "resources/CommandIds.h"

namespace {

// Setting views need the map view open (it downloads every block) and are
// kept closed while the sensor display polls the unit.
bool MapOpenNoSensor(const CQVCOMApp& app) {
    return app.m_bFmapViewOpen && !app.m_bSensViewOpen;
}

// The lambdas capture nothing, which lets them convert to the plain function pointer of the row.
const OpenViewCommand kOpenViewCommands[] = {
    {cmdid::kFuelSetting, &CQVCOMApp::m_pFuelTemplate,
     [](const CQVCOMApp& app, const CQVCOMDoc&) {
         // The view's own open flag withholds the command, so a second fuel view is not offered.
         return MapOpenNoSensor(app) && !app.m_bFuelViewOpen;
     }},
    {cmdid::kIgnitionSetting, &CQVCOMApp::m_pIgniteTemplate,
     [](const CQVCOMApp& app, const CQVCOMDoc&) {
         return MapOpenNoSensor(app) && !app.m_bIgniteViewOpen;
     }},
    {cmdid::kAirFlowSetting, &CQVCOMApp::m_pAirTemplate,
     [](const CQVCOMApp& app, const CQVCOMDoc&) {
         // Shares its condition with the sequential row below: either view being open withholds
         // both commands.
         return MapOpenNoSensor(app) && !app.m_bAirViewOpen && !app.m_bSeqsetOpen;
     }},
    {cmdid::kSequentialSetting, &CQVCOMApp::m_pSeqsetTemplate,
     [](const CQVCOMApp& app, const CQVCOMDoc&) {
         return MapOpenNoSensor(app) && !app.m_bAirViewOpen && !app.m_bSeqsetOpen;
     }},
    {cmdid::kFuelMapTable, &CQVCOMApp::m_pFmapTemplate,
     [](const CQVCOMApp& app, const CQVCOMDoc&) {
         // Does not ask for an open map view, because this command is the one that opens it.
         return app.m_nOperatingMode != ModeLogFile && !app.m_bSensViewOpen;
     }},
    // A second sensor display would poll the unit twice over.
    {cmdid::kSensorDisplay, &CQVCOMApp::m_pSensTemplate,
     [](const CQVCOMApp& app, const CQVCOMDoc&) {
         return app.m_nOperatingMode == ModeOnline && app.m_bFmapViewOpen && !app.m_bFuelViewOpen &&
                !app.m_bSensViewOpen;
     }},
    {cmdid::kPressureReadTiming, &CQVCOMApp::m_pPRTmTemplate,
     [](const CQVCOMApp& app, const CQVCOMDoc& doc) {
         // The value -1 withholds the command; any other value, 0 included, lets it through.
         return MapOpenNoSensor(app) && !app.m_bPRTmViewOpen && doc.m_aVariant[12] != -1;
     }},
    {cmdid::kShiftMapSetting, &CQVCOMApp::m_pATTemplate,
     [](const CQVCOMApp& app, const CQVCOMDoc& doc) {
         return MapOpenNoSensor(app) && !app.m_bATViewOpen && doc.m_aVariant[30] != -1;
     }},
    {cmdid::kSltDutySetting, &CQVCOMApp::m_pSLTTemplate,
     [](const CQVCOMApp& app, const CQVCOMDoc& doc) {
         return MapOpenNoSensor(app) && !app.m_bSLTViewOpen && doc.m_aVariant[32] != -1;
     }},
    // Offered by the map view, which opens it through CMainFrame::OpenRevView.
    {cmdid::kRevSetting, &CQVCOMApp::m_pRevTemplate,
     [](const CQVCOMApp&, const CQVCOMDoc&) { return false; }},
    {cmdid::kIdleAirSetting, &CQVCOMApp::m_pIDLRTemplate,
     [](const CQVCOMApp& app, const CQVCOMDoc& doc) {
         // One entry other than -1 is enough: -1 in entry 9 and 3 in entry 8 offers the command,
         // -1 in both does not.
         return MapOpenNoSensor(app) && !app.m_bIDLRViewOpen &&
                (doc.m_aExtVariant[9] != -1 || doc.m_aExtVariant[8] != -1);
     }},
    {cmdid::kIdleDSetting, &CQVCOMApp::m_pIDLDTemplate,
     [](const CQVCOMApp& app, const CQVCOMDoc& doc) {
         // The two tests run opposite ways: extended entry 1 must differ from -1, while entry 33
         // must equal it.
         return MapOpenNoSensor(app) && !app.m_bIDLDViewOpen && doc.m_aExtVariant[1] != -1 &&
                doc.m_aVariant[33] == -1;
     }},
    {cmdid::kLoadSetting, &CQVCOMApp::m_pLoadTemplate,
     [](const CQVCOMApp& app, const CQVCOMDoc& doc) {
         return MapOpenNoSensor(app) && !app.m_bLoadViewOpen && doc.m_aExtVariant[0] != -1;
     }},
};

}  // namespace

const OpenViewCommand* FindOpenViewCommand(int command) {
    for (const OpenViewCommand& row : kOpenViewCommands) {
        if (row.command == command)
            return &row;
    }
    return nullptr;
}
