// The live timer of the monitor view against the simulated unit on the
// virtual clock: when it polls, at which period, and that redraws do not
// hold it off.

#include <optional>

#include "document/link/EngineRecords.h"
#include "document/link/TransferRun.h"
#include "document/live/NoAnswerNotice.h"
#include "platform/headless/fake_serial_port.h"
#include "platform/main_frame.h"
#include "platform/message_box.h"
#include "tests/monitor/graph_fixture.h"
#include "tests/support/serial_line.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/sim_monitor.h"
#include "tests/support/unit_frame.h"
#include "tests/support/unit_simulator.h"

namespace {

using namespace graphtest;

// A document that keeps what the target A/F pane was asked to show.
class TargetAfDoc : public CQVCOMDoc {
public:
    void ShowTargetAF(int show) override { shown.push_back(show); }
    std::vector<int> shown;
};

class LiveTimerTest : public GraphTest {
protected:
    LiveTimerTest() {
        auto targetDoc = std::make_unique<TargetAfDoc>();
        target = targetDoc.get();
        targetDoc->m_nFontSize = doc->m_nFontSize;
        targetDoc->m_strFontFace = doc->m_strFontFace;
        targetDoc->m_aChannel = doc->m_aChannel;
        targetDoc->m_awScaleMax = doc->m_awScaleMax;
        targetDoc->m_awScaleMin = doc->m_awScaleMin;
        targetDoc->m_strSampling = "100";
        targetDoc->m_anTrace = doc->m_anTrace;
        targetDoc->m_astrTrace = doc->m_astrTrace;
        doc = std::move(targetDoc);

        auto fake = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
        port = fake.get();
        unitsim::AttachUnitOverLine(*port, unit);
        records.Attach(unit);
        doc->m_hPort = std::move(fake);
        doc->m_wRecordLen = 30;
    }

    int Requests() const { return RequestsOf(0xF0); }
    int RequestsOf(std::uint8_t command) const {
        int requests = 0;
        for (const auto& write : port->Writes())
            requests += write.bytes == unitsim::MakeRequest(command) ? 1 : 0;
        return requests;
    }

    unitsim::MonitorRecords records{0xF0, 30};
    unitsim::UnitSimulator unit;
    TargetAfDoc* target = nullptr;
    platform::headless::FakeSerialPort* port = nullptr;  // owned by the document
};

TEST_F(LiveTimerTest, StartMakesTheTimerPollTheUnitEveryPeriodAndDrawTheSamples) {
    Open();
    EXPECT_EQ(toolkit.ActiveTimerCount(), 1);
    toolkit.AdvanceTime(1000);
    EXPECT_EQ(Requests(), 0) << "no poll before Start while the map view is closed";

    doc->OnMonitorStart();
    toolkit.AdvanceTime(1000);
    // A request every 100 ms: the first tick asks, every later tick reads the
    // answer and asks again.
    EXPECT_EQ(Requests(), 10);
    EXPECT_EQ(doc->m_nSampleIndex, 9);
    EXPECT_EQ(view->m_nDrawIndex, doc->m_nLiveCount);
    EXPECT_GE(view->m_nDrawIndex, 8);
    EXPECT_EQ(doc->m_awSample[0][0], unitsim::MonitorRecords::Word(0, 0));

    doc->OnMonitorStop();
    const int requests = Requests();
    toolkit.AdvanceTime(1000);
    EXPECT_EQ(Requests(), requests) << "Stop ends the polls";
}

TEST_F(LiveTimerTest, TheTimerRunsAtTheSamplingPeriod) {
    doc->m_strSampling = "200";
    Open();
    doc->OnMonitorStart();
    toolkit.AdvanceTime(2000);
    EXPECT_EQ(Requests(), 10);
}

TEST_F(LiveTimerTest, ASamplingTimeWithoutATimerOfItsOwnPollsEvery100Ms) {
    doc->m_strSampling = "50";
    Open();
    doc->OnMonitorStart();
    toolkit.AdvanceTime(1000);
    EXPECT_EQ(Requests(), 10);
}

TEST_F(LiveTimerTest, ContinuousRepaintsDoNotDelayThePoll) {
    Open();
    doc->OnMonitorStart();
    doc->m_bSampling = 0;
    doc->m_bPollAllowed = 1;  // polling without recording, as beside the map view
    for (int step = 0; step < 40; ++step) {
        view->Invalidate();
        toolkit.RunUntilIdle();
        toolkit.AdvanceTime(25);
    }
    EXPECT_EQ(Requests(), 10);
}

TEST_F(LiveTimerTest, ATickWhileTheSensorViewPollsOnlyBlanksTheTargetAfPane) {
    Open();
    doc->OnMonitorStart();
    doc->m_bSensorPolling = 1;
    toolkit.AdvanceTime(300);
    EXPECT_EQ(Requests(), 0);
    EXPECT_EQ(target->shown, (std::vector<int>{0, 0, 0}));
    doc->m_bSensorPolling = 0;
    toolkit.AdvanceTime(100);
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(target->shown.back(), 1);
}

TEST_F(LiveTimerTest, ATimerThatCannotBeMadeIsReportedAndTriedAgainAtTheNextDraw) {
    toolkit.FailNextTimer();
    toolkit.ExpectMessageBox(platform::kIdOk, "タイマが使えません");
    Open();
    EXPECT_EQ(toolkit.ActiveTimerCount(), 0);
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
    // That draw skipped the cursor line.
    Draw();
    EXPECT_EQ(toolkit.ActiveTimerCount(), 1);
    EXPECT_EQ(doc->m_nTimer, 1);
}

// The timer fires inside a transfer run: the idle learning values go to the
// unit as one run (as the idle learning dialog sends them) while the idle air
// view is open, and the unit acknowledges late. The timer's idle-air reads,
// like its poll, keep off the link: nothing is marked unread, no read failure
// that did not happen is shown, and the run's second block is not refused.
TEST_F(LiveTimerTest, ATimerFiringInsideARunKeepsItsIdleAirReadsOffTheLink) {
    doc->m_aVariant = *FindEngineRecord(0, 0);
    doc->m_byExtSettings = 1;
    doc->m_aExtVariant = ExtVariantTable[1];
    unitsim::CatalogueUnit blocks(doc->m_aVariant, doc->m_aExtVariant, 0);
    blocks.Attach(unit);
    app.m_bIDLRViewOpen = 1;
    Open();
    doc->m_bPollAllowed = 1;  // polling beside the setting view
    doc->m_awIdleAirInitial = {510, 610, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    doc->m_byIdleAirLearnTemp = 170;
    unit.InjectAlways(unitsim::Fault::Slow(400));
    {
        const TransferRun run(*doc);
        doc->SendIdleAirInitial();
        doc->SendIdleAirLearnTemp();
    }
    EXPECT_FALSE(target->shown.empty()) << "the timer fired inside the run";
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    EXPECT_FALSE(doc->m_abBlockUnread[static_cast<std::size_t>(UnitBlock::IdleAirInitial)]);
    EXPECT_FALSE(doc->m_abBlockUnread[static_cast<std::size_t>(UnitBlock::IdleAirLearnTemp)]);
    EXPECT_EQ(blocks.Data(UnitBlock::IdleAirInitial)[0], 510 & 0xFF);
    EXPECT_EQ(blocks.Data(UnitBlock::IdleAirLearnTemp)[0], 170);
    EXPECT_EQ(RequestsOf(0x3D) + RequestsOf(0x3C), 0) << "nothing was read inside the run";

    // Once the run is over the timer reads them again.
    unit.ClearFaults();
    toolkit.AdvanceTime(200);
    EXPECT_GT(RequestsOf(0x3D), 0);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

TEST_F(LiveTimerTest, TheTimerChangesWithTheSamplingTime) {
    Open();
    doc->m_strSampling = "200";
    Draw();
    doc->OnMonitorStart();
    toolkit.AdvanceTime(1000);
    EXPECT_EQ(Requests(), 5);
}

}  // namespace

namespace {

constexpr char kNoAnswer[] = "ユニットからの応答がありません";

// The live timer with the program's main window and its status bar.
class NoAnswerStatusTest : public LiveTimerTest {
protected:
    NoAnswerStatusTest() {
        auto frame = std::make_unique<platform::MdiFrame>();
        EXPECT_TRUE(frame->LoadFrame(kMainFrameId));
        EXPECT_TRUE(statusBar.Create(frame.get()));
        statusBar.SetIndicators({0});
        statusBar.SetPaneText(0, "Ready");
        app.SetMainWindow(std::move(frame));
    }
    std::string Status() const { return statusBar.GetPaneText(0); }

    // A unit of model 0 that holds its blocks, sampled for a second.
    void SampleAUnitWithItsBlocks() {
        doc->m_aVariant = *FindEngineRecord(0, 0);
        blocks.emplace(doc->m_aVariant, doc->m_aExtVariant, 0);
        blocks->Attach(unit);
        Open();
        doc->OnMonitorStart();
        toolkit.AdvanceTime(1000);
        ASSERT_GT(doc->m_nSampleIndex, 0);
    }

    static constexpr int kMainFrameId = 128;
    platform::StatusBar statusBar;
    std::optional<unitsim::CatalogueUnit> blocks;
};

struct NoAnswerCase {
    const char* name;
    unitsim::Fault fault;
    const char* notice;
};

constexpr char kRejected[] = "ユニットからの応答が正しくありません（データを受信できません）";

// Any reply that fails a check stores nothing: it counts as no answer, and
// the notice says that the unit answers with replies that cannot be used.
const NoAnswerCase kNoAnswers[] = {
    {"Silence", unitsim::Fault::Silence(), kNoAnswer},
    {"BadChecksum", unitsim::Fault::BadChecksum(), kRejected},
    {"ShortReply", unitsim::Fault::Truncated(), kRejected},
    {"LengthByteOneTooLarge", unitsim::Fault::WrongLength(), kRejected},
    {"FourBytesLonger", unitsim::Fault::Longer(), kRejected},
};

class NoAnswerCaseTest : public NoAnswerStatusTest,
                         public ::testing::WithParamInterface<NoAnswerCase> {};

TEST_P(NoAnswerCaseTest, ThreeSecondsWithoutAnswersWhileMonitoringAreShownUntilAnswersReturn) {
    Open();
    doc->OnMonitorStart();
    toolkit.AdvanceTime(1000);
    ASSERT_GT(doc->m_nSampleIndex, 0);
    EXPECT_EQ(Status(), "Ready");

    unit.InjectAlways(GetParam().fault);
    toolkit.AdvanceTime(2500);
    EXPECT_EQ(Status(), "Ready") << "not yet three seconds without an answer";
    const int samples = doc->m_nSampleIndex;
    toolkit.AdvanceTime(1000);
    EXPECT_EQ(Status(), GetParam().notice);
    EXPECT_EQ(doc->m_nSampleIndex, samples) << "the recorded time stands still";
    EXPECT_TRUE(toolkit.MessageBoxes().empty()) << "no box: the polls go on";

    unit.ClearFaults();
    toolkit.AdvanceTime(500);
    EXPECT_EQ(Status(), "Ready");
    EXPECT_GT(doc->m_nSampleIndex, samples);
}

INSTANTIATE_TEST_SUITE_P(Faults, NoAnswerCaseTest, ::testing::ValuesIn(kNoAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoAnswerStatusTest, StopTakesTheNoticeDown) {
    Open();
    doc->OnMonitorStart();
    unit.InjectAlways(unitsim::Fault::Silence());
    toolkit.AdvanceTime(4000);
    ASSERT_EQ(Status(), kNoAnswer);
    doc->OnMonitorStop();
    EXPECT_EQ(Status(), "Ready");
}

// A download run while monitoring (a map view opened during sampling) that
// holds the link longer than the notice waits: the polls that pass meanwhile
// asked the unit nothing, and the unit answers again as soon as it is asked.
// The notice never shows, not even for the tick before that answer.
TEST_F(NoAnswerStatusTest, ARunHoldingTheLinkWhileMonitoringIsNoSilence) {
    SampleAUnitWithItsBlocks();
    ASSERT_FALSE(HasFatalFailure());
    toolkit.AdvanceTime(50);  // between two polls, the last reply in

    const std::uint32_t start = toolkit.Clock().TickCount();
    const int samples = doc->m_nSampleIndex;
    {
        // The fuel map, again and again, until the run has lasted half a
        // second longer than the notice waits.
        const TransferRun run(*doc);
        while (!run.Ended() && toolkit.Clock().TickCount() - start <= kNoAnswerMs + 500)
            doc->ReadFuelMap();
        EXPECT_FALSE(run.Ended());
    }
    EXPECT_EQ(doc->m_nSampleIndex, samples) << "no poll inside the run";
    for (int step = 0; step < 100; ++step) {
        EXPECT_EQ(Status(), "Ready") << step * 10 << " ms after the run";
        toolkit.AdvanceTime(10);
    }
    EXPECT_GT(doc->m_nSampleIndex, samples) << "the polls go on";
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

// A download that starts just after a poll asked the unit for a sample:
// the sample's reply is still coming in when the first block is asked for.
// The block's attempt that reads it fails, and the retry, a pause later,
// finds the line quiet: the download goes through.
TEST_F(NoAnswerStatusTest, ADownloadJustAfterAPollOutlastsThePollsReply) {
    SampleAUnitWithItsBlocks();
    ASSERT_FALSE(HasFatalFailure());
    for (int tick = 0; tick < 10; ++tick) {
        SCOPED_TRACE(tick);
        const int samples = doc->m_nSampleIndex;
        while (doc->m_nSampleIndex == samples)
            toolkit.AdvanceTime(1);  // to the tick that asks for the next sample
        const TransferRun run(*doc);
        doc->ReadFuelMap();
        EXPECT_FALSE(run.Ended());
    }
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

TEST_F(NoAnswerStatusTest, TheNoticeHasAnEnglishText) {
    platform::SetLanguage(platform::Language::English);
    Open();
    doc->OnMonitorStart();
    unit.InjectAlways(unitsim::Fault::Silence());
    toolkit.AdvanceTime(4000);
    EXPECT_EQ(Status(), "No answer from the unit");
}

}  // namespace
