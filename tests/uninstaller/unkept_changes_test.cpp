// A change that the machine's folder does not keep (registry.txt or
// attributes.txt cannot be written) is undone, ends the removal with one
// window that names the file and why, and nothing after it claims the
// removal or the restart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_replace.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/message_box.h"
#include "resources/ControlIds.h"
#include "resources/SweepitResources.h"
#include "tests/uninstaller/machine_fixture.h"
#include "uninstaller/RunSweepit.h"

namespace {

namespace fs = std::filesystem;
namespace id = ctlid::sweepit;
using platform::headless::HeadlessToolkit;
using sweepittest::kArbiter;
using sweepittest::kNobody;
using sweepittest::MachineFixture;
using sweepittest::RunSweepitInChild;

constexpr const char* kDriver = "C:\\WINDOWS\\system32\\drivers\\kvxusb.sys";
constexpr const char* kHidden = "C:\\WINDOWS\\system32\\drivers\\kvxhid.sys";

const std::vector<std::string> kList{
    "Enum\\USB", "VID_0711&PID_0230", "==========", "[Delete Registry]",
    "USBKVP",    "[Delete System32]", "kvxusb.sys", "kvxhid.sys"};

// The Windows 98 machine with the adapter's device and class keys, a
// read-only and a hidden driver file.
void Windows98Machine(MachineFixture& machine) {
    machine.Keys({"Enum\\USB\\VID_0711&PID_0230\\5&1",
                  "System\\CurrentControlSet\\Services\\Class\\USBKVP\\0000"},
                 true);
    machine.ListFile(kList);
    machine.File(kDriver);
    machine.File(kHidden);
    machine.Attributes("R", kDriver);
    machine.Attributes("H", kHidden);
}

// The Windows 2000 machine of the PID_02XX family in two control sets.
void Windows2000Machine(MachineFixture& machine) {
    machine.Keys({kArbiter, "SYSTEM\\CurrentControlSet\\Enum\\KVXPORT\\VID_0711&PID_02XX\\0000",
                  "SYSTEM\\ControlSet001\\Enum\\KVXPORT\\VID_0711&PID_02XX\\0000",
                  "SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_0711&PID_0230\\5&1"},
                 true);
    machine.ListFile(kList);
    machine.File(kDriver);
}

std::string ReadHostFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A disk that fills as the file goes to it.
bool SyncWithoutSpace(int) {
    errno = ENOSPC;
    return false;
}

std::string NotKept(const fs::path& file, const std::string& why) {
    return "The removal stopped: a change could not be saved.\r\n" + file.string() + ": " + why +
           "\r\nThe driver may be only partly removed. Run this program again to complete the "
           "removal.";
}

struct Row {
    const char* what;
    void (*machine)(MachineFixture&);
    bool asUser;  // run as a user other than root, whom file modes bind
    // Before the program starts, and while its window stands before the click.
    std::function<bool(MachineFixture&)> prepare;  // false: cannot be made here
    std::function<void(MachineFixture&)> duringWindow;
    const char* file;  // the file named, or nullptr when the removal completes
    const char* why;
    bool registryKept;  // registry.txt on disk as before
    bool driverKept;    // kvxusb.sys and its attributes line as before
};

bool Nothing(MachineFixture&) {
    return true;
}

void ReadOnly(const fs::path& path) {
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

const Row kRows[] = {
    {"all writable", Windows98Machine, false, Nothing, nullptr, nullptr, "", false, false},
    {"registry.txt and attributes.txt read-only", Windows98Machine, true,
     [](MachineFixture& m) {
         ReadOnly(m.Root() / "registry.txt");
         ReadOnly(m.Root() / "attributes.txt");
         return true;
     },
     nullptr, "registry.txt", "read-only; not written", true, true},
    {"attributes.txt read-only", Windows98Machine, true,
     [](MachineFixture& m) {
         ReadOnly(m.Root() / "attributes.txt");
         return true;
     },
     nullptr, "attributes.txt", "read-only; not written", false, true},
    {"a root folder the user cannot write", Windows98Machine, true,
     [](MachineFixture& m) {
         fs::permissions(m.Root(), fs::perms::owner_write, fs::perm_options::remove);
         return true;
     },
     nullptr, "registry.txt", "its folder takes no new file (Permission denied); not written", true,
     true},
    {"a folder in registry.txt's place", Windows98Machine, false, Nothing,
     [](MachineFixture& m) {
         fs::rename(m.Root() / "registry.txt", m.Root() / "registry.old");
         fs::create_directory(m.Root() / "registry.txt");
     },
     "registry.txt", "a folder, not a file; not written", true, true},
    {"a disk that fills as registry.txt goes to it", Windows98Machine, false, Nothing,
     [](MachineFixture&) { platform::SetSyncFunction(SyncWithoutSpace); }, "registry.txt",
     "cannot be written (No space left on device); not written", true, true},
    {"a full file system", Windows98Machine, false,
     [](MachineFixture& m) { return m.MoveOntoFullFileSystem(64); }, nullptr, "registry.txt",
     "cannot be written (No space left on device); not written", true, true},
    {"Windows 2000, registry.txt read-only", Windows2000Machine, true,
     [](MachineFixture& m) {
         ReadOnly(m.Root() / "registry.txt");
         return true;
     },
     nullptr, "registry.txt", "read-only; not written", true, true},
    {"Windows 2000, a folder in registry.txt's place", Windows2000Machine, false, Nothing,
     [](MachineFixture& m) {
         fs::rename(m.Root() / "registry.txt", m.Root() / "registry.old");
         fs::create_directory(m.Root() / "registry.txt");
     },
     "registry.txt", "a folder, not a file; not written", true, true},
};

// Runs Sweepit on the machine in a child process, which first gives up root
// when asked, and the user ticks the device and answers Yes or OK to every
// box. Gives the exit code and the texts of the boxes, each after a "|", or
// nothing when root could not be given up.
std::optional<std::string> RunAsTheUser(MachineFixture& machine, const Row& row) {
    const bool dropRoot = row.asUser && ::geteuid() == 0;
    if (dropRoot) {
        for (const auto& entry : fs::recursive_directory_iterator(machine.Root()))
            static_cast<void>(::lchown(entry.path().c_str(), kNobody, kNobody));
        static_cast<void>(::chown(machine.Root().c_str(), kNobody, kNobody));
    }
    const std::optional<std::string> told =
        RunSweepitInChild(machine, dropRoot, [&](HeadlessToolkit& toolkit) {
            toolkit.ExpectDialog(kSweepitDialog, [&](platform::Dialog& dialog) {
                if (row.duringWindow)
                    row.duringWindow(machine);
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
        });
    fs::permissions(machine.Root(), fs::perms::owner_all);
    return told;
}

class UnkeptChanges : public testing::Test {
protected:
    UnkeptChanges() {
        platform::SetLanguage(platform::Language::English);
        platform::SetResources(&SweepitResources());
    }
    ~UnkeptChanges() override { platform::SetResources(nullptr); }
};

TEST_F(UnkeptChanges, EndTheRemovalWithOneWindowNamingTheFile) {
    const std::string confirm =
        "This will remove the driver of Torvik USB-Serial Cable\r\n Do you wish to continue?";
    for (const Row& row : kRows) {
        MachineFixture machine;
        row.machine(machine);
        const std::string registry = machine.RegistryOnDisk();
        const std::string attributes = ReadHostFile(machine.Root() / "attributes.txt");
        if (!row.prepare(machine)) {
            std::cout << "[ SKIPPED  ] " << row.what << ": cannot be made here\n";
            continue;
        }
        const std::optional<std::string> told = RunAsTheUser(machine, row);
        if (!told) {
            std::cout << "[ SKIPPED  ] " << row.what << ": root cannot give up root here\n";
            continue;
        }

        if (row.file) {
            EXPECT_EQ(*told, "2|" + confirm + "|" + NotKept(machine.Root() / row.file, row.why))
                << row.what;
        } else {
            const bool windows98 = row.machine == Windows98Machine;
            EXPECT_EQ(*told,
                      "0|" + confirm + "|" +
                          (windows98 ? "Windows must be restarted to complete the device "
                                       "removal. Do you wish to restart now?|This system does "
                                       "not restart: the restart request was recorded."
                                     : "Windows must to restart to complete the device removal"))
                << row.what;
        }
        if (!fs::is_directory(machine.Root() / "registry.txt")) {
            EXPECT_EQ(machine.RegistryOnDisk() == registry, row.registryKept) << row.what;
        } else {
            EXPECT_EQ(ReadHostFile(machine.Root() / "registry.old"), registry) << row.what;
        }
        EXPECT_EQ(machine.HostFileExists(kDriver), row.driverKept) << row.what;
        const std::string attributesNow = ReadHostFile(machine.Root() / "attributes.txt");
        EXPECT_EQ(attributesNow == attributes, row.driverKept) << row.what;
        if (!row.driverKept) {
            EXPECT_EQ(attributesNow, "H C:\\WINDOWS\\system32\\drivers\\kvxhid.sys\n") << row.what;
        }
        EXPECT_EQ(fs::exists(machine.Root() / "restart-requested"), !row.file) << row.what;
    }
}

// What is not written is not done: the registry and the attributes in the
// program's hands stay as the files on disk say, and take no change after
// it, also once the file could be written again.
TEST(UnkeptChange, IsUndoneAndNoChangeFollows) {
    MachineFixture machine;
    Windows98Machine(machine);
    machine.Open();
    const fs::path registryFile = machine.Root() / "registry.txt";
    const fs::path attributesFile = machine.Root() / "attributes.txt";
    const std::string registry = machine.RegistryOnDisk();
    const std::string attributes = ReadHostFile(attributesFile);
    const std::string device = "Enum\\USB\\VID_0711&PID_0230";
    for (const fs::path& file : {registryFile, attributesFile}) {
        fs::rename(file, file.string() + ".old");
        fs::create_directory(file);
    }
    auto& files = machine.Files();
    auto& keys = machine.Registry();

    EXPECT_FALSE(keys.DeleteKey(device));
    EXPECT_TRUE(keys.KeyExists(device + "\\5&1"));
    EXPECT_EQ(keys.WriteFailure(), registryFile.string() + ": a folder, not a file; not written");
    files.ResetAttributes(kDriver);
    EXPECT_FALSE(files.Delete(kDriver));  // still read-only
    EXPECT_EQ(files.WriteFailure(),
              attributesFile.string() + ": a folder, not a file; not written");

    for (const fs::path& file : {registryFile, attributesFile}) {
        fs::remove(file);
        fs::rename(file.string() + ".old", file);
    }
    EXPECT_FALSE(keys.DeleteKey(device + "\\5&1"));
    files.ResetAttributes(kDriver);
    EXPECT_FALSE(files.Delete(kHidden));  // a file without a read-only mark
    EXPECT_EQ(machine.RegistryOnDisk(), registry);
    EXPECT_EQ(ReadHostFile(attributesFile), attributes);
    EXPECT_TRUE(machine.HostFileExists(kDriver));
    EXPECT_TRUE(machine.HostFileExists(kHidden));
}

}  // namespace
