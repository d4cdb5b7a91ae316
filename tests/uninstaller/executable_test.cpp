// The sweepit program itself, run as a user would start it, on the paths
// that end before any window opens.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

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

    const ProgramRun run =
        RunProgram("QT_QPA_PLATFORM=offscreen", "--root '" + machine.Root().string() + "'");

    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("registry.txt: a link; not read"), std::string::npos) << run.output;
    EXPECT_EQ(outside.Checksum(), before);
    EXPECT_TRUE(fs::is_symlink(machine.Root() / "registry.txt"));
}

}  // namespace
