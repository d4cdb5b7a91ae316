// The logging card commands: the card's drive, and the configuration file
// written on the card from the card's own file or from the current data.

#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "tests/monitor/analog_card_fixture.h"

namespace {

using namespace analogcardtest;

// Ids of the two card commands, passed directly to the document's handlers.
constexpr int kCardSetting = 32832;
constexpr int kCardDrive = 32846;

// The card file by its table: 0-7 engine code with '_' for missing
// characters, 8 sampling code, 10-13 sensor types, 26-29 averaging levels,
// every other byte 0.
Bytes CardBytes(const std::string& code, std::uint8_t sampling, std::array<std::uint8_t, 4> types,
                std::array<std::uint8_t, 4> levels) {
    Bytes bytes(32, 0);
    // Pads a short code and cuts a long one at eight: "AB" becomes "AB______", and "T00-0" gets
    // three underscores.
    for (std::size_t i = 0; i < 8; ++i)
        bytes[i] = i < code.size() ? static_cast<std::uint8_t>(code[i]) : '_';
    bytes[8] = sampling;
    // Input k has its type at 10 + k and its level 16 bytes later, at 26 + k.
    for (std::size_t k = 0; k < 4; ++k) {
        bytes[10 + k] = types[k];
        bytes[26 + k] = levels[k];
    }
    return bytes;
}

// What the configuration dialog showed when it opened.
struct Shown {
    // Taken before the script changes a field, so these are the presets and not the user's
    // entries.
    std::string code;
    std::string sampling;
    std::vector<std::string> sensors;
    int codes = 0;
    int sensorChoices = 0;
};

class CardSettingTest : public AnalogCardTest {
protected:
    // These values differ from the presets used without external inputs, types 0 to 3, so a test
    // can tell which source filled the dialog. Type 12 also lies beyond the ten types the list
    // offers.
    CardSettingTest() {
        doc->m_strEngineCode = "T00-0";
        doc->m_strSampling = "200";
        doc->m_anAnalogSensor = {3, 9, 2, 12};
    }

    void ChooseSource(int radio) {
        toolkit.ExpectDialog(kCardSourceDialog, [this, radio](platform::Dialog& dialog) {
            // Read before the radios are changed, otherwise it would report the script's own
            // choice.
            cardPreselected = dialog.GetCheck(kCardRadio) == 1;
            // Both radios are set, one on and one off, so the result does not rest on the dialog
            // clearing the other one.
            dialog.SetCheck(kCardRadio, radio == kCardRadio);
            dialog.SetCheck(kCurrentDataRadio, radio == kCurrentDataRadio);
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
    }
    // The user changes the fields given (empty: kept) and presses OK.
    void Configure(std::string sampling = {}, std::vector<std::string> sensors = {}) {
        // The arguments are copied into the script because it runs later, during the command. The
        // script records the presets first, then types only the non-empty fields, so an empty text
        // means "keep" and cannot be used to test clearing a field.
        toolkit.ExpectDialog(kCardConfigDialog, [this, sampling, sensors](platform::Dialog& d) {
            shown.code = d.GetItemText(kEngineCodeCombo);
            shown.sampling = d.GetItemText(kSamplingCombo);
            for (int k = 0; k < 4; ++k)
                shown.sensors.push_back(d.GetItemText(kFirstSensorCombo + k));
            shown.codes = d.ComboCount(kEngineCodeCombo);
            shown.sensorChoices = d.ComboCount(kFirstSensorCombo);
            if (!sampling.empty())
                d.SetItemText(kSamplingCombo, sampling);
            for (std::size_t k = 0; k < sensors.size(); ++k) {
                if (!sensors[k].empty())
                    d.SetItemText(kFirstSensorCombo + static_cast<int>(k), sensors[k]);
            }
            d.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
    }
    void ChooseDrive(const std::string& drive) {
        toolkit.ExpectDialog(kCardDriveDialog, [this, drive](platform::Dialog& dialog) {
            // Keeps the drive the dialog offered, before the script overwrites it.
            presetDrive = dialog.GetItemText(kDriveCombo);
            dialog.SetItemText(kDriveCombo, drive);
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
    }

    bool cardPreselected = false;
    std::string presetDrive;
    Shown shown;
};

// The option file's record names drive C, which is mapped to the card directory, so the drive
// dialog must not open. With external inputs on, the sensor presets come from the document's own
// types.
TEST_F(CardSettingTest, TheCurrentDataGoesOnTheCardOfTheRecordedDrive) {
    WriteOptionFile(OptionFileWith("C:\\qvorxcrd.cfg"));
    MapDrive('C', dir / "card");
    doc->m_wExtInput = 1;
    ChooseSource(kCurrentDataRadio);
    Configure();
    Run(kCardSetting);

    // The card is the preselected source even though this test goes on to choose the current data.
    EXPECT_TRUE(cardPreselected);
    EXPECT_EQ(shown.code, "T00-0");
    EXPECT_EQ(shown.sampling, "200");
    // Type 12 is shown by name although the list has only ten choices, and it survives an
    // unchanged OK.
    EXPECT_EQ(shown.sensors,
              (std::vector<std::string>{"排気温度", "水温", "ブースト", "A/F(NEKO)"}));
    EXPECT_EQ(shown.sensorChoices, 10);
    // Levels 20 + type from the option file.
    EXPECT_EQ(ReadFile(CardFile()), CardBytes("T00-0", 5, {3, 9, 2, 12}, {23, 29, 22, 32}));
}

// With no external inputs, the document's types 3, 9, 2, 12 are ignored in favour of 0 to 3. Only
// the third input is changed, to type 8, whose level is 20 + 8 = 28. A sampling text of 50 is
// stored as code 3.
TEST_F(CardSettingTest, WithoutExternalInputsTheFirstFourTypesArePreset) {
    WriteOptionFile(OptionFileWith("C:\\qvorxcrd.cfg"));
    MapDrive('C', dir / "card");
    doc->m_strSampling = "50";
    ChooseSource(kCurrentDataRadio);
    Configure({}, {"", "", "油温"});
    Run(kCardSetting);

    EXPECT_EQ(shown.sensors,
              (std::vector<std::string>{"A/F(堀場)", "A/F(NGK)", "ブースト", "排気温度"}));
    EXPECT_EQ(ReadFile(CardFile()), CardBytes("T00-0", 3, {0, 1, 8, 3}, {20, 21, 28, 23}));
}

// The presets come from the card file, with the padding underscores removed from the code. The
// zero levels on the card are not carried over: they are looked up again in the option file by
// type, so types 14, 0, 2, 4 give 34, 20, 22, 24.
TEST_F(CardSettingTest, TheCardsOwnFileIsShownAndWrittenBack) {
    WriteOptionFile(OptionFileWith("C:\\qvorxcrd.cfg"));
    MapDrive('C', dir / "card");
    WriteFile(CardFile(), CardBytes("AB", 7, {14, 0, 15, 4}, {0, 0, 0, 0}));
    ChooseSource(kCardRadio);
    Configure("50", {"", "", "ブースト"});
    Run(kCardSetting);

    EXPECT_EQ(shown.code, "AB");
    EXPECT_EQ(shown.sampling, "100");  // code 7 is none of the three
    // Type 15 has no name.
    EXPECT_EQ(shown.sensors, (std::vector<std::string>{"A/F(SARD)", "A/F(堀場)", "", "油圧"}));
    EXPECT_EQ(ReadFile(CardFile()), CardBytes("AB", 3, {14, 0, 2, 4}, {34, 20, 22, 24}));
}

// Drive A is mapped to an existing directory that holds no card file, so the command has to ask
// for a drive between the source and the configuration dialogs. The scripts are queued in that
// order.
TEST_F(CardSettingTest, AMissingCardFileAsksForTheDriveAndKeepsIt) {
    WriteOptionFile(OptionFileWith("A:\\qvorxcrd.cfg"));
    std::filesystem::create_directories(dir / "a");
    MapDrive('A', dir / "a");
    MapDrive('C', dir / "card");
    doc->m_strCardDrive = "B:";
    ChooseSource(kCardRadio);
    ChooseDrive("C:");
    Configure();
    Run(kCardSetting);

    // The offered drive is the document's B:, not the A: of the option file's record.
    EXPECT_EQ(presetDrive, "B:");
    EXPECT_EQ(doc->m_strCardDrive, "C:");
    const Bytes option = ReadOptionFile();
    // The chosen drive replaces the old one in the option file's record, and the path fills its 15
    // bytes exactly.
    EXPECT_EQ(std::string(option.begin() + kCardPathRecord, option.begin() + kCardPathRecord + 15),
              "C:\\qvorxcrd.cfg");
    // Presets from the current data, the file on the new drive.
    EXPECT_EQ(shown.code, "T00-0");
    EXPECT_EQ(ReadFile(CardFile()), CardBytes("T00-0", 5, {0, 1, 2, 3}, {20, 21, 22, 23}));
    EXPECT_FALSE(std::filesystem::exists(dir / "a" / "qvorxcrd.cfg"));
}

TEST_F(CardSettingTest, ACraftedPathInTheOptionFileIsNeverOpened) {
    // Fifteen characters naming a file outside any card directory.
    const std::string number = std::to_string(100000000 + getpid() % 100000000);
    // Adding 100000000 gives nine digits beginning with 1; dropping that digit leaves eight,
    // zero-padded. Process id 4321 gives "/tmp/qv00004321".
    const std::string victim = "/tmp/qv" + number.substr(1);
    // A path of another length would not fill the record, and the test would no longer cover a
    // complete name there.
    ASSERT_EQ(victim.size(), 15u);
    const Bytes victimBytes = CardBytes("EVILCODE", 5, {9, 9, 9, 9}, {9, 9, 9, 9});
    WriteFile(victim, victimBytes);
    WriteOptionFile(OptionFileWith(victim));
    // The record names no drive: the document's drive, A: by default, is used.
    MapDrive('A', dir / "card");
    // Content that differs from the other file in code and types, so the values the dialog shows
    // reveal which of the two was read.
    WriteFile(CardFile(), CardBytes("CARD", 4, {1, 1, 1, 1}, {}));

    ChooseSource(kCardRadio);
    Configure("50");
    Run(kCardSetting);

    EXPECT_EQ(shown.code, "CARD");
    // The code shown proves the other file was not the source; this proves it was not the target
    // either.
    EXPECT_EQ(ReadFile(victim), victimBytes);
    EXPECT_EQ(ReadFile(CardFile()), CardBytes("CARD", 3, {1, 1, 1, 1}, {21, 21, 21, 21}));
    std::filesystem::remove(victim);
}

// Drive A is mapped, so a missing card file cannot be put down to a missing drive. The dialogs
// still run to OK, but neither the card file nor an option file is created.
TEST_F(CardSettingTest, WithoutAnOptionFileNothingIsWritten) {
    MapDrive('A', dir / "card");
    ChooseSource(kCurrentDataRadio);
    Configure();
    Run(kCardSetting);
    EXPECT_FALSE(std::filesystem::exists(CardFile()));
    EXPECT_FALSE(std::filesystem::exists(optionFile));
}

// The first OK is refused with a box and leaves the dialog open, so the same script can correct
// the text and press OK again. The final return of cancel does not undo the accepted OK.
TEST_F(CardSettingTest, ASamplingTimeWithoutACodeIsRefusedAndTheDialogStays) {
    WriteOptionFile(OptionFileWith("C:\\qvorxcrd.cfg"));
    MapDrive('C', dir / "card");
    ChooseSource(kCurrentDataRadio);
    toolkit.ExpectDialog(kCardConfigDialog, [](platform::Dialog& dialog) {
        dialog.SetItemText(kSamplingCombo, "150");
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        dialog.SetItemText(kSamplingCombo, "100");
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdCancel;
    });
    toolkit.ExpectMessageBox(platform::kIdOk, kInvalidEntry);
    Run(kCardSetting);
    // Byte 8 is the sampling code, and 100 is stored as 4. The three texts 50, 100 and 200 map to
    // 3, 4 and 5.
    EXPECT_EQ(ReadFile(CardFile()).at(8), 4);
}

// Cancels at each of the two steps in turn. In the first run no configuration dialog is queued, so
// opening one after the cancel would be reported as unexpected.
TEST_F(CardSettingTest, CancelOfTheSourceOrTheConfigurationWritesNothing) {
    WriteOptionFile(OptionFileWith("C:\\qvorxcrd.cfg"));
    MapDrive('C', dir / "card");
    toolkit.ExpectDialog(kCardSourceDialog, [](platform::Dialog&) { return platform::kIdCancel; });
    Run(kCardSetting);
    ChooseSource(kCurrentDataRadio);
    toolkit.ExpectDialog(kCardConfigDialog, [](platform::Dialog&) { return platform::kIdCancel; });
    Run(kCardSetting);
    EXPECT_FALSE(std::filesystem::exists(CardFile()));
}

TEST_F(CardSettingTest, TheDriveCommandWritesTheDriveRecordAndRefusesOtherDrives) {
    WriteOptionFile(OptionFileWith("A:\\qvorxcrd.cfg"));
    toolkit.ExpectDialog(kCardDriveDialog, [](platform::Dialog& dialog) {
        // Three refusals, then one accepted text: "Z:" is beyond the last drive K:, "c:" is lower
        // case and "C:\\x" has extra characters. The dialog has to stay open after each refusal
        // for the next text to be tried.
        for (const char* typed : {"Z:", "c:", "C:\\x", "C:"}) {
            dialog.SetItemText(kDriveCombo, typed);
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        }
        return platform::kIdCancel;
    });
    for (int i = 0; i < 3; ++i)
        toolkit.ExpectMessageBox(platform::kIdOk, kInvalidEntry);
    Run(kCardDrive);

    // The script returned cancel, yet the run ended with OK, because the accepted click had
    // already closed the dialog.
    EXPECT_EQ(toolkit.DialogRuns().back().result, platform::kIdOk);
    EXPECT_EQ(doc->m_strCardDrive, "C:");
    const Bytes option = ReadOptionFile();
    // The record is replaced in place, so the file keeps its size.
    ASSERT_EQ(option.size(), kOptionFileSize);
    EXPECT_EQ(std::string(option.begin() + kCardPathRecord, option.begin() + kCardPathRecord + 15),
              "C:\\qvorxcrd.cfg");
    EXPECT_EQ(option[kLevelsRecord], 20);  // the first averaging level is untouched
}

// Checking the count with the first and last entries fixes the range A: to K:. Cancelling leaves
// the document on its default drive.
TEST_F(CardSettingTest, TheDriveDialogListsTheElevenDrives) {
    toolkit.ExpectDialog(kCardDriveDialog, [](platform::Dialog& dialog) {
        EXPECT_EQ(dialog.ComboCount(kDriveCombo), 11);
        EXPECT_EQ(dialog.ComboItem(kDriveCombo, 0), "A:");
        EXPECT_EQ(dialog.ComboItem(kDriveCombo, 10), "K:");
        return platform::kIdCancel;
    });
    Run(kCardDrive);
    EXPECT_EQ(doc->m_strCardDrive, "A:");
}

TEST_F(CardSettingTest, CardSettingIsOfferedOutsideTheSettingsFileMode) {
    // The first element is spelled as a pair to give the list its type; the bare braces after it
    // convert to that. Modes 0 and 1 offer the command and mode 2 greys it, but the handler
    // reports the command as its own in each case.
    for (const auto& [mode, enabled] : {std::pair{0, true}, {1, true}, {2, false}}) {
        app->m_nOperatingMode = mode;
        platform::CommandUi ui(kCardSetting);
        EXPECT_TRUE(doc->OnUpdateCommand(ui));
        EXPECT_EQ(ui.Enabled(), enabled) << mode;
    }
}

}  // namespace
