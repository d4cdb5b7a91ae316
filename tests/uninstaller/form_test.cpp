// Sweepit's window and its start, driven as a user would through the
// headless backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/headless/headless_toolkit.h"
#include "platform/message_box.h"
#include "resources/ControlIds.h"
#include "resources/SweepitResources.h"
#include "tests/uninstaller/machine_fixture.h"
#include "uninstaller/RunSweepit.h"
#include "uninstaller/UninstallForm.h"

namespace {

namespace id = ctlid::sweepit;
using platform::headless::HeadlessToolkit;
using sweepittest::MachineFixture;

constexpr const char* kFormArbiter = "SYSTEM\\CurrentControlSet\\Control\\COM Name Arbiter";

const std::vector<std::string> kFormList{
    "Enum\\USB",       "VID_0711&PID_0230", "==========",   "[Delete Registry]",
    "[Delete System]", "kvx.vxd",           "[Delete Inf]", "kvx.inf"};

class SweepitForm : public testing::Test {
protected:
    SweepitForm() {
        platform::SetLanguage(platform::Language::English);
        platform::SetResources(&SweepitResources());
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        machine.Keys({kFormArbiter, "SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_0711&PID_0230"},
                     false);
        machine.File("C:\\WINDOWS\\system\\kvx.vxd");
        machine.File("C:\\WINDOWS\\inf\\kvx.inf");
        machine.ListFile(kFormList);
    }
    ~SweepitForm() override { platform::SetResources(nullptr); }

    // Starts as the program does and runs the window with the script.
    void Run(HeadlessToolkit::DialogScript script) {
        sweepit::StartResult start = sweepit::StartSweepit(machine.Open());
        ASSERT_TRUE(start.setup) << sweepit::StartFailureText(start);
        form = std::make_unique<sweepit::UninstallForm>(machine.Open(), std::move(*start.setup));
        toolkit.ExpectDialog(kSweepitDialog, std::move(script));
        form->DoModal();
    }

    const platform::headless::ControlState& Control(int control) const {
        return toolkit.DialogRuns().back().controls.at(control);
    }

    HeadlessToolkit toolkit;
    MachineFixture machine;
    std::unique_ptr<sweepit::UninstallForm> form;
};

TEST_F(SweepitForm, ShowsTheListTextsAndOffersTheInstalledDevice) {
    machine.File("C:\\Sweepit\\Brand.bmp", "BM");
    Run([&](platform::Dialog& dialog) {
        auto& peer = HeadlessToolkit::PeerOf(dialog);
        EXPECT_TRUE(peer.Centered());
        EXPECT_EQ(peer.Title(), "Sweepit Utility V1.2");
        return platform::kIdCancel;
    });
    EXPECT_EQ(Control(id::kLabel1).text, "Torvik USB Serial");
    EXPECT_EQ(Control(id::kLabel1 + 6).text, "line 7");
    EXPECT_EQ(Control(id::kCheck1).text, "Torvik USB-Serial Cable");
    EXPECT_TRUE(Control(id::kCheck1).enabled);
    EXPECT_TRUE(Control(id::kPicture1).enabled);
    EXPECT_EQ(Control(id::kPicture1).image, machine.Host("C:\\Sweepit\\Brand.bmp").string());
    for (int box = 0; box < id::kProgressBoxes; ++box)
        EXPECT_FALSE(Control(id::kFirstProgressBox + box).visible);
}

TEST_F(SweepitForm, WithNothingInstalledTheDeviceCannotBeChosen) {
    machine.Keys({kFormArbiter}, false);
    std::filesystem::remove(machine.Host("C:\\WINDOWS\\system\\kvx.vxd"));
    std::filesystem::remove(machine.Host("C:\\WINDOWS\\inf\\kvx.inf"));
    Run([&](platform::Dialog& dialog) {
        toolkit.ExpectMessageBox(platform::kIdOk, "Please select the device to be removed.");
        dialog.OnControl(id::kCommand1, platform::notify::kClicked);
        EXPECT_FALSE(form->ProgramEnded());
        dialog.OnControl(id::kCommand2, platform::notify::kClicked);
        return platform::kIdCancel;
    });
    EXPECT_FALSE(Control(id::kCheck1).enabled);
    EXPECT_EQ(toolkit.MessageBoxes().at(0).caption, "Error");
    EXPECT_EQ(toolkit.MessageBoxes().at(0).style, platform::mb::kOk | platform::mb::kIconStop);
    EXPECT_TRUE(form->ProgramEnded());
}

TEST_F(SweepitForm, NoAtTheConfirmationUntacksTheBoxAndEnds) {
    Run([&](platform::Dialog& dialog) {
        dialog.SetCheck(id::kCheck1, 1);
        toolkit.ExpectMessageBox(platform::kIdNo,
                                 "This will remove the driver of Torvik USB-Serial Cable\r\n"
                                 " Do you wish to continue?");
        dialog.OnControl(id::kCommand1, platform::notify::kClicked);
        return platform::kIdOk;
    });
    EXPECT_EQ(Control(id::kCheck1).check, 0);
    EXPECT_TRUE(form->ProgramEnded());
    EXPECT_EQ(toolkit.MessageBoxes().at(0).caption, "Uninstall driver");
    EXPECT_TRUE(machine.HostFileExists("C:\\WINDOWS\\system\\kvx.vxd"));
}

TEST_F(SweepitForm, TheRemovalEndsWithTheWindows2000RestartNotice) {
    Run([&](platform::Dialog& dialog) {
        dialog.SetCheck(id::kCheck1, 1);
        toolkit.ExpectMessageBox(platform::kIdYes);
        toolkit.ExpectMessageBox(platform::kIdOk,
                                 "Windows must to restart to complete the device removal");
        dialog.OnControl(id::kCommand1, platform::notify::kClicked);
        return platform::kIdOk;
    });
    EXPECT_TRUE(form->ProgramEnded());
    EXPECT_FALSE(machine.HostFileExists("C:\\WINDOWS\\system\\kvx.vxd"));
    EXPECT_FALSE(machine.HostFileExists("C:\\WINDOWS\\inf\\kvx.inf"));
    EXPECT_FALSE(
        machine.Registry().KeyExists("SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_0711&PID_0230"));
    EXPECT_TRUE(Control(id::kFirstProgressBox).visible);
    EXPECT_TRUE(Control(id::kFirstProgressBox + 15).visible);   // the Inf section's last box
    EXPECT_FALSE(Control(id::kFirstProgressBox + 16).visible);  // no Other section
    EXPECT_EQ(toolkit.MessageBoxes().at(1).style,
              platform::mb::kOk | platform::mb::kIconExclamation);
}

TEST_F(SweepitForm, AWindows98RestartIsRecordedAndSaidNotToHappen) {
    machine.Keys({"Enum\\USB\\VID_0711&PID_0230"}, true);
    Run([&](platform::Dialog& dialog) {
        dialog.SetCheck(id::kCheck1, 1);
        toolkit.ExpectMessageBox(platform::kIdYes);
        toolkit.ExpectMessageBox(platform::kIdYes,
                                 "Windows must be restarted to complete the device removal. Do "
                                 "you wish to restart now?");
        toolkit.ExpectMessageBox(platform::kIdOk,
                                 "This system does not restart: the restart request was recorded.");
        dialog.OnControl(id::kCommand1, platform::notify::kClicked);
        return platform::kIdOk;
    });
    EXPECT_TRUE(std::filesystem::exists(machine.Root() / "restart-requested"));
    EXPECT_FALSE(machine.Registry().KeyExists("Enum\\USB\\VID_0711&PID_0230"));
    EXPECT_TRUE(form->ProgramEnded());
}

// A folder in the record's place takes no record: the user is told so.
TEST_F(SweepitForm, AWindows98RestartThatCannotBeRecordedIsSaidSo) {
    machine.Keys({"Enum\\USB\\VID_0711&PID_0230"}, true);
    std::filesystem::create_directory(machine.Root() / "restart-requested");
    Run([&](platform::Dialog& dialog) {
        dialog.SetCheck(id::kCheck1, 1);
        toolkit.ExpectMessageBox(platform::kIdYes);
        toolkit.ExpectMessageBox(platform::kIdYes);
        toolkit.ExpectMessageBox(
            platform::kIdOk,
            "This system does not restart, and the restart request could not be recorded.");
        dialog.OnControl(id::kCommand1, platform::notify::kClicked);
        return platform::kIdOk;
    });
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
    EXPECT_TRUE(std::filesystem::is_empty(machine.Root() / "restart-requested"));
    EXPECT_TRUE(form->ProgramEnded());
}

TEST_F(SweepitForm, NoAtTheWindows98RestartEndsWithoutARestart) {
    machine.Keys({"Enum\\USB\\VID_0711&PID_0230"}, true);
    Run([&](platform::Dialog& dialog) {
        dialog.SetCheck(id::kCheck1, 1);
        toolkit.ExpectMessageBox(platform::kIdYes);
        toolkit.ExpectMessageBox(platform::kIdNo);
        dialog.OnControl(id::kCommand1, platform::notify::kClicked);
        return platform::kIdOk;
    });
    EXPECT_FALSE(std::filesystem::exists(machine.Root() / "restart-requested"));
    EXPECT_TRUE(form->ProgramEnded());
}

TEST_F(SweepitForm, ExitDuringTheWalkEndsTheProgramThere) {
    Run([&](platform::Dialog& dialog) {
        dialog.SetCheck(id::kCheck1, 1);
        toolkit.ExpectMessageBox(platform::kIdYes);
        // Exit is pressed while the events after the System header run.
        machine.System().onEvents = [&](int run) {
            if (run == 5)
                dialog.OnControl(id::kCommand2, platform::notify::kClicked);
        };
        dialog.OnControl(id::kCommand1, platform::notify::kClicked);
        return platform::kIdOk;
    });
    EXPECT_TRUE(form->ProgramEnded());
    EXPECT_EQ(toolkit.MessageBoxes().size(), 1u);  // no restart prompt
    EXPECT_TRUE(machine.HostFileExists("C:\\WINDOWS\\system\\kvx.vxd"));
}

TEST_F(SweepitForm, ASurvivingFileIsNamedAndEndsTheProgram) {
    machine.Attributes("L", "C:\\WINDOWS\\inf\\kvx.inf");
    Run([&](platform::Dialog& dialog) {
        dialog.SetCheck(id::kCheck1, 1);
        toolkit.ExpectMessageBox(platform::kIdYes);
        toolkit.ExpectMessageBox(platform::kIdOk,
                                 "File Name: kvx.inf\r\nThis file can not be removed, please    "
                                 "\r\ncheck the property and try again.    ");
        dialog.OnControl(id::kCommand1, platform::notify::kClicked);
        return platform::kIdOk;
    });
    EXPECT_EQ(toolkit.MessageBoxes().at(1).caption, "Uninstall fail");
    EXPECT_TRUE(form->ProgramEnded());
}

TEST_F(SweepitForm, TheAdapterKeyThatSurvivesIsReportedWithItsControlSet) {
    machine.RegistryText("deletion leaf\nkey " + std::string(kFormArbiter) +
                         "\nkey SYSTEM\\CurrentControlSet\\Enum\\KVXPORT\\VID_0711&PID_0230\\0000\n"
                         "locked\n");
    Run([&](platform::Dialog& dialog) {
        dialog.SetCheck(id::kCheck1, 1);
        toolkit.ExpectMessageBox(platform::kIdYes);
        toolkit.ExpectMessageBox(
            platform::kIdOk,
            "1) The USB adapter could not be fully uninstalled.\r\n"
            "2) You must execute 'REGEDT32' and select\r\n"
            "    HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Enum.\r\n"
            "    Then go into the Security\\Permissions select the Full Control.\r\n"
            "3) Please run again this Uninstall program to complete the process.");
        dialog.OnControl(id::kCommand1, platform::notify::kClicked);
        return platform::kIdOk;
    });
    EXPECT_EQ(toolkit.MessageBoxes().at(1).caption, "Uninstall Fail");
    EXPECT_TRUE(form->ProgramEnded());
}

TEST_F(SweepitForm, ASurvivingUsbKeyIsReportedAndNoRestartIsOffered) {
    machine.RegistryText("deletion leaf\nkey " + std::string(kFormArbiter) +
                         "\nkey SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_0711&PID_0230\nlocked\n");
    Run([&](platform::Dialog& dialog) {
        dialog.SetCheck(id::kCheck1, 1);
        toolkit.ExpectMessageBox(platform::kIdYes);
        toolkit.ExpectMessageBox(
            platform::kIdOk,
            "Could not remove: SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_0711&PID_0230");
        dialog.OnControl(id::kCommand1, platform::notify::kClicked);
        return platform::kIdOk;
    });
    EXPECT_EQ(toolkit.MessageBoxes().size(), 2u);
    EXPECT_TRUE(form->ProgramEnded());
}

TEST_F(SweepitForm, TheDriverDiskLabelAsksForTheDiskOrReportsItsSetup) {
    machine.Setting("not-ready", "A");
    Run([&](platform::Dialog& dialog) {
        toolkit.ExpectMessageBox(platform::kIdOk, "Please insert driver disk");
        dialog.OnControl(id::kLabel1, platform::notify::kClicked);
        EXPECT_FALSE(form->ProgramEnded());
        return platform::kIdCancel;
    });
    EXPECT_EQ(toolkit.MessageBoxes().at(0).style,
              platform::mb::kOk | platform::mb::kIconExclamation);

    machine.Setting("not-ready", "");
    machine.File("A:\\KVXSETUP.EXE");
    Run([&](platform::Dialog& dialog) {
        toolkit.ExpectMessageBox(platform::kIdOk,
                                 "This system does not start the driver disk's setup "
                                 "a:\\KVXSETUP.EXE.");
        dialog.OnControl(id::kLabel1, platform::notify::kClicked);
        return platform::kIdCancel;
    });
    EXPECT_EQ(machine.System().programs, std::vector<std::string>{"a:\\KVXSETUP.EXE"});
}

TEST_F(SweepitForm, TheLogoOpensTheLinkUnlessSwitchedOff) {
    Run([&](platform::Dialog& dialog) {
        dialog.OnControl(id::kPicture1, platform::notify::kClicked);
        return platform::kIdCancel;
    });
    EXPECT_EQ(machine.System().links, std::vector<std::string>{"http://example.com/drivers"});

    machine.ListFile(kFormList, sweepittest::StandardHeader("0"));
    Run([&](platform::Dialog& dialog) {
        dialog.OnControl(id::kPicture1, platform::notify::kClicked);
        return platform::kIdCancel;
    });
    EXPECT_FALSE(Control(id::kPicture1).enabled);
    EXPECT_TRUE(machine.System().links.empty());
}

struct LinkCase {
    const char* field;
    const char* address;
};

TEST(LinkAddress, DropsUrlAndKeepsOnlyWebAddresses) {
    const LinkCase kCases[] = {
        {"URL=http://example.com/", "http://example.com/"},
        {"url=HTTPS://example.com/x", "HTTPS://example.com/x"},
        {"http://example.com/", "http://example.com/"},
        {"URL=file:///etc/passwd", ""},
        {"URL=javascript:alert(1)", ""},
        {"", ""},
    };
    for (const LinkCase& row : kCases)
        EXPECT_EQ(sweepit::LinkAddress(row.field), row.address) << row.field;
}

// A start that fails says why and ends before the window shows.
class SweepitStart : public SweepitForm {};

struct StartCase {
    const char* what;
    std::function<void(MachineFixture&)> prepare;
    const char* message;
};

TEST_F(SweepitStart, EachFailureIsToldAndEndsTheProgram) {
    const StartCase kCases[] = {
        {"no Windows folder", [](MachineFixture& m) { m.Setting("windows", "C:\\WINNT"); },
         "The Windows folder was not found."},
        {"no list file",
         [](MachineFixture& m) { std::filesystem::remove(m.Host("C:\\Sweepit\\Unins.dat")); },
         "Cannot read Unins.dat."},
        {"not CP932", [](MachineFixture& m) { m.File("C:\\Sweepit\\Unins.dat", "\x82"); },
         "Cannot read Unins.dat."},
        {"60 list fields",
         [](MachineFixture& m) {
             std::vector<std::string> lines = sweepittest::StandardHeader();
             lines.resize(12 + 60, "x");
             m.ListFileLines(lines);
         },
         "Unins.dat has too few entries."},
        {"empty link switch",
         [](MachineFixture& m) { m.ListFile(kFormList, sweepittest::StandardHeader("")); },
         "The link switch in Unins.dat is not a number."},
        {"link switch text",
         [](MachineFixture& m) { m.ListFile(kFormList, sweepittest::StandardHeader("yes")); },
         "The link switch in Unins.dat is not a number."},
        {"a * line",
         [](MachineFixture& m) {
             std::vector<std::string> list = kFormList;
             list[5] = "*";
             m.ListFile(list);
         },
         "Entry 6 of the list file is not valid: a file name may not be wildcards and dots only"},
        {"a *s.sys line",
         [](MachineFixture& m) {
             std::vector<std::string> list = kFormList;
             list[7] = "*s.sys";
             m.ListFile(list);
         },
         "Entry 8 of the list file is not valid: a file name with wildcards needs at least 3 "
         "characters other than wildcards before its last dot"},
    };
    for (const StartCase& row : kCases) {
        MachineFixture fresh;
        fresh.Keys({}, false);
        fresh.ListFile(kFormList);
        row.prepare(fresh);
        toolkit.ExpectMessageBox(platform::kIdOk, row.message);
        EXPECT_EQ(RunSweepit({"--root", fresh.Root().string()}), 1) << row.what;
        EXPECT_EQ(toolkit.MessageBoxes().back().style, platform::mb::kOk | platform::mb::kIconStop);
    }
    EXPECT_TRUE(toolkit.DialogRuns().empty());
}

TEST_F(SweepitStart, TheListFileIsFoundAtADriveRoot) {
    machine.Setting("program", "A:\\");
    machine.File("A:\\Unins.dat", [&] {
        std::ifstream in(machine.Host("C:\\Sweepit\\Unins.dat"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }());
    std::filesystem::remove(machine.Host("C:\\Sweepit\\Unins.dat"));
    Run([&](platform::Dialog&) { return platform::kIdCancel; });
    EXPECT_EQ(Control(id::kLabel1).text, "Torvik USB Serial");
}

TEST_F(SweepitStart, WithoutARootAWindowSaysWhatToPass) {
    const std::vector<std::vector<std::string>> kArguments = {{}, {"--root"}, {"a", "b", "c"}};
    for (const auto& arguments : kArguments) {
        toolkit.ExpectMessageBox(platform::kIdOk,
                                 "Start Sweepit with the folder that stands for the Windows "
                                 "machine.\r\nusage: sweepit [--root] <machine root directory>");
        EXPECT_EQ(RunSweepit(arguments), 2);
        EXPECT_EQ(toolkit.MessageBoxes().back().style, platform::mb::kOk | platform::mb::kIconStop);
    }
    EXPECT_TRUE(toolkit.DialogRuns().empty());
}

TEST_F(SweepitStart, HelpPrintsTheUsageAndEndsWell) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunSweepit({"--help"}), 0);
    EXPECT_TRUE(testing::internal::GetCapturedStdout().starts_with(
        "usage: sweepit [--root] <machine root directory>\n"));
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    EXPECT_TRUE(toolkit.DialogRuns().empty());
}

// Started from a desktop, nobody reads the error stream: a machine folder
// that cannot be used is refused in a window, naming the file and the fault.
TEST_F(SweepitStart, UnusableMachineFilesAreRefusedInAWindow) {
    const std::string root = machine.Root().string();
    machine.RegistryText("garbage\n");
    struct Row {
        std::string root;
        std::string told;  // the platform's words after the program's own line
    };
    const Row kRows[] = {
        {root + "/missing", root + "/missing: not a directory"},
        {root, root + "/registry.txt:1: not a registry line"},
    };
    for (const Row& row : kRows) {
        toolkit.ExpectMessageBox(
            platform::kIdOk, "The folder of the Windows machine cannot be used.\r\n" + row.told);
        EXPECT_EQ(RunSweepit({row.root}), 2) << row.root;
        EXPECT_EQ(toolkit.MessageBoxes().back().style, platform::mb::kOk | platform::mb::kIconStop);
        EXPECT_EQ(toolkit.MessageBoxes().back().caption, "Sweepit Utility V1.2");
    }
    EXPECT_TRUE(toolkit.DialogRuns().empty());
}

// The list file is read whole, so a larger one than the limit is refused
// before it is read; one of exactly the limit still loads.
TEST_F(SweepitStart, AListFileOfMoreThanOneMegabyteIsRefused) {
    const std::string list = [&] {
        std::ifstream in(machine.Host("C:\\Sweepit\\Unins.dat"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    machine.File("C:\\Sweepit\\Unins.dat", list + std::string(1024 * 1024 - list.size(), ' '));
    toolkit.ExpectDialog(kSweepitDialog, [](platform::Dialog&) { return platform::kIdCancel; });
    EXPECT_EQ(RunSweepit({machine.Root().string()}), 0);

    machine.File("C:\\Sweepit\\Unins.dat", list + std::string(1024 * 1024 + 1 - list.size(), ' '));
    toolkit.ExpectMessageBox(platform::kIdOk, "Unins.dat is larger than 1 MB.");
    EXPECT_EQ(RunSweepit({machine.Root().string()}), 1);
    EXPECT_EQ(toolkit.DialogRuns().size(), 1u);
}

}  // namespace
