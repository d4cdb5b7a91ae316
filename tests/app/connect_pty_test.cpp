// The whole program against the unit simulator on a real pseudo-terminal,
// as qv-unitsim serves it: start dialog → online → port dialog → the monitor
// frame opens. The link runs in real time here (about a second).

#include "monitor/QVCOMView.h"
#include "platform/clock.h"
#include "shell_fixture.h"
#include "tests/support/pty_serving_thread.h"
#include "tests/support/pty_unit_server.h"
#include "tests/support/sim_connect.h"

namespace {

const std::filesystem::path kShippedCodeTable =
    std::filesystem::path(QV_SOURCE_DIR) / "resources" / "engine_codes.txt";
constexpr char kPlaceholderCode[] = "M00V0-01";  // row 1 of model 0, variant 0

TEST_F(ShellTest, TheProgramConnectsToTheSimulatedUnitOnAPseudoTerminal) {
    std::filesystem::copy_file(kShippedCodeTable, startDir / "engine_codes.txt");
    unitsim::UnitConfig config;
    config.engineCode = kPlaceholderCode;
    unitsim::UnitSimulator unit(config);
    unitsim::AddConnectResponders(unit, std::make_shared<unitsim::ConnectReplies>());
    unitsim::SetMapAxes(unit);
    unitsim::PtyUnitServer server(unit);
    std::string error;
    ASSERT_TRUE(server.Open(error)) << error;

    // The terminal is the port of an earlier run, so the dialog offers it.
    std::string option(3196, '\0');
    option.replace(100, server.DevicePath().size(), server.DevicePath());
    std::ofstream(startDir / "qv.ini", std::ios::binary | std::ios::trunc) << option;
    std::string offered;
    toolkit.ExpectDialog(unitsim::SimulatedUnitPort::kPortDialog, [&](platform::Dialog& dialog) {
        offered = dialog.GetItemText(1023);
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });

    unitsim::PtyServingThread serving(server);
    platform::SetAppClock(&platform::SystemClock());
    ExpectStartChoice(kOnlineButton);
    app = std::make_unique<CQVCOMApp>();
    const bool started = app->InitInstance();
    toolkit.RunUntilIdle();
    serving.Stop();
    platform::SetAppClock(&toolkit.Clock());

    ASSERT_TRUE(started);
    EXPECT_EQ(offered, server.DevicePath());
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    CQVCOMDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetTitle(), kPlaceholderCode);
    EXPECT_NE(doc->m_hPort, nullptr);
    EXPECT_EQ(doc->m_nUnitModel, 0);
    EXPECT_EQ(doc->m_wRecordLen, 30);
    EXPECT_EQ(doc->m_nAuxPollId, 0xDE);
    bool monitorView = false;
    for (platform::View* view : doc->Views())
        monitorView = monitorView || dynamic_cast<CQVCOMView*>(view) != nullptr;
    EXPECT_TRUE(monitorView);
    std::vector<int> commands;
    for (const auto& frame : unit.FramesReceived())
        commands.push_back(frame.bytes[0]);
    EXPECT_EQ(std::vector<int>(commands.begin(),
                               commands.begin() + std::min<std::size_t>(7, commands.size())),
              (std::vector<int>{0xF3, 0xF4, 0xF5, 0xAD, 0x8A, 0xF0, 0xDD}));
}

}  // namespace
