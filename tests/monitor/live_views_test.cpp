// What the document hands to its views for a sample, and the poll's guards.

#include "tests/monitor/monitor_fixture.h"

namespace {

// The two rpm values differ so that a text shows which sample it was built from: 6500 can only
// come from index 4 and 1200 only from index 9.
class LiveViewsTest : public MonitorTest {
protected:
    LiveViewsTest() {
        // Sample 4: 6500 rpm, water 20 °C; sample 9: 1200 rpm.
        doc.m_awSample[0][4] = 6500;
        // Raw 100 is expected as 20 in slot 12 of m_astrValue, so the row of m_awSample and the
        // text slot are numbered differently.
        doc.m_awSample[9][4] = 100;
        doc.m_awSample[0][9] = 1200;
    }
};

TEST_F(LiveViewsTest, ValueTextsOfEveryChannelThatHasAKind) {
    // The filler tells a slot that was left untouched from one that was blanked or rewritten.
    doc.m_astrValue.fill("keep");
    doc.m_astrAnalogValue.fill("keep");
    doc.BuildValueTextsAt(4);
    // Numbers are right-aligned in five characters with one space after them, here and in slot 12.
    EXPECT_EQ(doc.m_astrValue[0], " 6500 ");
    EXPECT_EQ(doc.m_astrValue[12], "   20 ");
    EXPECT_EQ(doc.m_astrValue[30], "keep");  // an empty slot
    // Without external inputs the AN channels change neither list.
    EXPECT_EQ(doc.m_astrValue[22], "keep");
    EXPECT_EQ(doc.m_astrAnalogValue, (std::array<std::string, 4>{"keep", "keep", "keep", "keep"}));
}

TEST_F(LiveViewsTest, AnalogValueTextsWithExternalInputs) {
    doc.m_wExtInput = 1;
    // The sensor number picks the conversion table: 6 reads kPhyVolt1 and 7 reads kPhyVolt2. All
    // four raw samples are 100, so the difference between 1.25 and 3.50 comes from the table
    // alone.
    doc.m_anAnalogSensor = {6, 6, 7, 7};
    doc.m_aPhy[kPhyVolt1][100] = 1.25f;
    doc.m_aPhy[kPhyVolt2][100] = 3.5f;
    for (int k = 0; k < 4; ++k)
        doc.m_awAnalogSample[k][4] = 100;
    doc.m_astrValue.fill("keep");
    doc.BuildValueTextsAt(4);
    EXPECT_EQ(doc.m_astrAnalogValue,
              (std::array<std::string, 4>{" 1.25 ", " 1.25 ", " 3.50 ", " 3.50 "}));
    // Even with external inputs the AN texts go only to the analog list, and the channel's
    // ordinary slot stays as it was.
    EXPECT_EQ(doc.m_astrValue[22], "keep");
}

TEST_F(LiveViewsTest, BuildValueTextsTakesTheCurrentIndex) {
    doc.m_nSampleIndex = 9;
    doc.BuildValueTexts();
    EXPECT_EQ(doc.m_astrValue[0], " 1200 ");
}

TEST_F(LiveViewsTest, RefreshDrawsTheMapViewsPanel) {
    doc.m_nSampleIndex = 4;
    doc.RefreshLiveViews();
    EXPECT_EQ(doc.m_astrValue[0], " 6500 ");
    EXPECT_EQ(mapView.overlays, 1);
    // With the air flow view closed the overlay is drawn by a direct call, and no update hint is
    // sent.
    EXPECT_TRUE(mapView.hints.empty());
    EXPECT_EQ(doc.m_bAirFlowLiveHint, 0);
}

TEST_F(LiveViewsTest, RefreshAfterAFailedStepSkipsOneSample) {
    doc.m_nSampleIndex = 4;
    // The flag a failed poll step leaves behind. The first refresh only clears it and draws
    // nothing; the second one draws again.
    doc.m_bPollResend = 1;
    doc.RefreshLiveViews();
    EXPECT_EQ(doc.m_bPollResend, 0);
    EXPECT_EQ(doc.m_astrValue[0], "");
    EXPECT_EQ(mapView.overlays, 0);
    doc.RefreshLiveViews();
    EXPECT_EQ(mapView.overlays, 1);
}

TEST_F(LiveViewsTest, RefreshGivesTheAirFlowViewItsLiveHint) {
    app.m_bAirViewOpen = 1;
    doc.RefreshLiveViews();
    EXPECT_EQ(doc.m_bAirFlowLiveHint, 1);
    EXPECT_EQ(mapView.hints, std::vector<long>{1});
}

TEST_F(LiveViewsTest, ShowSampleOnline) {
    // The index passed in decides which sample is shown; m_nSampleIndex is not set here.
    doc.ShowSample(9);
    EXPECT_EQ(doc.m_astrValue[0], " 1200 ");
    EXPECT_EQ(monitorView.liveGraphs, 1);
    EXPECT_EQ(channelList.samples, std::vector<int>{9});
}

// A second view of a kind on the same document (a second map view opened
// online) is left alone: the first of each kind shows the sample.
TEST_F(LiveViewsTest, OnlyTheFirstViewOfEachKindShowsTheSample) {
    // These are attached after the fixture's three views, which therefore come first in the
    // document.
    MapViewDouble secondMap;
    MonitorViewDouble secondMonitor;
    ChannelListDouble secondList;
    for (platform::View* view :
         std::initializer_list<platform::View*>{&secondMap, &secondMonitor, &secondList})
        view->Attach(&doc, nullptr);
    doc.m_nSampleIndex = 4;
    // This call accounts for the single overlay, and ShowSample for the single graph step and the
    // list entry.
    doc.RefreshLiveViews();
    doc.ShowSample(9);
    EXPECT_EQ(mapView.overlays, 1);
    EXPECT_EQ(monitorView.liveGraphs, 1);
    EXPECT_EQ(channelList.samples, std::vector<int>{9});
    EXPECT_EQ(secondMap.overlays, 0);
    EXPECT_EQ(secondMonitor.liveGraphs, 0);
    EXPECT_TRUE(secondList.samples.empty());
}

TEST_F(LiveViewsTest, ShowSampleOfALogLeavesTheLiveGraphAlone) {
    app.m_nOperatingMode = ModeLogFile;
    doc.ShowSample(4);
    EXPECT_EQ(doc.m_astrValue[0], " 6500 ");
    EXPECT_EQ(monitorView.liveGraphs, 0);
    EXPECT_EQ(channelList.samples, std::vector<int>{4});
}

// Each PollMonitor call stands for one timer tick. The first writes a request and moves the phase
// from 0 to 1; a later one reads the reply and asks again. Advancing the clock by 100 ms in
// between lets the reply arrive over the timed line.
class PollGuardTest : public MonitorTest {};

TEST_F(PollGuardTest, WithoutAMonitorLengthNothingHappens) {
    // This guard comes before the data-seen mark, unlike the mode guard in the next test, which
    // still sets it.
    doc.m_wRecordLen = 0;
    doc.PollMonitor();
    EXPECT_TRUE(port->Writes().empty());
    EXPECT_EQ(doc.m_bLiveDataSeen, 0);
    EXPECT_EQ(doc.m_nPollPhase, 0);
}

TEST_F(PollGuardTest, OutsideOnlineModeOnlyMarksDataSeen) {
    app.m_nOperatingMode = ModeLogFile;
    doc.PollMonitor();
    EXPECT_TRUE(port->Writes().empty());
    EXPECT_EQ(doc.m_bLiveDataSeen, 1);
}

TEST_F(PollGuardTest, AFailedFirstRequestIsWrittenAgainNextTick) {
    // The phase must stay 0 after a failed write; otherwise the next tick would wait for a reply
    // to a request that never went out.
    port->FailWrites(true);
    doc.PollMonitor();
    EXPECT_EQ(doc.m_nPollPhase, 0);
    port->FailWrites(false);
    clock.Advance(100);
    doc.PollMonitor();
    EXPECT_EQ(doc.m_nPollPhase, 1);
    EXPECT_EQ(port->Writes().size(), 1u);
}

TEST_F(PollGuardTest, ATickSetsTheReadTimeOutsAndKeepsTheOthers) {
    // The tick replaces only the two read totals, so the values set here differ from 256 and the
    // other three must survive.
    platform::SerialTimeouts timeouts;
    timeouts.readInterval = 50;
    timeouts.readTotalMultiplier = 3;
    timeouts.readTotalConstant = 4;
    timeouts.writeTotalMultiplier = 5;
    timeouts.writeTotalConstant = 6;
    port->SetTimeouts(timeouts);
    doc.PollMonitor();
    const platform::SerialTimeouts& now = port->CurrentTimeouts();
    EXPECT_EQ(now.readInterval, 50u);
    EXPECT_EQ(now.readTotalMultiplier, 256u);
    EXPECT_EQ(now.readTotalConstant, 256u);
    EXPECT_EQ(now.writeTotalMultiplier, 5u);
    EXPECT_EQ(now.writeTotalConstant, 6u);
}

TEST_F(PollGuardTest, AFailedNextRequestShowsNothingAndWaitsForTheQueueRule) {
    doc.m_bSampling = 1;
    doc.PollMonitor();
    clock.Advance(100);
    // Writes fail only from the second tick on, so the first request is answered. The second tick
    // stores that reply, then fails to ask for the next sample.
    port->FailWrites(true);
    // Counted just before the failing tick, so the two purges expected below belong to that tick
    // alone.
    const int purges = port->PurgeCount();
    doc.PollMonitor();
    EXPECT_EQ(doc.m_nSampleIndex, 1);  // stored, but not handed on
    EXPECT_EQ(doc.m_bPollResend, 1);
    EXPECT_EQ(port->PurgeCount(), purges + 2);
    EXPECT_TRUE(channelList.samples.empty());
    EXPECT_EQ(doc.m_bLiveDataSeen, 0);
}

TEST_F(PollGuardTest, ANormalTickMarksDataSeen) {
    doc.PollMonitor();
    clock.Advance(100);
    doc.PollMonitor();
    EXPECT_EQ(doc.m_bLiveDataSeen, 1);
}

TEST_F(PollGuardTest, ATickWhileAnotherExchangeHoldsTheLinkPasses) {
    doc.PollMonitor();
    clock.Advance(100);
    // A busy link is no failure: the tick writes nothing and leaves the resend flag clear, so no
    // refresh is skipped later.
    doc.m_bLinkBusy = true;
    doc.PollMonitor();
    doc.m_bLinkBusy = false;
    EXPECT_EQ(port->Writes().size(), 1u);
    EXPECT_EQ(doc.m_bPollResend, 0);
    // The reply still waits and the next tick reads it.
    clock.Advance(100);
    doc.PollMonitor();
    EXPECT_EQ(doc.m_awSample[0][0], unitsim::MonitorRecords::Word(0, 0));
}

}  // namespace
