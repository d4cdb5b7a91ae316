/*
 * Checks what activating the map view does to the main window: which ignition buttons the map bar
 * hides, and what pane 1 of the status bar reads. The fixture gives the app a loaded frame before
 * the view opens; a test then sets up the document, opens the view and calls OnActivateView
 * itself.
 */
#include <gtest/gtest.h>

#include "app/MainFrm.h"
#include "mapview_fixture.h"
#include "resources/CommandIds.h"

namespace maptest {
namespace {

// The map view under the program's main window, whose map bar and status
// bar the activation changes.
class MapActivationTest : public MapViewTest {
protected:
    MapActivationTest() {
        auto frame = std::make_unique<CMainFrame>();
        EXPECT_TRUE(frame->LoadFrame(resid::kMainFrame));
        // The raw pointer is taken before the move, since the frame belongs to the app from then
        // on.
        mainFrame = frame.get();
        app.SetMainWindow(std::move(frame));
    }

    CMainFrame* mainFrame = nullptr;
};

TEST_F(MapActivationTest, ARegularUnitGetsTheRegularButtonsEvenWithoutItsMap) {
    doc->m_nUnitModel = 8;
    doc->m_aVariant[29] = 80;
    doc->m_aVariant[3] = -1;
    Open();
    view->OnActivateView(true, view.get(), nullptr);
    const platform::ToolBar& bar = mainFrame->m_wndMapBar;
    EXPECT_FALSE(bar.IsButtonHidden(cmdid::kIgnitionMapRegularTable));
    EXPECT_FALSE(bar.IsButtonHidden(cmdid::kIgnitionMapRegularGraph));
    EXPECT_TRUE(bar.IsButtonHidden(cmdid::kIgnitionMap2Table));
    EXPECT_TRUE(bar.IsButtonHidden(cmdid::kIgnitionMap2Graph));
    // Shown does not mean enabled: both regular buttons are visible here while their commands
    // report disabled.
    for (int command : {cmdid::kIgnitionMapRegularTable, cmdid::kIgnitionMapRegularGraph}) {
        platform::CommandUi ui(command);
        ASSERT_TRUE(view->OnUpdateCommand(ui));
        EXPECT_FALSE(ui.Enabled()) << command;
    }

    doc->m_aVariant[29] = 30;
    view->OnActivateView(true, view.get(), nullptr);
    EXPECT_TRUE(bar.IsButtonHidden(cmdid::kIgnitionMapRegularTable));
    EXPECT_FALSE(bar.IsButtonHidden(cmdid::kIgnitionMap2Table));
}

TEST_F(MapActivationTest, ActivationShowsTheTargetRatioAndTheViewsEndBlanksIt) {
    doc->m_mapFuel[0] = 128;  // 100 %: 1457 / 100
    Open();
    view->OnActivateView(true, view.get(), nullptr);
    EXPECT_EQ(mainFrame->m_wndStatusBar.GetPaneText(1), "目標A/F: 14.57");

    // Destroying the view leaves the label in the pane and puts blanks where the number stood.
    view.reset();
    EXPECT_EQ(mainFrame->m_wndStatusBar.GetPaneText(1), "目標A/F:        ");
}

}  // namespace
}  // namespace maptest
