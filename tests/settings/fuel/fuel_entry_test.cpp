// Typed values on the fuel pages: the shown text the dialog is preset with,
// the conversion back to raw, limits and order checks, the fill over the
// range, what is sent, and the entries the dialog refuses.

#include "fuel_fixture.h"

namespace fueltest {
namespace {

// Drives the value entry of the fuel pages from typed text to stored raw value. Each test puts raw
// values in the document, queues the dialog's answer, and then triggers the entry by key or
// double-click, because the dialog opens inside that call. The checks cover the preset text, the
// raw result, messages and, online, the commands sent. Values past a limit are held at it, while
// order violations and unreadable text bring a message; whether a refused entry is still sent
// depends on the page.
struct EntryCase {
    const char* name;
    int model;
    int tab;
    int cursor;
    int position;
    bool word;
    int start;
    std::string shown;  // the dialog's preset
    std::string typed;
    int expected;
    friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }
};

class EntryTest : public FuelViewTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTest, TheTypedValueBecomesRawAgain) {
    const EntryCase& c = GetParam();
    UseUnit(c.model);
    Open();
    ShowTab(c.tab);
    // The range shrinks to the cursor's cell, since an accepted value would otherwise fill a wider
    // range.
    view->m_nCursor = view->m_nSelFirst = view->m_nSelLast = c.cursor;
    if (c.word)
        SetWord(c.position, c.start);
    else
        SetByte(c.position, c.start);
    TypeIn(c.typed);
    Key(platform::key::kSpace);
    EXPECT_EQ(presets, std::vector<std::string>{c.shown});
    EXPECT_EQ(c.word ? Word(c.position) : Byte(c.position), c.expected);
    // Rows held at a limit pass here too: clamping is silent, unlike a refusal.
    EXPECT_TRUE(Messages().empty());
}

// Rows pair an ordinary conversion with values past a limit. An offset is stored around 32768 in
// steps of 0.004, so 32768 + 250 shows 1.000; -20 would give 32768 - 5000 = 27768 and is held at
// 30268, which is -10. A low water correction of 10 would be 640 at 64 per unit, more than its
// byte holds, and ends at 255. Engine speed counts 40 per step: 6000 / 40 = 150.
INSTANTIATE_TEST_SUITE_P(
    Pages, EntryTest,
    ::testing::Values(
        // 1.5 → e = 1501, (1501 × 32768) / 1000.
        EntryCase{"Coefficient", kLayout10, 0, 3, pos::kCoefficients + 6, true, 32768, "1.000",
                  "1.5", 1501 * 32768 / 1000},
        EntryCase{"CoefficientHeldAt65503", kLayout10, 0, 3, pos::kCoefficients + 6, true, 32768,
                  "1.000", "5", 65503},
        // -2500 / 4 + 32768.
        EntryCase{"Offset", kLayout10, 0, 9, pos::kOffsets + 6, true, 32768 + 250, " 1.000", "-2.5",
                  32768 - 625},
        EntryCase{"OffsetFloor", kLayout10, 0, 9, pos::kOffsets + 6, true, 32768, " 0.000", "-20",
                  30268},
        EntryCase{"OffsetCeiling", kLayout10, 0, 9, pos::kOffsets + 6, true, 32768, " 0.000", "20",
                  35268},
        // 1201 / 4.
        EntryCase{"StartInjection", kLayout10, 1, 0, pos::kStart, true, 250, "1.000", "1.2", 300},
        EntryCase{"LowWaterLowest", kLayout10, 2, 2, pos::kLowWater + 2, false, 64, "1.000", "0.5",
                  64},
        EntryCase{"LowWaterHighest", kLayout10, 2, 2, pos::kLowWater + 2, false, 64, "1.000", "10",
                  255},
        EntryCase{"AccelCorrectionVolts", kLayout10, 9, 0, pos::kAccelPoints, false, 100, "0.488",
                  "2.0", 255},
        EntryCase{"EngineSpeed", kLayout10, 8, 10, pos::kAccelSpeed, false, 100, "4000", "6000",
                  150},
        EntryCase{"IntakeNoPlusOne", kLayout10, 5, 0, pos::kIntake, true, 256, "1.000", "1.5", 384},
        EntryCase{"DeadTime", kLayout10, 7, 0, pos::kDeadTime, true, 250, "1.000", "0.7", 175}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FuelViewTest, TheFuelCutRecoveryTakesAQuarterAndRefusesANegativeValue) {
    UseUnit(kLayout10, 0, true, ModeOnline);
    Open();
    ShowTab(1, true);
    // This value has a word of its own in the document, outside the fuel block image, and is shown
    // at four times the raw value: 250 reads 1000, and 400 is stored as 100.
    doc->m_wFuelCutRecovery = 250;
    TypeIn("400");
    Key(platform::key::kSpace);
    EXPECT_EQ(presets, std::vector<std::string>{"1000"});
    EXPECT_EQ(doc->m_wFuelCutRecovery, 100);
    EXPECT_EQ(SentCommands(), std::vector<int>{0x37});

    TypeIn("-4");
    toolkit.ExpectMessageBox(platform::kIdOk, kWrongShortText);
    Key(platform::key::kSpace);
    EXPECT_EQ(doc->m_wFuelCutRecovery, 100);
    EXPECT_EQ(Messages(), std::vector<std::string>{kWrongShortText});
    // Still the one frame of the accepted entry: the refused one sent nothing.
    EXPECT_EQ(SentCommands().size(), 1u);
}

TEST_F(FuelViewTest, ANegativeTemperatureEndsAtTheLowerLimit) {
    UseUnit(kLayout10);
    Open();
    ShowTab(3);
    // Cell 0 is set well above cell 1, so the order check does not interfere and the lower limit
    // alone decides.
    SetByte(pos::kHighWaterTemp, 200);
    SetByte(pos::kHighWaterTemp + 1, 150);
    view->m_nCursor = 1;
    TypeIn("-10");  // -10 + 80 = 70: held at 140
    Key(platform::key::kSpace);
    // Raw temperatures carry an offset of 80: 150 shows 70, and the limit of 140 is drawn as 60.
    EXPECT_EQ(presets, std::vector<std::string>{"70"});
    EXPECT_EQ(Byte(pos::kHighWaterTemp + 1), 140);
    Draw();
    EXPECT_EQ(TextsAt({Q(118), Q(49)}), std::vector<std::string>{" 60"});
}

TEST_F(FuelViewTest, AThrottleVoltageOutOfOrderIsRefusedAndNotSent) {
    UseUnit(kLayout10, 0, false, ModeOnline);
    Open();
    ShowTab(6);
    // The voltages fall from cell to cell. The first entry's 102 stays below cell 1's 150 and
    // above cell 3's 100, so it is accepted.
    SetByte(pos::kThrottleVolts + 1, 150);
    SetByte(pos::kThrottleVolts + 2, 120);
    SetByte(pos::kThrottleVolts + 3, 100);
    view->m_nCursor = 2;
    TypeIn("2.0");  // (2010 × 256) / 5000 = 102
    Key(platform::key::kSpace);
    EXPECT_EQ(Byte(pos::kThrottleVolts + 2), 102);
    EXPECT_EQ(SentCommands(), std::vector<int>{0xBA});

    TypeIn("3.0");  // 154 reaches cell 1's 150
    toolkit.ExpectMessageBox(platform::kIdOk, kInvalidText);
    Key(platform::key::kSpace);
    EXPECT_EQ(Byte(pos::kThrottleVolts + 2), 102);
    EXPECT_EQ(Messages(), std::vector<std::string>{kInvalidText});
    EXPECT_EQ(SentCommands().size(), 1u);
}

TEST_F(FuelViewTest, AValueRefusedByAnOrderIsStillSentWhereThePageSaysSo) {
    UseUnit(kLayout10, 0, false, ModeOnline);
    Open();
    ShowTab(3);
    SetByte(pos::kHighWaterTemp, 200);
    SetByte(pos::kHighWaterTemp + 1, 180);
    view->m_nCursor = 1;
    TypeIn("130");  // 210 passes cell 0
    toolkit.ExpectMessageBox(platform::kIdOk, kWrongText);
    Key(platform::key::kSpace);
    EXPECT_EQ(Byte(pos::kHighWaterTemp + 1), 180);
    EXPECT_EQ(Messages(), std::vector<std::string>{kWrongText});
    // Unlike the throttle page, this one sends its block after the refusal, with the old value 180
    // still in the cell.
    EXPECT_EQ(SentCommands(), std::vector<int>{0x90});
}

TEST_F(FuelViewTest, TextThatIsNoNumberOrTooLargeIsRefusedAndNothingIsSent) {
    UseUnit(kLayout10, 0, false, ModeOnline);
    Open();
    ShowTab(1);
    SetWord(pos::kStart, 250);
    // The bound lies between 1999999, accepted below, and 2000000; it applies to both signs. Each
    // text needs its own queued dialog and message box.
    for (const char* typed : {"abc", "1e7", "2000000", "-2000000", "nan"}) {
        TypeIn(typed);
        toolkit.ExpectMessageBox(platform::kIdOk, kInvalidText);
        Key(platform::key::kSpace);
        EXPECT_EQ(Word(pos::kStart), 250) << typed;
    }
    EXPECT_EQ(Messages(), std::vector<std::string>(5, kInvalidText));
    EXPECT_TRUE(SentCommands().empty());
    // Just below the bound the value is held at the limit.
    TypeIn("1999999");
    Key(platform::key::kSpace);
    // The limit of 62500 is 250.000 on the display, at 0.004 a step.
    EXPECT_EQ(Word(pos::kStart), 62500);
}

// OK on the preset keeps the raw value where converting the text back would change it.
struct KeepCase {
    int tab;
    int cursor;
    int position;
    // Selects two-byte or one-byte access to the block image at position.
    bool word;
    int raw;
};

TEST_F(FuelViewTest, OkOnThePresetKeepsTheRawValue) {
    UseUnit(kLayout10, 0, false, ModeOnline);
    Open();
    // The first row shows the danger: 32768 reads 1.000, but typing 1.000 gives 1001 × 32768 /
    // 1000 = 32800, so merely confirming the dialog would move the value by 32.
    const KeepCase cases[] = {{0, 0, pos::kCoefficients, true, 32768},
                              {0, 6, pos::kOffsets, true, 30270},
                              {2, 0, pos::kLowWater, false, 65}};
    for (const KeepCase& c : cases) {
        ShowTab(c.tab);
        view->m_nCursor = view->m_nSelFirst = view->m_nSelLast = c.cursor;
        c.word ? SetWord(c.position, c.raw) : SetByte(c.position, c.raw);
        ConfirmPreset();
        Key(platform::key::kSpace);
        EXPECT_EQ(c.word ? Word(c.position) : Byte(c.position), c.raw) << c.tab;
    }
    // Each is an accepted entry: sent.
    EXPECT_EQ(SentCommands(), (std::vector<int>{0x8D, 0x8D, 0x8F}));
}

TEST_F(FuelViewTest, AnAcceptedValueFillsTheRangeFromTheCursor) {
    UseUnit(kLayout10);
    Open();
    for (int cell = 0; cell < 6; ++cell)
        SetWord(pos::kCoefficients + 2 * cell, 32768);
    // The cursor stands at the end of the range 1 to 4, so these four cells take the value and
    // cells 0 and 5 keep 32768.
    view->m_nCursor = 4;
    view->m_nSelFirst = 1;
    view->m_nSelLast = 4;
    TypeIn("0.5");  // e = 501: 16416
    Key(platform::key::kSpace);
    const int expected[] = {32768, 16416, 16416, 16416, 16416, 32768};
    for (int cell = 0; cell < 6; ++cell)
        EXPECT_EQ(Word(pos::kCoefficients + 2 * cell), expected[cell]) << cell;

    // With the cursor inside the range only the cursor's cell changes.
    view->m_nCursor = 2;
    view->m_nSelFirst = 1;
    view->m_nSelLast = 4;
    TypeIn("1");
    Key(platform::key::kSpace);
    // A typed 1 stores 32800 rather than 32768, because the conversion adds one thousandth before
    // scaling. Cell 1, though in the range, keeps its 16416.
    EXPECT_EQ(Word(pos::kCoefficients + 4), 1001 * 32768 / 1000);
    EXPECT_EQ(Word(pos::kCoefficients + 2), 16416);
}

TEST_F(FuelViewTest, FlowsTypedWithAMinusSignChangeNothingButAreSent) {
    UseUnit(kLayout30, 0, false, ModeOnline);
    Open();
    view->m_nCursor = 6;
    SetWord(30, 300);
    // Flows are shown unscaled, so raw 300 reads 300. The minus sign is looked for in the first
    // character, which is why the same number after a space takes the ordinary path.
    TypeIn("-5");
    Key(platform::key::kSpace);
    EXPECT_EQ(presets, std::vector<std::string>{" 300"});
    EXPECT_EQ(Word(30), 300);
    EXPECT_EQ(SentCommands(), std::vector<int>{0x8D});
    TypeIn(" -5");  // not beginning with the sign: held at 0
    Key(platform::key::kSpace);
    EXPECT_EQ(Word(30), 0);
}

TEST_F(FuelViewTest, ADoubleClickOpensTheEntryOfTheCellUnderIt) {
    UseUnit(kLayout10);
    Open();
    ShowTab(1);
    SetWord(pos::kStart + 4, 500);
    TypeIn("3");
    // Cell 2: x 30-35 cells, y 13.5-15 cells.
    view->OnLButtonDblClk(0, {31 * kCell, 14 * kCell});
    EXPECT_EQ(view->m_nCursor, 2);
    EXPECT_EQ(presets, std::vector<std::string>{"2.000"});
    // 3.0 becomes 3001, and 3001 / 4 gives 750.
    EXPECT_EQ(Word(pos::kStart + 4), 750);
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

TEST_F(FuelViewTest, OfflineAnEntryIsStoredAndSnapshottedWithoutSending) {
    UseUnit(kLayout10);
    Open();
    ShowTab(1);
    TypeIn("2");
    Key(platform::key::kSpace);
    EXPECT_EQ(Word(pos::kStart), 500);
    // The snapshot is taken again after the entry, so it holds the new 500 and not the value from
    // when the tab was shown.
    EXPECT_EQ(view->m_awSnapA[0], 500);
    EXPECT_TRUE(SentCommands().empty());
}

}  // namespace
}  // namespace fueltest
