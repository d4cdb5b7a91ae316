// qv-monitor-bench: figures of the program with the Qt backend, offscreen
// unless QT_QPA_PLATFORM names a display platform, one figure a line ("name value"); tools/bench
// runs it several times and prints the table. Not a test.
//   qv-monitor-bench log
//       open a 60000-sample .hl1 and draw its first graph (and the reading
//       alone), one pread of the same file (the floor of the reading), one
//       redraw while scrolling through it;
//   qv-monitor-bench poll DEVICE SECONDS
//       the share of one core the whole process takes while polling at
//       100 ms, the monitor view and the channel list showing side by side,
//       against a unit (qv-unitsim) on DEVICE;
//   qv-monitor-bench memory connected|views|views-cascaded DEVICE
//       resident memory connected to the unit on DEVICE with the monitor
//       frame's views; with every view model 0
//       offers open as well. The views open as child windows of one main
//       window, each at its top left: the last one opened covers the rest,
//       as a maximised child window does; "views-cascaded" opens the same
//       views each 30 pixels below and right of the one before, so that
//       part of every view shows.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "app/QVCOMApp.h"
#include "app/ViewCatalogue.h"
#include "document/QVCOMDoc.h"
#include "monitor/ImapView.h"
#include "monitor/QVCOMView.h"
#include "platform/frame.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_toolkit.h"
#include "platform/qt/qt_view.h"
#include "platform/resources.h"
#include "platform/serial_port.h"
#include "resources/ProgramResources.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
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

// Makes the view in a window of the size and runs its first update. Inside
// a main window the view is a child window, as in the program, and shares
// the main window's backing store.
template <class V>
std::unique_ptr<V> Show(CQVCOMDoc& doc, platform::FrameWindow& frame, int width, int height,
                        std::unique_ptr<V> view = std::make_unique<V>(),
                        QWidget* mainWindow = nullptr) {
    if (!view->Create(&doc, frame))
        return nullptr;
    QWidget* widget = dynamic_cast<platform::qt::QtViewPeer&>(*view->GetViewPeer()).Widget();
    if (mainWindow)
        widget->setParent(mainWindow);
    widget->resize(width, height);
    widget->show();
    view->OnInitialUpdate();
    return view;
}

// The main window the views open in.
constexpr int kMainWindowWidth = 1280;
constexpr int kMainWindowHeight = 1000;

void Print(const char* name, double value) {
    std::printf("%s %.3f\n", name, value);
}

// One pread of the whole file, as it stands in the page cache.
double ReadFloorMs(const std::string& path, std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const Clock::time_point start = Clock::now();
    const ssize_t got = pread(fd, bytes.data(), bytes.size(), 0);
    const double ms = MillisecondsSince(start);
    close(fd);
    if (got != static_cast<ssize_t>(size)) {
        std::fprintf(stderr, "qv-monitor-bench: the log did not read back\n");
        std::exit(1);
    }
    return ms;
}

void LogFigures(const std::filesystem::path& dir) {
    const std::string path = (dir / "bench.hl1").string();
    const std::vector<std::uint8_t> log = BuildLog("BENCH", 60000);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(log.data()), static_cast<std::streamsize>(log.size()));
    Print("log_floor_ms", ReadFloorMs(path, log.size()));

    CQVCOMApp app;
    app.m_nOperatingMode = ModeLogFile;
    CQVCOMDoc doc;
    Prepare(doc);
    doc.m_strProgramDir = dir.string();
    platform::FrameWindow frame;
    // The program's main window is up before any log opens.
    QWidget mainWindow;
    mainWindow.resize(kMainWindowWidth, kMainWindowHeight);
    mainWindow.show();
    platform::CurrentToolkit().ProcessEventsExceptInput();

    const Clock::time_point start = Clock::now();
    doc.SetFilePath(path);
    if (doc.LoadLogHD1() != 1) {
        std::fprintf(stderr, "qv-monitor-bench: the log did not open\n");
        std::exit(1);
    }
    doc.m_nTraceNameState = 1;
    const double loadMs = MillisecondsSince(start);
    std::unique_ptr<CQVCOMView> view =
        Show<CQVCOMView>(doc, frame, 580, 560, std::make_unique<CQVCOMView>(), &mainWindow);
    // A draw pass, and the paint that shows it.
    QWidget* viewport = dynamic_cast<QAbstractScrollArea&>(
                            *dynamic_cast<platform::qt::QtViewPeer&>(*view->GetViewPeer()).Widget())
                            .viewport();
    const auto draw = [&view, viewport] {
        view->RunDrawPass();
        viewport->repaint();
    };
    draw();
    Print("log_open_ms", MillisecondsSince(start));
    Print("log_read_ms", loadMs);

    // A span of 100 s: the log scrolls over 30000 pixels.
    view->m_fZoomSpan = 100;
    view->m_ptPendingScroll = {0, 0};
    view->m_nZoomState = 1;
    doc.UpdateAllViews(nullptr, 0);
    draw();
    draw();
    constexpr int kRedraws = 100;
    const Clock::time_point scrolling = Clock::now();
    for (int i = 1; i <= kRedraws; ++i) {
        view->ScrollToPosition({100 * i, 0});
        draw();
    }
    Print("redraw_ms", MillisecondsSince(scrolling) / kRedraws);
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024;
    }
    return 0;
}

// Runs the event loop for the time given.
void RunFor(platform::qt::QtToolkit& toolkit, double seconds) {
    toolkit.StartTimer(static_cast<unsigned>(seconds * 1000),
                       [&toolkit] { toolkit.QuitEventLoop(0); });
    toolkit.RunEventLoop();
}

// A document of the online mode that opens the device as its port, where the
// program asks the user for a port.
class BenchDoc : public CQVCOMDoc {
public:
    explicit BenchDoc(std::string device) : m_device(std::move(device)) {}

    int OpenPort(const std::string&) override {
        std::string reason;
        m_hPort = platform::OpenSerialPort(m_device, reason);
        return m_hPort ? 1 : 0;
    }

private:
    std::string m_device;
};

// Connected through the connect sequence to the unit on the device.
struct Connection {
    CQVCOMApp app;
    BenchDoc doc;

    Connection(const std::filesystem::path& dir, const std::string& device) : doc(device) {
        app.m_nOperatingMode = ModeOnline;
        Prepare(doc);
        doc.m_strProgramDir = dir.string();
        doc.m_strOptionFile = (dir / "qv.ini").string();
        if (doc.ConnectUnit() != 1) {
            std::fprintf(stderr, "qv-monitor-bench: no unit answers on %s\n", device.c_str());
            std::exit(1);
        }
        doc.m_nTraceNameState = 1;
    }
};

void PollingFigures(platform::qt::QtToolkit& toolkit, const std::filesystem::path& dir,
                    const std::string& device, double seconds) {
    Connection unit(dir, device);
    CQVCOMDoc& doc = unit.doc;
    QWidget mainWindow;
    mainWindow.resize(kMainWindowWidth, kMainWindowHeight);
    mainWindow.show();
    // The monitor frame's two views side by side, as the program shows them.
    platform::FrameWindow monitorFrame;
    auto monitor = Show(doc, monitorFrame, 580, 560, std::make_unique<CQVCOMView>(), &mainWindow);
    auto list = Show(doc, monitorFrame, 200, 560, std::make_unique<CImapView>(), &mainWindow);
    dynamic_cast<platform::qt::QtViewPeer&>(*list->GetViewPeer()).Widget()->move(580, 0);
    toolkit.Post([&doc] { doc.OnMonitorStart(); });
    RunFor(toolkit, 2);

    const Clock::time_point wall = Clock::now();
    const double cpu = ProcessCpuSeconds();
    const int samples = doc.m_nSampleIndex;
    RunFor(toolkit, seconds);
    const double cpuUsed = ProcessCpuSeconds() - cpu;
    const double wallUsed = MillisecondsSince(wall) / 1000;
    Print("poll_samples_per_s", (doc.m_nSampleIndex - samples) / wallUsed);
    Print("poll_cpu_percent", 100 * cpuUsed / wallUsed);
}

void MemoryFigures(platform::qt::QtToolkit& toolkit, const std::filesystem::path& dir,
                   const std::string& state, const std::string& device) {
    Connection unit(dir, device);
    CQVCOMDoc& doc = unit.doc;
    QWidget mainWindow;
    mainWindow.resize(kMainWindowWidth, kMainWindowHeight);
    mainWindow.show();
    std::vector<std::unique_ptr<platform::FrameWindow>> frames;
    std::vector<std::unique_ptr<platform::View>> views;
    const bool cascaded = state == "views-cascaded";
    const auto open = [&](std::unique_ptr<platform::View> view, int width, int height) {
        frames.push_back(std::make_unique<platform::FrameWindow>());
        if (auto shown = Show(doc, *frames.back(), width, height, std::move(view), &mainWindow)) {
            if (cascaded) {
                const int offset = 30 * static_cast<int>(views.size());
                dynamic_cast<platform::qt::QtViewPeer&>(*shown->GetViewPeer())
                    .Widget()
                    ->move(offset, offset);
            }
            views.push_back(std::move(shown));
        }
    };
    open(std::make_unique<CQVCOMView>(), 580, 560);
    open(std::make_unique<CImapView>(), 200, 560);
    if (state != "connected") {
        // The map view first (the setting views are offered while it is
        // open), then every view the unit offers, in the catalogue's order.
        for (const ViewInfo& row : ViewCatalogue()) {
            const bool offered = row.openFlag && row.enabled && row.enabled(unit.app, doc);
            if (row.openFlag == &AppState::m_bFmapViewOpen || (offered && row.command != 0)) {
                open(row.viewClass.make(), 900, 700);
                unit.app.*row.openFlag = 1;
            }
        }
    }
    RunFor(toolkit, 2);
    const std::string name = cascaded ? "cascaded" : state;
    Print(("rss_" + name + "_mib").c_str(), ResidentMiB());
    // What the views' images hold.
    double surfaceBytes = 0;
    for (const auto& view : views) {
        surfaceBytes += static_cast<double>(
            dynamic_cast<platform::qt::QtSurface&>(view->GetViewPeer()->BackingSurface())
                .Image()
                .sizeInBytes());
    }
    Print(("surfaces_" + name + "_mib").c_str(), surfaceBytes / (1024 * 1024));
    if (!cascaded) {
        Print(state == "views" ? "views_open" : "views_open_connected",
              static_cast<double>(views.size()));
    }
}

int Usage() {
    std::fprintf(stderr,
                 "usage: qv-monitor-bench log\n"
                 "       qv-monitor-bench poll DEVICE SECONDS\n"
                 "       qv-monitor-bench memory connected|views|views-cascaded DEVICE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || (args[0] == "poll" && args.size() != 3) ||
        (args[0] == "memory" && args.size() != 3))
        return Usage();
    // A modal box offscreen would wait for ever: a run that hangs ends.
    alarm(120);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qv-monitor-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    std::ofstream(dir / "engine_codes.txt") << "BENCH 0 0\n";
    // The program's shipped option file names COM1 and the monitor settings.
    std::filesystem::copy_file(std::filesystem::path(QV_SOURCE_DIR) / "resources" / "qv.ini",
                               dir / "qv.ini");
    platform::SetLanguage(platform::Language::Japanese);
    platform::SetResources(&ProgramResources());
    platform::qt::QtToolkit toolkit(argc, argv);
    platform::SetToolkit(&toolkit);

    int status = 0;
    if (args[0] == "log")
        LogFigures(dir);
    else if (args[0] == "poll")
        PollingFigures(toolkit, dir, args[1], std::stod(args[2]));
    else if (args[0] == "memory")
        MemoryFigures(toolkit, dir, args[1], args.size() > 2 ? args[2] : "");
    else
        status = Usage();

    platform::SetToolkit(nullptr);
    std::filesystem::remove_all(dir);
    return status;
}
