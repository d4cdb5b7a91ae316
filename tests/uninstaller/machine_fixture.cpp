/*
 * Builds a small Windows machine as a folder tree under the host's temporary directory, so that
 * Sweepit can run against real files. The constructor lays out the drives and machine.ini, and the
 * writing methods then add the registry, attributes, list file and other files below the same
 * root. A test next either passes that root to RunSweepit, directly or in a child process, or
 * calls Open to get the machine's objects in its own process. The destructor removes the whole
 * tree again.
 */
#include "tests/uninstaller/machine_fixture.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/text.h"
#include "platform/win_names.h"
#include "uninstaller/RunSweepit.h"

namespace sweepittest {

namespace fs = std::filesystem;

// Gives exactly twelve lines, the number ParseListFile takes as header; one more or less would
// shift every list entry. The switch is the tenth.
std::vector<std::string> StandardHeader(const std::string& linkSwitch) {
    return {"Torvik USB Serial",
            "line 2",
            "line 3",
            "line 4",
            "line 5",
            "line 6",
            "line 7",
            "[InternetShortcut]",
            "URL=http://example.com/drivers",
            linkSwitch,
            "Torvik USB-Serial Cable",
            "unused"};
}

MachineFixture::MachineFixture() {
    static int counter = 0;
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps parallel test processes apart, the counter keeps fixtures within one
    // process apart. Outside a running test there is no test info, hence the fallback name.
    m_root = fs::temp_directory_path() /
             ("sweepit-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "-" +
              (info ? info->name() : "fixture"));
    fs::remove_all(m_root);
    for (const char* folder : {"c/WINDOWS/system", "c/WINDOWS/system32/drivers",
                               "c/WINDOWS/inf/other", "c/Sweepit", "a"})
        fs::create_directories(m_root / folder);
    m_settings = {{"windows", "C:\\WINDOWS"}, {"program", "C:\\Sweepit"}};
    WriteSettings();
}

MachineFixture::~MachineFixture() {
    // A mounted root cannot be removed, so the mount goes first. It is detached lazily because
    // members that may still hold files open are destroyed only after this body.
    if (m_mounted)
        ::umount2(m_root.c_str(), MNT_DETACH);
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code code;
    fs::remove_all(m_root, code);
}

// Mounting covers the root's contents, so they are copied aside first and copied back onto the new
// file system. When the mount is refused, the root stays as it was and the result is false. The
// size must hold the fixture's own files, or copying them back throws.
bool MachineFixture::MoveOntoFullFileSystem(int kib) {
    const fs::path saved = m_root.string() + "-saved";
    fs::remove_all(saved);
    fs::copy(m_root, saved, fs::copy_options::recursive);
    const std::string options = "size=" + std::to_string(kib) + "k";
    if (::mount("tmpfs", m_root.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        fs::remove_all(saved);
        return false;
    }
    // Set before the copy back, so the destructor unmounts even if that copy throws.
    m_mounted = true;
    fs::copy(saved, m_root, fs::copy_options::recursive);
    fs::remove_all(saved);
    const int filler = ::open((m_root / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string block(4096, 'f');
    // Fills until a write stores nothing more; a short write still counts as progress.
    while (filler >= 0 && ::write(filler, block.data(), block.size()) > 0) {
    }
    ::close(filler);
    return true;
}

void MachineFixture::WriteSettings() const {
    std::ofstream out(m_root / "machine.ini");
    for (const auto& [name, value] : m_settings)
        out << name << " = " << value << "\n";
}

void MachineFixture::Setting(const std::string& name, const std::string& value) {
    // A known name is changed in place, so machine.ini holds each name once; the file is then
    // rewritten whole.
    for (auto& setting : m_settings) {
        if (setting.first == name) {
            setting.second = value;
            WriteSettings();
            return;
        }
    }
    m_settings.emplace_back(name, value);
    WriteSettings();
}

void MachineFixture::RegistryText(const std::string& text) {
    std::ofstream(m_root / "registry.txt") << text;
}

// Replaces the whole registry file, so keys from an earlier call are gone.
void MachineFixture::Keys(const std::vector<std::string>& paths, bool deleteSubtrees) {
    std::string text = deleteSubtrees ? "deletion tree\n" : "deletion leaf\n";
    for (const std::string& path : paths)
        text += "key " + path + "\n";
    RegistryText(text);
}

fs::path MachineFixture::Host(const std::string& windowsPath) const {
    // C:\WINDOWS\system becomes c/WINDOWS/system under the root: the drive letter is folded, the
    // colon skipped, and the other names keep their case.
    fs::path host = m_root / platform::FoldCase(windowsPath.substr(0, 1));
    for (const std::string& name : platform::SplitWindowsPath(windowsPath.substr(2)))
        host /= name;
    return host;
}

bool MachineFixture::HostFileExists(const std::string& windowsPath) const {
    return fs::is_regular_file(Host(windowsPath));
}

void MachineFixture::File(const std::string& windowsPath, const std::string& bytes) {
    const fs::path host = Host(windowsPath);
    fs::create_directories(host.parent_path());
    std::ofstream(host, std::ios::binary) << bytes;
}

void MachineFixture::Attributes(const std::string& letters, const std::string& windowsPath) {
    // The lines are kept because the file is rewritten on each call; earlier attributes would be
    // lost otherwise.
    m_attributeLines.push_back(letters + " " + windowsPath);
    std::ofstream out(m_root / "attributes.txt");
    for (const std::string& line : m_attributeLines)
        out << line << "\n";
}

void MachineFixture::ListFileLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    File("C:\\Sweepit\\Unins.dat", platform::Utf8ToCp932(text).value());
}

void MachineFixture::ListFile(const std::vector<std::string>& list,
                              const std::vector<std::string>& header) {
    std::vector<std::string> lines = header;
    lines.insert(lines.end(), list.begin(), list.end());
    // Pads a short list with empty lines up to the 120 that ParseListFile requires: 6 lines get
    // 114 more. A longer list is not cut.
    lines.resize(header.size() + std::max<std::size_t>(list.size(), 120));
    ListFileLines(lines);
}

std::string MachineFixture::RegistryOnDisk() const {
    std::ifstream in(m_root / "registry.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

sweepit::Machine& MachineFixture::Open() {
    std::string error;
    auto machineRoot = platform::MachineRoot::Open(m_root, error);
    if (!machineRoot)
        throw std::runtime_error(error);
    // Moved into the member before the next calls, so they get the root that lives as long as the
    // fixture, not the local one.
    m_machineRoot = std::make_unique<platform::MachineRoot>(std::move(*machineRoot));
    m_files = platform::RootedFiles::Open(*m_machineRoot, error);
    m_registry = platform::RegistryFile::Open((m_root / "registry.txt").string(), error);
    if (!m_files || !m_registry)
        throw std::runtime_error(error);
    m_system = std::make_unique<TestSystem>(*m_machineRoot);
    m_machine =
        std::make_unique<sweepit::Machine>(sweepit::Machine{*m_registry, *m_files, *m_system});
    return *m_machine;
}

std::optional<std::string> RunSweepitInChild(
    MachineFixture& machine, bool dropRoot,
    const std::function<void(platform::headless::HeadlessToolkit&)>& answer) {
    constexpr const char* kNoUser = "no user to run as";
    // What is still buffered would be written by the child too.
    std::cout.flush();
    int out[2];
    if (::pipe(out) != 0) {
        ADD_FAILURE() << "no pipe to the child";
        return "";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        std::string told = kNoUser;
        // Groups and group id go first, because after setuid the process may no longer change
        // them. If a step fails, the text stays kNoUser and Sweepit is not run.
        if (!dropRoot ||
            (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0)) {
            // The toolkit lives in the child, so its message boxes reach the parent only as text,
            // such as "2|message" for exit code 2 and one box.
            platform::headless::HeadlessToolkit toolkit;
            answer(toolkit);
            told = std::to_string(RunSweepit({machine.Root().string()}));
            for (const auto& box : toolkit.MessageBoxes())
                told += "|" + box.text;
        }
        // Leaving through _exit runs no destructors, so the child's copy of the fixture does not
        // delete the folder the parent still checks.
        const ssize_t written = ::write(out[1], told.data(), told.size());
        ::_exit(written == static_cast<ssize_t>(told.size()) ? 0 : 1);
    }
    ::close(out[1]);
    std::string told;
    char buffer[4096];
    // Reading ends when the child's end of the pipe closes. It comes before the wait, since a
    // child blocked on a full pipe would never exit.
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, static_cast<std::size_t>(got));
    ::close(out[0]);
    EXPECT_EQ(::waitpid(child, nullptr, 0), child);
    if (told == kNoUser)
        return std::nullopt;
    return told;
}

}  // namespace sweepittest
