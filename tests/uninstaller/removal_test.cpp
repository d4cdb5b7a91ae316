// The removal walk on fixture machines of both registry layouts.
#include <gtest/gtest.h>

#include <set>

#include "tests/uninstaller/machine_fixture.h"
#include "uninstaller/FileRemoval.h"
#include "uninstaller/RemovalWalk.h"

namespace {

using sweepit::WalkResult;
using sweepittest::kArbiter;
using sweepittest::MachineFixture;

// The window as the walk sees it: the boxes shown, and an end the test sets.
class TestWindow : public sweepit::WalkWindow {
public:
    // A set keeps each box number once, so tests can compare which boxes were shown, but not how
    // often or in what order.
    void ShowProgressBox(int box) override { shown.insert(box); }
    bool Ended() const override { return ended; }
    std::set<int> shown;
    bool ended = false;
};

// The array is filled from index 1, so list[0] lands in lines[1] and slot 0 keeps its default. The
// list has to be short enough for the array.
sweepit::ListLinesArray Lines(const std::vector<std::string>& list) {
    sweepit::ListLinesArray lines;
    for (std::size_t i = 0; i < list.size(); ++i)
        lines[i + 1] = list[i];
    return lines;
}

// Opens the machine itself, so files, keys and attributes must be set up before the call, and
// Registry() and System() are to be asked afterwards. The layout given does not settle the matter:
// the Windows 2000 tests that leave it at kWindows98 still expect that layout's removals, because
// kArbiter is in their registry.
WalkResult Walk(MachineFixture& machine, const std::vector<std::string>& list, TestWindow& window,
                int layout = sweepit::kWindows98) {
    return sweepit::RunRemovalWalk(machine.Open(), Lines(list), "C:\\WINDOWS", layout, window);
}

// For tests that do not look at the boxes; this window never reports an end.
WalkResult Walk(MachineFixture& machine, const std::vector<std::string>& list) {
    TestWindow window;
    return Walk(machine, list, window);
}

// The lines above the row of equal signs give the enumerator key and the device ids. After it, a
// header in brackets decides what the lines below it act on, until the next header. The counts in
// the next test depend on these 15 lines, so a line added here changes them.
const std::vector<std::string> kWindows98List{"Enum\\USB",
                                              "VID_0711&PID_0230",
                                              "VID_0711&PID_0231",
                                              "==========",
                                              "[Delete Registry]",
                                              "USBKVP",
                                              "KX1284",
                                              "[Delete System]",
                                              "kvx.vxd",
                                              "[Delete System32]",
                                              "kvxusb.sys",
                                              "[Delete Inf]",
                                              "kvx*.inf",
                                              "[Delete Other]",
                                              "TorvikUsb.inf"};

// Each place holds something to remove beside a neighbour that must stay: ROOT_HUB next to the
// device ids, Class\Ports next to USBKVP, LPT1 next to KX1284_LPT, other.inf next to the kvx
// files. A match that is too wide fails here as surely as one that is too narrow.
TEST(Windows98Removal, RemovesTheDeviceKeysAndTheListedFiles) {
    MachineFixture machine;
    machine.Keys({"Enum\\USB\\VID_0711&PID_0230\\5&1", "Enum\\USB\\ROOT_HUB",
                  "Enum\\USB\\VID_0711&PID_0231", "Enum\\Root", "Enum\\VOZEZAZ", "Enum\\ROZUZOZ",
                  "System\\CurrentControlSet\\Services\\Class\\USBKVP\\0000",
                  "System\\CurrentControlSet\\Services\\Class\\Ports\\0000",
                  "System\\CurrentControlSet\\Control\\Print\\Monitors\\KX1284\\Driver",
                  "System\\CurrentControlSet\\Control\\Print\\Ports\\LPT1",
                  "System\\CurrentControlSet\\Control\\Print\\Ports\\KX1284_LPT"},
                 true);
    machine.File("C:\\WINDOWS\\system\\kvx.vxd");
    machine.File("C:\\WINDOWS\\system32\\drivers\\kvxusb.sys");
    machine.File("C:\\WINDOWS\\inf\\kvx1.inf");
    machine.File("C:\\WINDOWS\\inf\\KVX2.INF");
    machine.File("C:\\WINDOWS\\inf\\other.inf");
    machine.File("C:\\WINDOWS\\inf\\other\\TorvikUsb.inf");
    TestWindow window;
    const WalkResult result = Walk(machine, kWindows98List, window);

    EXPECT_EQ(result.end, WalkResult::End::Completed);
    EXPECT_EQ(result.RegistryLayout, sweepit::kWindows98);
    EXPECT_TRUE(result.survivors.empty());
    auto& registry = machine.Registry();
    EXPECT_EQ(registry.SubkeyName("Enum\\USB", 0), "ROOT_HUB");
    EXPECT_EQ(registry.SubkeyName("Enum\\USB", 1), std::nullopt);
    // Subkeys count in the order of the file: USB is 0 and Root is 1. The two others would be 2
    // and 3, and they go although the list does not name them.
    EXPECT_EQ(registry.SubkeyName("Enum", 1), "Root");  // VOZEZAZ and ROZUZOZ gone
    EXPECT_EQ(registry.SubkeyName("Enum", 2), std::nullopt);
    EXPECT_FALSE(registry.KeyExists("System\\CurrentControlSet\\Services\\Class\\USBKVP"));
    EXPECT_TRUE(registry.KeyExists("System\\CurrentControlSet\\Services\\Class\\Ports"));
    EXPECT_FALSE(registry.KeyExists("System\\CurrentControlSet\\Control\\Print\\Monitors\\KX1284"));
    // The port key found ("KX1284_LPT"), not the one named by the line ("KX1284").
    EXPECT_FALSE(
        registry.KeyExists("System\\CurrentControlSet\\Control\\Print\\Ports\\KX1284_LPT"));
    EXPECT_TRUE(registry.KeyExists("System\\CurrentControlSet\\Control\\Print\\Ports\\LPT1"));
    for (const char* gone :
         {"C:\\WINDOWS\\system\\kvx.vxd", "C:\\WINDOWS\\system32\\drivers\\kvxusb.sys",
          "C:\\WINDOWS\\inf\\kvx1.inf", "C:\\WINDOWS\\inf\\KVX2.INF",
          "C:\\WINDOWS\\inf\\other\\TorvikUsb.inf"})
        EXPECT_FALSE(machine.HostFileExists(gone)) << gone;
    EXPECT_TRUE(machine.HostFileExists("C:\\WINDOWS\\inf\\other.inf"));
    // Every box of the registry and file sections; 8 lines of file sections, 50 ms each.
    EXPECT_EQ(window.shown.size(), 20u);
    // Twenty different numbers with 19 as the largest: together the two checks ask for the boxes 0
    // to 19 without a gap.
    EXPECT_EQ(*window.shown.rbegin(), 19);
    // The eight lines run from "[Delete System]" to the end of the list, and the headers count
    // too, which makes 400 ms.
    EXPECT_EQ(machine.System().sleptMs, 8u * 50u);
    // One event run for each of the 15 lines of the list, the separator and the headers included.
    EXPECT_EQ(machine.System().eventRuns, 15);
}

// The same two keys go in the test above, where each has a subkey (0000 and Driver). Without one
// the walk leaves them alone, even though the list names them.
TEST(Windows98Removal, AMonitorsOrClassKeyWithoutSubkeysStays) {
    MachineFixture machine;
    machine.Keys({"System\\CurrentControlSet\\Services\\Class\\USBKVP",
                  "System\\CurrentControlSet\\Control\\Print\\Monitors\\KX1284"},
                 true);
    Walk(machine, kWindows98List);
    EXPECT_TRUE(machine.Registry().KeyExists("System\\CurrentControlSet\\Services\\Class\\USBKVP"));
    EXPECT_TRUE(machine.Registry().KeyExists(
        "System\\CurrentControlSet\\Control\\Print\\Monitors\\KX1284"));
}

// A locked key in this layout does not stop the walk: it goes on, ends as Completed and gathers
// the keys left over in the order it met them. The port is reported under the name found in the
// registry, KX1284_LPT, not under the KX1284 of the list.
TEST(Windows98Removal, ASurvivingKeyIsReportedOnce) {
    MachineFixture machine;
    machine.RegistryText(
        "deletion tree\n"
        "key Enum\\USB\\VID_0711&PID_0230\n"
        "locked\n"
        "key System\\CurrentControlSet\\Control\\Print\\Ports\\KX1284_LPT\n"
        "locked\n");
    const WalkResult result = Walk(machine, kWindows98List);
    EXPECT_EQ(result.end, WalkResult::End::Completed);
    EXPECT_EQ(
        result.survivors,
        (std::vector<std::string>{"Enum\\USB\\VID_0711&PID_0230",
                                  "System\\CurrentControlSet\\Control\\Print\\Ports\\KX1284_LPT"}));
}

struct BinCase {
    const char* stored;
    bool deleted;
};

// Although the machine finds files without regard to case, Bin goes by the stored spelling: first
// letter capital or all capitals before ".bin" or ".BIN". Each row needs a machine of its own,
// since these spellings would otherwise name the same Windows file.
TEST(Bin, DeletesOnlyTheUsualAndTheCapitalSpelling) {
    const BinCase kCases[] = {{"Drvdata.bin", true},  {"DRVDATA.BIN", true}, {"drvdata.bin", false},
                              {"DrvData.bin", false}, {"Drvidx.bin", true},  {"DRVIDX.BIN", true},
                              {"drvidx.bin", false}};
    for (const BinCase& row : kCases) {
        MachineFixture machine;
        const std::string path = std::string("C:\\WINDOWS\\inf\\") + row.stored;
        machine.File(path);
        sweepit::Bin(machine.Open().files, "C:\\WINDOWS");
        EXPECT_EQ(!machine.HostFileExists(path), row.deleted) << row.stored;
    }
}

// A section header and the folder its lines act on. The folder ends in a backslash so that tests
// can append a file name directly.
struct SectionCase {
    const char* header;
    const char* folder;
};

// Two folders do not follow from the header: System32 works in its drivers subfolder, and Other in
// the folder "other" below inf.
constexpr SectionCase kFileSections[] = {
    {"[Delete System]", "C:\\WINDOWS\\system\\"},
    {"[Delete System32]", "C:\\WINDOWS\\system32\\drivers\\"},
    {"[Delete Inf]", "C:\\WINDOWS\\inf\\"},
    {"[Delete Other]", "C:\\WINDOWS\\inf\\other\\"},
};

// One line has to take both files, so the walk must search again after each deletion until
// "kvx?.dat" finds nothing. The read-only file refuses Delete until its attributes are reset, and
// skipping that reset would leave it in place.
TEST(FileRemoval, ReadOnlyHiddenAndSystemFilesAreMadeDeletableInEverySection) {
    for (const SectionCase& row : kFileSections) {
        MachineFixture machine;
        const std::string readOnly = std::string(row.folder) + "kvx1.dat";
        const std::string plain = std::string(row.folder) + "kvx2.dat";
        machine.File(readOnly);
        machine.File(plain);
        machine.Attributes("R", readOnly);
        // The first three lines only give the list its usual start; no key on this machine matches
        // them, so the section under test does all the work.
        const WalkResult result =
            Walk(machine, {"x", "VID_0711&PID_0230", "==========", row.header, "kvx?.dat"});
        EXPECT_EQ(result.end, WalkResult::End::Completed) << row.header;
        EXPECT_FALSE(machine.HostFileExists(readOnly)) << row.header;
        EXPECT_FALSE(machine.HostFileExists(plain)) << row.header;
    }
}

// In contrast to a surviving device key, a surviving file ends the walk at once. The attribute L
// outlasts a reset, so the deletion fails for good, and later.dat, which could be deleted, shows
// that no further line was worked on. The stop carries the stored spelling KVX.SYS rather than the
// kvx.sys of the line.
TEST(FileRemoval, AFileThatSurvivesStopsTheWalkInEverySection) {
    for (const SectionCase& row : kFileSections) {
        MachineFixture machine;
        const std::string locked = std::string(row.folder) + "KVX.SYS";
        machine.File(locked);
        machine.Attributes("L", locked);
        machine.File("C:\\WINDOWS\\system\\later.dat");
        const WalkResult result = Walk(machine, {"x", "VID_0711&PID_0230", "==========", row.header,
                                                 "kvx.sys", "[Delete System]", "later.dat"});
        EXPECT_EQ(result.end, WalkResult::End::Stopped) << row.header;
        // An assertion and not an expectation, since the next lines dereference the stop.
        ASSERT_TRUE(result.stop);
        EXPECT_EQ(result.stop->kind, sweepit::RemovalStop::Kind::File);
        EXPECT_EQ(result.stop->text, "KVX.SYS");
        EXPECT_TRUE(machine.HostFileExists("C:\\WINDOWS\\system\\later.dat"));
    }
}

// A file that was never there is no survivor: the walk must tell "nothing found" from "still there
// after deletion", or each machine lacking one listed file would stop here.
TEST(FileRemoval, AFileLineThatFindsNothingDoesNothing) {
    MachineFixture machine;
    machine.File("C:\\WINDOWS\\system\\keep.dat");
    const WalkResult result =
        Walk(machine, {"x", "VID_0711&PID_0230", "==========", "[Delete System]", "missing.dat"});
    EXPECT_EQ(result.end, WalkResult::End::Completed);
    EXPECT_TRUE(machine.HostFileExists("C:\\WINDOWS\\system\\keep.dat"));
}

// Here the registry section names a whole key path instead of a bare name, and the line of the
// W2kinf section is the start of file names: "oem" reaches oem1.inf and oem2.inf. Which of those
// files go depends on what they contain.
const std::vector<std::string> kWindows2000List{
    "Enum\\USB",         "VID_0711&PID_0230",
    "VID_050D&PID_0109", "==========",
    "[Delete Registry]", "SYSTEM\\CurrentControlSet\\Enum\\KVXPORT",
    "[Delete W2kinf]",   "oem"};

// The instances cover three shapes: 0000 with two subkeys, 0001 with one and 0002 with none. The
// last path must stay a leaf at the end, because a caller appends "locked" after these lines and
// means 0002 by it.
std::vector<std::string> AdapterKeys(const std::string& set, const std::string& family) {
    const std::string driver = "SYSTEM\\" + set + "\\Enum\\KVXPORT\\";
    return {driver + "VID_0711&PID_" + family + "\\0000\\Device Parameters",
            driver + "VID_0711&PID_" + family + "\\0000\\LogConf",
            driver + "VID_0711&PID_" + family + "\\0001\\Device Parameters",
            driver + "VID_0711&PID_" + family + "\\0002"};
}

// Leaf mode makes this the demanding case: every key has to be emptied from the bottom up before
// it can go, in each control set, and a single wrong order leaves keys behind.
TEST(Windows2000Removal, RemovesTheAdapterKeysUsbKeysNetworkValueAndInfFiles) {
    MachineFixture machine;
    // kArbiter has to be the first key, since its place among the control keys tells the layout.
    std::vector<std::string> keys{kArbiter};
    // On a real Windows CurrentControlSet is a link to one of the numbered sets. In this registry
    // the three are separate trees, so each gets its own keys and has to be cleared on its own.
    for (const char* set : {"CurrentControlSet", "ControlSet001", "ControlSet002"}) {
        for (const std::string& key : AdapterKeys(set, "0230"))
            keys.push_back(key);
    }
    keys.push_back(
        "SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_0711&PID_0230\\5&1\\Device Parameters");
    // The id is followed by "&MI_00" here, and the key must still go: a device key need not equal
    // the listed id.
    keys.push_back("SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_0711&PID_0230&MI_00");
    keys.push_back("SYSTEM\\CurrentControlSet\\Enum\\USB\\ROOT_HUB");
    // The second id exists only in ControlSet001, so it is missed if the walk tries later ids in
    // CurrentControlSet alone.
    keys.push_back("SYSTEM\\ControlSet001\\Enum\\USB\\VID_050D&PID_0109\\6&2");
    std::string text = "deletion leaf\n";
    for (const std::string& key : keys)
        text += "key " + key + "\n";
    // The value to remove comes second, behind one with empty data, so a walk that took empty data
    // for the end of the values would never reach it.
    text +=
        "key SYSTEM\\CurrentControlSet\\Control\\Network\\{4D36E972-E325-11CE-BFC1-08002BE10318}"
        "\\Descriptions\n"
        "value 4 - Other NIC\n"
        "value 4 01000000 KN470 USB Adapter\n";
    machine.RegistryText(text);
    machine.File("C:\\WINDOWS\\inf\\oem1.inf", "USB\\VID_0711&PID_0230");
    // Removing an inf file takes the pnf file of the same name along, whichever case its extension
    // has.
    machine.File("C:\\WINDOWS\\inf\\oem1.PNF");
    // Pair 2 in one field, deleted in the same run after oem1.inf went through pair 1.
    machine.File("C:\\WINDOWS\\inf\\oem2.inf", "x,y\r\nUSB\\VID_050D&PID_0109\r\n");
    machine.File("C:\\WINDOWS\\inf\\oem2.pnf");
    machine.File("C:\\WINDOWS\\inf\\oem3.inf", "VID_0711\r\nPID_0230\r\n");  // two fields
    machine.Attributes("R", "C:\\WINDOWS\\inf\\oem1.inf");
    TestWindow window;
    const WalkResult result = Walk(machine, kWindows2000List, window, sweepit::kWindows2000);

    EXPECT_EQ(result.end, WalkResult::End::Completed);
    EXPECT_EQ(result.RegistryLayout, sweepit::kWindows2000);
    EXPECT_TRUE(result.survivors.empty());
    auto& registry = machine.Registry();
    for (const char* set : {"CurrentControlSet", "ControlSet001", "ControlSet002"})
        EXPECT_FALSE(registry.KeyExists(std::string("SYSTEM\\") + set + "\\Enum\\KVXPORT")) << set;
    EXPECT_EQ(registry.SubkeyName("SYSTEM\\CurrentControlSet\\Enum\\USB", 0), "ROOT_HUB");
    EXPECT_EQ(registry.SubkeyName("SYSTEM\\CurrentControlSet\\Enum\\USB", 1), std::nullopt);
    // Either an empty USB key or none at all satisfies this, as SubkeyName answers nullopt for
    // both.
    EXPECT_EQ(registry.SubkeyName("SYSTEM\\ControlSet001\\Enum\\USB", 0), std::nullopt);
    const auto value = registry.ValueAt(
        "SYSTEM\\CurrentControlSet\\Control\\Network\\{4D36E972-E325-11CE-BFC1-08002BE10318}"
        "\\Descriptions",
        0);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->name, "Other NIC");
    EXPECT_FALSE(registry.ValueAt(
        "SYSTEM\\CurrentControlSet\\Control\\Network\\{4D36E972-E325-11CE-BFC1-08002BE10318}"
        "\\Descriptions",
        1));
    for (const char* gone : {"oem1.inf", "oem1.PNF", "oem2.inf", "oem2.pnf"})
        EXPECT_FALSE(machine.HostFileExists(std::string("C:\\WINDOWS\\inf\\") + gone)) << gone;
    // The vendor and product parts stand on separate lines, so no single field holds the whole id
    // and the file stays.
    EXPECT_TRUE(machine.HostFileExists("C:\\WINDOWS\\inf\\oem3.inf"));
    // The registry boxes and all seven of the W2kinf section; one event run a
    // registry line, fifty a W2kinf line.
    EXPECT_EQ(window.shown, (std::set<int>{0, 1, 2, 3, 20, 21, 22, 23, 24, 25, 26}));
    // The six lines up to the KVXPORT path, separator and header included, run events once each;
    // "[Delete W2kinf]" and "oem" run them fifty times each, 106 in all.
    EXPECT_EQ(machine.System().eventRuns, 6 + 2 * 50);
    // The 50 ms pause belongs to the lines of the file sections, and this list has none of those.
    EXPECT_EQ(machine.System().sleptMs, 0u);
}

// The adapter keys may carry either product part, 0230 or 02XX, and the walk must recognise both.
// A key left there is a stop, not a survivor, and its text names the Enum key of the control set
// instead of the locked key, indented by four blanks and closed with a full stop.
TEST(Windows2000Removal, ASurvivingEnumeratorKeyStopsTheWalkForBothFamilies) {
    for (const char* family : {"0230", "02XX"}) {
        MachineFixture machine;
        std::string text = "deletion leaf\nkey " + std::string(kArbiter) + "\n";
        for (const std::string& key : AdapterKeys("ControlSet001", family))
            text += "key " + key + "\n";
        text += "locked\n";  // ControlSet001's ...\0002 refuses
        machine.RegistryText(text);
        const WalkResult result = Walk(machine, kWindows2000List);
        EXPECT_EQ(result.end, WalkResult::End::Stopped) << family;
        ASSERT_TRUE(result.stop);
        EXPECT_EQ(result.stop->kind, sweepit::RemovalStop::Kind::AdapterKey);
        EXPECT_EQ(result.stop->text, "    HKEY_LOCAL_MACHINE\\SYSTEM\\ControlSet001\\Enum.");
    }
}

// PID_0231 is neither of the two families, so the tree below KVXPORT stays even though the list
// names it, and that is no failure. The registry also has no Descriptions key, which must not keep
// the walk from completing.
TEST(Windows2000Removal, WithoutAFamilyOnlyUsbKeysAndTheNetworkValueGo) {
    MachineFixture machine;
    machine.Keys({kArbiter, "SYSTEM\\CurrentControlSet\\Enum\\KVXPORT\\VID_0711&PID_0231\\0000",
                  "SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_0711&PID_0230"},
                 false);
    const WalkResult result = Walk(machine, kWindows2000List);
    EXPECT_EQ(result.end, WalkResult::End::Completed);
    EXPECT_TRUE(machine.Registry().KeyExists(
        "SYSTEM\\CurrentControlSet\\Enum\\KVXPORT\\VID_0711&PID_0231\\0000"));
    EXPECT_FALSE(
        machine.Registry().KeyExists("SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_0711&PID_0230"));
}

// The counterpart of the enumerator test: a locked key below USB is only reported, under its full
// path with the control set, and the walk completes.
TEST(Windows2000Removal, ASurvivingUsbKeyIsReported) {
    MachineFixture machine;
    machine.RegistryText("deletion leaf\nkey " + std::string(kArbiter) +
                         "\nkey SYSTEM\\ControlSet002\\Enum\\USB\\VID_0711&PID_0230\nlocked\n");
    const WalkResult result = Walk(machine, kWindows2000List);
    EXPECT_EQ(result.end, WalkResult::End::Completed);
    EXPECT_EQ(result.survivors,
              std::vector<std::string>{"SYSTEM\\ControlSet002\\Enum\\USB\\VID_0711&PID_0230"});
}

// The id ends the file without a line break, so the last field has to be checked when the text
// runs out. It is also not one of the two ids in kWindows2000List, and the file and its pnf are
// still expected to go.
TEST(Windows2000Removal, AShortInfFileIsReadToItsEnd) {
    MachineFixture machine;
    machine.Keys({kArbiter}, false);
    machine.File("C:\\WINDOWS\\inf\\oem3.inf", "[Version]\r\nUSB\\VID_07A6&PID_0986");
    machine.File("C:\\WINDOWS\\inf\\oem3.pnf");
    const WalkResult result = Walk(machine, kWindows2000List);
    EXPECT_EQ(result.end, WalkResult::End::Completed);
    EXPECT_FALSE(machine.HostFileExists("C:\\WINDOWS\\inf\\oem3.inf"));
    EXPECT_FALSE(machine.HostFileExists("C:\\WINDOWS\\inf\\oem3.pnf"));
}

TEST(RemovalWalk, EndsWhenTheUserEndsTheProgramWhileEventsRun) {
    MachineFixture machine;
    machine.Keys({}, true);
    machine.File("C:\\WINDOWS\\system\\first.dat");
    machine.File("C:\\WINDOWS\\system\\second.dat");
    TestWindow window;
    // The walk is started by hand here because Walk opens the machine itself and leaves no moment
    // to set the hook between opening and running.
    const sweepit::Machine& opened = machine.Open();
    // With one event run a line, run 5 belongs to first.dat, the fifth line, so that file is gone
    // and second.dat is not. The flag is true during that run only and would be false again at run
    // 6: the walk has to ask Ended() straight after the events.
    machine.System().onEvents = [&](int run) { window.ended = run == 5; };
    const WalkResult result =
        sweepit::RunRemovalWalk(opened,
                                Lines({"x", "VID_0711&PID_0230", "==========", "[Delete System]",
                                       "first.dat", "second.dat"}),
                                "C:\\WINDOWS", sweepit::kWindows98, window);
    EXPECT_EQ(result.end, WalkResult::End::Exited);
    EXPECT_FALSE(machine.HostFileExists("C:\\WINDOWS\\system\\first.dat"));
    EXPECT_TRUE(machine.HostFileExists("C:\\WINDOWS\\system\\second.dat"));
}

// An empty line counts as the end of the list, not as a gap: the section after it is not carried
// out. List files are padded with empty lines, so the walk depends on this to know where to end.
TEST(RemovalWalk, AnEmptyLineEndsTheWalk) {
    MachineFixture machine;
    machine.Keys({}, true);
    machine.File("C:\\WINDOWS\\system\\after.dat");
    Walk(machine, {"x", "VID_0711&PID_0230", "==========", "", "[Delete System]", "after.dat"});
    EXPECT_TRUE(machine.HostFileExists("C:\\WINDOWS\\system\\after.dat"));
}

}  // namespace
