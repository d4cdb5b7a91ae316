// The monitor view's commands, the states it gives commands while it is
// active, its context menu and the mouse wheel it swallows.

#include "document/QVCOMDoc.h"
#include "monitor/PaneCommandRules.h"
#include "monitor/QVCOMView.h"
#include "platform/resources.h"
#include "platform/toolkit.h"
#include "resources/CommandIds.h"

namespace {

using Entry = platform::CommandEntry<CQVCOMView>;

const Entry kViewCommands[] = {
    {cmdid::kZoomOut, cmdid::kZoomOut, &CQVCOMView::OnZoomOut, nullptr},
    {cmdid::kZoomIn, cmdid::kZoomIn, &CQVCOMView::OnZoomIn, nullptr},
    {cmdid::kZoomReset, cmdid::kZoomReset, &CQVCOMView::OnZoomReset, nullptr},
    {cmdid::kDisplayPosition, cmdid::kDisplayPosition, &CQVCOMView::OnDisplayPosition, nullptr},
    {platform::cmd::kFilePrint, platform::cmd::kFilePrint, &CQVCOMView::OnMonitorPrint, nullptr},
    {platform::cmd::kFilePrintPreview, platform::cmd::kFilePrintPreview,
     &CQVCOMView::OnMonitorPrintPreview, nullptr},
};

// The commands the view gives a state while it is active.
constexpr PaneCommandRule kCommandRules[] = {
    {cmdid::kZoomOut, PaneRule::LogOnly},
    {cmdid::kZoomIn, PaneRule::LogOnly},
    {cmdid::kZoomReset, PaneRule::LogOnly},
    {cmdid::kDisplayPosition, PaneRule::LogOnly},
    {cmdid::kTextOut, PaneRule::LogOnly},
    {platform::cmd::kFileNew, PaneRule::NotOnline},
    {platform::cmd::kFilePrintSetup, PaneRule::NotOnline},
    {platform::cmd::kFilePrint, PaneRule::NotOnline},
    {platform::cmd::kFilePrintPreview, PaneRule::NotOnline},
    {cmdid::kAnalogChannel, PaneRule::ExternalInputs},
    {cmdid::kFuelMapTable, PaneRule::NotWhileMapOpen},
    // Setting views, initialization and the password are opened beside the map view.
    {cmdid::kFuelSetting, PaneRule::NeverHere},
    {cmdid::kIgnitionSetting, PaneRule::NeverHere},
    {cmdid::kAirFlowSetting, PaneRule::NeverHere},
    {cmdid::kInitialization, PaneRule::NeverHere},
    {cmdid::kPasswordSetting, PaneRule::NeverHere},
    {cmdid::kSequentialSetting, PaneRule::NeverHere},
    {cmdid::kSensorDisplay, PaneRule::NeverHere},
    {cmdid::kShiftMapSetting, PaneRule::NeverHere},
    {cmdid::kSltDutySetting, PaneRule::NeverHere},
};

// Position of the zoom popup in the monitor menu.
constexpr std::size_t kZoomPopup = 2;

}  // namespace

bool CQVCOMView::OnCommand(int id) {
    return platform::DispatchCommand(*this, kViewCommands, id);
}

bool CQVCOMView::HasCommandHandler(int id) const {
    return platform::TableHasHandler(kViewCommands, id);
}

bool CQVCOMView::OnUpdateCommand(platform::CommandUi& ui) {
    const CQVCOMDoc* doc = GetDocument();
    return doc && ApplyPaneRule(kCommandRules, ui, *doc);
}

void CQVCOMView::OnContextMenu(platform::Point screenPoint) {
    if (OperatingMode() != ModeLogFile)
        return;
    const platform::MenuResource* menu = platform::Resources().Menu(resid::kMonitorTemplate);
    if (!menu || menu->items.size() <= kZoomPopup)
        return;
    const int command =
        platform::CurrentToolkit().TrackPopupMenu(this, menu->items[kZoomPopup], screenPoint);
    if (command != 0)
        RouteCommand(command);
}

// The wheel neither scrolls nor zooms the graph.
bool CQVCOMView::OnMouseWheel(unsigned, int, platform::Point) {
    return true;
}
