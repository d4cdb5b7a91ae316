/*
 * Sets up one program environment per process for the fuzz targets: a private directory with the
 * files the readers look for, an application whose view calls do nothing, and a document. Program
 * builds it on the first call; a target then hands its input to Write and gives the returned path
 * to a reader. The constructor writes the files first, then points the application at them, and
 * makes the document last.
 */
#include "tests/fuzz/fuzz_program.h"

#include <unistd.h>

#include <fstream>

#include "document/AppState.h"
#include "platform/application.h"
#include "platform/resources.h"
#include "resources/ProgramResources.h"
#include "tests/fuzz/fuzz_codes.h"

namespace fuzz {

namespace {

// The conversion tables the readers of analog logs load, optional ones included.
constexpr const char* kPhyFiles[] = {"AF_hrb",  "AF_ngk",    "Boost",  "Extmp",    "Press",
                                     "volt1",   "volt2",     "Temp",   "AF_blitz", "AF_integral",
                                     "AF_neko", "AF_ramuda", "AF_sard"};

// Every input is written to a file: in memory where the system offers it.
std::filesystem::path ProgramDirectory() {
    const std::filesystem::path shared = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(shared) ? shared : std::filesystem::temp_directory_path();
    // The process id keeps fuzz processes that run side by side out of each other's files.
    return base / ("qvfuzz-" + std::to_string(::getpid()));
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

// The application of the run: its mode and where its files are; it shows no views.
class FuzzProgram::App : public platform::Application, public AppState {
public:
    bool InitInstance() override { return true; }
    void ShowIgnitionMapButtons(int) override {}
    void SetTargetAfPane(const std::string&) override {}
    void ClearFlagsOfClosedViews(const platform::Document&) override {}
    void ShowMainWindow() override {}
    void OpenRevView() override {}
};

FuzzProgram::FuzzProgram(int mode) : m_dir(ProgramDirectory()) {
    platform::SetResources(&ProgramResources());
    // Leftovers of an earlier process with the same id must go first: copy_file below throws if
    // qv.ini is already there.
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    std::string table;
    for (const CodeRow& row : kCodeRows) {
        table += std::string(row.code) + " " + std::to_string(row.model) + " " +
                 std::to_string(row.variant) + "\n";
    }
    WriteText(m_dir / "engine_codes.txt", table);
    std::filesystem::copy_file(QV_SOURCE_DIR "/resources/qv.ini", m_dir / "qv.ini");
    for (const char* phy : kPhyFiles)
        WriteText(m_dir / (std::string(phy) + ".phy"), "0\n");

    m_app = std::make_unique<App>();
    m_app->m_nOperatingMode = mode;
    m_app->m_strProgramDir = m_dir.string();
    m_app->m_strOptionFile = (m_dir / "qv.ini").string();
    m_doc = std::make_unique<CQVCOMDoc>();
}

FuzzProgram::~FuzzProgram() {
    // The document goes while the application still exists, and the files go last.
    m_doc.reset();
    m_app.reset();
    std::filesystem::remove_all(m_dir);
}

std::string FuzzProgram::Write(const std::string& name, std::span<const std::uint8_t> bytes) const {
    const std::filesystem::path path = m_dir / name;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned; trunc leaves nothing of a longer earlier input.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

FuzzProgram& Program(int mode) {
    // Only the first call's mode counts; a later call with another mode gets the same program.
    static FuzzProgram program(mode);
    return program;
}

}  // namespace fuzz
