// qv-monitor-bench: figures of the monitor view with the Qt backend
// offscreen. Not a test: it prints
//   - the time to open a log of 60000 samples and draw its first graph,
//   - the time of one redraw while scrolling through it,
//   - the share of one core the live polling at 100 ms takes with the
//     monitor view, the channel list and the map view open against the
//     simulated unit on a pseudo-terminal.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "mapview/FmapView.h"
#include "monitor/ImapView.h"
#include "monitor/QVCOMView.h"
#include "platform/frame.h"
#include "platform/qt/qt_toolkit.h"
#include "platform/qt/qt_view.h"
#include "platform/resources.h"
#include "platform/serial_port.h"
#include "resources/ChannelTable.h"
#include "resources/ProgramResources.h"
#include "tests/support/pty_unit_server.h"
#include "tests/support/sim_connect.h"
#include "tests/support/sim_monitor.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A .hl1 log of a unit of model 0: the 180-byte header (engine code, trace
// channels 0-7, sampling code 4 = 100 ms, range code 3 = 50 s, the scale
// words, the marked channel), then 30-byte records of 15 words.
std::vector<std::uint8_t> BuildLog(const std::string& code, int records) {
    constexpr std::size_t kHeader = 180;
    constexpr std::size_t kRecord = 30;
    std::vector<std::uint8_t> bytes(kHeader + kRecord * static_cast<std::size_t>(records), 0);
    for (std::size_t i = 0; i < code.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(code[i]);
    for (int k = 0; k < 8; ++k)
        bytes[8 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k);
    bytes[16] = 4;
    bytes[17] = 3;
    for (std::size_t j = 0; j < 20; ++j)
        Put16(bytes, 18 + 4 * j, 10000);
    for (int n = 0; n < records; ++n) {
        for (int k = 0; k < 15; ++k) {
            const auto word = static_cast<std::uint16_t>(5000 + 4000 * ((n / 50 + k) % 3 - 1));
            Put16(bytes,
                  kHeader + kRecord * static_cast<std::size_t>(n) + 2 * static_cast<std::size_t>(k),
                  word);
        }
    }
    return bytes;
}

void Prepare(CQVCOMDoc& doc) {
    doc.m_nFontSize = 120;
    doc.m_strFontFace = "ＭＳ Ｐゴシック";
}

// Makes the view in a window of the size and runs its first update.
template <class V>
std::unique_ptr<V> Show(CQVCOMDoc& doc, platform::FrameWindow& frame, int width, int height) {
    auto view = std::make_unique<V>();
    if (!view->Create(&doc, frame))
        return nullptr;
    QWidget* widget = dynamic_cast<platform::qt::QtViewPeer&>(*view->GetViewPeer()).Widget();
    widget->resize(width, height);
    widget->show();
    view->OnInitialUpdate();
    return view;
}

void LogFigures(const std::filesystem::path& dir) {
    const std::string path = (dir / "bench.hl1").string();
    const std::vector<std::uint8_t> log = BuildLog("BENCH", 60000);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(log.data()), static_cast<std::streamsize>(log.size()));

    CQVCOMApp app;
    app.m_nOperatingMode = ModeLogFile;
    CQVCOMDoc doc;
    Prepare(doc);
    doc.m_strProgramDir = dir.string();
    platform::FrameWindow frame;

    const Clock::time_point start = Clock::now();
    doc.SetFilePath(path);
    if (doc.LoadLogHD1() != 1) {
        std::fprintf(stderr, "qv-monitor-bench: the log did not open\n");
        std::exit(1);
    }
    doc.m_nTraceNameState = 1;
    const double loadMs = MillisecondsSince(start);
    std::unique_ptr<CQVCOMView> view = Show<CQVCOMView>(doc, frame, 580, 560);
    view->RunDrawPass();
    const double openMs = MillisecondsSince(start);

    // A span of 100 s: the log scrolls over 30000 pixels.
    view->m_fZoomSpan = 100;
    view->m_ptPendingScroll = {0, 0};
    view->m_nZoomState = 1;
    doc.UpdateAllViews(nullptr, 0);
    view->RunDrawPass();
    view->RunDrawPass();
    constexpr int kRedraws = 100;
    const Clock::time_point scrolling = Clock::now();
    for (int i = 1; i <= kRedraws; ++i) {
        view->ScrollToPosition({100 * i, 0});
        view->RunDrawPass();
    }
    const double redrawMs = MillisecondsSince(scrolling) / kRedraws;
    std::printf("open a 60000-sample log and draw its first graph: %.1f ms (reading %.1f ms)\n",
                openMs, loadMs);
    std::printf("one redraw while scrolling (mean of %d): %.2f ms\n", kRedraws, redrawMs);
}

void PollingFigures(platform::qt::QtToolkit& toolkit, double seconds) {
    unitsim::UnitConfig config;
    config.engineCode = "BENCH";
    unitsim::UnitSimulator unit(config);
    unitsim::MonitorRecords records(0xF0, 30);
    records.Attach(unit);
    unitsim::AddConnectResponders(unit, std::make_shared<unitsim::ConnectReplies>());
    unitsim::PtyUnitServer server(unit);
    std::string error;
    if (!server.Open(error)) {
        std::fprintf(stderr, "qv-monitor-bench: %s\n", error.c_str());
        std::exit(1);
    }
    std::atomic<bool> stop{false};
    std::thread serving([&] {
        while (!stop && server.ServeFor(10)) {
        }
    });

    CQVCOMApp app;
    app.m_nOperatingMode = ModeOnline;
    CQVCOMDoc doc;
    Prepare(doc);
    doc.m_nUnitModel = 0;
    CopyModelChannels(0, doc.m_aChannel);
    doc.LoadMonitorSettings();
    doc.m_nTraceNameState = 1;
    doc.m_wRecordLen = 30;
    doc.m_hPort = platform::OpenSerialPort(server.DevicePath(), error);
    if (!doc.m_hPort) {
        std::fprintf(stderr, "qv-monitor-bench: %s\n", error.c_str());
        std::exit(1);
    }
    platform::FrameWindow monitorFrame;
    platform::FrameWindow mapFrame;
    auto monitor = Show<CQVCOMView>(doc, monitorFrame, 580, 560);
    auto list = Show<CImapView>(doc, monitorFrame, 200, 560);
    auto map = Show<CFmapView>(doc, mapFrame, 900, 700);
    toolkit.Post([&doc] { doc.OnMonitorStart(); });

    const Clock::time_point wall = Clock::now();
    const double cpu = ThreadCpuSeconds();
    toolkit.StartTimer(static_cast<unsigned>(seconds * 1000),
                       [&toolkit] { toolkit.QuitEventLoop(0); });
    toolkit.RunEventLoop();
    const double cpuUsed = ThreadCpuSeconds() - cpu;
    const double wallUsed = MillisecondsSince(wall) / 1000;
    stop = true;
    serving.join();
    std::printf("live polling at 100 ms for %.1f s: %d samples, %.1f %% of one core (UI thread)\n",
                wallUsed, doc.m_nSampleIndex, 100 * cpuUsed / wallUsed);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qv-monitor-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    std::ofstream(dir / "engine_codes.txt") << "BENCH 0 0\n";
    platform::SetLanguage(platform::Language::Japanese);
    platform::SetResources(&ProgramResources());
    platform::qt::QtToolkit toolkit(argc, argv);
    platform::SetToolkit(&toolkit);

    LogFigures(dir);
    PollingFigures(toolkit, 10);

    platform::SetToolkit(nullptr);
    std::filesystem::remove_all(dir);
    return 0;
}
