// Changing the idle air values: single entries with their ranges and what
// each sends, rows not in use, and the idle learning dialog with its checks,
// its disabled rows and its refusal to store anything outside online mode.

#include "idl_fixture.h"
#include "platform/headless/headless_dialog.h"
#include "resources/ControlIds.h"
#include "settings/idle/IDLRView.h"

namespace idltest {
namespace {

using namespace platform::key;
namespace id = ctlid::idlelearn;

constexpr int kLearnDialog = 414;
// Shown when the learning temperature lies outside 70 to 90 °C. The learning dialog also uses it
// for an empty temperature, whereas the single entry answers the non-numeric "warm" with
// kInvalidText.
constexpr char kLearnTempText[] =
    "アイドル学習水温に不正な入力がされました。入力し直してください。";

// A test sets the values, opens the view and queues its answers before the key or double click,
// because the dialogs run while that call is still in progress.
class IdleAirEditTest : public IdleViewTest<CIDLRView> {
protected:
    void SetUpValues(int mode) {
        UseUnit(true, mode);
        // 0xFFFF marks a row as not in use, so rows 0 and 1 can be edited and rows 2 to 5 cannot.
        doc->m_awIdleAirInitial = {500, 600, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
        doc->m_byIdleAirLearnTemp = 160;  // 80 °C
    }

    // What the idle learning dialog showed when it opened.
    struct Shown {
        // The three lists grow by six entries per dialog, so indexes 0 to 5 describe the first one
        // opened in a test; temp holds the latest.
        std::vector<std::string> values;
        std::vector<std::string> labels;
        std::vector<bool> enabled;
        std::string temp;
    };

    // The user finds the dialog, types into the rows given (row, text) and
    // the temperature (unless null), and presses 設定.
    void Learn(std::vector<std::pair<int, std::string>> rows, const char* temp,
               int button = platform::kIdOk) {
        // The script runs later, when the dialog opens, so rows, temp and button are captured by
        // value. For temp that copies just the pointer, which must still be valid then; the tests
        // pass string literals.
        toolkit.ExpectDialog(kLearnDialog, [this, rows, temp, button](platform::Dialog& dialog) {
            auto& peer = platform::headless::HeadlessToolkit::PeerOf(dialog);
            // The controls are read before anything is typed, so shown holds the presets and not
            // the test's own text.
            for (std::size_t row = 0; row < id::kValueEdits.size(); ++row) {
                shown.values.push_back(dialog.GetItemText(id::kValueEdits[row]));
                shown.labels.push_back(dialog.GetItemText(id::kRowLabels[row]));
                shown.enabled.push_back(peer.IsItemEnabled(id::kValueEdits[row]));
            }
            shown.temp = dialog.GetItemText(id::kLearnTempEdit);
            for (const auto& [row, text] : rows)
                dialog.SetItemText(id::kValueEdits[static_cast<std::size_t>(row)], text);
            // Null leaves the preset temperature, while an empty string is typed and clears the
            // edit, as the TempEmpty case needs.
            if (temp)
                dialog.SetItemText(id::kLearnTempEdit, temp);
            dialog.OnControl(button, platform::notify::kClicked);
            return button;
        });
    }

    // Joins the bytes of the unit's block to words, low byte first: 0xFE, 0x01 gives 254 | 1 << 8
    // = 510. It reads the unit and not the document, so it shows what arrived there.
    std::vector<int> UnitWords() {
        std::vector<int> words;
        const std::span<std::uint8_t> data = blocks->Data(UnitBlock::IdleAirInitial);
        for (std::size_t k = 0; k + 1 < data.size(); k += 2)
            words.push_back(data[k] | data[k + 1] << 8);
        return words;
    }

    Shown shown;
};

// ---- Single entry --------------------------------------------------------------

struct EntryCase {
    const char* name;
    // 0 to 5 are the value rows, 6 is the learning temperature.
    int cell;
    const char* typed;
    int stored;  // the value of the cell, or the temperature byte for cell 6
    std::vector<int> sent;
    const char* message;  // null: none
    friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }
};

class IdleAirEntryTest : public IdleAirEditTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(IdleAirEntryTest, TheTypedValueIsCheckedStoredAndSentAlone) {
    const EntryCase& c = GetParam();
    SetUpValues(ModeOnline);
    Open();
    view->m_nCursor = c.cell;
    TypeIn(c.typed);
    if (c.message)
        toolkit.ExpectMessageBox(platform::kIdOk, c.message);
    Key(kSpace);
    // The entry dialog opens with the old value: 500 for cell 0, 600 for cell 1, and 160 - 80 = 80
    // for the temperature. The table uses no other cells.
    EXPECT_EQ(presets, std::vector<std::string>{c.cell == 6 ? "80" : c.cell == 0 ? "500" : "600"});
    // Cell 6 has no word in the six-element array, so the temperature byte is read instead.
    const int stored = c.cell == 6 ? doc->m_byIdleAirLearnTemp
                                   : doc->m_awIdleAirInitial[static_cast<std::size_t>(c.cell)];
    // For a refused entry c.stored is the old value, 500, 600 or 160, so this also checks that
    // nothing was overwritten.
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(SentCommands(), c.sent);
    EXPECT_EQ(toolkit.MessageBoxes().size(), c.message ? 1u : 0u);
    // Polling must be allowed after an accepted entry and after a refused one alike.
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

// Fractions are dropped before the range check: 90.9 becomes 90 and passes, 69.9 becomes 69 and is
// refused. 65534 is the highest value because 65535 is the marker for a row not in use.
INSTANTIATE_TEST_SUITE_P(
    Cells, IdleAirEntryTest,
    ::testing::Values(EntryCase{"ValueTruncated", 0, "120.7", 120, {0x3D}, nullptr},
                      EntryCase{"ValueHighest", 1, "65534", 65534, {0x3D}, nullptr},
                      EntryCase{"ValueZero", 1, "0", 0, {0x3D}, nullptr},
                      EntryCase{"ValueNotInUseMarker", 0, "65535", 500, {}, kInvalidText},
                      EntryCase{"ValueNegative", 1, "-1", 600, {}, kInvalidText},
                      EntryCase{"ValueNoNumber", 0, "abc", 500, {}, kInvalidText},
                      // The temperature byte is °C + 80 and goes out on its own block.
                      EntryCase{"Temp90", 6, "90", 170, {0x3C}, nullptr},
                      EntryCase{"Temp70", 6, "70", 150, {0x3C}, nullptr},
                      EntryCase{"Temp90Point9", 6, "90.9", 170, {0x3C}, nullptr},
                      EntryCase{"Temp91", 6, "91", 160, {}, kLearnTempText},
                      EntryCase{"Temp69Point9", 6, "69.9", 160, {}, kLearnTempText},
                      EntryCase{"TempNoNumber", 6, "warm", 160, {}, kInvalidText}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IdleAirEditTest, ARowNotInUseTakesNoEntry) {
    SetUpValues(ModeOnline);
    Open();
    for (int cell = 2; cell <= 5; ++cell) {
        view->m_nCursor = cell;
        Key(kSpace);  // no dialog opens
        Command(cmdid::kInput);
    }
    EXPECT_TRUE(toolkit.DialogRuns().empty());
    EXPECT_TRUE(SentCommands().empty());
}

TEST_F(IdleAirEditTest, OfflineAnEntryIsStoredAndNothingSent) {
    SetUpValues(ModeSettingFile);
    Open();
    // The cursor is not set, so the entry goes to cell 0.
    TypeIn("700");
    Command(cmdid::kInput);
    EXPECT_EQ(doc->m_awIdleAirInitial[0], 700);
    Draw();
    EXPECT_NE(FindText("  700"), nullptr);
}

// ---- The idle learning dialog ------------------------------------------------

TEST_F(IdleAirEditTest, TheDialogShowsEveryRowAndStoresAndSendsBothBlocks) {
    SetUpValues(ModeOnline);
    Open();
    Learn({{0, "510"}, {1, "610.8"}}, "90");
    DoubleClick({Q(121), Q(35)});
    // Rows not in use show an empty text and not the marker's 65535.
    EXPECT_EQ(shown.values, (std::vector<std::string>{"500", "600", "", "", "", ""}));
    EXPECT_EQ(shown.labels, (std::vector<std::string>{"A/C OFF", "A/C ON", "----------",
                                                      "----------", "----------", "----------"}));
    EXPECT_EQ(shown.enabled, (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_EQ(shown.temp, "80");

    // 610.8 is truncated to 610, and the four disabled rows keep their marker although their texts
    // are empty.
    EXPECT_EQ(doc->m_awIdleAirInitial,
              (std::array<std::uint16_t, 6>{510, 610, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}));
    EXPECT_EQ(doc->m_byIdleAirLearnTemp, 170);
    EXPECT_EQ(SentCommands(), (std::vector<int>{0x3D, 0x3C}));
    EXPECT_EQ(UnitWords(), (std::vector<int>{510, 610, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}));
    EXPECT_EQ(blocks->Data(UnitBlock::IdleAirLearnTemp)[0], 170);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

struct EditRefusedCase {
    const char* name;
    std::vector<std::pair<int, std::string>> rows;
    const char* temp;
    const char* message;
    friend void PrintTo(const EditRefusedCase& c, std::ostream* os) { *os << c.name; }
};

class IdleLearnRefusedTest : public IdleAirEditTest,
                             public ::testing::WithParamInterface<EditRefusedCase> {};

// The dialog must check all texts before it stores the first. In the temperature cases row 0 holds
// a valid 510, yet its word has to stay 500.
TEST_P(IdleLearnRefusedTest, OneWrongTextStoresAndSendsNothingAtAll) {
    const EditRefusedCase& c = GetParam();
    SetUpValues(ModeOnline);
    Open();
    Learn(c.rows, c.temp);
    toolkit.ExpectMessageBox(platform::kIdOk, c.message);
    DoubleClick({Q(81), Q(95)});  // on the temperature
    EXPECT_EQ(doc->m_awIdleAirInitial,
              (std::array<std::uint16_t, 6>{500, 600, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}));
    EXPECT_EQ(doc->m_byIdleAirLearnTemp, 160);
    EXPECT_TRUE(SentCommands().empty());
    EXPECT_EQ(toolkit.MessageBoxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IdleLearnRefusedTest,
    ::testing::Values(EditRefusedCase{"Temp91", {{0, "510"}}, "91", kLearnTempText},
                      EditRefusedCase{"Temp69", {{0, "510"}}, "69", kLearnTempText},
                      EditRefusedCase{"TempEmpty", {{0, "510"}}, "", kLearnTempText},
                      EditRefusedCase{"ValueNoNumber", {{1, "fast"}}, "85", kInvalidText},
                      EditRefusedCase{"ValueEmpty", {{0, ""}}, "85", kInvalidText},
                      EditRefusedCase{"ValueIsTheMarker", {{1, "65535"}}, "85", kInvalidText},
                      EditRefusedCase{"ValueNegative", {{0, "-5"}}, "85", kInvalidText}),
    [](const auto& info) { return std::string(info.param.name); });

// Both ends of the range are included: 70 is stored as 150 and 90 as 170.
TEST_F(IdleAirEditTest, ALearningTemperatureOf70And90IsAccepted) {
    SetUpValues(ModeOnline);
    Open();
    for (const char* temp : {"70", "90"}) {
        Learn({}, temp);
        DoubleClick({Q(121), Q(43)});
        EXPECT_EQ(doc->m_byIdleAirLearnTemp, std::stoi(temp) + 80);
    }
    // No row was typed into, yet each OK sends the value block and then the temperature block.
    EXPECT_EQ(SentCommands(), (std::vector<int>{0x3D, 0x3C, 0x3D, 0x3C}));
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

TEST_F(IdleAirEditTest, ARowTheUnitKeepsOutOfUseCannotBeTypedInto) {
    SetUpValues(ModeOnline);
    // Changed before Open, so the view and the dialog find row 1 out of use from the start.
    doc->m_awIdleAirInitial[1] = 0xFFFF;
    Open();
    Learn({{0, "520"}}, "85");
    DoubleClick({Q(121), Q(35)});
    EXPECT_EQ(shown.values[1], "");
    EXPECT_FALSE(shown.enabled[1]);
    EXPECT_EQ(doc->m_awIdleAirInitial[0], 520);
    EXPECT_EQ(doc->m_awIdleAirInitial[1], 0xFFFF);
}

// Online, "abc" and 95 would each be refused with a message. Here OK shows none and leaves even
// row 0, whose 510 is valid, at 500.
TEST_F(IdleAirEditTest, OutsideOnlineModeTheDialogOpensButStoresNothing) {
    SetUpValues(ModeSettingFile);
    Open();
    Learn({{0, "510"}, {1, "abc"}}, "95");
    DoubleClick({Q(121), Q(35)});
    EXPECT_EQ(toolkit.DialogIds(), std::vector<int>{kLearnDialog});
    EXPECT_EQ(doc->m_awIdleAirInitial[0], 500);
    EXPECT_EQ(doc->m_byIdleAirLearnTemp, 160);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

TEST_F(IdleAirEditTest, CancelAndADoubleClickBesideTheCellsChangeNothing) {
    SetUpValues(ModeOnline);
    Open();
    // The script types 510 before it presses cancel, so the typed text has to be discarded.
    Learn({{0, "510"}}, "85", platform::kIdCancel);
    DoubleClick({Q(121), Q(35)});
    DoubleClick({Q(100), Q(60)});  // no cell: no dialog
    EXPECT_EQ(toolkit.DialogRuns().size(), 1u);
    EXPECT_EQ(doc->m_awIdleAirInitial[0], 500);
    EXPECT_TRUE(SentCommands().empty());
}

}  // namespace
}  // namespace idltest
