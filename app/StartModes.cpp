/*
 * Turns the button pressed in the start dialog into the settings of a run and creates the document
 * templates for it. One template serves new and opened documents; the others, kept in slots of the
 * application state, open further views on a document that already exists. View classes come from
 * the view catalogue, so a view is described only there.
 */
#include "app/StartModes.h"

#include "app/ChildFrame.h"
#include "app/ViewCatalogue.h"
#include "document/QVCOMDoc.h"
#include "platform/frame.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"

namespace {

const StartMode kStartModes[] = {
    {ctlid::startmode::kOnlineButton, "Torvik QV ORX\\XQV COMM", 0, ModeOnline},
    {ctlid::startmode::kLogFileButton, "Torvik QV ORX\\QV LOG", 5, ModeLogFile},
    {ctlid::startmode::kSettingFileButton, "Torvik QV ORX\\QV SETTING", 5, ModeSettingFile},
};

std::unique_ptr<platform::Document> MakeDocument() {
    return std::make_unique<CQVCOMDoc>();
}

std::unique_ptr<platform::MdiChildFrame> MakePlainFrame() {
    return std::make_unique<platform::MdiChildFrame>();
}

std::unique_ptr<platform::MdiChildFrame> MakeMonitorFrame() {
    return std::make_unique<CChildFrame>();
}

}  // namespace

const StartMode* FindStartMode(int button) {
    for (const StartMode& mode : kStartModes) {
        if (mode.button == button)
            return &mode;
    }
    return nullptr;
}

// The setting-file document shows the map view; the others the monitor frame.
std::unique_ptr<platform::DocTemplate> MakeRegisteredTemplate(int operatingMode) {
    if (operatingMode == ModeSettingFile) {
        // The lookup result is used directly, so the catalogue must keep a row with this flag; the
        // same holds for the monitor flag below.
        return std::make_unique<platform::DocTemplate>(
            resid::kSettingTemplate, MakeDocument, MakePlainFrame,
            FindViewWithFlag(&AppState::m_bFmapViewOpen)->viewClass.make);
    }
    return std::make_unique<platform::DocTemplate>(
        resid::kMonitorTemplate, MakeDocument, MakeMonitorFrame,
        FindViewWithFlag(&AppState::m_bQVCOMViewOpen)->viewClass.make);
}

void CreateViewTemplates(AppState& app, int operatingMode) {
    if (operatingMode == ModeLogFile)
        return;
    for (const ViewInfo& row : ViewCatalogue()) {
        // The row without a slot is the monitor view, which the registered template creates. In
        // the setting-file mode the online-only rows are skipped too, among them the map view,
        // which is there the registered template's own view.
        if (!row.templateSlot || (row.onlineOnly && operatingMode != ModeOnline))
            continue;
        app.*row.templateSlot = std::make_unique<platform::DocTemplate>(
            row.templateId, MakeDocument, MakePlainFrame, row.viewClass.make);
    }
}
