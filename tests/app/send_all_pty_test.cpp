// Send-all from the whole program to the unit simulator on a real
// pseudo-terminal, in real time: the settings-file mode opens a file, the
// transmission command sends every block of it. A unit that acknowledges
// each frame 60 ms after it (a slow adapter, a unit writing its memory)
// receives exactly what a unit that acknowledges at once receives, with no
// message but the confirmation. A run takes a few seconds.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "resources/CommandIds.h"
#include "shell_fixture.h"
#include "tests/support/pty_serving_thread.h"
#include "tests/support/pty_unit_server.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/sim_connect.h"
#include "tests/support/unit_frame.h"

namespace {

constexpr int kTransmitDialog = 270;
constexpr int kAllRadio = 1042;
constexpr int kSelectRadio = 1030;
constexpr char kConfirmSendAll[] = "設定項目を全て送信します";
constexpr char kUnitCode[] = "FILEUNIT";  // the code of the file PrepareFileOpen writes

struct SendAllRun {
    std::vector<std::string> frames;  // every frame the unit received, in hex
    std::vector<std::string> messages;
};

class SendAllPtyTest : public ShellTest {
protected:
    SendAllPtyTest() {
        unitsim::UnitConfig config;
        config.engineCode = kUnitCode;
        unit = std::make_unique<unitsim::UnitSimulator>(config);
        unitsim::AddConnectResponders(*unit, std::make_shared<unitsim::ConnectReplies>());
        blocks = unitsim::CatalogueUnit::ForModel(0, 0, false);
        blocks->Attach(*unit);
        server = std::make_unique<unitsim::PtyUnitServer>(*unit);
    }

    // Runs send-all on the open settings file with the unit acknowledging
    // after ackMs; the frames and messages of this run alone.
    SendAllRun SendAllWithAcksAfter(std::uint32_t ackMs) {
        unit->SetAnswerDelays(ackMs, 0);
        const std::size_t framesBefore = unit->FramesReceived().size();
        const std::size_t boxesBefore = toolkit.MessageBoxes().size();
        toolkit.ExpectDialog(kTransmitDialog, [](platform::Dialog& dialog) {
            dialog.SetCheck(kAllRadio, 1);
            dialog.SetCheck(kSelectRadio, 0);
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
        toolkit.ExpectDialog(unitsim::SimulatedUnitPort::kPortDialog, [](platform::Dialog& dialog) {
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
        toolkit.ExpectMessageBox(platform::kIdOk, kConfirmSendAll);

        unitsim::PtyServingThread serving(*server);
        platform::SetAppClock(&platform::SystemClock());
        ActiveDocument()->OnCommand(cmdid::kQvTransmit);
        toolkit.RunUntilIdle();
        platform::SetAppClock(&toolkit.Clock());
        serving.Stop();

        SendAllRun run;
        const auto& frames = unit->FramesReceived();
        for (std::size_t i = framesBefore; i < frames.size(); ++i)
            run.frames.push_back(unitsim::HexLine(frames[i].bytes));
        const auto& boxes = toolkit.MessageBoxes();
        for (std::size_t i = boxesBefore; i < boxes.size(); ++i)
            run.messages.push_back(boxes[i].text);
        return run;
    }

    std::unique_ptr<unitsim::UnitSimulator> unit;
    std::unique_ptr<unitsim::CatalogueUnit> blocks;
    std::unique_ptr<unitsim::PtyUnitServer> server;
};

TEST_F(SendAllPtyTest, AcknowledgementsSixtyMillisecondsLateChangeNothingTheUnitReceives) {
    std::string error;
    ASSERT_TRUE(server->Open(error)) << error;
    Start(kSettingFileButton);
    ASSERT_NE(ActiveDocument(), nullptr);
    // The terminal is the port of an earlier run, so the port dialog offers it.
    std::string option(3196, '\0');
    option.replace(100, server->DevicePath().size(), server->DevicePath());
    std::ofstream(startDir / "qv.ini", std::ios::binary | std::ios::trunc) << option;

    const SendAllRun atOnce = SendAllWithAcksAfter(0);
    const SendAllRun late = SendAllWithAcksAfter(60);

    // The identification and password requests, then data frames.
    ASSERT_GT(atOnce.frames.size(), 4u);
    EXPECT_EQ(atOnce.frames[0], "F3 02 0A");
    EXPECT_EQ(atOnce.messages, std::vector<std::string>{kConfirmSendAll});
    EXPECT_EQ(late.messages, std::vector<std::string>{kConfirmSendAll});
    EXPECT_EQ(late.frames, atOnce.frames);
    EXPECT_EQ(toolkit.PendingDialogScripts(), 0);
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
}

}  // namespace
