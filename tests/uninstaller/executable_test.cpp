// The sweepit program itself, run as a user would start it: the usage, which
// needs no window, and a refusal, which says so on the error stream before
// its window asks to be closed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/uninstaller/machine_fixture.h"
#include "tests/uninstaller/sentinel_tree.h"

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int exitCode = -1;
    std::string output;  // standard output and error
};

ProgramRun RunProgram(const std::string& environment, const std::string& arguments) {
    const std::string command =
        environment + " '" + std::string(QV_SWEEPIT) + "' " + arguments + " 2>&1";
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, got);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(SweepitProgram, HelpPrintsTheUsageWithoutADisplay) {
    const ProgramRun run =
        RunProgram("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM", "--help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.output.starts_with("usage: sweepit [--root] <machine root directory>\n"))
        << run.output;
}

// Starts the program on the machine offscreen and reads its error stream
// until the line comes: by then the program has refused and stands at its
// window, which nobody can close here, so it is ended. False when the
// program ended without that line.
bool RefusesWithLine(const fs::path& root, const std::string& line, std::string& told) {
    // Everything the child needs is made before the fork.
    std::vector<std::string> settings = {"QT_QPA_PLATFORM=offscreen"};
    for (char** entry = environ; *entry; ++entry) {
        if (!std::string_view(*entry).starts_with("QT_QPA_PLATFORM="))
            settings.emplace_back(*entry);
    }
    std::vector<char*> environment;
    for (std::string& setting : settings)
        environment.push_back(setting.data());
    environment.push_back(nullptr);
    const std::string rootText = root.string();
    int out[2];
    if (::pipe(out) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDERR_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execle(QV_SWEEPIT, QV_SWEEPIT, "--root", rootText.c_str(), static_cast<char*>(nullptr),
                 environment.data());
        ::_exit(127);
    }
    ::close(out[1]);
    bool found = false;
    char buffer[4096];
    while (!found) {
        const ssize_t got = ::read(out[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        told.append(buffer, static_cast<std::size_t>(got));
        found = told.find(line) != std::string::npos;
    }
    ::close(out[0]);
    ::kill(child, SIGTERM);
    ::waitpid(child, nullptr, 0);
    return found;
}

// A machine whose registry file and drivers folder are links to files
// outside it: the program refuses the registry file before it starts and
// changes nothing out there.
TEST(SweepitProgram, ALinkOutOfTheRootIsRefusedAndNothingOutsideChanges) {
    sweepittest::MachineFixture machine;
    sweepittest::SentinelTree outside(machine.Root().string() + "-outside");
    outside.File("registry.txt", "deletion tree\nkey Enum\\USB\\VID_0711&PID_0230\n");
    outside.File("drivers/kvxusb.sys", "driver");
    fs::create_symlink(outside.Root() / "registry.txt", machine.Root() / "registry.txt");
    fs::remove_all(machine.Host("C:\\WINDOWS\\system32\\drivers"));
    fs::create_symlink(outside.Root() / "drivers", machine.Host("C:\\WINDOWS\\system32\\drivers"));
    machine.ListFile({"Enum\\USB", "VID_0711&PID_0230", "==========", "[Delete Registry]",
                      "[Delete System32]", "kvxusb.sys"});
    const std::uint64_t before = outside.Checksum();

    std::string told;
    EXPECT_TRUE(RefusesWithLine(machine.Root(), "registry.txt: a link; not read\n", told)) << told;
    EXPECT_EQ(outside.Checksum(), before);
    EXPECT_TRUE(fs::is_symlink(machine.Root() / "registry.txt"));
}

// A machine file that is there but cannot be read is refused as a link is:
// the line names it and why.
TEST(SweepitProgram, AnAttributesFileThatIsAFifoIsRefused) {
    sweepittest::MachineFixture machine;
    const fs::path attributes = machine.Root() / "attributes.txt";
    fs::remove(attributes);
    ASSERT_EQ(::mkfifo(attributes.c_str(), 0600), 0);

    std::string told;
    EXPECT_TRUE(RefusesWithLine(
        machine.Root(),
        "attributes.txt: not a regular file (a FIFO, a device or a socket); not read\n", told))
        << told;
}

}  // namespace
