// The update rules the load, pressure timing, rev and SLT views share while
// one of them is active: the sequential and air-flow setting commands, the
// map table, Open and Print, and the history commands of a unit without the
// view's block.

#include "engine_setting_fixture.h"
#include "settings/engine/LoadView.h"
#include "settings/engine/PRTmView.h"
#include "settings/engine/RevView.h"
#include "settings/engine/SLTView.h"

namespace enginetest {
namespace {

template <class View>
class SharedRuleTest : public EngineViewTest<View> {
protected:
    // Whether the view decided the command, and the state it gave.
    std::pair<bool, bool> Update(int command) {
        platform::CommandUi ui(command);
        const bool handled = this->view->OnUpdateCommand(ui);
        return {handled, handled && ui.Enabled()};
    }
};

using Views = ::testing::Types<CLoadView, CPRTmView, CRevView, CSLTView>;
TYPED_TEST_SUITE(SharedRuleTest, Views);

TYPED_TEST(SharedRuleTest, SequentialCommandFollowsTheBlockAndTheSensorPolling) {
    this->UseUnit(3, 0, true);  // a unit with the sequential block
    this->Open();
    EXPECT_EQ(this->Update(cmdid::kSequentialSetting), std::make_pair(true, true));
    this->doc->m_bSensorPolling = 1;
    EXPECT_EQ(this->Update(cmdid::kSequentialSetting), std::make_pair(true, false));
    this->doc->m_bSensorPolling = 0;
    this->doc->m_aVariant[19] = -1;
    EXPECT_EQ(this->Update(cmdid::kSequentialSetting), std::make_pair(true, false));
}

TYPED_TEST(SharedRuleTest, AirFlowCommandIsDisabledOrLeftToTheMainFrame) {
    this->UseUnit(0, 0, true);  // a unit with air-flow data
    this->Open();
    EXPECT_FALSE(this->Update(cmdid::kAirFlowSetting).first);
    this->app.m_bAirViewOpen = 1;
    EXPECT_EQ(this->Update(cmdid::kAirFlowSetting), std::make_pair(true, false));
    this->app.m_bAirViewOpen = 0;
    this->doc->m_aVariant[10] = -1;
    EXPECT_EQ(this->Update(cmdid::kAirFlowSetting), std::make_pair(true, false));
}

TYPED_TEST(SharedRuleTest, MapTableOpenAndPrint) {
    this->UseUnit(0, 0, true);
    this->Open();
    EXPECT_FALSE(this->Update(cmdid::kFuelMapTable).first);
    this->app.m_bFmapViewOpen = 1;
    EXPECT_EQ(this->Update(cmdid::kFuelMapTable), std::make_pair(true, false));
    EXPECT_EQ(this->Update(platform::cmd::kFilePrint), std::make_pair(true, true));
    this->app.m_nOperatingMode = ModeOnline;
    EXPECT_EQ(this->Update(platform::cmd::kFileNew), std::make_pair(true, false));
}

TYPED_TEST(SharedRuleTest, WithoutTheBlockHistoryCommandsAreLeftAsTheyAre) {
    this->UseUnit(0, 0, false);
    this->doc->m_aVariant.fill(-1);
    this->doc->m_aExtVariant.fill(-1);
    this->Open();
    for (int id : {cmdid::kUndo, cmdid::kRedo, cmdid::kReset})
        EXPECT_FALSE(this->Update(id).first) << id;
}

}  // namespace
}  // namespace enginetest
