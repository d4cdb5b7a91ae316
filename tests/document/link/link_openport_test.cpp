/*
 * Runs OpenPort from the port dialog to the option file, with scripted dialogs and message boxes
 * and a fake opener in place of real hardware. Each test queues the expected user actions first,
 * because OpenPort shows its dialog and returns within one call. The chosen name then goes to the
 * opener, the line is set, and the name is written into a fixed record of the option file. Failing
 * steps must leave the document without a port and the file byte for byte as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "document/QVCOMDoc.h"
#include "platform/headless/fake_serial_port.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/serial_port.h"
#include "resources/ProgramResources.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

constexpr int kPortDialog = 151;  // "ＣＯＭポートセット"
constexpr int kPortCombo = 1023;
// Byte offset of the record in the option file; it covers bytes 100 to 119.
constexpr std::size_t kPortRecord = 100;  // 20 bytes, NUL-terminated name

class OpenPortTest : public ::testing::Test {
protected:
    OpenPortTest() {
        // A dialog or message box that no test announced fails the test.
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetResources(&ProgramResources());
        dir = fs::temp_directory_path() /
              ("qvopenport-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        // The name of a parameterized test holds a slash, as in "Name/0", so the parent directory
        // may have to be made too.
        fs::create_directories(dir);
        // An option file whose every byte tells where it is.
        for (std::size_t i = 0; i < 400; ++i)
            optionBytes.push_back(static_cast<std::uint8_t>(i * 7));
        WriteOptionFile(optionBytes);
        doc.m_strOptionFile = (dir / "qv.ini").string();
    }
    ~OpenPortTest() override { fs::remove_all(dir); }

    // Replaces the whole file, since opening for output truncates it. The temporary stream closes
    // at the end of the statement, so the bytes are on file before OpenPort reads them.
    void WriteOptionFile(const Bytes& bytes) {
        std::ofstream(dir / "qv.ini", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    Bytes OptionFile() const {
        std::ifstream in(dir / "qv.ini", std::ios::binary);
        // A file that cannot be opened gives an empty vector.
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The option file as it was, with a name in the port record.
    Bytes OptionFileWithPort(const std::string& name) const {
        Bytes expected = optionBytes;
        // All 20 bytes are cleared first, so nothing of the old pattern may survive behind a short
        // name. For "COM4" that means four letters and sixteen zeros.
        std::fill_n(expected.begin() + kPortRecord, 20, 0);
        std::copy(name.begin(), name.end(), expected.begin() + kPortRecord);
        return expected;
    }
    // The user picks the item with this text and presses OK.
    void ExpectPortChoice(const std::string& name) {
        // The name is captured by value because the handler runs later, inside OpenPort, when this
        // function has returned.
        toolkit.ExpectDialog(kPortDialog, [name](platform::Dialog& dialog) {
            for (int i = 0; i < dialog.ComboCount(kPortCombo); ++i) {
                if (dialog.ComboItem(kPortCombo, i) == name)
                    dialog.ComboSetSel(kPortCombo, i);
            }
            // Catches a name missing from the list: the loop would then have selected nothing and
            // the preset would still stand.
            EXPECT_EQ(dialog.GetItemText(kPortCombo), name) << "not offered";
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
    }

    // The order of the members matters: the opener takes the toolkit's clock, so the toolkit is
    // built first. The document comes last and is destroyed first, releasing its port while opener
    // and toolkit still exist.
    platform::headless::HeadlessToolkit toolkit;
    platform::headless::FakeSerialOpener opener{toolkit.Clock()};
    fs::path dir;
    Bytes optionBytes;
    CQVCOMDoc doc;
};

TEST_F(OpenPortTest, OffersTheSixPortsAndTheSystemsDevicesPresetWithTheGivenName) {
    std::vector<std::string> offered;
    std::string preset;
    toolkit.ExpectDialog(kPortDialog, [&](platform::Dialog& dialog) {
        for (int i = 0; i < dialog.ComboCount(kPortCombo); ++i)
            offered.push_back(dialog.ComboItem(kPortCombo, i));
        preset = dialog.GetItemText(kPortCombo);
        dialog.OnControl(platform::kIdCancel, platform::notify::kClicked);
        return platform::kIdCancel;
    });
    EXPECT_EQ(doc.OpenPort("COM3"), 0);
    std::vector<std::string> expected{"COM1", "COM2", "COM3", "COM4", "COM5", "COM6"};
    // The devices differ from machine to machine, so the expected list asks the same function.
    // COM3 is already among the six and must not appear a second time as the preset.
    for (const std::string& device : platform::SystemSerialDevices())
        expected.push_back(device);
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(preset, "COM3");
}

TEST_F(OpenPortTest, CancelFailsQuietly) {
    toolkit.ExpectDialog(kPortDialog, [](platform::Dialog& dialog) {
        dialog.OnControl(platform::kIdCancel, platform::notify::kClicked);
        return platform::kIdCancel;
    });
    EXPECT_EQ(doc.OpenPort("COM1"), 0);
    EXPECT_TRUE(opener.OpenedNames().empty());
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    // A cancelled dialog must leave the record alone too, even though a preset name was given.
    EXPECT_EQ(OptionFile(), optionBytes);
}

TEST_F(OpenPortTest, OpensTheChosenPortSetsTheLineAndKeepsTheName) {
    ExpectPortChoice("COM4");
    // The preset COM1 differs from the choice COM4, so a pass shows that the user's choice is the
    // one used.
    ASSERT_EQ(doc.OpenPort("COM1"), 1);
    EXPECT_EQ(opener.OpenedNames(), std::vector<std::string>{"COM4"});
    EXPECT_EQ(doc.m_strPortName, "COM4");
    ASSERT_NE(opener.LastPort(), nullptr);
    // The document owns the port; the opener's pointer is just a view of the same object.
    EXPECT_EQ(doc.m_hPort.get(), opener.LastPort());
    const platform::LineSettings& line = opener.LastPort()->CurrentLineSettings();
    EXPECT_EQ(line.baudRate, 19200u);
    EXPECT_EQ(line.dataBits, 8);
    EXPECT_EQ(line.parity, platform::Parity::Even);
    EXPECT_EQ(line.stopBits, 1);
    EXPECT_EQ(OptionFile(), OptionFileWithPort("COM4"));
}

TEST_F(OpenPortTest, APortThatCannotBeOpenedSaysWhy) {
    opener.FailOpen("/dev/ttyUSB0: in use by another program");
    ExpectPortChoice("COM2");
    toolkit.ExpectMessageBox(
        platform::kIdOk, "シリアルポートが使用できません\n/dev/ttyUSB0: in use by another program");
    EXPECT_EQ(doc.OpenPort("COM2"), 0);
    EXPECT_EQ(doc.m_hPort, nullptr);
    EXPECT_EQ(OptionFile(), optionBytes);
}

TEST_F(OpenPortTest, ALineThatCannotBeSetIsRefusedAndClosed) {
    // The opening itself succeeds and the fault is planted in the new port, so the failure comes
    // at the later step of setting the line.
    opener.onOpen = [](platform::headless::FakeSerialPort& port) { port.FailLineSettings(true); };
    ExpectPortChoice("COM2");
    toolkit.ExpectMessageBox(platform::kIdOk, "ポート設定が間違っています。");
    EXPECT_EQ(doc.OpenPort("COM2"), 0);
    EXPECT_EQ(doc.m_hPort, nullptr);
    // The port was open for a moment, so it must have been closed again, not merely left out of
    // the document.
    EXPECT_EQ(opener.OpenPorts(), 0);
    EXPECT_EQ(OptionFile(), optionBytes);
}

TEST_F(OpenPortTest, AMissingOptionFileIsNotCreated) {
    fs::remove(dir / "qv.ini");
    ExpectPortChoice("COM5");
    EXPECT_EQ(doc.OpenPort("COM5"), 1);
    EXPECT_FALSE(fs::exists(dir / "qv.ini"));
}

TEST_F(OpenPortTest, AShortOptionFileGrowsToHoldTheRecord) {
    // Half the distance to the record: the file must grow from 50 to 120 bytes, with zeros in the
    // gap from 50 to 99.
    optionBytes.resize(50);
    WriteOptionFile(optionBytes);
    ExpectPortChoice("COM6");
    ASSERT_EQ(doc.OpenPort("COM6"), 1);
    Bytes expected = optionBytes;
    expected.resize(kPortRecord + 20, 0);
    // Copies the letters without a NUL; the zeros from the resize end the name.
    std::copy_n("COM6", 4, expected.begin() + kPortRecord);
    EXPECT_EQ(OptionFile(), expected);
}

struct PathCase {
    std::size_t length;
    bool written;
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.length << " bytes"; }
};

class OpenPortPathTest : public OpenPortTest, public ::testing::WithParamInterface<PathCase> {};

// The record holds 19 bytes and a NUL; a longer device path is used but the
// file keeps the name it had.
TEST_P(OpenPortPathTest, ADevicePathIsKeptOnlyWhenItFits) {
    std::string path = "/dev/serial/";
    // The prefix has 12 characters, so 7 or 8 x's follow. A length of 19 plus the NUL fills the
    // 20-byte record exactly; 20 leaves no room for the NUL.
    path.resize(GetParam().length, 'x');
    ExpectPortChoice(path);  // offered because it is the preset
    ASSERT_EQ(doc.OpenPort(path), 1);
    EXPECT_EQ(opener.OpenedNames(), std::vector<std::string>{path});
    EXPECT_EQ(OptionFile(), GetParam().written ? OptionFileWithPort(path) : optionBytes);
}

INSTANTIATE_TEST_SUITE_P(Lengths, OpenPortPathTest,
                         ::testing::Values(PathCase{19, true}, PathCase{20, false}));

}  // namespace
