// The analog input commands: the averaging levels of the sensor types and
// the sensor type of each input, kept in the option file.

#include <string>
#include <vector>

#include "platform/headless/fake_serial_port.h"
#include "resources/CommandIds.h"
#include "tests/monitor/analog_card_fixture.h"
#include "tests/support/serial_line.h"
#include "tests/support/unit_simulator.h"

namespace {

using namespace analogcardtest;

// The tests pass these numeric ids straight to the document's command handlers, without a menu.
constexpr int kAnalogFilter = 32850;
constexpr int kAnalogChannel = 32885;

// Types it saw listed and the texts it typed, by sensor type.
struct FilterRun {
    // The text each level combo held when the dialog opened, indexed by sensor type.
    std::vector<std::string> shown;
};

// The user types the texts into the level combos of sensor types 0, 1, ...
void TypeLevels(platform::headless::HeadlessToolkit& toolkit, int dialogId,
                std::vector<std::string> typed, FilterRun& run) {
    // The script runs later, inside Run, so the typed texts are copied into it. The run is held by
    // reference and must outlive that command.
    toolkit.ExpectDialog(dialogId, [typed, &run](platform::Dialog& dialog) {
        // The number of level combos follows from the template that really opened, so one script
        // serves both filter dialogs.
        const int types = dialog.TemplateId() == kFilterExDialog ? 15 : 10;
        for (int t = 0; t < types; ++t) {
            // Eleven entries, matching the levels 0 to 10.
            EXPECT_EQ(dialog.ComboCount(kFirstLevelCombo + t), 11);
            run.shown.push_back(dialog.GetItemText(kFirstLevelCombo + t));
        }
        // Typing starts after all the initial texts are recorded, and combos beyond the end of the
        // list keep what they showed.
        for (std::size_t t = 0; t < typed.size(); ++t)
            dialog.SetItemText(kFirstLevelCombo + static_cast<int>(t), typed[t]);
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
}

class AnalogFilterTest : public AnalogCardTest {
protected:
    // Gives each type a level within 0 to 10 that differs from its neighbours', so a value stored
    // at the wrong type shows up. Type 10 gets 10, type 11 gets 0 and type 14 gets 3.
    void SetUp() override {
        Bytes bytes(kOptionFileSize, 0);
        for (std::size_t t = 0; t < 20; ++t)
            bytes[kLevelsRecord + t] = static_cast<std::uint8_t>(t % 11);
        WriteOptionFile(bytes);
    }
    // Reads the file afresh on each call, so it sees what the command stored rather than a cached
    // copy. A file too short for the type throws instead of reading past its end.
    std::uint8_t Level(int type) { return ReadOptionFile().at(kLevelsRecord + type); }
};

// Covers how typed text becomes a level. Leading blanks, a plus sign and trailing letters are
// accepted, as " 7x" gives 7 and "+2" gives 2. Texts refused with a box leave the old level of
// that type alone while the other types are still stored.
TEST_F(AnalogFilterTest, TenLevelsAreShownAndTakenWhereValid) {
    FilterRun run;
    // 256 and -250 are the levels 0 and 6 as bytes.
    TypeLevels(toolkit, kFilterDialog,
               {"10", "11", "256", "-250", "abc", " 7x", "", "3", "+2", "0"}, run);
    // One box for each refused text, in type order: "11" for type 1, "abc" for type 4 and the
    // empty text for type 6.
    toolkit.ExpectMessageBox(platform::kIdOk, "Ａ/Ｆ(ＮＧＫ)の平均化レベルが不正です。");
    toolkit.ExpectMessageBox(platform::kIdOk, "油圧の平均化レベルが不正です。");
    toolkit.ExpectMessageBox(platform::kIdOk, "電圧１(0～5v)の平均化レベルが不正です。");
    Run(kAnalogFilter);

    EXPECT_EQ(run.shown,
              (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // Places 1, 4 and 6 hold the old levels 1, 4 and 6, since those texts were refused. "256"
    // wraps to 0, and "-250" to 256 - 250 = 6.
    const std::uint8_t expected[10] = {10, 1, 0, 6, 4, 7, 6, 3, 2, 0};
    for (int t = 0; t < 10; ++t)
        EXPECT_EQ(Level(t), expected[t]) << t;
    // The 10-type dialog leaves the levels of types 10-19 alone.
    for (int t = 10; t < 20; ++t)
        EXPECT_EQ(Level(t), t % 11) << t;
}

// The flag selects the larger dialog, whose 15 combos reach types 10 to 14. The last text, "11",
// is one above the highest level, so type 14 keeps 14 % 11 = 3, and types 15 to 19 have no combo
// and must not change.
TEST_F(AnalogFilterTest, WithTheOptionalTablesFifteenLevelsAreEdited) {
    doc->m_bExtraAfPhy = 1;
    FilterRun run;
    std::vector<std::string> typed(15, "5");
    typed[14] = "11";
    TypeLevels(toolkit, kFilterExDialog, typed, run);
    toolkit.ExpectMessageBox(platform::kIdOk, "Ａ/Ｆ(SARD)の平均化レベルが不正です。");
    Run(kAnalogFilter);

    EXPECT_EQ(run.shown.size(), 15u);
    for (int t = 0; t < 14; ++t)
        EXPECT_EQ(Level(t), 5) << t;
    EXPECT_EQ(Level(14), 3);  // kept
    for (int t = 15; t < 20; ++t)
        EXPECT_EQ(Level(t), t % 11) << t;
}

// A level is changed before cancelling, so an early write would show. The whole file is compared,
// not just the levels record.
TEST_F(AnalogFilterTest, CancelWritesNothing) {
    const Bytes before = ReadOptionFile();
    toolkit.ExpectDialog(kFilterDialog, [](platform::Dialog& dialog) {
        dialog.SetItemText(kFirstLevelCombo, "9");
        return platform::kIdCancel;
    });
    Run(kAnalogFilter);
    EXPECT_EQ(ReadOptionFile(), before);
}

// No dialog is queued, for either value of the flag. Run still requires the command to report
// itself as handled, and no option file may appear as a side effect.
TEST_F(AnalogCardTest, WithoutAnOptionFileTheFilterDialogsDoNotOpen) {
    for (std::uint8_t extra : {0, 1}) {
        doc->m_bExtraAfPhy = extra;
        Run(kAnalogFilter);
    }
    EXPECT_TRUE(toolkit.DialogRuns().empty());
    EXPECT_FALSE(std::filesystem::exists(optionFile));
}

TEST_F(AnalogCardTest, TheFilterCommandWaitsWhileARecordOf38BytesIsPolled) {
    struct Case {
        std::uint16_t length;
        int pollAllowed;
        int sampling;
        bool enabled;
    };
    // The command is disabled only when the length is 38 and at least one of the two flags is set.
    // Length 38 with both clear stays enabled, as do lengths 42 and 30 with a flag set.
    const Case cases[] = {
        {38, 1, 0, false}, {38, 0, 1, false}, {38, 0, 0, true}, {42, 1, 1, true}, {30, 1, 0, true}};
    for (const Case& c : cases) {
        doc->m_wRecordLen = c.length;
        doc->m_bPollAllowed = c.pollAllowed;
        doc->m_bSampling = c.sampling;
        platform::CommandUi ui(kAnalogFilter);
        EXPECT_TRUE(doc->OnUpdateCommand(ui));
        EXPECT_EQ(ui.Enabled(), c.enabled) << c.length << c.pollAllowed << c.sampling;
    }
}

class AnalogChannelTest : public AnalogCardTest {
protected:
    // The user types one text per input; the dialog's lists are kept.
    void Choose(std::vector<std::string> texts) {
        // The four texts must all be given, since each input is typed unconditionally. What the
        // combos showed and how many entries they had is recorded first, into the members below.
        toolkit.ExpectDialog(kAnalogChannelDialog, [this, texts](platform::Dialog& dialog) {
            for (int k = 0; k < 4; ++k) {
                shown.push_back(dialog.GetItemText(kFirstSensorCombo + k));
                listed.push_back(dialog.ComboCount(kFirstSensorCombo + k));
                dialog.SetItemText(kFirstSensorCombo + k, texts[static_cast<std::size_t>(k)]);
            }
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
    }
    std::vector<std::string> shown;
    std::vector<int> listed;
};

// The file is shorter than the offset of the types record, so storing the types has to extend it.
// The initial types 0 to 3 also show which name belongs to which number.
TEST_F(AnalogChannelTest, ChosenNamesBecomeTypesInMemoryAndInTheFile) {
    WriteOptionFile(Bytes(800, 0xAA));  // shorter than the types record
    doc->m_anAnalogSensor = {0, 1, 2, 3};
    Choose({"排気温度", "A/F(NGK)", "どれでもない", "水温"});
    Run(kAnalogChannel);

    EXPECT_EQ(shown, (std::vector<std::string>{"A/F(堀場)", "A/F(NGK)", "ブースト", "排気温度"}));
    EXPECT_EQ(listed, (std::vector<int>{10, 10, 10, 10}));
    // An unknown text is type 0.
    EXPECT_EQ(doc->m_anAnalogSensor, (std::array<int, 4>{3, 1, 0, 9}));
    const Bytes file = ReadOptionFile();
    // The record starts at 850 and holds four types of four bytes each: 850 + 16 = 866.
    ASSERT_EQ(file.size(), 866u);
    // Each type is a four-byte integer, low byte first, so type 9 is stored as 9, 0, 0, 0.
    const Bytes types = {3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0};
    EXPECT_EQ(Bytes(file.begin() + kTypesRecord, file.end()), types);
    // The last of the original 800 bytes survives, so the file was extended rather than rewritten
    // from nothing.
    EXPECT_EQ(file[799], 0xAA);
}

// The larger list includes names for types above 9, such as type 14 for the first text and 10 for
// the second.
TEST_F(AnalogChannelTest, WithTheOptionalTablesFifteenTypesAreListed) {
    doc->m_bExtraAfPhy = 1;
    Choose({"A/F(SARD)", "A/F(BLITZ)", "油温", "油圧"});
    Run(kAnalogChannel);
    EXPECT_EQ(listed, (std::vector<int>{15, 15, 15, 15}));
    // Without an option file the types still change in memory.
    EXPECT_EQ(doc->m_anAnalogSensor, (std::array<int, 4>{14, 10, 8, 4}));
    EXPECT_FALSE(std::filesystem::exists(optionFile));
}

}  // namespace

namespace {

using namespace analogcardtest;

// With external inputs the new levels of the types on AN1-AN4 go to the unit.
class AnalogFilterSendTest : public AnalogCardTest {
protected:
    // The raw pointer is taken before ownership of the port moves to the document, so the test can
    // still read what was written. The simulated unit is attached while the port is still at hand.
    AnalogFilterSendTest() {
        auto fake = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
        port = fake.get();
        unitsim::AttachUnitOverLine(*port, unit);
        doc->m_hPort = std::move(fake);
        WriteOptionFile(Bytes(kOptionFileSize, 0));
        // Type 2 is on two inputs, so its level has to appear twice in the frame: the frame goes
        // by input, not by distinct type.
        doc->m_anAnalogSensor = {9, 2, 0, 2};
    }
    // Copies the bytes of each write in the order made, so one entry is one write to the port.
    std::vector<std::vector<std::uint8_t>> Frames() const {
        std::vector<std::vector<std::uint8_t>> frames;
        for (const auto& write : port->Writes())
            frames.push_back(write.bytes);
        return frames;
    }
    unitsim::UnitSimulator unit;
    platform::headless::FakeSerialPort* port = nullptr;  // owned by doc
};

// The levels typed equal their type numbers, which makes the payload 9, 2, 0, 2, the same as the
// types on the inputs. The first edit runs without external inputs and must leave the port silent;
// the second differs only in that setting.
TEST_F(AnalogFilterSendTest, TheLevelsOfTheInputsTypesAreSentOnlyWithExternalInputs) {
    auto edit = [this] {
        toolkit.ExpectDialog(kFilterDialog, [](platform::Dialog& dialog) {
            for (int t = 0; t < 10; ++t)
                dialog.SetItemText(kFirstLevelCombo + t, std::to_string(t));
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
        Run(32850);
    };
    edit();
    EXPECT_TRUE(Frames().empty());

    doc->m_wExtInput = 1;
    edit();
    // F8 06, the levels of types 9, 2, 0, 2; checksum 0xFF - (248 + 6 + 13) mod 256 = 0xF4.
    const std::vector<std::uint8_t> frame = {0xF8, 0x06, 9, 2, 0, 2, 0xF4};
    // Without this check the loop below would pass on an empty list. The loop accepts the frame
    // being written more than once, but no different frame.
    ASSERT_FALSE(Frames().empty());
    for (const auto& written : Frames())
        EXPECT_EQ(written, frame);
}

}  // namespace
