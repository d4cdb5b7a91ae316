// The registry kept in a text file under the machine's root.
#include <gtest/gtest.h>

#include "tests/uninstaller/machine_fixture.h"

namespace {

using sweepittest::MachineFixture;

// The grammar the cases below rely on: the first line picks how DeleteKey treats subkeys, "locked"
// marks the key on the line above it, and a value line holds the type, the data as hex digits and
// then the name. "-" stands for no data. "value 1 4b4e KN470 Adapter" thus reads as type 1 and the
// bytes 4b 4e. The blank after 00ff ends the data and leaves an empty name.
constexpr const char* kRegistry =
    "deletion leaf\n"
    "key SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_0711&PID_0230\\5&1\n"
    "key SYSTEM\\CurrentControlSet\\Enum\\USB\\Root_Hub\n"
    "key SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_050D&PID_0109\n"
    "locked\n"
    "key SYSTEM\\CurrentControlSet\\Control\\Network\\Descriptions\n"
    "value 1 4b4e KN470 Adapter\n"
    "value 4 - Empty Data\n"
    "value 3 00ff \n";

// Lookup ignores case and takes a trailing backslash, while the names handed back keep the
// spelling of the file. An index past the last subkey and a key that does not exist give the same
// nullopt, so an enumerating caller cannot tell them apart.
TEST(RegistryFile, OpensPathsInAnyCaseAndGivesStoredNamesInFileOrder) {
    MachineFixture machine;
    machine.RegistryText(kRegistry);
    machine.Open();
    auto& registry = machine.Registry();
    const char* usb = "system\\CURRENTCONTROLSET\\enum\\usb\\";
    EXPECT_EQ(registry.SubkeyName(usb, 0), "VID_0711&PID_0230");
    EXPECT_EQ(registry.SubkeyName(usb, 1), "Root_Hub");
    EXPECT_EQ(registry.SubkeyName(usb, 2), "VID_050D&PID_0109");
    EXPECT_EQ(registry.SubkeyName(usb, 3), std::nullopt);
    EXPECT_EQ(registry.SubkeyName("SYSTEM\\Missing\\", 0), std::nullopt);
    EXPECT_TRUE(registry.KeyExists("SYSTEM"));  // a parent without a line of its own
}

// An index is a position among the subkeys still there. With Root_Hub (1) gone, VID_050D&PID_0109
// moves from 2 to 1, so a loop that deletes while it enumerates must try the same index again.
// Deleting a key that is already gone gives false.
TEST(RegistryFile, LaterSubkeysMoveDownAfterADeletion) {
    MachineFixture machine;
    machine.RegistryText(kRegistry);
    machine.Open();
    auto& registry = machine.Registry();
    const char* usb = "SYSTEM\\CurrentControlSet\\Enum\\USB";
    EXPECT_TRUE(registry.DeleteKey("system\\currentcontrolset\\enum\\usb\\ROOT_HUB"));
    EXPECT_EQ(registry.SubkeyName(usb, 1), "VID_050D&PID_0109");
    EXPECT_FALSE(registry.DeleteKey("SYSTEM\\CurrentControlSet\\Enum\\USB\\Root_Hub"));
}

// The order of the four calls matters: the parent is refused while 5&1 is below it and goes once
// that leaf is deleted. VID_050D&PID_0109 has no subkeys, so only its lock can refuse it.
TEST(RegistryFile, LeafModeRefusesKeysWithSubkeysAndLockedKeys) {
    MachineFixture machine;
    machine.RegistryText(kRegistry);
    machine.Open();
    auto& registry = machine.Registry();
    EXPECT_FALSE(registry.DeleteKey("SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_0711&PID_0230"));
    EXPECT_FALSE(registry.DeleteKey("SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_050D&PID_0109"));
    EXPECT_TRUE(registry.DeleteKey("SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_0711&PID_0230\\5&1"));
    EXPECT_TRUE(registry.DeleteKey("SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_0711&PID_0230"));
}

// Root_Hub stands before the locked key in the file, so its survival shows that a refused tree
// deletion does not take the subkeys it could have reached first.
TEST(RegistryFile, TreeModeTakesTheSubtreeUnlessItHoldsALockedKey) {
    MachineFixture machine;
    std::string text = kRegistry;
    text.replace(0, std::string("deletion leaf").size(), "deletion tree");
    machine.RegistryText(text);
    machine.Open();
    auto& registry = machine.Registry();
    EXPECT_FALSE(registry.DeleteKey("SYSTEM\\CurrentControlSet\\Enum\\USB"));  // holds a locked key
    EXPECT_TRUE(registry.KeyExists("SYSTEM\\CurrentControlSet\\Enum\\USB\\Root_Hub"));
    EXPECT_TRUE(registry.DeleteKey("SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_0711&PID_0230"));
    EXPECT_FALSE(
        registry.KeyExists("SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_0711&PID_0230\\5&1"));
}

TEST(RegistryFile, ValuesByIndexWithEmptyDataAndDeletionByName) {
    MachineFixture machine;
    machine.RegistryText(kRegistry);
    machine.Open();
    auto& registry = machine.Registry();
    const char* key = "SYSTEM\\CurrentControlSet\\Control\\Network\\Descriptions\\";
    const auto first = registry.ValueAt(key, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "KN470 Adapter");
    EXPECT_EQ(first->type, 1u);
    EXPECT_EQ(first->data, (std::vector<std::uint8_t>{0x4b, 0x4e}));
    const auto empty = registry.ValueAt(key, 1);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->name, "Empty Data");
    EXPECT_TRUE(empty->data.empty());
    // A value with an empty name is still a value. The end of the list shows only in the empty
    // optional, as at index 3.
    const auto unnamed = registry.ValueAt(key, 2);
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->name, "");
    EXPECT_FALSE(registry.ValueAt(key, 3));

    // Names of values match without case, and the later values move down as subkeys do.
    EXPECT_TRUE(registry.DeleteValue(key, "kn470 ADAPTER"));
    EXPECT_EQ(registry.ValueAt(key, 0)->name, "Empty Data");
    EXPECT_FALSE(registry.DeleteValue(key, "KN470 Adapter"));
}

// After the second Open everything must come from the text on disk, so this covers what writing
// back could lose: the order of the keys, the lock, "-" for empty data and the empty value name.
TEST(RegistryFile, ChangesAreWrittenBackAndReadAgain) {
    MachineFixture machine;
    machine.RegistryText(kRegistry);
    machine.Open();
    ASSERT_TRUE(machine.Registry().DeleteKey("SYSTEM\\CurrentControlSet\\Enum\\USB\\Root_Hub"));
    ASSERT_EQ(machine.Registry().WriteFailure(), std::nullopt);
    const std::string written = machine.RegistryOnDisk();
    EXPECT_EQ(written.find("Root_Hub"), std::string::npos);
    machine.Open();
    auto& registry = machine.Registry();
    const char* usb = "SYSTEM\\CurrentControlSet\\Enum\\USB\\";
    EXPECT_EQ(registry.SubkeyName(usb, 0), "VID_0711&PID_0230");
    EXPECT_EQ(registry.SubkeyName(usb, 1), "VID_050D&PID_0109");
    // This key has no subkeys, so leaf mode alone would let it go; the refusal proves that the
    // "locked" line was written back under the right key.
    EXPECT_FALSE(registry.DeleteKey("SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_050D&PID_0109"));
    const auto empty =
        registry.ValueAt("SYSTEM\\CurrentControlSet\\Control\\Network\\Descriptions", 1);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->data.empty());
    EXPECT_EQ(
        registry.ValueAt("SYSTEM\\CurrentControlSet\\Control\\Network\\Descriptions", 2)->name, "");
}

// The value line has the usual shape but no key line stands above it to own it. RegistryFile::Open
// is called directly because it hands out the error text, in which the number of the line stands
// between colons.
TEST(RegistryFile, AMalformedLineIsReportedWithItsNumber) {
    MachineFixture machine;
    machine.RegistryText("deletion leaf\nvalue 1 00 x\n");
    std::string error;
    EXPECT_FALSE(platform::RegistryFile::Open((machine.Root() / "registry.txt").string(), error));
    EXPECT_NE(error.find(":2:"), std::string::npos) << error;
}

}  // namespace
