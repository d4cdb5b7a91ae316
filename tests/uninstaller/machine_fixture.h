// A simulated Windows machine in a temporary directory, built line by line
// by the tests, and Sweepit's machine over it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_toolkit.h"
#include "platform/machine_root.h"
#include "platform/registry_file.h"
#include "platform/rooted_files.h"
#include "platform/rooted_system.h"
#include "uninstaller/SweepitState.h"

namespace sweepittest {

// The control key whose place among the first ones tells the Windows 2000 layout.
inline constexpr const char* kArbiter = "SYSTEM\\CurrentControlSet\\Control\\COM Name Arbiter";

// The rooted system with what a test must see or steer instead of the
// desktop: sleeps add up on a counter, pending events run a hook, links and
// programs are recorded.
class TestSystem : public platform::RootedSystem {
public:
    using platform::RootedSystem::RootedSystem;
    void Sleep(std::uint32_t milliseconds) override { sleptMs += milliseconds; }
    void ProcessPendingEvents() override {
        ++eventRuns;
        if (onEvents)
            onEvents(eventRuns);
    }
    bool OpenLink(const std::string& url) override {
        links.push_back(url);
        return true;
    }
    bool StartProgram(const std::string& path) override {
        programs.push_back(path);
        return false;
    }

    std::uint64_t sleptMs = 0;
    int eventRuns = 0;
    std::function<void(int)> onEvents;  // gets the number of the run
    std::vector<std::string> links;
    std::vector<std::string> programs;
};

// The 12 header fields of a list file, as a test usually wants them.
std::vector<std::string> StandardHeader(const std::string& linkSwitch = "1");

class MachineFixture {
public:
    MachineFixture();
    ~MachineFixture();
    MachineFixture(const MachineFixture&) = delete;
    MachineFixture& operator=(const MachineFixture&) = delete;

    const std::filesystem::path& Root() const { return m_root; }
    // Settings of machine.ini; the constructor sets windows = C:\WINDOWS and
    // program = C:\Sweepit and makes both folders with the Windows subfolders.
    void Setting(const std::string& name, const std::string& value);
    void RegistryText(const std::string& text);  // registry.txt as a whole
    // Keys (and their parents) one a line, in the order given.
    void Keys(const std::vector<std::string>& paths, bool deleteSubtrees);
    void File(const std::string& windowsPath, const std::string& bytes = "x");
    void Attributes(const std::string& letters, const std::string& windowsPath);
    // Unins.dat in the program folder: the fields one a line, CP932, CR LF.
    void ListFileLines(const std::vector<std::string>& lines);
    // Header, then the list, then empty lines up to 120 list fields.
    void ListFile(const std::vector<std::string>& list,
                  const std::vector<std::string>& header = StandardHeader());

    // The host path of a Windows path below the root (as the test wrote it).
    std::filesystem::path Host(const std::string& windowsPath) const;
    bool HostFileExists(const std::string& windowsPath) const;
    std::string RegistryOnDisk() const;

    // Moves what the root holds onto a file system of its own of that many
    // KiB and fills it, so that no file can grow or be added; false where
    // this process may not mount one (a user other than root).
    bool MoveOntoFullFileSystem(int kib);

    // Opens the machine as the program would (call again after changes on disk).
    sweepit::Machine& Open();
    platform::RegistryFile& Registry() { return *m_registry; }
    platform::RootedFiles& Files() { return *m_files; }
    TestSystem& System() { return *m_system; }

private:
    void WriteSettings() const;

    std::filesystem::path m_root;
    bool m_mounted = false;
    std::vector<std::pair<std::string, std::string>> m_settings;
    std::vector<std::string> m_attributeLines;
    std::unique_ptr<platform::MachineRoot> m_machineRoot;
    std::unique_ptr<platform::RootedFiles> m_files;
    std::unique_ptr<platform::RegistryFile> m_registry;
    std::unique_ptr<TestSystem> m_system;
    std::unique_ptr<sweepit::Machine> m_machine;
};

// The ordinary user a test started as root runs Sweepit as.
inline constexpr unsigned kNobody = 65534;

// Runs Sweepit on the machine in a child process, which first gives up root
// when dropRoot is set; answer sets up the user's answers. Gives the exit code
// and the texts of the boxes, each after a "|", or nothing when root could not
// be given up.
std::optional<std::string> RunSweepitInChild(
    MachineFixture& machine, bool dropRoot,
    const std::function<void(platform::headless::HeadlessToolkit&)>& answer);

}  // namespace sweepittest
