// File › Print Setup opens on the orientation the pages of the active view
// print in: the log monitor's upright, the map view's across, and a view
// that prints nothing shows the orientation of its mode's printed pages.

#include <vector>

#include "shell_fixture.h"
#include "tests/support/sim_catalogue.h"

namespace {

constexpr int kFuelMapTable = 32791;
constexpr int kFuelSetting = 32783;

struct PrintSetupCase {
    const char* name;
    int button;
    std::vector<int> opened;  // views the user opens first, the last one active
    bool landscape;
};

const PrintSetupCase kPrintSetupCases[] = {
    {"LogFileMonitor", kLogFileButton, {}, false},
    {"SettingFileMapView", kSettingFileButton, {}, true},
    {"SettingFileFuelView", kSettingFileButton, {kFuelSetting}, true},
    {"OnlineMapView", kOnlineButton, {kFuelMapTable}, true},
    {"OnlineFuelView", kOnlineButton, {kFuelMapTable, kFuelSetting}, true},
};

class PrintSetupTest : public ShellTest, public ::testing::WithParamInterface<PrintSetupCase> {};

TEST_P(PrintSetupTest, OpensOnTheOrientationThePagesPrintIn) {
    const PrintSetupCase& c = GetParam();
    Start(c.button);
    std::unique_ptr<unitsim::CatalogueUnit> blocks;
    if (unitPort) {
        blocks = unitsim::CatalogueUnit::ForModel(0, 0, false);
        blocks->Attach(unitPort->Unit());
    }
    for (const int command : c.opened) {
        ASSERT_TRUE(Frame().QueryCommand(command).Enabled()) << command;
        ASSERT_TRUE(Frame().ExecuteCommand(command)) << command;
        toolkit.RunUntilIdle();
    }
    ASSERT_TRUE(Frame().QueryCommand(platform::cmd::kFilePrintSetup).Enabled());
    ASSERT_TRUE(Frame().ExecuteCommand(platform::cmd::kFilePrintSetup));
    // Without a document, as after closing it, the mode's pages are the same.
    ActiveDocument()->OnCloseDocument();
    ASSERT_TRUE(Frame().ExecuteCommand(platform::cmd::kFilePrintSetup));
    EXPECT_EQ(toolkit.PageSetups(), (std::vector<bool>{c.landscape, c.landscape}));
}

INSTANTIATE_TEST_SUITE_P(ModesAndViews, PrintSetupTest, ::testing::ValuesIn(kPrintSetupCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
