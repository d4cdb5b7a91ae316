// The online start shows the main window before the connect talks to the
// unit, as the window will show once the connect has ended, under the wait
// cursor; the port dialog and the port's opening still come first.

#include <cstdint>
#include <vector>

#include "shell_fixture.h"

namespace {

constexpr std::uint8_t kEngineCodeRequest = 0xF3;  // the identification's first byte
const char kOnlineKey[] = "Torvik QV ORX\\XQV COMM";

// The main window as the fake port saw it.
struct WindowState {
    bool shown = false;
    std::vector<int> showCommands;
    int waitDepth = 0;
};

class ConnectShowTest : public ShellTest {
protected:
    // Online, with the unit behind a port that notes the main window's state
    // when it is opened and when the program first writes to it.
    void PrepareWatchedConnect() {
        PrepareOnlineConnect();
        unitPort->Opener().onOpen = [this](platform::headless::FakeSerialPort& port) {
            atOpen = Now();
            port.SetPeer([this](platform::headless::FakeSerialPort& p,
                                const std::vector<std::uint8_t>& written) {
                if (firstWritten.empty()) {
                    firstWritten = written;
                    atFirstWrite = Now();
                }
                for (const auto& answer : unitPort->Unit().Feed(p.Clock().NowMs(), written))
                    p.DeliverAfter(answer.delayMs, answer.bytes);
            });
        };
    }

    bool StartOnline() {
        ExpectStartChoice(kOnlineButton);
        app = std::make_unique<CQVCOMApp>();
        const bool started = app->InitInstance();
        toolkit.RunUntilIdle();
        return started;
    }

    WindowState Now() const {
        const platform::headless::HeadlessMainFramePeer* frame = toolkit.MainFrame();
        return {frame && frame->Shown(), frame ? frame->ShowCommands() : std::vector<int>{},
                toolkit.WaitCursorDepth()};
    }

    WindowState atOpen;
    WindowState atFirstWrite;
    std::vector<std::uint8_t> firstWritten;
};

struct PlacementCase {
    const char* saved;  // the profile's window placement; empty: none saved
    int showCommand;
};

const PlacementCase kPlacements[] = {
    {"", platform::kShowNormal},
    {"0:1:-1:-1:-1:-1:10:20:810:620", platform::kShowNormal},
    {"2:3:-1:-1:-1:-1:10:20:810:620", platform::kShowMaximized},
    // Closed minimised, after being maximised: it comes back maximised.
    {"2:2:-1:-1:-1:-1:10:20:810:620", platform::kShowMaximized},
};

TEST_F(ConnectShowTest, TheMainWindowIsInViewWhenIdentificationStarts) {
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(c.saved);
        app.reset();
        unitPort.reset();
        firstWritten.clear();
        if (*c.saved)
            toolkit.ProfileFor(kOnlineKey).WriteString("Settings", "WindowPos", c.saved);
        PrepareWatchedConnect();

        ASSERT_TRUE(StartOnline());

        EXPECT_FALSE(atOpen.shown);
        EXPECT_TRUE(atOpen.showCommands.empty());
        ASSERT_FALSE(firstWritten.empty());
        EXPECT_EQ(firstWritten.front(), kEngineCodeRequest);
        EXPECT_TRUE(atFirstWrite.shown);
        EXPECT_EQ(atFirstWrite.showCommands, std::vector<int>{c.showCommand});
        EXPECT_GT(atFirstWrite.waitDepth, 0);
        // Once connected the window shows the same way again, no other.
        EXPECT_EQ(toolkit.MainFrame()->ShowCommands(),
                  (std::vector<int>{c.showCommand, c.showCommand}));
        EXPECT_EQ(toolkit.WaitCursorDepth(), 0);
    }
}

// A unit that never answers keeps the user waiting for seconds: the window is
// in view all that time, and the failure's message stands in front of it.
TEST_F(ConnectShowTest, ASilentUnitIsWaitedForInFrontOfTheMainWindow) {
    bool shownAtMessage = false;
    toolkit.ExpectMessageBox([&](const platform::headless::MessageBoxShown&) {
        shownAtMessage = toolkit.MainFrame()->Shown();
        return platform::kIdOk;
    });
    PrepareWatchedConnect();
    unitPort->Unit().InjectAlways(unitsim::Fault::Silence());
    StartOnline();
    ASSERT_FALSE(firstWritten.empty());
    EXPECT_EQ(firstWritten.front(), kEngineCodeRequest);
    EXPECT_TRUE(atFirstWrite.shown);
    ASSERT_EQ(toolkit.MessageBoxes().size(), 1u);
    EXPECT_TRUE(shownAtMessage);
    EXPECT_EQ(ActiveDocument(), nullptr);
}

}  // namespace
