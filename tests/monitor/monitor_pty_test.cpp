// The whole program against the unit simulator on a real pseudo-terminal:
// connect, Start, the live polls of the monitor view's timer, Stop, and a
// saved log that opens again with the recorded samples. The link runs in
// real time; the timer ticks on the virtual clock, each tick given time for
// the unit's answer to come back.

#include <atomic>
#include <chrono>
#include <thread>

#include "monitor/ImapView.h"
#include "monitor/QVCOMView.h"
#include "platform/clock.h"
#include "resources/CommandIds.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/pty_unit_server.h"
#include "tests/support/sim_connect.h"
#include "tests/support/sim_monitor.h"

namespace {

const std::filesystem::path kShippedCodeTable =
    std::filesystem::path(QV_SOURCE_DIR) / "resources" / "engine_codes.txt";
constexpr char kPlaceholderCode[] = "M00V0-01";  // row 1 of model 0, variant 0
constexpr int kWords = 15;                       // a 30-byte monitor record

class MonitorPtyTest : public ShellTest {
protected:
    MonitorPtyTest() : unit(Config()) {
        // The live records answer before the connect responders' empty ones.
        records.Attach(unit);
        unitsim::AddConnectResponders(unit, std::make_shared<unitsim::ConnectReplies>());
        unitsim::SetMapAxes(unit);
        server.onFrame = [this](const unitsim::ReceivedFrame& frame) {
            if (frame.bytes.size() == 3 && frame.bytes[0] == 0xF0)
                ++monitorRequests;
        };
    }

    static unitsim::UnitConfig Config() {
        unitsim::UnitConfig config;
        config.engineCode = kPlaceholderCode;
        return config;
    }

    void StartServing() {
        serving = std::thread([this] {
            while (!stop && server.ServeFor(10)) {
            }
        });
    }
    ~MonitorPtyTest() override {
        stop = true;
        if (serving.joinable())
            serving.join();
        platform::SetAppClock(&toolkit.Clock());
    }

    // Timer ticks of 100 ms on the virtual clock, each followed by real
    // time for the answer to cross the terminal.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            toolkit.AdvanceTime(100);
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        }
    }

    template <class V>
    V* ViewOf(CQVCOMDoc& doc) {
        for (platform::View* view : doc.Views()) {
            if (auto* found = dynamic_cast<V*>(view))
                return found;
        }
        return nullptr;
    }

    unitsim::MonitorRecords records{0xF0, 30};
    unitsim::UnitSimulator unit;
    unitsim::PtyUnitServer server{unit};
    std::atomic<int> monitorRequests{0};
    std::atomic<bool> stop{false};
    std::thread serving;
};

TEST_F(MonitorPtyTest, StartPollsTheUnitAndTheSavedLogHoldsWhatWasRecorded) {
    std::filesystem::copy_file(kShippedCodeTable, startDir / "engine_codes.txt");
    std::string error;
    ASSERT_TRUE(server.Open(error)) << error;
    std::string option(3196, '\0');
    option.replace(100, server.DevicePath().size(), server.DevicePath());
    std::ofstream(startDir / "qv.ini", std::ios::binary | std::ios::trunc) << option;
    toolkit.ExpectDialog(unitsim::SimulatedUnitPort::kPortDialog, [](platform::Dialog& dialog) {
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    StartServing();
    platform::SetAppClock(&platform::SystemClock());
    ExpectStartChoice(kOnlineButton);
    app = std::make_unique<CQVCOMApp>();
    ASSERT_TRUE(app->InitInstance());
    toolkit.RunUntilIdle();
    CQVCOMDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    CQVCOMView* graph = ViewOf<CQVCOMView>(*doc);
    CImapView* list = ViewOf<CImapView>(*doc);
    ASSERT_NE(graph, nullptr);
    ASSERT_NE(list, nullptr);

    Ticks(5);
    const int beforeStart = monitorRequests;
    ASSERT_TRUE(Frame().ExecuteCommand(cmdid::kMonitorStart));
    Ticks(30);
    // A request each tick (100 ms).
    EXPECT_GE(monitorRequests - beforeStart, 25);
    EXPECT_LE(monitorRequests - beforeStart, 30);
    const int recorded = doc->m_nSampleIndex;
    EXPECT_GE(recorded, 20);

    // Records of the unit, in order (a reply that came too late for its
    // tick is dropped, so a record may be missing under load).
    const auto isRecord = [&](int n, int r) {
        for (int k = 0; k < kWords; ++k) {
            if (doc->m_awSample[k][n] != unitsim::MonitorRecords::Word(r, k))
                return false;
        }
        return true;
    };
    int record = 0;
    for (int n = 0; n < recorded; ++n) {
        const int last = n == 0 ? records.Count() : record + 3;
        while (record <= last && !isRecord(n, record))
            ++record;
        ASSERT_LE(record, last) << "sample " << n << " is no record of the unit";
        ++record;
    }

    // The list shows the last shown sample's engine speed; the graph drew its segments.
    const auto& listCalls = platform::headless::HeadlessToolkit::SurfaceOf(*list).Texts();
    EXPECT_NE(std::find(listCalls.begin(), listCalls.end(), doc->m_astrValue[0]), listCalls.end());
    EXPECT_GE(graph->m_nDrawIndex, recorded - 2);
    int redSegments = 0;
    for (const auto& call : platform::headless::HeadlessToolkit::SurfaceOf(*graph).Calls()) {
        if (call.kind == platform::headless::DrawKind::Line &&
            call.state.pen.color == platform::Rgb(255, 0, 0))
            ++redSegments;
    }
    EXPECT_GT(redSegments, 0);

    ASSERT_TRUE(Frame().ExecuteCommand(cmdid::kMonitorStop));
    const int afterStop = monitorRequests;
    Ticks(5);
    EXPECT_EQ(monitorRequests, afterStop) << "Stop ends the requests";
    const int saved = doc->m_nSaveSamples;
    EXPECT_GE(saved, recorded);

    const std::string path = (startDir / "run.hl1").string();
    toolkit.ExpectFileDialog([&](platform::FileDialogRequest& request) {
        request.path = path;
        return true;
    });
    ASSERT_TRUE(Frame().ExecuteCommand(cmdid::kSave));
    EXPECT_TRUE(toolkit.MessageBoxes().empty());

    CQVCOMDoc reread;
    reread.m_strProgramDir = startDir.string();
    reread.SetFilePath(path);
    ASSERT_EQ(reread.LoadLogHD1(), 1);
    EXPECT_EQ(reread.m_nSampleCount, saved);
    // The reader clears a log's last three samples (its end-of-data step).
    for (int n = 0; n + 3 < saved; ++n) {
        for (int k = 0; k < kWords; ++k)
            ASSERT_EQ(reread.m_awSample[k][n], doc->m_awSample[k][n])
                << "sample " << n << " word " << k;
    }
}

}  // namespace
