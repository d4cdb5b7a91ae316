// Start, Stop and Pause through the document's command table, their enable
// rules, and the test-pattern samples.

#include "tests/monitor/monitor_fixture.h"

namespace {

// Sends the three command ids to the document and checks the flags, counters and view calls that
// follow, then asks the document which commands are enabled. Most tests first plant values a
// command has to change or leave alone, so a command that does nothing cannot pass by luck. Start
// also seeds the test-pattern counters, which is why the last test issues it before it calls
// MakeTestSample.
constexpr int kStart = 32777;
constexpr int kStop = 32778;
constexpr int kPause = 32814;

class RecordingCommandsTest : public MonitorTest {};

TEST_F(RecordingCommandsTest, StartRecordsFromIndexZero) {
    // Leftovers of an earlier recording, in the document and in the view, that Start has to clear.
    doc.m_nSampleIndex = 345;
    doc.m_nLiveCount = 345;
    doc.m_bStartEnabled = 1;
    monitorView.m_nDrawIndex = 345;
    monitorView.m_anLiveX.fill(99);
    monitorView.m_anLiveCount.fill(500);
    ASSERT_TRUE(doc.OnCommand(kStart));
    EXPECT_EQ(doc.m_nSampleIndex, 0);
    EXPECT_EQ(doc.m_nLiveCount, 0);
    EXPECT_EQ(doc.m_bSampling, 1);
    EXPECT_EQ(doc.m_bStartEnabled, 0);
    EXPECT_EQ(doc.m_bStopEnabled, 1);
    EXPECT_EQ(monitorView.m_nDrawIndex, 0);
    EXPECT_EQ(monitorView.m_anLiveX, (std::array<int, 8>{}));
    EXPECT_EQ(monitorView.m_anLiveCount, (std::array<int, 8>{}));
    // Exactly one update of the map view, with hint 0.
    EXPECT_EQ(mapView.hints, std::vector<long>{0});
    // Each channel's counter starts at ten times its number, which keeps the test curves apart.
    const std::array<int, 16> seeds = {0,  10, 20,  30,  40,  50,  60,  70,
                                       80, 90, 100, 110, 120, 130, 140, 150};
    EXPECT_EQ(doc.m_anTestValue, seeds);
    EXPECT_EQ(doc.m_anTestAnalog, (std::array<int, 4>{0, 10, 20, 30}));
}

TEST_F(RecordingCommandsTest, StopKeepsTheRecordedCount) {
    doc.OnCommand(kStart);
    // The index is the next free slot, so 1234 stands for samples 0-1233 and is also the count
    // Stop must store.
    doc.m_nSampleIndex = 1234;
    // Stop has to end a pause too, or the flag would carry over into the next recording.
    doc.m_bPaused = 1;
    // Removes the update sent by Start, so that the check below sees just the one sent by Stop.
    mapView.hints.clear();
    ASSERT_TRUE(doc.OnCommand(kStop));
    EXPECT_EQ(doc.m_bSampling, 0);
    EXPECT_EQ(doc.m_bPaused, 0);
    EXPECT_EQ(doc.m_bStartEnabled, 1);
    EXPECT_EQ(doc.m_bStopEnabled, 0);
    EXPECT_EQ(doc.m_nSampleCount, 1234);
    EXPECT_EQ(doc.m_nSaveSamples, 1234);
    EXPECT_EQ(doc.m_nSampleIndex, 1234);
    EXPECT_EQ(mapView.hints, std::vector<long>{0});
}

TEST_F(RecordingCommandsTest, PauseStopsAndResumesWithoutMovingTheIndex) {
    doc.OnCommand(kStart);
    doc.m_nSampleIndex = 77;
    mapView.hints.clear();
    ASSERT_TRUE(doc.OnCommand(kPause));
    EXPECT_EQ(doc.m_bSampling, 0);
    EXPECT_EQ(doc.m_bPaused, 1);
    // The mark is made on pausing only; the count is still 1 after the resume below.
    EXPECT_EQ(monitorView.pauseMarks, 1);
    // Pausing sends the map view no update, whereas resuming sends one with hint 0.
    EXPECT_TRUE(mapView.hints.empty());
    ASSERT_TRUE(doc.OnCommand(kPause));
    EXPECT_EQ(doc.m_bSampling, 1);
    EXPECT_EQ(doc.m_bPaused, 0);
    EXPECT_EQ(monitorView.pauseMarks, 1);
    EXPECT_EQ(mapView.hints, std::vector<long>{0});
    EXPECT_EQ(doc.m_nSampleIndex, 77);
}

TEST_F(RecordingCommandsTest, OutsideOnlineModeTheCommandsDoNothing) {
    for (int mode : {ModeLogFile, ModeSettingFile}) {
        // The mode and flags are set again in each round, so the second mode does not depend on
        // the first.
        app.m_nOperatingMode = mode;
        doc.m_nSampleIndex = 500;
        doc.m_bSampling = 0;
        doc.m_bStartEnabled = 1;
        doc.m_bStopEnabled = 0;
        // The commands still return true: the document accepts them but leaves its state as it
        // was.
        for (int id : {kStart, kStop, kPause})
            EXPECT_TRUE(doc.OnCommand(id));
        EXPECT_EQ(doc.m_nSampleIndex, 500) << mode;
        EXPECT_EQ(doc.m_bSampling, 0) << mode;
        EXPECT_EQ(doc.m_bStartEnabled, 1) << mode;
        EXPECT_EQ(doc.m_nSampleCount, 0) << mode;
        EXPECT_TRUE(mapView.hints.empty()) << mode;
    }
}

// Stop and Pause share one expected value because both follow m_bStopEnabled.
struct EnableCase {
    int mode;
    int sensorPolling;
    int startEnabled;
    int stopEnabled;
    bool start;
    bool stopAndPause;
};

TEST_F(RecordingCommandsTest, EnableRules) {
    // Start follows its own flag and the other two follow the stop flag, but only in online mode
    // and while m_bSensorPolling is not 1. The row with polling 2 shows that the value 1 blocks
    // the commands, not just any non-zero value.
    const EnableCase cases[] = {
        {ModeOnline, 0, 1, 0, true, false},   {ModeOnline, 0, 0, 1, false, true},
        {ModeOnline, 0, 1, 1, true, true},    {ModeOnline, 0, 0, 0, false, false},
        {ModeOnline, 1, 1, 1, false, false},  {ModeOnline, 2, 1, 1, true, true},
        {ModeLogFile, 0, 1, 1, false, false}, {ModeSettingFile, 0, 1, 1, false, false},
    };
    for (const EnableCase& c : cases) {
        app.m_nOperatingMode = c.mode;
        doc.m_bSensorPolling = c.sensorPolling;
        doc.m_bStartEnabled = c.startEnabled;
        doc.m_bStopEnabled = c.stopEnabled;
        for (int id : {kStart, kStop, kPause}) {
            platform::CommandUi ui(id);
            ASSERT_TRUE(doc.OnUpdateCommand(ui)) << id;
            EXPECT_EQ(ui.Enabled(), id == kStart ? c.start : c.stopAndPause)
                << id << " mode " << c.mode << " polling " << c.sensorPolling << " start "
                << c.startEnabled << " stop " << c.stopEnabled;
        }
    }
}

TEST_F(RecordingCommandsTest, TestSamplesCountUpInTens) {
    doc.OnCommand(kStart);
    // 6600 samples carry channel 15 past 65535: it reads 150 + 65380 = 65530 at sample 6538 and
    // 65540 at 6539, which is stored as 4.
    for (int n = 0; n < 6600; ++n)
        doc.MakeTestSample(n);
    EXPECT_EQ(doc.m_awSample[0][0], 0);
    EXPECT_EQ(doc.m_awSample[0][5], 50);
    EXPECT_EQ(doc.m_awSample[15][0], 150);
    // Counters do not wrap; a sample holds their low 16 bits.
    EXPECT_EQ(doc.m_awSample[15][6539], (150 + 65390) & 0xFFFF);
    // The counter has moved on once for each call and keeps its full value, 66150, where a 16-bit
    // sample would hold 614.
    EXPECT_EQ(doc.m_anTestValue[15], 150 + 66000);
    // Analog counters start again at 0 once they pass the 10-bit range.
    EXPECT_EQ(doc.m_awAnalogSample[0][102], 1020);
    EXPECT_EQ(doc.m_awAnalogSample[0][103], 0);
    EXPECT_EQ(doc.m_awAnalogSample[0][104], 10);
    // AN4 starts at 30, so it reaches 1020 three samples earlier than AN1. It then restarts at 0
    // and not at its seed of 30.
    EXPECT_EQ(doc.m_awAnalogSample[3][99], 1020);
    EXPECT_EQ(doc.m_awAnalogSample[3][100], 0);
    EXPECT_EQ(doc.m_awSample[16][0], 0);  // only channels 0-15
}

}  // namespace
