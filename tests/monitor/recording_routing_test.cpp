// The Logging toolbar's recording commands reach the document through the
// main frame's routing, with the document's enable rules.

#include "tests/app/shell_fixture.h"

namespace {

constexpr int kStart = 32777;
constexpr int kStop = 32778;
constexpr int kPause = 32814;

class RecordingRoutingTest : public ShellTest {
protected:
    bool Enabled(int id) { return Frame().QueryCommand(id).Enabled(); }
};

TEST_F(RecordingRoutingTest, StartThenStop) {
    Start(kOnlineButton);
    CQVCOMDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(Enabled(kStart));
    EXPECT_FALSE(Enabled(kStop));
    EXPECT_FALSE(Enabled(kPause));

    ASSERT_TRUE(Frame().ExecuteCommand(kStart));
    EXPECT_EQ(doc->m_bSampling, 1);
    EXPECT_FALSE(Enabled(kStart));
    EXPECT_TRUE(Enabled(kStop));
    EXPECT_TRUE(Enabled(kPause));

    ASSERT_TRUE(Frame().ExecuteCommand(kPause));
    EXPECT_EQ(doc->m_bPaused, 1);
    EXPECT_TRUE(Enabled(kPause));
    ASSERT_TRUE(Frame().ExecuteCommand(kStop));
    EXPECT_EQ(doc->m_bSampling, 0);
    EXPECT_EQ(doc->m_bPaused, 0);
    EXPECT_TRUE(Enabled(kStart));
    EXPECT_FALSE(Enabled(kStop));
}

TEST_F(RecordingRoutingTest, NotWhileTheSensorViewPolls) {
    Start(kOnlineButton);
    ActiveDocument()->m_bSensorPolling = 1;
    EXPECT_FALSE(Enabled(kStart));
    // A disabled command does not run, whatever sends it.
    EXPECT_FALSE(Frame().ExecuteCommand(kStart));
    EXPECT_EQ(ActiveDocument()->m_bSampling, 0);
}

}  // namespace
