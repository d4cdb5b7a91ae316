// Each setup block read from the simulated unit lands in the image positions
// of the unit's layout, for every kind of unit of the EngineRecord table.

#include <array>
#include <cstdint>
#include <vector>

#include "app/QVCOMApp.h"
#include "tests/document/blocks/blocks_setup_units.h"

namespace {

using B = UnitBlock;
using namespace setupref;

// Low byte first: 0x34, 0x12 gives 0x1234. The bytes are promoted to int before the shift, hence
// the cast back. The caller must make sure that at + 1 is still inside the data.
std::uint16_t WordOf(const std::vector<std::uint8_t>& data, std::size_t at) {
    return static_cast<std::uint16_t>(data[at] | data[at + 1] << 8);
}

using SetupReadTest = SetupBlocksTest;

TEST_P(SetupReadTest, FuelSettingFillsTheLayoutsPositions) {
    const int layout = GetParam().Code(15);
    // 0xEE tells three results apart: positions filled from a block, positions the read sets to 0,
    // and positions it does not touch. In layout 0, for example, 88 to 99 become 0 while 100 and
    // 101 keep 0xEE.
    doc.m_abFuelSetting.fill(0xEE);
    doc.m_wPrimaryInjMinTime = 0xEEEE;
    doc.ReadFuelSetting();

    const LayoutRead read = FuelRead(layout);
    std::vector<std::uint8_t> requests = CommandsOf(read.blocks);
    // Both conditions are needed: a unit of layout 30 without extensions must not be asked for
    // 0x39, and its word must keep 0xEEEE. Where it is asked, the request comes after all the
    // layout's blocks.
    const bool primaryInjMinTime = layout == 30 && GetParam().extensions;
    if (primaryInjMinTime)
        requests.push_back(0x39);
    // Compares order and number as well as the commands, so a request sent twice or out of turn
    // fails even when the image comes out right.
    EXPECT_EQ(Requests(), requests);
    ExpectImage(doc.m_abFuelSetting, read, 0xEE);
    EXPECT_EQ(doc.m_wPrimaryInjMinTime,
              primaryInjMinTime ? WordOf(Held(B::PrimaryInjMinTime), 0) : 0xEEEE);
    EXPECT_TRUE(Messages().empty());
}

TEST_P(SetupReadTest, IgnitionSettingFillsTheLayoutsPositions) {
    doc.m_abIgnitionSetting.fill(0xEE);
    // These two bytes lie outside the ignition image and have their own block, 0x35. Without
    // extensions they must still hold 0xEE after the read.
    doc.m_abIgnitionExt = {0xEE, 0xEE};
    doc.ReadIgnitionSetting();

    const LayoutRead read = IgnitionRead(GetParam().Code(14));
    std::vector<std::uint8_t> requests = CommandsOf(read.blocks);
    // As with the fuel read, the extension block is asked for last, whatever the ignition layout.
    if (GetParam().extensions)
        requests.push_back(0x35);
    EXPECT_EQ(Requests(), requests);
    ExpectImage(doc.m_abIgnitionSetting, read, 0xEE);
    const std::vector<std::uint8_t> ext(doc.m_abIgnitionExt.begin(), doc.m_abIgnitionExt.end());
    const std::vector<std::uint8_t> untouched = {0xEE, 0xEE};
    EXPECT_EQ(ext, GetParam().extensions ? Held(B::FuelCutRecoveryRetard) : untouched);
    EXPECT_TRUE(Messages().empty());
}

TEST_P(SetupReadTest, RevSettingPermutesItsWordsIntoTheImage) {
    doc.m_abRevSetting.fill(0xEE);
    doc.ReadRevSetting();

    // In layout 0 the data words go to image words 0, 3, 5, 4, 6, 7. Data word 1 therefore lands
    // in bytes 6 and 7, image words 1 and 2 are set to 0, and words 8 and 9 keep 0xEE. A straight
    // copy would get just the first word right.
    const LayoutRead read = RevRead(GetParam().Code(17));
    EXPECT_EQ(Requests(), CommandsOf(read.blocks));
    ExpectImage(doc.m_abRevSetting, read, 0xEE);
    EXPECT_TRUE(Messages().empty());
}

// One field of the warning image: flag, value or time of alarm 1-3.
struct AlarmField {
    // The kind also fixes the width in the data: flag and time take one byte, the value takes two,
    // low byte first.
    char kind;  // 'F', 'V', 'T'
    // Counted from 1; the test subtracts 1 to index the arrays of WarningSetting.
    int alarm;
};

struct WarningBlock {
    B block;
    // In data order and without gaps, because the test walks the reply with this list alone. The
    // widths must add up to the block's length: flag, value and time make 4 bytes.
    std::vector<AlarmField> fields;
};

// Gives the blocks in the order in which the read asks for them, so the result serves both for the
// expected requests and for the expected image.
std::vector<WarningBlock> WarningRead(int layout) {
    const WarningBlock airFlow{B::AirFlowAlarm, {{'F', 2}, {'V', 2}, {'T', 2}}};
    const WarningBlock injector{B::InjectorAlarm, {{'F', 1}, {'V', 1}, {'T', 1}}};
    const WarningBlock knock{B::KnockAlarm, {{'F', 3}, {'V', 3}, {'T', 3}}};
    // Seven bytes with a single flag, that of alarm 1. No block of layout 20 carries a flag for
    // alarm 2, so that flag is expected to be 0.
    const WarningBlock injectorAirFlow{B::InjectorAirFlowAlarm,
                                       {{'F', 1}, {'V', 1}, {'T', 1}, {'V', 2}, {'T', 2}}};
    const WarningBlock alarmSet{
        B::AlarmSet, {{'F', 1}, {'V', 1}, {'T', 1}, {'V', 2}, {'T', 2}, {'V', 3}, {'T', 3}}};
    // Supplies the flag of alarm 3, which the alarm set leaves out. Layout 81 has no such block,
    // so there the flag stays 0 although value and time of alarm 3 are filled.
    const WarningBlock regular{B::RegularJudgement, {{'F', 3}}};
    switch (layout) {
        case 0:
        case 60:
            return {airFlow, injector, knock};
        case 10:
            return {injector, knock};
        case 20:
            return {injectorAirFlow, knock};
        case 80:
            return {alarmSet, regular};
        case 81:
            return {alarmSet};
        // A layout without a case expects no request at all, and still an image of zeros.
        default:
            return {};
    }
}

TEST_P(SetupReadTest, WarningSettingFillsTheAlarmsOfItsLayout) {
    // Unlike the fuel and rev images, this one must keep nothing of its former content: any 0x7777
    // or 0x77 left after the read is a failure, since fields without data are expected to be 0.
    doc.m_abWarningSetting.anFlag = {0x7777, 0x7777, 0x7777};
    doc.m_abWarningSetting.awValue = {0x7777, 0x7777, 0x7777};
    doc.m_abWarningSetting.abTime = {0x77, 0x77, 0x77};
    doc.ReadWarningSetting();

    WarningSetting expected;  // what no block fills is 0
    std::vector<std::uint8_t> requests;
    for (const WarningBlock& block : WarningRead(GetParam().Code(22))) {
        requests.push_back(CommandDef(block.block).command);
        const std::vector<std::uint8_t> data = Held(block.block);
        // Runs through the reply as the fields take their bytes. For the air flow alarm, byte 0 is
        // the flag, bytes 1 and 2 the value and byte 3 the time, so it ends at 4.
        std::size_t at = 0;
        for (const AlarmField& field : block.fields) {
            const std::size_t k = static_cast<std::size_t>(field.alarm - 1);
            if (field.kind == 'F')
                expected.anFlag[k] = data[at++];
            if (field.kind == 'T')
                expected.abTime[k] = data[at++];
            if (field.kind == 'V') {
                expected.awValue[k] = WordOf(data, at);
                at += 2;
            }
        }
        // Checks the field list against the block itself: a field missing from the table would
        // leave bytes over and stop the test here, before the document is compared.
        ASSERT_EQ(at, data.size());
    }
    EXPECT_EQ(Requests(), requests);
    EXPECT_EQ(doc.m_abWarningSetting.anFlag, expected.anFlag);
    EXPECT_EQ(doc.m_abWarningSetting.awValue, expected.awValue);
    EXPECT_EQ(doc.m_abWarningSetting.abTime, expected.abTime);
    EXPECT_TRUE(Messages().empty());
}

TEST_P(SetupReadTest, KerrolFlagsAreTheTenBytesZeroExtended) {
    doc.m_anKerrolLock.fill(0x7777);
    doc.ReadKerrolSetting();

    std::array<int, 14> expected;
    expected.fill(0x7777);  // flags 10-13 come only from settings files
    const std::vector<std::uint8_t> data = Held(B::KerrolSetting);
    ASSERT_EQ(data.size(), 10u);
    // The flags are int, the data unsigned bytes: 0xFF must arrive as 255 and not as -1, and
    // nothing of the former 0x7777 may stay in the upper bits.
    for (std::size_t i = 0; i < 10; ++i)
        expected[i] = data[i];
    EXPECT_EQ(doc.m_anKerrolLock, expected);
    EXPECT_EQ(Requests(), std::vector<std::uint8_t>{0xAC});
    EXPECT_TRUE(Messages().empty());
}

TEST_P(SetupReadTest, SmallSetupBlocksFillTheirImages) {
    const UnitKind& u = GetParam();
    // The O2 reply is three bytes: the enable flag, then the value as a word from byte 1, which is
    // why WordOf starts at an odd offset below.
    doc.m_abO2Feedback.nEnable = 0x7777;
    doc.ReadO2Feedback();
    const std::vector<std::uint8_t> o2 = Held(B::O2Feedback);
    EXPECT_EQ(doc.m_abO2Feedback.nEnable, o2[0]);
    EXPECT_EQ(doc.m_abO2Feedback.wValue, WordOf(o2, 1));

    // The remaining blocks exist on some units only, so each read is made just where the unit's
    // layout code or its extensions provide for it. Otherwise the expected data would have no
    // counterpart.
    if (u.Code(18) == 0 || u.Code(18) == 30) {
        // Filled beforehand because ReadBoostSetting also covers the sequential block. On other
        // models the nine bytes must come through unchanged.
        doc.m_abSequential.fill(0xEE);
        doc.ReadBoostSetting();
        const std::vector<std::uint8_t> boost = Held(B::BoostSetting);
        EXPECT_EQ(
            std::vector<std::uint8_t>(doc.m_abBoostSetting.begin(), doc.m_abBoostSetting.end()),
            boost);
        // Only unit model 3 has the sequential block.
        const std::vector<std::uint8_t> sequential =
            u.model == 3 ? Held(B::Sequential) : std::vector<std::uint8_t>(9, 0xEE);
        EXPECT_EQ(std::vector<std::uint8_t>(doc.m_abSequential.begin(), doc.m_abSequential.end()),
                  sequential);
    }
    if (u.Code(21) == 30) {
        doc.ReadFanSetting();
        EXPECT_EQ(std::vector<std::uint8_t>(doc.m_abFanSetting.begin(), doc.m_abFanSetting.end()),
                  Held(B::FanSetting));
    }
    if (u.Code(11) == 10) {
        // One read, two blocks: ten words of table and, in a reply of its own, the selection byte.
        doc.ReadPressureSensor();
        const std::vector<std::uint8_t> table = Held(B::PressureSensor);
        for (std::size_t i = 0; i < 10; ++i)
            EXPECT_EQ(doc.m_abPressureSensor.awTable[i], WordOf(table, 2 * i));
        EXPECT_EQ(doc.m_abPressureSensor.bySelect, Held(B::PressureSensorSelect)[0]);
    }
    if (u.Code(13) == 10) {
        // A single number despite the array-like prefix. Starting from 0x7777 shows that the one
        // byte received replaces the whole value and not just its low half.
        doc.m_abIdleIg = 0x7777;
        doc.ReadIdleIg();
        EXPECT_EQ(doc.m_abIdleIg, Held(B::IdleIg)[0]);
    }
    if (u.extensions) {
        doc.ReadIdleIgnitionTiming();
        EXPECT_EQ(doc.m_byIdleIgnitionTiming, Held(B::IdleIgnitionTiming)[0]);
    }
    // Covers all the reads above at once, so a failure here does not say which of them showed the
    // message.
    EXPECT_TRUE(Messages().empty());
}

using AirFlowReadTest = SetupBlocksTest;

TEST_P(AirFlowReadTest, AirFlowDataFillsTheAxisTheFiveSetsAndTheSelection) {
    doc.m_awAirFlowAxis.fill(0x7777);
    for (auto& set : doc.m_awAirFlowData)
        set.fill(0x7777);
    doc.ReadAirFlowData();

    const B items[] = {B::AirFlowAxis,  B::AirFlowData1, B::AirFlowData2,
                       B::AirFlowData3, B::AirFlowData4, B::AirFlowData5};
    for (std::size_t item = 0; item < 6; ++item) {
        // Item 0 is the axis and items 1 to 5 are the data sets 0 to 4, hence the minus 1. All six
        // have the same shape, 64 bytes for 32 words in an array of 33.
        const std::array<std::uint16_t, 33>& words =
            item == 0 ? doc.m_awAirFlowAxis : doc.m_awAirFlowData[item - 1];
        const std::vector<std::uint8_t> data = Held(items[item]);
        ASSERT_EQ(data.size(), 64u);
        for (std::size_t i = 0; i < 32; ++i)
            EXPECT_EQ(words[i], WordOf(data, 2 * i)) << item << " " << i;
        EXPECT_EQ(words[32], 0x7777);  // the spare element is not the unit's
    }
    EXPECT_EQ(doc.m_byAirFlowSelect, Held(B::AirFlowSelect)[0]);
    // The whole sequence on the wire: the axis first, then the five sets in order, the selection
    // last.
    EXPECT_EQ(Requests(), (std::vector<std::uint8_t>{0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6}));
    EXPECT_TRUE(Messages().empty());
}

using ExtensionReadTest = SetupBlocksTest;

TEST_P(ExtensionReadTest, ExtensionBlocksFillTheirImages) {
    doc.ReadPredictedLoad();
    doc.ReadLowRevLoadLimit();
    doc.ReadLoadFuelCut();
    doc.ReadDecelReduction();
    doc.ReadFuelCutRecovery();
    doc.ReadIdleAirLearnTemp();
    doc.ReadIdleAirInitial();
    doc.ReadFanTemperatures();
    // Marked so that the two words the read does not take can be seen to be set to 0 and not
    // merely left as they were.
    doc.m_abWaterTempRev.fill(0xEE);
    doc.ReadWaterTempRev();

    auto bytes = [](const auto& image) {
        return std::vector<std::uint8_t>(image.begin(), image.end());
    };
    EXPECT_EQ(bytes(doc.m_abPredictedLoad), Held(B::PredictedLoad));
    EXPECT_EQ(bytes(doc.m_abLowRevLoadLimit), Held(B::LowRevLoadLimit));  // byte, then word
    EXPECT_EQ(bytes(doc.m_abLoadFuelCut), Held(B::LoadFuelCut));
    EXPECT_EQ(bytes(doc.m_abFanTemperatures), Held(B::FanTemperatures));
    EXPECT_EQ(doc.m_wFuelCutRecovery, WordOf(Held(B::FuelCutRecovery), 0));
    EXPECT_EQ(doc.m_byIdleAirLearnTemp, Held(B::IdleAirLearnTemp)[0]);
    const std::vector<std::uint8_t> initial = Held(B::IdleAirInitial);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(doc.m_awIdleAirInitial[i], WordOf(initial, 2 * i));

    // Three groups of (byte, word) on the wire; the image holds the bytes first.
    const std::vector<std::uint8_t> decel = Held(B::DecelReduction);
    // On the wire the bytes stand at 0, 3 and 6, each followed by its word. The image starts with
    // these three, so wire bytes 1 and 2 move to positions 3 and 4, and each word keeps its low
    // byte first.
    const std::vector<std::uint8_t> decelImage = {decel[0], decel[3], decel[6], decel[1], decel[2],
                                                  decel[4], decel[5], decel[7], decel[8]};
    EXPECT_EQ(bytes(doc.m_abDecelReduction), decelImage);

    // Words 1 and 2 of the reply are not taken.
    std::vector<std::uint8_t> waterTempRev = Held(B::WaterTempRev);
    // If the unit held 0 here, the comparison below would pass even for a read that copied this
    // word, so the test insists on a value other than 0.
    ASSERT_NE(WordOf(waterTempRev, 2), 0);
    // Words 1 and 2 are bytes 2 to 5; the end of the range, 6, is not included.
    std::fill(waterTempRev.begin() + 2, waterTempRev.begin() + 6, 0);
    EXPECT_EQ(bytes(doc.m_abWaterTempRev), waterTempRev);
    EXPECT_TRUE(Messages().empty());
}

// Offline the unit is not there to ask.
TEST(SetupReadOfflineTest, AsksTheUnitNothing) {
    for (int mode : {ModeLogFile, ModeSettingFile}) {
        // Everything is built anew for each mode, so frames or messages of the first round cannot
        // count in the second.
        platform::headless::HeadlessToolkit toolkit;
        unitsim::UnitSimulator unit;
        unitsim::CatalogueUnit blocks(*FindEngineRecord(3, 0), ExtVariantTable[1], 3);
        blocks.Attach(unit);
        CQVCOMApp app;
        app.m_nOperatingMode = mode;
        CQVCOMDoc doc;
        doc.m_aVariant = *FindEngineRecord(3, 0);
        doc.m_aExtVariant = ExtVariantTable[1];
        doc.m_nUnitModel = 3;
        auto fake = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
        // The port is open and the simulated unit is attached to it, so a request would arrive and
        // be counted. The operating mode is what has to hold the reads back, not a missing
        // connection.
        unitsim::AttachUnit(*fake, unit);
        doc.m_hPort = std::move(fake);
        // The braces form one list only because all these members share the same signature; a read
        // with parameters would not compile here and needs a call of its own.
        for (auto read : {&CQVCOMDoc::ReadFuelSetting,     &CQVCOMDoc::ReadIgnitionSetting,
                          &CQVCOMDoc::ReadRevSetting,      &CQVCOMDoc::ReadWarningSetting,
                          &CQVCOMDoc::ReadKerrolSetting,   &CQVCOMDoc::ReadO2Feedback,
                          &CQVCOMDoc::ReadBoostSetting,    &CQVCOMDoc::ReadFanSetting,
                          &CQVCOMDoc::ReadAirFlowData,     &CQVCOMDoc::ReadPressureSensor,
                          &CQVCOMDoc::ReadIdleIg,          &CQVCOMDoc::ReadIdleIgnitionTiming,
                          &CQVCOMDoc::ReadPredictedLoad,   &CQVCOMDoc::ReadLowRevLoadLimit,
                          &CQVCOMDoc::ReadLoadFuelCut,     &CQVCOMDoc::ReadIdleD,
                          &CQVCOMDoc::ReadWaterTempRev,    &CQVCOMDoc::ReadDecelReduction,
                          &CQVCOMDoc::ReadFuelCutRecovery, &CQVCOMDoc::ReadIdleAirLearnTemp,
                          &CQVCOMDoc::ReadIdleAirInitial,  &CQVCOMDoc::ReadFanTemperatures}) {
            (doc.*read)();
        }
        EXPECT_TRUE(unit.FramesReceived().empty()) << mode;
        EXPECT_TRUE(toolkit.MessageBoxes().empty()) << mode;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryUnit, SetupReadTest, ::testing::ValuesIn(EveryUnitKind()),
                         UnitKindName);
// AirFlowReadTest is another name for the same fixture, which makes it a suite of its own. Its
// units can thus be filtered without narrowing SetupReadTest, which runs for every kind.
INSTANTIATE_TEST_SUITE_P(UnitsWithAirFlowData, AirFlowReadTest,
                         ::testing::ValuesIn(UnitKindsWhere([](const UnitKind& u) {
                             return u.Code(10) == 0 || u.Code(10) == 60;
                         })),
                         UnitKindName);
INSTANTIATE_TEST_SUITE_P(UnitsWithExtensionBlocks, ExtensionReadTest,
                         ::testing::ValuesIn(UnitKindsWhere([](const UnitKind& u) {
                             // The extension test calls its reads without asking the unit kind
                             // first, so units lacking these blocks have to be kept out here.
                             return u.extensions;
                         })),
                         UnitKindName);

}  // namespace
