// Symbolic links in the machine's folder: whatever level they stand at and
// wherever they lead, Sweepit neither follows nor deletes them, and nothing
// outside its root changes. Each link is reported once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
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
using sweepittest::SentinelTree;

// An oem inf file of 50 fields, the first naming the adapter.
std::string AdapterInf() {
    std::string text = "USB\\VID_0711&PID_0230";
    for (int field = 2; field <= 50; ++field)
        text += "\r\nfield";
    return text + "\r\n";
}

const std::vector<std::string> kLinksList{
    "Enum\\USB",       "VID_0711&PID_0230", "==========",   "[Delete Registry]",
    "[Delete System]", "kvx.vxd",           "kvx*.vxd",     "[Delete System32]",
    "kvxusb.sys",      "kvx*.sys",          "[Delete Inf]", "kvx.inf",
    "[Delete Other]",  "kvx.inf",           "kvx*.inf",     "[Delete W2kinf]",
    "oem inf files"};

// The machine of these tests: a Windows 98 registry with the adapter's USB
// key, so that the removal runs and ends with the restart, and a file for
// every line of the list.
void InstallDriver(MachineFixture& machine) {
    machine.Keys({"Enum\\USB\\VID_0711&PID_0230"}, true);
    machine.ListFile(kLinksList);
    for (const char* file :
         {"C:\\WINDOWS\\system\\kvx.vxd", "C:\\WINDOWS\\system32\\drivers\\kvxusb.sys",
          "C:\\WINDOWS\\inf\\kvx.inf", "C:\\WINDOWS\\inf\\other\\kvx.inf"})
        machine.File(file);
    machine.File("C:\\WINDOWS\\inf\\oem2.inf", AdapterInf());
    machine.File("C:\\WINDOWS\\inf\\oem2.pnf");
}

// The tree outside the root, a copy of what the links lead to.
void FillOutside(const SentinelTree& outside) {
    for (const char* file :
         {"WINDOWS/system/kvx.vxd", "WINDOWS/system32/drivers/kvxusb.sys", "WINDOWS/inf/kvx.inf",
          "WINDOWS/inf/other/kvx.inf", "kvxusb.sys", "oem1.pnf", "registry.txt", "attributes.txt",
          "machine.ini", "restart.txt"})
        outside.File(file, "outside");
    outside.File("WINDOWS/inf/oem1.inf", AdapterInf());
    outside.File("oem1.inf", AdapterInf());
}

struct LinksLinkCase {
    const char* what;
    const char* link;      // below the root
    const char* leadsTo;   // below the outside tree; relative to the link with a leading '.'
    const char* reported;  // the path told to the user; empty: none
    int exitCode;
};

const LinksLinkCase kCases[] = {
    {"the drive", "c", "", "C:\\", 1},
    {"the Windows folder", "c/WINDOWS", "WINDOWS", "C:\\WINDOWS", 1},
    {"a Windows folder", "c/WINDOWS/inf", "WINDOWS/inf", "C:\\WINDOWS\\inf", 0},
    {"the drivers folder", "c/WINDOWS/system32/drivers", "WINDOWS/system32/drivers",
     "C:\\WINDOWS\\system32\\drivers", 0},
    {"the file itself", "c/WINDOWS/system32/drivers/kvxusb.sys", "kvxusb.sys",
     "C:\\WINDOWS\\system32\\drivers\\kvxusb.sys", 0},
    {"a pattern's match", "c/WINDOWS/system/kvxlink.vxd", "WINDOWS/system/kvx.vxd",
     "C:\\WINDOWS\\system\\kvxlink.vxd", 0},
    {"an oem inf file", "c/WINDOWS/inf/oem1.inf", "oem1.inf", "C:\\WINDOWS\\inf\\oem1.inf", 0},
    {"a precompiled inf file", "c/WINDOWS/inf/oem2.pnf", "oem1.pnf", "C:\\WINDOWS\\inf\\oem2.pnf",
     0},
    {"a folder that loops", "c/WINDOWS/inf/other", ".other", "C:\\WINDOWS\\inf\\other", 0},
    {"a file that loops", "c/WINDOWS/system32/drivers/kvxloop.sys", ".kvxloop.sys",
     "C:\\WINDOWS\\system32\\drivers\\kvxloop.sys", 0},
    {"the list file", "c/Sweepit/Unins.dat", "oem1.inf", "C:\\Sweepit\\Unins.dat", 1},
    {"the restart record", "restart-requested", "restart.txt", "", 0},
    {"the registry", "registry.txt", "registry.txt", "", 2},
    {"the attributes", "attributes.txt", "attributes.txt", "", 2},
    {"the machine settings", "machine.ini", "machine.ini", "", 2},
};

class SweepitLinks : public testing::Test {
protected:
    SweepitLinks() {
        platform::SetLanguage(platform::Language::English);
        platform::SetResources(&SweepitResources());
    }
    ~SweepitLinks() override { platform::SetResources(nullptr); }
};

// The user ticks the device (enabled or not), confirms, and says yes or OK
// to every box that follows: the removal goes as far as it can.
void AnswerEverythingYes(HeadlessToolkit& toolkit) {
    toolkit.ExpectDialog(kSweepitDialog, [](platform::Dialog& dialog) {
        dialog.SetCheck(id::kCheck1, 1);
        dialog.OnControl(id::kCommand1, platform::notify::kClicked);
        return platform::kIdCancel;
    });
    for (int box = 0; box < 8; ++box) {
        toolkit.ExpectMessageBox([](const platform::headless::MessageBoxShown& shown) {
            return (shown.style & 0xF) == platform::mb::kYesNo ? platform::kIdYes : platform::kIdOk;
        });
    }
}

int TimesTold(const HeadlessToolkit& toolkit, const std::string& text) {
    int count = 0;
    for (const auto& box : toolkit.MessageBoxes()) {
        for (std::size_t at = box.text.find(text); at != std::string::npos;
             at = box.text.find(text, at + 1))
            ++count;
    }
    return count;
}

TEST_F(SweepitLinks, NothingOutsideTheRootChangesWhereverALinkStands) {
    for (const LinksLinkCase& row : kCases) {
        HeadlessToolkit toolkit;
        MachineFixture machine;
        InstallDriver(machine);
        SentinelTree outside(machine.Root().string() + "-outside");
        FillOutside(outside);
        const fs::path link = machine.Root() / row.link;
        fs::remove_all(link);
        const std::string leadsTo = row.leadsTo;
        if (leadsTo.starts_with('.'))
            fs::create_symlink(leadsTo.substr(1), link);
        else
            fs::create_symlink(outside.Root() / leadsTo, link);
        const std::uint64_t before = outside.Checksum();

        AnswerEverythingYes(toolkit);
        EXPECT_EQ(RunSweepit({machine.Root().string()}), row.exitCode) << row.what;

        EXPECT_EQ(outside.Checksum(), before) << row.what;
        EXPECT_TRUE(fs::is_symlink(link)) << row.what;
        const std::string reported = row.reported;
        if (!reported.empty()) {
            EXPECT_EQ(TimesTold(toolkit, reported + " is a link; not followed, not removed."), 1)
                << row.what;
        }
        EXPECT_EQ(TimesTold(toolkit, "is a link"), reported.empty() ? 0 : 1) << row.what;
        // The machine's own files are refused before anything starts, in a window.
        if (row.exitCode == 2) {
            EXPECT_EQ(TimesTold(toolkit, "The folder of the Windows machine cannot be used.\r\n" +
                                             link.string() + ": a link; not read"),
                      1)
                << row.what;
        }
    }
}

// The same links without the program: every way in refuses them, and each
// is noted once however often it is met.
TEST(RootedFilesLinks, ALinkIsNeitherSearchedReadNorDeleted) {
    MachineFixture machine;
    InstallDriver(machine);
    SentinelTree outside(machine.Root().string() + "-outside");
    FillOutside(outside);
    fs::remove_all(machine.Host("C:\\WINDOWS\\system32\\drivers"));
    fs::create_symlink(outside.Root() / "WINDOWS/system32/drivers",
                       machine.Host("C:\\WINDOWS\\system32\\drivers"));
    fs::remove(machine.Host("C:\\WINDOWS\\inf\\kvx.inf"));
    fs::create_symlink(outside.Root() / "WINDOWS/inf/kvx.inf",
                       machine.Host("C:\\WINDOWS\\inf\\kvx.inf"));
    const std::uint64_t before = outside.Checksum();
    machine.Open();
    auto& files = machine.Files();

    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(files.FindFirst("C:\\WINDOWS\\system32\\drivers\\", "kvx*.sys"), std::nullopt);
        EXPECT_FALSE(files.Exists("C:\\WINDOWS\\system32\\drivers\\kvxusb.sys"));
        EXPECT_FALSE(files.Delete("C:\\WINDOWS\\system32\\drivers\\kvxusb.sys"));
        EXPECT_EQ(files.FindFirst("C:\\WINDOWS\\inf\\", "kvx.inf"), std::nullopt);
        EXPECT_FALSE(files.Delete("C:\\WINDOWS\\inf\\kvx.inf"));
        EXPECT_EQ(files.ReadText("C:\\WINDOWS\\inf\\kvx.inf"), std::nullopt);
        EXPECT_EQ(files.FileSize("C:\\WINDOWS\\inf\\kvx.inf"), std::nullopt);
        EXPECT_EQ(files.HostPath("C:\\WINDOWS\\inf\\kvx.inf"), std::nullopt);
    }
    EXPECT_EQ(files.TakeRefusedLinks(), (std::vector<std::string>{"C:\\WINDOWS\\system32\\drivers",
                                                                  "C:\\WINDOWS\\inf\\kvx.inf"}));
    EXPECT_TRUE(files.Delete("C:\\WINDOWS\\system\\kvx.vxd"));  // what is no link goes
    EXPECT_TRUE(files.TakeRefusedLinks().empty());
    EXPECT_EQ(outside.Checksum(), before);
}

}  // namespace

namespace {

// A host separator in a name would reach past the folder the name is looked
// up in, as ".." would.
TEST(RootedFilesNames, ANameWithAHostSeparatorIsNoEntry) {
    MachineFixture machine;
    machine.File("C:\\WINDOWS\\inf\\kvx.inf", "inside");
    SentinelTree outside(machine.Root().string() + "-outside");
    outside.File("kvx.inf", "outside");
    const std::string up = "C:\\WINDOWS/../../../" + outside.Root().filename().string();
    machine.Setting("windows", up);
    machine.Open();
    auto& files = machine.Files();
    EXPECT_FALSE(files.Exists(up + "\\kvx.inf"));
    EXPECT_EQ(files.ReadText(up + "\\kvx.inf"), std::nullopt);
    EXPECT_FALSE(files.Delete(up + "\\kvx.inf"));
    EXPECT_EQ(files.FindFirst(up, "kvx.inf"), std::nullopt);
    EXPECT_FALSE(files.Exists("C:\\WINDOWS\\inf/kvx.inf"));
    EXPECT_EQ(machine.System().WindowsDirectory(), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(outside.Root() / "kvx.inf"));
}

// A link that takes the place of registry.txt or attributes.txt while the
// program runs is not written through when they are saved.
TEST(MachineFilesLinks, AreNotWrittenThroughALinkThatTookTheirPlace) {
    MachineFixture machine;
    machine.Keys({"Enum\\USB\\VID_0711&PID_0230"}, true);
    machine.File("C:\\WINDOWS\\inf\\kvx.inf");
    machine.Attributes("R", "C:\\WINDOWS\\inf\\kvx.inf");
    SentinelTree outside(machine.Root().string() + "-outside");
    outside.File("registry.txt", "outside");
    outside.File("attributes.txt", "outside");
    machine.Open();
    for (const char* name : {"registry.txt", "attributes.txt"}) {
        fs::remove(machine.Root() / name);
        fs::create_symlink(outside.Root() / name, machine.Root() / name);
    }
    const std::uint64_t before = outside.Checksum();

    EXPECT_FALSE(machine.Registry().DeleteKey("Enum\\USB\\VID_0711&PID_0230"));
    EXPECT_EQ(machine.Registry().WriteFailure(),
              (machine.Root() / "registry.txt").string() + ": a link; not written");
    machine.Files().ResetAttributes("C:\\WINDOWS\\inf\\kvx.inf");
    EXPECT_EQ(machine.Files().WriteFailure(),
              (machine.Root() / "attributes.txt").string() + ": a link; not written");

    EXPECT_EQ(outside.Checksum(), before);
    EXPECT_TRUE(fs::is_symlink(machine.Root() / "registry.txt"));
    EXPECT_TRUE(fs::is_symlink(machine.Root() / "attributes.txt"));
}

}  // namespace
