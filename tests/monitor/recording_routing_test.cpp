// The Logging toolbar's recording commands reach the document through the
// main frame's routing, with the document's enable rules.

#include "tests/app/shell_fixture.h"

namespace {

// Starts the application in online mode and works through the main frame alone, then looks at the
// active document to see whether the command arrived. Enabled asks the frame for a command's
// state, ExecuteCommand runs it, and both must agree with the document's flags.
constexpr int kRoutingStart = 32777;
constexpr int kRoutingStop = 32778;
constexpr int kRoutingPause = 32814;

class RecordingRoutingTest : public ShellTest {
protected:
    bool Enabled(int id) { return Frame().QueryCommand(id).Enabled(); }
};

TEST_F(RecordingRoutingTest, StartThenStop) {
    Start(kOnlineButton);
    CQVCOMDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(Enabled(kRoutingStart));
    EXPECT_FALSE(Enabled(kRoutingStop));
    EXPECT_FALSE(Enabled(kRoutingPause));

    ASSERT_TRUE(Frame().ExecuteCommand(kRoutingStart));
    EXPECT_EQ(doc->m_bSampling, 1);
    EXPECT_FALSE(Enabled(kRoutingStart));
    EXPECT_TRUE(Enabled(kRoutingStop));
    EXPECT_TRUE(Enabled(kRoutingPause));

    ASSERT_TRUE(Frame().ExecuteCommand(kRoutingPause));
    EXPECT_EQ(doc->m_bPaused, 1);
    // Pause stays enabled during a pause, because the same command resumes the recording.
    EXPECT_TRUE(Enabled(kRoutingPause));
    // Stop is sent while still paused, so it has to clear both flags.
    ASSERT_TRUE(Frame().ExecuteCommand(kRoutingStop));
    EXPECT_EQ(doc->m_bSampling, 0);
    EXPECT_EQ(doc->m_bPaused, 0);
    EXPECT_TRUE(Enabled(kRoutingStart));
    EXPECT_FALSE(Enabled(kRoutingStop));
}

TEST_F(RecordingRoutingTest, NotWhileTheSensorViewPolls) {
    Start(kOnlineButton);
    ActiveDocument()->m_bSensorPolling = 1;
    EXPECT_FALSE(Enabled(kRoutingStart));
    // A disabled command does not run, whatever sends it.
    EXPECT_FALSE(Frame().ExecuteCommand(kRoutingStart));
    EXPECT_EQ(ActiveDocument()->m_bSampling, 0);
}

}  // namespace
