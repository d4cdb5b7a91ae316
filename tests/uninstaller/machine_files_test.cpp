// The machine's own files (machine.ini, registry.txt, attributes.txt,
// restart-requested): one that is there but cannot be read stops Sweepit
// before anything is removed, one that is missing means what the layout
// says, and the restart record is written as a new file in its place.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_toolkit.h"
#include "platform/message_box.h"
#include "resources/ControlIds.h"
#include "resources/SweepitResources.h"
#include "tests/uninstaller/machine_fixture.h"
#include "tests/uninstaller/sentinel_tree.h"
#include "uninstaller/RunSweepit.h"

namespace {

namespace fs = std::filesystem;
namespace id = ctlid::sweepit;
using platform::headless::HeadlessToolkit;
using sweepittest::MachineFixture;
using sweepittest::RunSweepitInChild;

constexpr const char* kUnusable = "The folder of the Windows machine cannot be used.\r\n";
const std::vector<std::string> kDrivers{"kvxusb.sys", "kvxhid.sys", "kvxlock.sys"};

std::string DriverPath(const std::string& name) {
    return "C:\\WINDOWS\\system32\\drivers\\" + name;
}

// A Windows 98 machine with the adapter installed: a readable attributes
// file keeps the hidden and the locked driver files from the removal.
void FilesInstallDriver(MachineFixture& machine) {
    machine.Keys({"Enum\\USB\\VID_0711&PID_0230"}, true);
    machine.ListFile({"Enum\\USB", "VID_0711&PID_0230", "==========", "[Delete Registry]",
                      "[Delete System32]", "kvx*.sys"});
    for (const std::string& name : kDrivers)
        machine.File(DriverPath(name));
    machine.Attributes("H", DriverPath("kvxhid.sys"));
    machine.Attributes("L", DriverPath("kvxlock.sys"));
}

std::string ReadHostFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SweepitMachineFiles : public testing::Test {
protected:
    SweepitMachineFiles() {
        platform::SetLanguage(platform::Language::English);
        platform::SetResources(&SweepitResources());
    }
    ~SweepitMachineFiles() override { platform::SetResources(nullptr); }

    // The user ticks the device and says yes or OK to every box, should the
    // program get as far as its window.
    static void AnswerEverythingYes(HeadlessToolkit& toolkit) {
        toolkit.ExpectDialog(kSweepitDialog, [](platform::Dialog& dialog) {
            dialog.SetCheck(id::kCheck1, 1);
            dialog.OnControl(id::kCommand1, platform::notify::kClicked);
            return platform::kIdCancel;
        });
        for (int box = 0; box < 8; ++box) {
            toolkit.ExpectMessageBox([](const platform::headless::MessageBoxShown& shown) {
                return (shown.style & 0xF) == platform::mb::kYesNo ? platform::kIdYes
                                                                   : platform::kIdOk;
            });
        }
    }
};

struct UnreadableCase {
    const char* name;  // of the machine's file
    const char* kind;
    void (*make)(const fs::path& path);
    const char* why;
};

const UnreadableCase kUnreadable[] = {
    {"machine.ini", "Folder", [](const fs::path& path) { fs::create_directory(path); },
     "a folder, not a file; not read"},
    {"registry.txt", "Folder", [](const fs::path& path) { fs::create_directory(path); },
     "a folder, not a file; not read"},
    {"attributes.txt", "Folder", [](const fs::path& path) { fs::create_directory(path); },
     "a folder, not a file; not read"},
    {"machine.ini", "Fifo", [](const fs::path& path) { ::mkfifo(path.c_str(), 0600); },
     "not a regular file (a FIFO, a device or a socket); not read"},
    {"registry.txt", "Fifo", [](const fs::path& path) { ::mkfifo(path.c_str(), 0600); },
     "not a regular file (a FIFO, a device or a socket); not read"},
    {"attributes.txt", "Fifo", [](const fs::path& path) { ::mkfifo(path.c_str(), 0600); },
     "not a regular file (a FIFO, a device or a socket); not read"},
};

TEST_F(SweepitMachineFiles, AFileThatCannotBeReadIsNamedAndNothingIsRemoved) {
    for (const UnreadableCase& c : kUnreadable) {
        const std::string what = std::string(c.name) + " as a " + c.kind;
        HeadlessToolkit toolkit;
        MachineFixture machine;
        FilesInstallDriver(machine);
        const std::string registry = machine.RegistryOnDisk();
        const fs::path file = machine.Root() / c.name;
        fs::remove(file);
        c.make(file);
        AnswerEverythingYes(toolkit);

        EXPECT_EQ(RunSweepit({machine.Root().string()}), 2) << what;

        ASSERT_EQ(toolkit.MessageBoxes().size(), 1u) << what;
        EXPECT_EQ(toolkit.MessageBoxes()[0].text, kUnusable + file.string() + ": " + c.why) << what;
        for (const std::string& name : kDrivers)
            EXPECT_TRUE(machine.HostFileExists(DriverPath(name))) << what << ": " << name;
        if (fs::is_regular_file(machine.Root() / "registry.txt")) {
            EXPECT_EQ(machine.RegistryOnDisk(), registry) << what;
        }
    }
}

// A file the user may not read, as for another user's machine folder: run in
// a child process that, started as root, gives up root first. The child
// tells its exit code and its messages through a pipe.
TEST_F(SweepitMachineFiles, AFileTheUserMayNotReadIsNamedAndNothingIsRemoved) {
    for (const char* name : {"machine.ini", "registry.txt", "attributes.txt"}) {
        MachineFixture machine;
        FilesInstallDriver(machine);
        const fs::path file = machine.Root() / name;
        fs::permissions(file, fs::perms::none);
        const std::optional<std::string> told =
            RunSweepitInChild(machine, ::geteuid() == 0, AnswerEverythingYes);
        if (!told)
            GTEST_SKIP() << "root cannot give up root here";
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);

        EXPECT_EQ(*told, "2|" + std::string(kUnusable) + file.string() +
                             ": cannot be read (Permission denied)")
            << name;
        for (const std::string& driver : kDrivers)
            EXPECT_TRUE(machine.HostFileExists(DriverPath(driver))) << name << ": " << driver;
    }
}

// Without machine.ini nothing is set, so no Windows folder is found.
TEST_F(SweepitMachineFiles, WithoutMachineIniTheWindowsFolderIsNotFound) {
    HeadlessToolkit toolkit;
    MachineFixture machine;
    FilesInstallDriver(machine);
    fs::remove(machine.Root() / "machine.ini");
    toolkit.ExpectMessageBox(platform::kIdOk, "The Windows folder was not found.");

    EXPECT_EQ(RunSweepit({machine.Root().string()}), 1);

    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
}

// The restart record as a hard link to a file outside the root: the record
// is a new file in the link's place, the file outside stays as it was.
TEST(SweepitRestartRecord, IsWrittenAsANewFileNotThroughAHardLink) {
    MachineFixture machine;
    sweepittest::SentinelTree outside(machine.Root().string() + "-outside");
    outside.File("restart.txt", "outside");
    fs::create_hard_link(outside.Root() / "restart.txt", machine.Root() / "restart-requested");
    machine.Open();

    EXPECT_EQ(machine.System().RequestRestart(), platform::RestartRequest::Recorded);

    EXPECT_EQ(ReadHostFile(outside.Root() / "restart.txt"), "outside");
    EXPECT_EQ(ReadHostFile(machine.Root() / "restart-requested"), "restart requested\n");
}

}  // namespace
