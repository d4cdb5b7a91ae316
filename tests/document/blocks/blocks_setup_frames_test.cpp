// The frames the setup senders write: which frame a page and cell send for
// each layout, the bytes of every frame, and what is sent when there is no
// frame at all.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/document/blocks/blocks_fixture.h"
#include "tests/document/blocks/blocks_setup_reference.h"

namespace {

using B = UnitBlock;
using Bytes = std::vector<std::uint8_t>;
using namespace setupref;

// Words travel low byte first, so 0x1234 is written as Lo 0x34, then Hi 0x12.
std::uint8_t Lo(int v) {
    return static_cast<std::uint8_t>(v & 0xFF);
}
// The mask after the shift also keeps int values wider than 16 bits to their second byte.
std::uint8_t Hi(int v) {
    return static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

// Shared helpers for the frame tests. An image is filled with a known pattern, and the expected
// data is picked from it by position, so a byte taken from the wrong place changes the frame.
class SetupFramesTest : public BlocksTest {
protected:
    // Every image byte tells where it is.
    template <std::size_t N>
    static void Number(std::array<std::uint8_t, N>& image, int salt) {
        // With salt 3 the bytes run 3, 10, 17 and wrap past 255 at index 37, which holds 6.
        // Because 7 is odd, a value repeats only after 256 bytes, and different salts keep two
        // images apart.
        for (std::size_t i = 0; i < N; ++i)
            image[i] = static_cast<std::uint8_t>(i * 7 + salt);
    }
    // The data follows the order of the positions, not of the image, so a frame that reorders its
    // image can be described too. Positions are byte indexes and must lie inside the image.
    static Bytes Gather(std::span<const std::uint8_t> image, const Positions& positions) {
        Bytes data;
        for (int p : positions)
            data.push_back(image[static_cast<std::size_t>(p)]);
        return data;
    }
};

// ---- Pages and cells -------------------------------------------------------------

enum class Setting { Fuel, Ignition };

// One page and cell with the frame they must produce. Command and total are written out by hand,
// independently of the reference positions, and are left 0 when no frame is expected.
struct PageFrameCase {
    const char* name;
    int model;
    int variant;
    Setting setting;
    int page;
    int cell;
    std::optional<BlockRef> frame;  // none: nothing is sent
    std::uint8_t command;           // of the frame
    std::size_t total;              // bytes of the frame
    friend void PrintTo(const PageFrameCase& c, std::ostream* os) { *os << c.name; }
};

// Rows sit on the borders where the frame changes. In layout 30, page 0 switches after cell 9 from
// the 0x8D frame to the 0x7B frame and ends after cell 15. Page 10 is asked with cell 99 and still
// sends, so the cell does not matter there.
const PageFrameCase kPageFrames[] = {
    // Fuel layout 0: page 0 holds the extra cell and the twelve correction words.
    {"Fuel0Page0Cell0", 0, 0, Setting::Fuel, 0, 0, FuelExtraCell(), 0x8C, 5},
    {"Fuel0Page0Cell1", 0, 0, Setting::Fuel, 0, 1, FuelInjectorCorrection(), 0x8D, 27},
    {"Fuel0Page0Cell12", 0, 0, Setting::Fuel, 0, 12, FuelInjectorCorrection(), 0x8D, 27},
    {"Fuel0Page0Cell13", 0, 0, Setting::Fuel, 0, 13, std::nullopt, 0, 0},
    {"Fuel0Page5", 0, 0, Setting::Fuel, 5, 0, FuelDeadTime(), 0x92, 15},
    {"Fuel0Page6", 0, 0, Setting::Fuel, 6, 14, FuelAccelEnrichment(), 0x93, 28},
    {"Fuel0Page7Cell5", 0, 0, Setting::Fuel, 7, 5, FuelAccelCorrection(), 0x94, 12},
    {"Fuel0Page7Cell6", 0, 0, Setting::Fuel, 7, 6, std::nullopt, 0, 0},
    {"Fuel0Page8", 0, 0, Setting::Fuel, 8, 0, std::nullopt, 0, 0},
    // Fuel layout 20 keeps the extra cell and adds pages 5 and 6.
    {"Fuel20Page0Cell0", 2, 0, Setting::Fuel, 0, 0, FuelExtraCell(), 0x8C, 5},
    {"Fuel20Page5", 2, 0, Setting::Fuel, 5, 5, FuelIntakeTemp(), 0xB9, 15},
    {"Fuel20Page6Cell11", 2, 0, Setting::Fuel, 6, 11, FuelThrottle(), 0xBA, 15},
    {"Fuel20Page6Cell12", 2, 0, Setting::Fuel, 6, 12, std::nullopt, 0, 0},
    {"Fuel20Page9", 2, 0, Setting::Fuel, 9, 0, FuelAccelCorrection(), 0x94, 12},
    // Fuel layout 10: no extra cell.
    {"Fuel10Page0Cell0", 1, 0, Setting::Fuel, 0, 0, FuelInjectorCorrection(), 0x8D, 27},
    {"Fuel10Page0Cell11", 1, 0, Setting::Fuel, 0, 11, FuelInjectorCorrection(), 0x8D, 27},
    {"Fuel10Page0Cell12", 1, 0, Setting::Fuel, 0, 12, std::nullopt, 0, 0},
    {"Fuel10Page7", 1, 0, Setting::Fuel, 7, 0, FuelDeadTime(), 0x92, 15},
    // Fuel layout 30 (unit model 3).
    {"Fuel30Page0Cell9", 3, 0, Setting::Fuel, 0, 9, FuelInjectorCorrection30(), 0x8D, 27},
    {"Fuel30Page0Cell10", 3, 0, Setting::Fuel, 0, 10, FuelSecondaryInjection(), 0x7B, 9},
    {"Fuel30Page0Cell15", 3, 0, Setting::Fuel, 0, 15, FuelSecondaryInjection(), 0x7B, 9},
    {"Fuel30Page0Cell16WithoutX6", 3, 0, Setting::Fuel, 0, 16, std::nullopt, 0, 0},
    {"Fuel30Page1", 3, 0, Setting::Fuel, 1, 5, FuelStartInjection(), 0x8E, 15},
    {"Fuel30Page2", 3, 0, Setting::Fuel, 2, 13, FuelLowWaterTemp(), 0x8F, 17},
    {"Fuel30Page3", 3, 0, Setting::Fuel, 3, 0, FuelHighWaterTemp(), 0x90, 9},
    {"Fuel30Page4", 3, 0, Setting::Fuel, 4, 7, FuelHighIntakeTemp(), 0x91, 11},
    {"Fuel30Page7Cell5", 3, 0, Setting::Fuel, 7, 5, FuelDeadTime(), 0x92, 15},
    {"Fuel30Page7Cell6", 3, 0, Setting::Fuel, 7, 6, FuelDeadTime2(), 0x9F, 15},
    {"Fuel30Page7Cell12", 3, 0, Setting::Fuel, 7, 12, std::nullopt, 0, 0},
    {"Fuel30Page10", 3, 0, Setting::Fuel, 10, 99, FuelTempCorrection(), 0x7C, 12},
    {"Fuel30Page11", 3, 0, Setting::Fuel, 11, 0, FuelMopHighWaterTemp(), 0x7E, 9},
    {"Fuel30Page12", 3, 0, Setting::Fuel, 12, 0, std::nullopt, 0, 0},
    // Ignition layout 10: the high water temperature page ends in the retard load.
    {"Ignition10Page0", 1, 0, Setting::Ignition, 0, 3, IgnitionLowWaterTemp(), 0x96, 7},
    {"Ignition10Page1Cell3", 1, 0, Setting::Ignition, 1, 3, IgnitionHighWaterTemp(), 0x98, 7},
    {"Ignition10Page1Cell4", 1, 0, Setting::Ignition, 1, 4, IgnitionRetardLoad(), 0x97, 5},
    {"Ignition10Page1Cell5", 1, 0, Setting::Ignition, 1, 5, IgnitionRetardLoad(), 0x97, 5},
    {"Ignition10Page1Cell6", 1, 0, Setting::Ignition, 1, 6, std::nullopt, 0, 0},
    {"Ignition10Page2", 1, 0, Setting::Ignition, 2, 0, IgnitionThrottle(), 0xBB, 11},
    {"Ignition10Page5", 1, 0, Setting::Ignition, 5, 0, IgnitionCoilDwellCorrection(), 0x9C, 9},
    {"Ignition10Page6", 1, 0, Setting::Ignition, 6, 0, std::nullopt, 0, 0},
    // Ignition layout 0.
    {"Ignition0Page0", 0, 0, Setting::Ignition, 0, 0, IgnitionStartTiming(), 0x95, 7},
    {"Ignition0Page3", 0, 0, Setting::Ignition, 3, 0, IgnitionThrottle0(), 0x99, 11},
    {"Ignition0Page4", 0, 0, Setting::Ignition, 4, 0, IgnitionIntakeTemp(), 0x9A, 9},
    {"Ignition0Page5", 0, 0, Setting::Ignition, 5, 0, IgnitionCoilDwell(), 0x9B, 9},
    {"Ignition0Page7", 0, 0, Setting::Ignition, 7, 0, std::nullopt, 0, 0},
    // Ignition layout 30.
    {"Ignition30Page0", 3, 0, Setting::Ignition, 0, 0, IgnitionColdIdleTarget(), 0x9D, 7},
    {"Ignition30Page6", 3, 0, Setting::Ignition, 6, 0, IgnitionCoilDwellTr(), 0x9E, 9},
    {"Ignition30Page7", 3, 0, Setting::Ignition, 7, 0, IgnitionCoilDwellCorrection(), 0x9C, 9},
};

class PageFrameTest : public SetupFramesTest,
                      public ::testing::WithParamInterface<PageFrameCase> {};

TEST_P(PageFrameTest, ThePageAndCellChooseTheFrame) {
    const PageFrameCase& c = GetParam();
    UseUnit(c.model, c.variant);
    // Both images are numbered with different salts, so a sender that read the other image would
    // produce different data.
    Number(doc.m_abFuelSetting, 3);
    Number(doc.m_abIgnitionSetting, 5);
    if (c.setting == Setting::Fuel) {
        doc.SendFuelSetting(c.page, c.cell);
    } else {
        // The first argument 0 selects the normal ignition pages; 1 selects the extended side,
        // which has its own test.
        doc.SendIgnitionSetting(0, c.page, c.cell);
    }

    // No frame: nothing written and nothing shown.
    std::vector<Bytes> expected;
    // Without a frame the expected list stays empty, so the comparison below also proves that
    // nothing was sent.
    if (c.frame) {
        const std::span<const std::uint8_t> image =
            c.setting == Setting::Fuel ? std::span<const std::uint8_t>(doc.m_abFuelSetting)
                                       : std::span<const std::uint8_t>(doc.m_abIgnitionSetting);
        expected.push_back(unitsim::MakeFrame(c.command, Gather(image, c.frame->positions)));
        // Checks the reference against the table before the sender is judged. A total of 27 is 24
        // data bytes, twelve words, plus command, length and checksum.
        ASSERT_EQ(expected[0].size(), c.total);
    }
    EXPECT_EQ(WrittenFrames(), expected);
    EXPECT_TRUE(Messages().empty());
    if (!c.frame) {
        EXPECT_TRUE(port->Writes().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PageFrameTest, ::testing::ValuesIn(kPageFrames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupFramesTest, TheSecondDeadTimeRowIsSentOnlyByUnitModel3) {
    UseUnit(3, 0);
    // Changing only the model number separates the two conditions: with model 3 the same page and
    // cell send the 0x9F frame.
    doc.m_nUnitModel = 2;  // the fuel layout stays 30
    doc.SendFuelSetting(7, 6);
    EXPECT_TRUE(WrittenFrames().empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SetupFramesTest, PrimaryInjMinTimeIsPage0BeyondTheSecondaryRowWhenTheUnitHasIt) {
    UseUnit(3, 0, true);
    doc.m_wPrimaryInjMinTime = 0x1234;
    // Cell 16 is the first one after the secondary row, which covers cells 10 to 15. The call with
    // -1 shows that a negative cell leads to the same frame.
    doc.SendFuelSetting(0, 16);
    doc.SendFuelSetting(0, -1);
    // Written byte by byte, so it also pins the framing. The length 0x04 is two data bytes plus 2.
    // The first four bytes add up to 0x83, and the checksum is its complement, 0xFF - 0x83 = 0x7C.
    const Bytes frame = {0x39, 0x04, 0x34, 0x12, 0x7C};
    EXPECT_EQ(WrittenFrames(), (std::vector<Bytes>{frame, frame}));
}

TEST_F(SetupFramesTest, TheIgnitionExtensionIsPage0OfTheExtendedSide) {
    UseUnit(1, 0, true);
    // Two different bytes, so sending them in the wrong order would be seen.
    doc.m_abIgnitionExt = {0x21, 0x43};
    doc.SendIgnitionSetting(1, 0, 5);
    doc.SendIgnitionSetting(1, 1, 0);  // no other page on that side
    EXPECT_EQ(WrittenFrames(), (std::vector<Bytes>{unitsim::MakeFrame(0x35, Bytes{0x21, 0x43})}));
    EXPECT_TRUE(Messages().empty());
}

// ---- Rev, warning and Kerrol --------------------------------------------------

TEST_F(SetupFramesTest, RevLayout100PutsImageWords8And9SecondAndSixth) {
    UseUnit(10, 0);
    // Ten words are filled although nine are sent. The low byte 0x10 + k and the high byte 0xA0 +
    // k both name the word, so a misplaced word or a swapped pair shows in the frame.
    for (int k = 0; k < 10; ++k) {
        doc.m_abRevSetting[2 * k] = static_cast<std::uint8_t>(0x10 + k);
        doc.m_abRevSetting[2 * k + 1] = static_cast<std::uint8_t>(0xA0 + k);
    }
    doc.SendRevSetting();
    Bytes data;
    // Image word 7 is in no position of this layout. The second data word is image word 8, sent as
    // 0x18, 0xA8.
    for (int k : {0, 8, 3, 1, 5, 9, 4, 2, 6}) {
        data.push_back(static_cast<std::uint8_t>(0x10 + k));
        data.push_back(static_cast<std::uint8_t>(0xA0 + k));
    }
    const Bytes frame = unitsim::MakeFrame(0xB8, data);
    // Nine words are 18 data bytes, and the length byte adds 2, giving 20.
    ASSERT_EQ(frame[1], 0x14);
    EXPECT_EQ(WrittenFrames(), std::vector<Bytes>{frame});
}

// One rev layout, described by word indexes into the image. An index that is missing from the list
// is a word the layout does not send.
struct RevFrameCase {
    int model;
    int variant;
    std::uint8_t command;
    std::vector<int> imageWords;  // in data order
    friend void PrintTo(const RevFrameCase& c, std::ostream* os) { *os << "model " << c.model; }
};

// The order is part of each layout: model 0 skips image words 1 and 2, and the other rows differ
// in where words 1 to 5 go.
const RevFrameCase kRevFrames[] = {
    {0, 0, 0x8B, {0, 3, 5, 4, 6, 7}},       {1, 0, 0xB8, {0, 3, 1, 5, 4, 2, 6}},
    {2, 1, 0xB8, {0, 1, 2, 3, 5, 4, 6}},    {4, 0, 0xBF, {0, 1, 2, 3, 5, 4, 6, 7}},
    {9, 0, 0x7A, {0, 3, 1, 5, 4, 2, 6, 7}},
};

class RevFrameTest : public SetupFramesTest, public ::testing::WithParamInterface<RevFrameCase> {};

TEST_P(RevFrameTest, TheRevLayoutSendsItsWordsInItsOrder) {
    const RevFrameCase& c = GetParam();
    UseUnit(c.model, c.variant);
    Number(doc.m_abRevSetting, 1);
    doc.SendRevSetting();
    Bytes data;
    // Word k occupies bytes 2k and 2k + 1 and is copied as stored. Word 3 is bytes 6 and 7, which
    // hold 43 and 50 with salt 1.
    for (int k : c.imageWords) {
        data.push_back(doc.m_abRevSetting[static_cast<std::size_t>(2 * k)]);
        data.push_back(doc.m_abRevSetting[static_cast<std::size_t>(2 * k + 1)]);
    }
    EXPECT_EQ(WrittenFrames(), std::vector<Bytes>{unitsim::MakeFrame(c.command, data)});
    EXPECT_TRUE(Messages().empty());
}

// The cases have no name field, so the instances are numbered from 0 and PrintTo supplies the
// model for the output.
INSTANTIATE_TEST_SUITE_P(Layouts, RevFrameTest, ::testing::ValuesIn(kRevFrames));

TEST_F(SetupFramesTest, ARevLayoutWithoutAFrameSendsNothing) {
    UseUnit(1, 0);
    // UseUnit sets a layout that would send the 0xB8 frame; this entry is then overwritten with a
    // layout number that has none. The overwrite must come after UseUnit.
    doc.m_aVariant[17] = 55;
    doc.SendRevSetting();
    EXPECT_TRUE(port->Writes().empty());
    EXPECT_TRUE(Messages().empty());
}

// The frames a warning layout sends, complete and in sending order. The order is compared too, not
// just the set of frames.
struct WarningFrameCase {
    const char* name;
    int model;
    int variant;
    std::vector<Bytes> frames;
    friend void PrintTo(const WarningFrameCase& c, std::ostream* os) { *os << c.name; }
};

// Flag k is 0x1200 + k (its low byte travels), value k 0xB0A0 + k, time k 0x30 + k.
Bytes Alarm(int k) {
    // Alarm(2) gives 02, A2, B0, 32: the flag's low byte, the value low byte first, then the time.
    return {Lo(0x1200 + k), Lo(0xB0A0 + k), Hi(0xB0A0 + k), Lo(0x30 + k)};
}
// The short form without a flag, used where a layout packs several alarms into one frame and only
// the first brings its flag.
Bytes ValueTime(int k) {
    return {Lo(0xB0A0 + k), Hi(0xB0A0 + k), Lo(0x30 + k)};
}
// Joins the parts in the order given, since that order is the data order inside the frame.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes F(std::uint8_t command, const Bytes& data) {
    return unitsim::MakeFrame(command, data);
}

// Layouts 0 and 60 send alarm 2 before alarm 1. Layout 20 has no frame of its own for alarm 2 and
// appends its value and time to alarm 1. Layout 80 packs all three and sends the low byte of flag
// 3 alone in a second frame, which layout 81 leaves out.
const WarningFrameCase kWarningFrames[] = {
    {"Layout0", 0, 0, {F(0xA7, Alarm(2)), F(0xA8, Alarm(1)), F(0xA9, Alarm(3))}},
    {"Layout60", 6, 0, {F(0xA7, Alarm(2)), F(0xA8, Alarm(1)), F(0xA9, Alarm(3))}},
    {"Layout10", 1, 0, {F(0xA8, Alarm(1)), F(0xA9, Alarm(3))}},
    {"Layout20", 2, 0, {F(0xAE, Cat({Alarm(1), ValueTime(2)})), F(0xA9, Alarm(3))}},
    {"Layout80", 8, 0, {F(0x5E, Cat({Alarm(1), ValueTime(2), ValueTime(3)})), F(0x5F, {0x03})}},
    {"Layout81", 8, 1, {F(0x5E, Cat({Alarm(1), ValueTime(2), ValueTime(3)}))}},
};

class WarningFrameTest : public SetupFramesTest,
                         public ::testing::WithParamInterface<WarningFrameCase> {};

TEST_P(WarningFrameTest, TheLayoutSendsItsAlarmFramesInOrder) {
    UseUnit(GetParam().model, GetParam().variant);
    // Alarms are numbered from 1 but stored from 0, so alarm 2 is written to index 1. Flags above
    // 255 show that just their low byte is sent.
    for (int k = 1; k <= 3; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        doc.m_abWarningSetting.anFlag[i] = 0x1200 + k;
        doc.m_abWarningSetting.awValue[i] = static_cast<std::uint16_t>(0xB0A0 + k);
        doc.m_abWarningSetting.abTime[i] = static_cast<std::uint8_t>(0x30 + k);
    }
    // Read after the setup and right before the call, so that the wait measured below belongs to
    // the send alone.
    const std::uint64_t start = toolkit.Clock().NowMs();
    doc.SendWarningSetting();
    EXPECT_EQ(WrittenFrames(), GetParam().frames);
    EXPECT_TRUE(Messages().empty());

    // Only the first frame waits for the link's pacing.
    const auto& writes = port->Writes();
    ASSERT_EQ(writes.size(), GetParam().frames.size());
    EXPECT_GT(writes[0].atMs - start, 100u);
    for (std::size_t i = 1; i < writes.size(); ++i)
        EXPECT_LT(writes[i].atMs - writes[i - 1].atMs, 100u);
}

INSTANTIATE_TEST_SUITE_P(Layouts, WarningFrameTest, ::testing::ValuesIn(kWarningFrames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupFramesTest, AWarningLayoutOutsideTheTableSendsNothingAndShowsNothing) {
    UseUnit(0, 0);
    // A layout number with no row in the frame table. It has to replace the one UseUnit set, which
    // would send three frames.
    doc.m_aVariant[22] = 30;
    doc.SendWarningSetting();
    EXPECT_TRUE(port->Writes().empty());
    EXPECT_TRUE(Messages().empty());
}

class KerrolFrameTest : public SetupFramesTest {
protected:
    // Flag i is 0x100 + 3i: its low byte travels.
    Bytes SendFlags(int model) {
        UseUnit(model, 0);
        // All fourteen flags are set for either model, so a sender that took too many for the
        // ten-flag set would be caught.
        for (int i = 0; i < 14; ++i)
            doc.m_anKerrolLock[static_cast<std::size_t>(i)] = 0x100 + 3 * i;
        doc.SendKerrolSetting();
        EXPECT_TRUE(Messages().empty());
        const auto frames = WrittenFrames();
        // Anything but exactly one frame becomes an empty result, which then fails the comparison
        // in the calling test.
        return frames.size() == 1 ? frames[0] : Bytes{};
    }
    // The 0x100 in the stored flags leaves the low byte unchanged, so 3i alone is the expected
    // byte; the largest is 39 for flag 13.
    static Bytes Flags(int count) {
        Bytes data;
        for (int i = 0; i < count; ++i)
            data.push_back(Lo(3 * i));
        return data;
    }
};

TEST_F(KerrolFrameTest, ItemSet100SendsFourteenFlags) {
    const Bytes frame = SendFlags(10);
    EXPECT_EQ(frame, unitsim::MakeFrame(0xAC, Flags(14)));
    // Length is 14 flags plus 2. The at() call throws on an empty result instead of reading past
    // its end.
    EXPECT_EQ(frame.at(1), 0x10);
}

TEST_F(KerrolFrameTest, OtherItemSetsSendTen) {
    const Bytes frame = SendFlags(0);
    EXPECT_EQ(frame, unitsim::MakeFrame(0xAC, Flags(10)));
    // Ten flags plus 2 make 12.
    EXPECT_EQ(frame.at(1), 0x0C);
}

// ---- The other setup frames ---------------------------------------------------

TEST_F(SetupFramesTest, TheOtherSetupFramesCarryTheirImages) {
    UseUnit(3, 0);
    // The first item travels as one byte and the second as a word: 0x1A5 becomes A5, and 0x2B3C
    // becomes 3C 2B.
    doc.m_abO2Feedback = {0x1A5, 0x2B3C};
    Number(doc.m_abBoostSetting, 11);
    Number(doc.m_abSequential, 13);
    Number(doc.m_abFanSetting, 17);
    doc.m_abIdleIg = 0x301;
    // The calls are made in the order of the expected list, because the frames are compared in
    // writing order.
    doc.SendO2Feedback();
    doc.SendBoostSetting();
    doc.SendSequential();
    doc.SendFanSetting();
    doc.SendIdleIg();

    // These images go out whole and in their own order, so a plain copy is the expected data.
    auto bytes = [](const auto& image) { return Bytes(image.begin(), image.end()); };
    EXPECT_EQ(WrittenFrames(), (std::vector<Bytes>{
                                   unitsim::MakeFrame(0xAA, Bytes{0xA5, 0x3C, 0x2B}),
                                   unitsim::MakeFrame(0xAB, bytes(doc.m_abBoostSetting)),
                                   unitsim::MakeFrame(0x7D, bytes(doc.m_abSequential)),
                                   unitsim::MakeFrame(0x7F, bytes(doc.m_abFanSetting)),
                                   unitsim::MakeFrame(0xBE, Bytes{0x01}),
                               }));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SetupFramesTest, AirFlowItemsSendTheAxisTheSetsAndTheSelection) {
    UseUnit(0, 0);
    // All 33 words are filled, including the last one that must not be sent. The high byte is the
    // index and the low byte tells the axis (1) from the set (5), so axis word 5 is 01 05 on the
    // wire.
    for (int i = 0; i < 33; ++i) {
        doc.m_awAirFlowAxis[static_cast<std::size_t>(i)] =
            static_cast<std::uint16_t>(0x100 * i + 1);
        doc.m_awAirFlowData[4][static_cast<std::size_t>(i)] =
            static_cast<std::uint16_t>(0x100 * i + 5);
    }
    doc.m_byAirFlowSelect = 3;
    doc.SendAirFlowData(1);
    // Item 6 sends data index 4, the only set filled here. Items 0 and 8 lie on both sides of the
    // valid range and must add no frame.
    doc.SendAirFlowData(6);
    doc.SendAirFlowData(7);
    doc.SendAirFlowData(0);
    doc.SendAirFlowData(8);

    Bytes axis;
    Bytes set5;
    for (int i = 0; i < 32; ++i) {  // never the spare 33rd word
        axis.insert(axis.end(), {Lo(0x100 * i + 1), Hi(0x100 * i + 1)});
        set5.insert(set5.end(), {Lo(0x100 * i + 5), Hi(0x100 * i + 5)});
    }
    // The braces in Bytes{3} make a vector holding the one value 3; parentheses would make three
    // zero bytes.
    const std::vector<Bytes> expected = {unitsim::MakeFrame(0xA0, axis),
                                         unitsim::MakeFrame(0xA5, set5),
                                         unitsim::MakeFrame(0xA6, Bytes{3})};
    EXPECT_EQ(WrittenFrames(), expected);
    // 32 words are 64 data bytes, plus 2 gives 66.
    EXPECT_EQ(WrittenFrames()[0][1], 0x42);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SetupFramesTest, PressureSensorSendsTheTableThenTheSelection) {
    UseUnit(1, 0);
    // Each entry has a different high and low byte: entry 3 is 0x030D and travels as 0D 03.
    for (int i = 0; i < 10; ++i)
        doc.m_abPressureSensor.awTable[static_cast<std::size_t>(i)] =
            static_cast<std::uint16_t>(0x0102 * i + 7);
    doc.m_abPressureSensor.bySelect = 2;
    const std::uint64_t start = toolkit.Clock().NowMs();
    doc.SendPressureSensor();

    Bytes table;
    for (int i = 0; i < 10; ++i)
        table.insert(table.end(), {Lo(0x0102 * i + 7), Hi(0x0102 * i + 7)});
    EXPECT_EQ(WrittenFrames(), (std::vector<Bytes>{unitsim::MakeFrame(0xBC, table),
                                                   unitsim::MakeFrame(0xBD, Bytes{2})}));
    ASSERT_EQ(port->Writes().size(), 2u);
    // One call writes both frames and waits just once: the table takes the pacing delay and the
    // selection follows within 100 ms.
    EXPECT_GT(port->Writes()[0].atMs - start, 100u);
    EXPECT_LT(port->Writes()[1].atMs - port->Writes()[0].atMs, 100u);
}

TEST_F(SetupFramesTest, TheIdleIgnitionTimingIsSentOnlyByAUnitThatHasIt) {
    UseUnit(1, 0, true);
    doc.m_byIdleIgnitionTiming = 0x42;
    doc.SendIdleIgnitionTiming();
    // An entry of -1 means the unit lacks the item, so the second call is silent and the expected
    // list holds a single frame.
    doc.m_aExtVariant[2] = -1;
    doc.SendIdleIgnitionTiming();
    EXPECT_EQ(WrittenFrames(), std::vector<Bytes>{unitsim::MakeFrame(0x34, Bytes{0x42})});
    EXPECT_TRUE(Messages().empty());
}

// ---- Extension frames ------------------------------------------------------------

TEST_F(SetupFramesTest, ExtensionFramesCarryTheirImages) {
    // The third argument gives the unit its extensions; without it several of these senders write
    // nothing.
    UseUnit(1, 0, true);
    Number(doc.m_abPredictedLoad, 1);
    Number(doc.m_abLowRevLoadLimit, 2);
    Number(doc.m_abLoadFuelCut, 3);
    Number(doc.m_abWaterTempRev, 4);
    Number(doc.m_abDecelReduction, 5);
    doc.m_wFuelCutRecovery = 0x4321;
    doc.m_byIdleAirLearnTemp = 0x55;
    // The values grow by 0x0F01 so that both bytes change with every word: the sixth is 0x5A06 and
    // is sent as 06 5A.
    for (int i = 0; i < 6; ++i)
        doc.m_awIdleAirInitial[static_cast<std::size_t>(i)] =
            static_cast<std::uint16_t>(0x0F01 * (i + 1));
    Number(doc.m_abFanTemperatures, 6);

    doc.SendPredictedLoad();
    doc.SendLowRevLoadLimit();
    doc.SendLoadFuelCut();
    doc.SendWaterTempRev();
    // The first argument picks the item: 0 sends the decel reduction image and 1 the fuel cut
    // recovery word, low byte first.
    doc.SendFuelExtension(0, 7);
    doc.SendFuelExtension(1, 7);
    doc.SendIdleAirLearnTemp();
    doc.SendIdleAirInitial();
    doc.SendFanTemperatures();

    auto bytes = [](const auto& image) { return Bytes(image.begin(), image.end()); };
    const auto& w = doc.m_abWaterTempRev;
    const auto& d = doc.m_abDecelReduction;
    Bytes initial;
    for (int i = 0; i < 6; ++i)
        initial.insert(initial.end(), {Lo(0x0F01 * (i + 1)), Hi(0x0F01 * (i + 1))});
    // Two images are not sent as stored. The water temperature image holds nonzero bytes at 2 to
    // 5, yet zeros must go out there. The decel image stores three bytes and then three words,
    // which the frame interleaves, so image byte 3 is second in the data.
    const std::vector<Bytes> expected = {
        unitsim::MakeFrame(0x30, bytes(doc.m_abPredictedLoad)),
        unitsim::MakeFrame(0x31, bytes(doc.m_abLowRevLoadLimit)),
        unitsim::MakeFrame(0x36, bytes(doc.m_abLoadFuelCut)),
        // Word 0, two zero words, words 3-5.
        unitsim::MakeFrame(0x3B,
                           Bytes{w[0], w[1], 0, 0, 0, 0, w[6], w[7], w[8], w[9], w[10], w[11]}),
        // byte 0, word 0, byte 1, word 1, byte 2, word 2.
        unitsim::MakeFrame(0x38, Bytes{d[0], d[3], d[4], d[1], d[5], d[6], d[2], d[7], d[8]}),
        unitsim::MakeFrame(0x37, Bytes{0x21, 0x43}),
        unitsim::MakeFrame(0x3C, Bytes{0x55}),
        unitsim::MakeFrame(0x3D, initial),
        unitsim::MakeFrame(0x3F, bytes(doc.m_abFanTemperatures)),
    };
    EXPECT_EQ(WrittenFrames(), expected);
    EXPECT_TRUE(Messages().empty());
}

// ---- No frame, nothing sent ----------------------------------------------------

struct NoFrameCase {
    const char* name;
    int model;
    bool extensions;
    // A callable instead of a method pointer, because the senders take different arguments and one
    // case may call two of them.
    std::function<void(CQVCOMDoc&)> send;
    friend void PrintTo(const NoFrameCase& c, std::ostream* os) { *os << c.name; }
};

// Item 2 is tried with the extensions present, so their absence cannot be the reason for its
// silence. The primary injection case needs model 3, since page 0 cell 16 leads to that frame only
// in its fuel layout.
const NoFrameCase kNoFrames[] = {
    {"LowRevLoadLimitWithoutX0", 0, false, [](CQVCOMDoc& d) { d.SendLowRevLoadLimit(); }},
    {"LoadFuelCutWithoutX0", 0, false, [](CQVCOMDoc& d) { d.SendLoadFuelCut(); }},
    {"PredictedLoadWithoutX0", 0, false, [](CQVCOMDoc& d) { d.SendPredictedLoad(); }},
    {"IdleDWithoutX1", 0, false, [](CQVCOMDoc& d) { d.SendIdleD(); }},
    {"WaterTempRevWithoutX7", 0, false, [](CQVCOMDoc& d) { d.SendWaterTempRev(); }},
    {"IdleAirWithoutX5", 0, false,
     [](CQVCOMDoc& d) {
         d.SendIdleAirInitial();
         d.SendIdleAirLearnTemp();
     }},
    {"FanTemperaturesWithoutX10", 0, false, [](CQVCOMDoc& d) { d.SendFanTemperatures(); }},
    {"FuelExtensionWithoutX4X5", 0, false,
     [](CQVCOMDoc& d) {
         d.SendFuelExtension(0, 0);
         d.SendFuelExtension(1, 0);
     }},
    {"FuelExtensionItem2", 0, true, [](CQVCOMDoc& d) { d.SendFuelExtension(2, 0); }},
    {"IgnitionExtensionWithoutX3", 0, false, [](CQVCOMDoc& d) { d.SendIgnitionSetting(1, 0, 0); }},
    {"PrimaryInjMinTimeWithoutX6", 3, false, [](CQVCOMDoc& d) { d.SendFuelSetting(0, 16); }},
    {"AirFlowItemsOutside1To7", 0, false,
     [](CQVCOMDoc& d) {
         d.SendAirFlowData(0);
         d.SendAirFlowData(8);
     }},
};

class NoFrameTest : public SetupFramesTest, public ::testing::WithParamInterface<NoFrameCase> {};

TEST_P(NoFrameTest, NothingIsWrittenAndNothingShown) {
    UseUnit(GetParam().model, 0, GetParam().extensions);
    GetParam().send(doc);
    // Both checks matter: a sender for an absent item has to return quietly, without a message to
    // the user.
    EXPECT_TRUE(port->Writes().empty());
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Senders, NoFrameTest, ::testing::ValuesIn(kNoFrames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SetupFramesTest, TheSendInhibitStopsTheFuelIgnitionAndExtensionSenders) {
    UseUnit(1, 0, true);
    // The unit is set up with its extensions, and in that state the same calls send the 0x35,
    // 0x36, 0x38 and 0x3F frames in the tests above. The inhibit flag is therefore what stops them
    // here.
    doc.m_bSendInhibit = 1;
    doc.SendFuelSetting(1, 0);
    doc.SendIgnitionSetting(0, 0, 0);
    doc.SendIgnitionSetting(1, 0, 0);
    doc.SendLoadFuelCut();
    doc.SendIdleD();
    doc.SendFuelExtension(0, 0);
    doc.SendFanTemperatures();
    EXPECT_TRUE(port->Writes().empty());
}

}  // namespace
