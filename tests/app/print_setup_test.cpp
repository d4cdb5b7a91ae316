// File › Print Setup opens on the orientation the mode's pages print in.

#include "shell_fixture.h"

namespace {

struct PrintSetupCase {
    const char* name;
    int button;
    bool landscape;  // the log monitor prints upright, the map view's pages across
};

const PrintSetupCase kPrintSetupCases[] = {
    {"LogFile", kLogFileButton, false},
    {"SettingFile", kSettingFileButton, true},
};

class PrintSetupTest : public ShellTest, public ::testing::WithParamInterface<PrintSetupCase> {};

TEST_P(PrintSetupTest, OpensOnTheOrientationThePagesPrintIn) {
    Start(GetParam().button);
    ASSERT_TRUE(Frame().QueryCommand(platform::cmd::kFilePrintSetup).Enabled());
    ASSERT_TRUE(Frame().ExecuteCommand(platform::cmd::kFilePrintSetup));
    // Without a document, as after closing it, the mode's pages are the same.
    ActiveDocument()->OnCloseDocument();
    ASSERT_TRUE(Frame().ExecuteCommand(platform::cmd::kFilePrintSetup));
    EXPECT_EQ(toolkit.PageSetups(),
              (std::vector<bool>{GetParam().landscape, GetParam().landscape}));
}

INSTANTIATE_TEST_SUITE_P(Modes, PrintSetupTest, ::testing::ValuesIn(kPrintSetupCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
