// Value texts of the channel table's conversion kinds, with sample words set
// at the positions the unit models' channel tables give.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "document/QVCOMDoc.h"
#include "resources/ChannelTable.h"

namespace {

struct Word {
    // Which of the two it means depends on the list that holds the word: words fills m_awSample,
    // analog fills m_awAnalogSample.
    int index;  // channel word (byte position / 2), or analog input 0-3
    std::uint16_t value;
};

struct TextCase {
    const char* name;
    int model;
    int channel;
    std::vector<Word> words;
    std::vector<Word> analog;  // with analog words the unit has external inputs
    // The sensor type of each analog input, which selects the conversion table for its raw value.
    std::array<int, 4> sensors;
    const char* text;
    int boostUnit = -1;  // m_nBoostUnit afterwards; -1: not a boost channel
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

constexpr std::array<int, 4> kAfSensors = {0, 1, 2, 3};
// Not 0, so a conversion that ignored the sample index would miss the words set for the case.
constexpr int kSample = 7;

// Conversion-table entries the analog cases read.
void FillTables(CQVCOMDoc& doc) {
    // The entries are written straight into the document, so no .phy files are needed. Their
    // indexes are the raw values the analog cases use; entry 1023 serves the raw value 2000, which
    // is beyond the table.
    doc.m_aPhy[kPhyVolt1][512] = 2.5f;
    doc.m_aPhy[kPhyVolt2][512] = 4.75f;
    doc.m_aPhy[kPhyBoost][100] = -500.0f;
    doc.m_aPhy[kPhyBoost][900] = 1.2f;
    doc.m_aPhy[kPhyAfHrb][300] = 14.7f;
    doc.m_aPhy[kPhyAfHrb][1023] = 12345.6f;
}

// Temperature is the byte less 80, so 100 gives 20, while 255 gives asterisks. Battery 123 gives
// 12.3, and feedback 49152 / 32768 gives 1.50. Duty reaches 50.0 at speed 6000 with a pulse of
// 2500 on model 0 but 1250 on model 3, which injects once per revolution. Texts are padded to six
// characters with a blank at the end where it fits; "12345.6" already has seven and is not cut.
const TextCase kCases[] = {
    // Unit model 0: 0 speed (word 0), 6 duty from the pulse at word 4, 10 boost
    // (word 7), 12 and 13 temperatures (low and high byte of word 9), 16
    // battery (high byte of word 10), 20 O2 feedback (word 15), 22-25 AN1-AN4.
    {"EngineSpeed", 0, 0, {{0, 6500}}, {}, kAfSensors, " 6500 "},
    {"EngineSpeedAboveItsMaximum", 0, 0, {{0, 15000}}, {}, kAfSensors, "12000 "},
    {"TemperatureByte255", 0, 12, {{9, 0x00FF}}, {}, kAfSensors, "  *** "},
    {"Temperature20", 0, 12, {{9, 100}}, {}, kAfSensors, "   20 "},
    {"TemperatureHighByte", 0, 13, {{9, 0x64FF}}, {}, kAfSensors, "   20 "},
    {"TemperatureBelowItsMinimum", 0, 12, {{9, 0}}, {}, kAfSensors, "  -80 "},
    {"BoostPressure150", 0, 10, {{7, 32768 + 150}}, {}, kAfSensors, " 1.50 ", 0},
    {"BoostPressure250IsLimited", 0, 10, {{7, 32768 + 250}}, {}, kAfSensors, " 2.00 ", 0},
    {"BoostVacuum0", 0, 10, {{7, 0}}, {}, kAfSensors, " -760 ", 1},
    {"BoostVacuum700", 0, 10, {{7, 700}}, {}, kAfSensors, "  -60 ", 1},
    {"BoostVacuum800IsNoPressure", 0, 10, {{7, 800}}, {}, kAfSensors, " -760 ", 1},
    {"BatteryFourCharacters", 0, 16, {{10, 123 << 8}}, {}, kAfSensors, " 12.3 "},
    {"DutyOfAStandingEngine", 0, 6, {{0, 0}, {4, 250}}, {}, kAfSensors, "  0.0 "},
    {"DutyHalf", 0, 6, {{0, 6000}, {4, 2500}}, {}, kAfSensors, " 50.0 "},
    {"DutyLimitedToThePulseMaximum", 0, 6, {{0, 12000}, {4, 50000}}, {}, kAfSensors, "200.0 "},
    {"FeedbackRatio", 0, 20, {{15, 49152}}, {}, kAfSensors, " 1.50 "},
    {"FeedbackRatioIsNotLimited", 0, 20, {{15, 65535}}, {}, kAfSensors, " 2.00 "},
    {"EmptySlotHasNoText", 0, 30, {}, {}, kAfSensors, ""},
    {"NoChannel40", 0, 40, {}, {}, kAfSensors, ""},
    {"AnalogWithoutExternalInputs", 0, 22, {}, {}, kAfSensors, "      "},
    {"AnalogVolt1", 0, 22, {}, {{0, 512}}, {6, 1, 2, 3}, " 2.50 "},
    {"AnalogVolt2", 0, 22, {}, {{0, 512}}, {7, 1, 2, 3}, " 4.75 "},
    {"AnalogSecondInput", 0, 23, {}, {{0, 300}, {1, 512}}, {0, 6, 2, 3}, " 2.50 "},
    {"AnalogAirFuel", 0, 22, {}, {{0, 300}}, kAfSensors, " 14.7 "},
    {"AnalogBoostVacuum", 0, 22, {}, {{0, 100}}, {2, 1, 2, 3}, " -500 "},
    {"AnalogBoostPressure", 0, 22, {}, {{0, 900}}, {2, 1, 2, 3}, " 1.20 "},
    {"AnalogAbove1023ReadsEntry1023AndSevenCharactersStayWhole",
     0,
     22,
     {},
     {{0, 2000}},
     kAfSensors,
     "12345.6"},
    {"AnalogUnknownSensorType", 0, 22, {}, {{0, 512}}, {15, 1, 2, 3}, "      "},
    // Unit model 3: boost in mmAq at word 1; one injection per revolution.
    {"MmAqAtmosphere", 3, 10, {{1, 10330}}, {}, kAfSensors, " 0.00 ", 0},
    {"MmAqVacuum", 3, 10, {{1, 0}}, {}, kAfSensors, " -760 ", 1},
    {"DutyOfModel3", 3, 6, {{0, 6000}, {4, 1250}}, {}, kAfSensors, " 50.0 "},
    // Unit model 4: a placeholder record shows blanks.
    {"Placeholder", 4, 4, {}, {}, kAfSensors, "      "},
    // Unit model 10: gear position in the high byte of word 15.
    {"GearBit0", 10, 21, {{15, 1 << 8}}, {}, kAfSensors, "    1 "},
    {"GearBits1And2", 10, 21, {{15, 6 << 8}}, {}, kAfSensors, "    2 "},
    {"GearBits2And3", 10, 21, {{15, 12 << 8}}, {}, kAfSensors, "    3 "},
    {"GearBit3", 10, 21, {{15, 8 << 8}}, {}, kAfSensors, "    4 "},
    {"GearNoneOfBits0To3", 10, 21, {{15, 16 << 8}}, {}, kAfSensors, "    * "},
};

class ChannelTextTest : public ::testing::TestWithParam<TextCase> {};

// Fills a fresh document with just the words of the case, then checks both the text and the side
// effect on m_nBoostUnit.
TEST_P(ChannelTextTest, Text) {
    const TextCase& c = GetParam();
    CQVCOMDoc doc;
    doc.m_nUnitModel = c.model;
    // Setting the model number does not fill the document's own channel table, so the model's
    // records are copied in as well.
    CopyModelChannels(c.model, doc.m_aChannel);
    FillTables(doc);
    doc.m_anAnalogSensor = c.sensors;
    // Analog channels show blanks unless this is set, whatever their sample words hold.
    doc.m_wExtInput = c.analog.empty() ? 0 : 1;
    for (const Word& w : c.words)
        doc.m_awSample[w.index][kSample] = w.value;
    for (const Word& w : c.analog)
        doc.m_awAnalogSample[w.index][kSample] = w.value;
    // 7 is neither of the units 0 and 1 that the boost channels set, so a channel that must leave
    // the field alone can be told from one that wrote to it.
    doc.m_nBoostUnit = 7;

    EXPECT_EQ(doc.ChannelText(c.channel, kSample), c.text);
    EXPECT_EQ(doc.m_nBoostUnit, c.boostUnit == -1 ? 7 : c.boostUnit);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ChannelTextTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelValueTest, ChannelsOutsideTheTableGiveMinus32767) {
    CQVCOMDoc doc;
    doc.m_nUnitModel = 0;
    ChannelDef def;
    // 40 is the first number past the table. The result -32767 keeps a wrong channel number apart
    // from an empty record, which gives 0.
    EXPECT_EQ(doc.ChannelValue(40, 0, def), -32767);
    EXPECT_EQ(doc.ChannelValue(-1, 0, def), -32767);
    EXPECT_EQ(doc.ChannelValue(1000, 0, def), -32767);
}

TEST(ChannelValueTest, GivesTheModelsRecord) {
    CQVCOMDoc doc;
    doc.m_nUnitModel = 0;
    doc.m_awSample[7][3] = 32768 + 100;
    ChannelDef def;
    // ChannelValue stops before the boost conversion: it returns the word as it is and hands back
    // the record in def, whose kind tells the caller how to convert.
    EXPECT_EQ(doc.ChannelValue(10, 3, def), 32868);  // the raw code: divisor 1
    EXPECT_EQ(def.m_nKind, 4);
    EXPECT_EQ(def.m_astrName[0], "ブースト");
}

TEST(ChannelValueTest, AnEmptyRecordIsZero) {
    CQVCOMDoc doc;
    doc.m_nUnitModel = 0;
    // Word 0 is given a value so that an empty record read as position 0 would return 1234 and not
    // 0.
    doc.m_awSample[0][3] = 1234;
    ChannelDef def;
    EXPECT_EQ(doc.ChannelValue(30, 3, def), 0);
    // Without an identified unit no record has a value.
    doc.m_nUnitModel = -1;
    // Channel 0 is the engine speed on model 0 and its word is still 1234, so the 0 comes from the
    // missing model alone.
    EXPECT_EQ(doc.ChannelValue(0, 3, def), 0);
}

TEST(InjectorDutyTest, NoSpeedOrPulseChannelGivesZero) {
    CQVCOMDoc doc;
    doc.m_nUnitModel = -1;  // no records at all
    // Duty needs both the speed and the pulse; with neither found the result is a plain 0.
    EXPECT_EQ(doc.InjectorDuty(6, 0), 0);
}

struct BoostCase {
    double raw;
    double value;
    // 0 goes with pressure and 1 with vacuum in mmHg; the conversion returns it, and the channel
    // texts leave it in m_nBoostUnit.
    int unit;
};

TEST(BoostTest, FromRaw) {
    // From 32768 up the excess counts hundredths and is limited to 2.0, so 32768 + 250 gives 2.0
    // and not 2.5. Below that the word is the vacuum plus 760: 700 gives -60. Past 760 there is no
    // valid vacuum, and 800 falls back to -760.
    const BoostCase cases[] = {
        {32768 + 150, 1.5, 0}, {32768 + 250, 2.0, 0}, {32768, 0, 0}, {65535, 2.0, 0},
        {0, -760, 1},          {700, -60, 1},         {760, 0, 1},   {800, -760, 1},
    };
    CQVCOMDoc doc;
    for (const BoostCase& c : cases) {
        // The conversion overwrites its argument, so it works on a copy and the raw value stays
        // available for the failure message.
        double value = c.raw;
        EXPECT_EQ(doc.BoostFromRaw(value), c.unit) << c.raw;
        EXPECT_NEAR(value, c.value, 1e-9) << c.raw;
    }
}

TEST(BoostTest, FromMmAq) {
    // 10330 is the zero point. Above it the excess is divided by 10330, so 20660 gives 1; below it
    // the scale runs to -760 at 0, so 5165, half of 10330, gives -380.
    const BoostCase cases[] = {
        {10330, 0, 0},
        {20660, 1, 0},
        {0, -760, 1},
        {5165, -380, 1},
    };
    CQVCOMDoc doc;
    for (const BoostCase& c : cases) {
        double value = c.raw;
        EXPECT_EQ(doc.BoostFromMmAq(value), c.unit) << c.raw;
        EXPECT_NEAR(value, c.value, 1e-9) << c.raw;
    }
}

TEST(FlagBitNumberTest, LowestOfBits0To3) {
    // The result is the position of the lowest set bit plus one: 6 has bits 1 and 2 and gives 2.
    // Higher bits do not count, so 16 gives 0 and 17 gives 1. A fraction is cut off first, making
    // 3.9 a 3, and -1 has every bit set, so bit 0 decides.
    const std::pair<double, double> cases[] = {
        {0, 0}, {1, 1},  {2, 2},  {6, 2},   {4, 3},  {12, 3},
        {8, 4}, {16, 0}, {17, 1}, {3.9, 1}, {-1, 1},
    };
    CQVCOMDoc doc;
    for (const auto& [value, number] : cases)
        EXPECT_EQ(doc.FlagBitNumber(value), number) << value;
}

}  // namespace
