// Device detection at start: the registry layout, the registry tests of each
// layout, the file sections and the numbered inf files.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/uninstaller/machine_fixture.h"
#include "uninstaller/Detection.h"
#include "uninstaller/RegistryScan.h"

namespace {

using sweepittest::kArbiter;
using sweepittest::MachineFixture;

// Entry one is the enumerator key, then come the device identifiers up to the separator, then
// headings with the lines of their section. Tests below change this list by index (0, 6 and 14),
// so inserting an entry means adjusting them.
const std::vector<std::string> kList{"Enum\\USB",         "VID_0711&PID_0230",
                                     "VID_050D&PID_0109", "==========",
                                     "[Delete Registry]", "USBKVP",
                                     "[Delete System]",   "kvx.vxd",
                                     "[Delete System32]", "kvxusb.sys",
                                     "[Delete Inf]",      "kvx*.inf",
                                     "[Delete Other]",    "Torvik.inf",
                                     "[Delete W2kinf]",   "w2k"};

// List entries are numbered from 1, so list[0] lands in lines[1] and entry 0 is left as
// constructed.
sweepit::ListLinesArray Lines(const std::vector<std::string>& list = kList) {
    sweepit::ListLinesArray lines;
    for (std::size_t i = 0; i < list.size(); ++i)
        lines[i + 1] = list[i];
    return lines;
}

// Opens the machine again on each call, which lets a test change files between two detections.
sweepit::Detection Detect(MachineFixture& machine, const std::vector<std::string>& list = kList) {
    return sweepit::check_one(machine.Open(), Lines(list), "C:\\WINDOWS");
}

TEST(RegistryLayout, IsWindows2000OnlyWithTheArbiterAmongTheFirst51ControlKeys) {
    // With 50 keys in front the arbiter is the 51st, the last position that counts; with 51 it is
    // the 52nd and the layout falls back to Windows 98.
    for (const int before : {0, 50, 51}) {
        MachineFixture machine;
        std::vector<std::string> keys;
        for (int i = 0; i < before; ++i)
            keys.push_back("SYSTEM\\CurrentControlSet\\Control\\Key" + std::to_string(i));
        keys.push_back(kArbiter);
        machine.Keys(keys, false);
        EXPECT_EQ(sweepit::DecideRegistryLayout(machine.Open().registry),
                  before <= 50 ? sweepit::kWindows2000 : sweepit::kWindows98)
            << before << " keys before the arbiter";
    }
}

// One registry and the verdict expected for it, used by the tables of both layouts.
struct KeyCase {
    std::vector<std::string> keys;
    bool found;
};

TEST(DetectDevice, Windows98Tests) {
    const KeyCase kCases[] = {
        {{"Enum\\USB\\VID_0711&PID_0230&MI_00"}, true},  // an identifier with a suffix
        {{"Enum\\USB\\VID_0711&PID_0999"}, false},
        {{"Enum\\XVOZEZAZ1"}, true},
        {{"Enum\\ROZUZOZ"}, true},
        {{"Enum\\vozezaz"}, false},  // names compare with case
        {{"System\\CurrentControlSet\\Services\\Class\\USBKVP2"}, true},
        {{"System\\CurrentControlSet\\Control\\Print\\Monitors\\KX1284 Monitor"}, true},
        {{"System\\CurrentControlSet\\Control\\Print\\Ports\\KX1284_LPT"}, true},
        {{"System\\CurrentControlSet\\Control\\Print\\Ports\\LPT1"}, false},
        // The Windows 2000 keys are not looked at on the Windows 98 registry.
        {{"SYSTEM\\CurrentControlSet\\Enum\\KVXPORT"}, false},
    };
    for (const KeyCase& row : kCases) {
        MachineFixture machine;
        machine.Keys(row.keys, true);
        // The list stops at the separator, so there are no section lines, and the machine has no
        // files: a find can come only from the registry tests.
        const sweepit::Detection detection =
            Detect(machine, {"Enum\\USB", "VID_0711&PID_0230", "=========="});
        // Checked in each row because a wrong layout would run the other set of tests and could
        // give the expected verdict for the wrong reason.
        EXPECT_EQ(detection.RegistryLayout, sweepit::kWindows98);
        EXPECT_EQ(detection.deviceFound, row.found) << row.keys.front();
    }
}

TEST(DetectDevice, Windows2000Tests) {
    const KeyCase kCases[] = {
        {{"SYSTEM\\ControlSet002\\Enum\\KVXPORT"}, true},
        {{"SYSTEM\\CurrentControlSet\\Enum\\KVXPORT2"}, false},  // test 6 needs the exact name
        {{"SYSTEM\\ControlSet001\\Enum\\USB\\VID_0711&PID_0230\\5&1"}, true},
        {{"SYSTEM\\ControlSet002\\Enum\\USB\\VID_050D&PID_0109"}, true},
        {{"SYSTEM\\CurrentControlSet\\Enum\\USB\\ROOT_HUB"}, false},
        {{"Enum\\USB\\VID_0711&PID_0230"}, false},  // a Windows 98 key
    };
    for (const KeyCase& row : kCases) {
        MachineFixture machine;
        std::vector<std::string> keys = row.keys;
        // The arbiter turns the machine into a Windows 2000 one. It goes last, into a copy of the
        // row, so the row's own key still comes first and names the case on failure.
        keys.push_back(kArbiter);
        machine.Keys(keys, false);
        const sweepit::Detection detection =
            Detect(machine, {"Enum\\USB", "VID_0711&PID_0230", "VID_050D&PID_0109", "=========="});
        EXPECT_EQ(detection.RegistryLayout, sweepit::kWindows2000);
        EXPECT_EQ(detection.deviceFound, row.found) << row.keys.front();
    }
}

// One file on an otherwise empty machine; an empty attributes string leaves the file as created.
struct FileCase {
    const char* path;
    const char* attributes;
    bool found;
};

TEST(CheckOne, LooksForTheFileLinesInTheirFolders) {
    // Names are found regardless of case here, and the list's kvx*.inf matches kvx3.inf as a
    // wildcard. The Torvik.inf line belongs to the Other section, whose folder is inf\other, so
    // the same name directly in inf is not found.
    const FileCase kCases[] = {
        {"C:\\WINDOWS\\system\\KVX.VXD", "", true},
        {"C:\\WINDOWS\\system32\\drivers\\kvxusb.sys", "R", true},   // read-only is found
        {"C:\\WINDOWS\\system32\\drivers\\kvxusb.sys", "H", false},  // hidden is not
        {"C:\\WINDOWS\\system\\kvxusb.sys", "", false},              // another section's folder
        {"C:\\WINDOWS\\inf\\kvx3.inf", "", true},
        {"C:\\WINDOWS\\inf\\other\\torvik.inf", "", true},
        {"C:\\WINDOWS\\inf\\torvik.inf", "", false},
        // The registry lines before the first file section are looked for
        // in the system folder; "USBKVP" is a registry line of the list.
        {"C:\\WINDOWS\\system\\USBKVP", "", true},
        // A line that holds a path separator is never a file here.
        {"C:\\WINDOWS\\system\\Enum\\USB", "", false},
    };
    for (const FileCase& row : kCases) {
        MachineFixture machine;
        // No registry keys, so a find has to come from the file lines.
        machine.Keys({}, false);
        machine.File(row.path);
        // The attributes are set on a file that exists, so this has to follow File.
        if (*row.attributes)
            machine.Attributes(row.attributes, row.path);
        EXPECT_EQ(Detect(machine).deviceFound, row.found) << row.path;
    }
}

TEST(CheckOne, ALineWithABackslashIsNotLookedForEvenWhereAHostFileHasThatName) {
    MachineFixture machine;
    machine.Keys({}, false);
    // Linux allows "\" in a name: the host file "Enum\USB" in the system folder.
    std::filesystem::create_directories(machine.Root() / "c/WINDOWS/system");
    // Written through the host path and not through the fixture, so the backslash stays part of a
    // single file name. The folder must exist already, since a stream does not create it, and the
    // temporary stream closes at the end of the statement, before detection runs.
    std::ofstream(machine.Root() / "c/WINDOWS/system/Enum\\USB") << "x";
    EXPECT_FALSE(Detect(machine).deviceFound);
}

TEST(CheckOne, AnEmptyLineEndsTheWalk) {
    MachineFixture machine;
    machine.Keys({}, false);
    machine.File("C:\\WINDOWS\\system\\kvx.vxd");
    std::vector<std::string> list = kList;
    // This replaces the heading, so kvx.vxd at index 7 comes after the empty line. A walk that
    // went on would still look for it in the system folder, where lines before the first file
    // section are looked for, and would find the file.
    list[6] = "";  // before "[Delete System]"
    EXPECT_FALSE(Detect(machine, list).deviceFound);
}

// The contents of one numbered inf file and whether they name an adapter.
struct OemCase {
    const char* text;
    bool found;
};

TEST(CheckOne, NumberedInfFilesNameTheAdapterInOneField) {
    // Both texts of a pair must stand in the same field. Commas and line ends separate fields, so
    // the row with a comma between vendor and product fails, while the comma inside quotes does
    // not split its field.
    const OemCase kCases[] = {
        {"[Manufacturer]\r\nUSB\\VID_0711&PID_0230\r\n", true},  // pair 1
        {"USB\\VID_0711&PID_02FF,other\r\n", true},              // any 02xx of vendor 0711
        {"x,USB\\VID_050D&PID_0109\r\n", true},                  // pair 2
        {"VID_07A6&PID_0986\r\n", true},                         // pair 3
        {"VID_050D&PID_2001\r\n", true},                         // pair 4
        {"VID_0711,PID_0230\r\n", false},                        // two fields
        {"VID_050D&PID_0986\r\n", false},                        // texts of different pairs
        {"\"USB\\VID_0711&PID_0230,x\"\r\n", true},              // a quoted comma
    };
    for (const OemCase& row : kCases) {
        MachineFixture machine;
        machine.Keys({kArbiter}, false);
        // The upper-case name shows that the numbered files are found regardless of case.
        machine.File("C:\\WINDOWS\\inf\\OEM7.INF", row.text);
        EXPECT_EQ(Detect(machine).deviceFound, row.found) << row.text;
    }
}

TEST(CheckOne, OnlyTheFirst50FieldsOfAnInfFileCount) {
    std::string text;
    // These fill all 50 fields that count, which makes the identifier in oem0.inf the 51st and
    // puts it out of reach.
    for (int i = 0; i < 50; ++i)
        text += "field\r\n";
    MachineFixture machine;
    machine.Keys({}, false);
    machine.File("C:\\WINDOWS\\inf\\oem0.inf", text + "USB\\VID_0711&PID_0230\r\n");
    EXPECT_FALSE(Detect(machine).deviceFound);
    // The highest number that is looked at. The file oem0.inf is still there, so this find also
    // shows that a file without a match does not end the search.
    machine.File("C:\\WINDOWS\\inf\\oem50.inf",
                 "USB\\VID_0711&PID_0230");  // short: read to its end
    EXPECT_TRUE(Detect(machine).deviceFound);
    machine.File("C:\\WINDOWS\\inf\\oem51.inf", "USB\\VID_0711&PID_0230");
    // Leaves oem0.inf, whose identifier comes too late, and oem51.inf, whose number is too high;
    // neither may lead to a find.
    std::filesystem::remove(machine.Host("C:\\WINDOWS\\inf\\oem50.inf"));
    EXPECT_FALSE(Detect(machine).deviceFound);  // oem0 to oem50 only
}

TEST(CheckOne, W2kinfLinesFindAnyKeyHoldingTheEnumeratorName) {
    MachineFixture machine;
    // There is no arbiter, so the layout is Windows 98, whose registry tests skip this key. The
    // find therefore comes from the W2kinf section, and the second half confirms it by taking that
    // section away.
    machine.Keys({"SYSTEM\\CurrentControlSet\\Enum\\KVXPORT2"}, false);
    EXPECT_TRUE(Detect(machine).deviceFound);
    std::vector<std::string> list = kList;
    // Keeps indexes 0 to 13 and so cuts the heading at 14 and its line at 15.
    list.resize(14);  // without the W2kinf section
    EXPECT_FALSE(Detect(machine, list).deviceFound);
}

TEST(CheckOne, W2kinfLinesTakeEntryOneAsAnIdentifierToo) {
    MachineFixture machine;
    machine.Keys({"SYSTEM\\CurrentControlSet\\Enum\\USB\\ROOT_HUB20"}, false);
    EXPECT_FALSE(Detect(machine).deviceFound);
    std::vector<std::string> list = kList;
    // The key ROOT_HUB20 contains this text. Entry one normally holds the enumerator key, which
    // the identifier scan skips by default, so the find shows that the W2kinf lines start their
    // scan one entry earlier.
    list[0] = "ROOT_HUB";
    EXPECT_TRUE(Detect(machine, list).deviceFound);
}

TEST(DeviceIdentifiers, AnEmptyIdentifierMatchesNothing) {
    EXPECT_FALSE(sweepit::ContainsIdentifier("VID_0711&PID_0230", {""}));
    // The empty identifier is passed over without ending the comparison, so the one after it still
    // matches.
    EXPECT_TRUE(sweepit::ContainsIdentifier("VID_0711&PID_0230&MI_00", {"", "PID_0230"}));
    // Entry 1 is left out by default and the separator ends the scan, so the two identifiers are
    // the VID text and the empty entry.
    sweepit::ListLinesArray lines = Lines({"x", "VID_0711&PID_0230", "", "=========="});
    // An empty entry before the separator stays in the scan and matches nothing.
    EXPECT_EQ(sweepit::DeviceIdentifiers(lines).size(), 2u);
    lines = Lines({"x", "VID_0711&PID_0230", "=========="});
    EXPECT_EQ(sweepit::DeviceIdentifiers(lines),
              std::vector<std::string_view>{"VID_0711&PID_0230"});
    // Starting at entry 1 takes in "x" as well, hence two.
    EXPECT_EQ(sweepit::DeviceIdentifiers(lines, 1).size(), 2u);
}

TEST(GetSubkeyByIndex, NamesUpTo255CharactersFitTheBuffer) {
    MachineFixture machine;
    // The two lengths stand on either side of the limit: 255 characters are accepted, 256 are not.
    const std::string fits(255, 'a');
    const std::string tooLong(256, 'b');
    machine.Keys({"K\\" + fits, "K\\" + tooLong}, false);
    const platform::Registry& registry = machine.Open().registry;
    std::string name = "before";
    EXPECT_TRUE(sweepit::GetSubkeyByIndex(registry, "K\\", 0, name));
    EXPECT_EQ(name, fits);
    // The key exists but its name is too long. The name still holds the 255 characters of the
    // previous call, so finding it empty afterwards proves that a failure clears it.
    EXPECT_FALSE(sweepit::GetSubkeyByIndex(registry, "K\\", 1, name));
    EXPECT_EQ(name, "");
    // Index 2 is past the last key and gives the same false, so a caller cannot tell the end of
    // the keys from a name that is too long.
    EXPECT_FALSE(sweepit::GetSubkeyByIndex(registry, "K\\", 2, name));
}

}  // namespace
