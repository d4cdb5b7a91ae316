/*
 * Drives the document's map readers and senders against a simulated unit and compares the
 * document's 400-cell tables with the blocks the unit holds. Two case tables feed the
 * parameterized tests: a row names the method to call, the map member it fills or sends, the first
 * block on the wire and the width of a cell. Maps travel in 100-byte blocks under consecutive
 * commands, so one base command and an index reach each block of a map. Failures are provoked by
 * putting a block's command into garbled or deaf before the call, then checking the single message
 * and which later blocks were left alone.
 */
#include <string>
#include <vector>

#include "app/QVCOMApp.h"
#include "tests/document/blocks/blocks_fixture.h"

namespace {

// The two causes are kept apart: a command in deaf gets no answer and ends in this text, one in
// garbled gets a wrong answer and ends in the next.
constexpr char kNotAnswering[] = "ユニットからの応答がありません。接続を確認してください。";
constexpr char kBadReply[] = "ユニットからの応答が正しくありません。接続を確認してください。";

// The one message of a map that ended at a block: the block's own text, then the cause.
std::string EndedAt(const std::string& block, const char* cause) {
    return block + "\n" + cause;
}

using B = UnitBlock;
using MapMember = MapTable CQVCOMDoc::*;

// The 400 cells of a map, without its spare word.
std::vector<std::uint16_t> CellsOf(const MapTable& map) {
    // Stops at cell 399 because index 400 is not a map cell; comparing it with the unit's blocks
    // would make the lengths differ.
    return std::vector<std::uint16_t>(map.begin(), map.begin() + 400);
}

// One read to run. The target is stated separately from the wire block because the two do not pair
// up the same way for every model.
struct MapReadCase {
    const char* name;
    int model;
    int variant;
    void (CQVCOMDoc::*read)();
    B wireFirstBlock;               // the blocks the unit is asked for
    int blockBytes;                 // bytes per cell on the wire
    MapMember target;               // the map they land in
    // Blocks are numbered from 1 in the message, so index 2 appears as 0003. The second map of a
    // kind adds ten, giving 0013.
    const char* thirdBlockFailure;  // the message when block 3 is not read
    friend void PrintTo(const MapReadCase& c, std::ostream* os) { *os << c.name; }
};

// For model 3 the ignition targets are crossed: ReadIgnitionMap still asks for IgnitionMap1 but
// fills m_mapIgnition2, and ReadIgnitionMap2 fills m_mapIgnition. Models 0 and 8 store them
// straight.
const MapReadCase kMapReads[] = {
    {"Fuel", 0, 0, &CQVCOMDoc::ReadFuelMap, B::FuelMap1, 1, &CQVCOMDoc::m_mapFuel,
     "失敗。燃料マップデータ読込(0003)"},
    {"IgnitionModel0", 0, 0, &CQVCOMDoc::ReadIgnitionMap, B::IgnitionMap1, 1,
     &CQVCOMDoc::m_mapIgnition, "失敗。点火マップデータ読込(0003)"},
    {"IgnitionModel3", 3, 0, &CQVCOMDoc::ReadIgnitionMap, B::IgnitionMap1, 1,
     &CQVCOMDoc::m_mapIgnition2, "失敗。点火マップデータ読込(0003)"},
    {"Ignition2Model3", 3, 0, &CQVCOMDoc::ReadIgnitionMap2, B::IgnitionMap2Block1, 1,
     &CQVCOMDoc::m_mapIgnition, "失敗。点火マップデータ読込(0013)"},
    {"IgnitionModel8", 8, 0, &CQVCOMDoc::ReadIgnitionMap, B::IgnitionMap1, 1,
     &CQVCOMDoc::m_mapIgnition, "失敗。点火マップデータ読込(0003)"},
    {"Ignition2Model8", 8, 0, &CQVCOMDoc::ReadIgnitionMap2, B::IgnitionMap2Block1, 1,
     &CQVCOMDoc::m_mapIgnition2, "失敗。点火マップデータ読込(0013)"},
    {"VvtIn", 2, 0, &CQVCOMDoc::ReadVvtInMap, B::VvtInMap1, 1, &CQVCOMDoc::m_mapVvtIn,
     "失敗。ＶＴマップデータ(0003)"},
    {"VvtEx", 5, 0, &CQVCOMDoc::ReadVvtExMap, B::VvtExMap1, 1, &CQVCOMDoc::m_mapVvtEx,
     "失敗。ＶＴマップデータ(0013)"},
    {"Injection", 1, 0, &CQVCOMDoc::ReadInjectionMap, B::InjectionMap1, 2,
     &CQVCOMDoc::m_mapInjection, "失敗。燃料噴射マップデータ読込(0003)"},
    {"InjectionHi", 4, 0, &CQVCOMDoc::ReadInjectionMapHi, B::InjectionMapHi1, 2,
     &CQVCOMDoc::m_mapInjectionHi, "失敗。燃料噴射マップデータ読込(0013)"},
};

class MapReadTest : public BlocksTest, public ::testing::WithParamInterface<MapReadCase> {
protected:
    // The 0xEEEE fill covers the spare word too, so a zero found after the read was written by the
    // read and not left from construction.
    void SetUp() override {
        UseUnit(GetParam().model, GetParam().variant);
        (doc.*GetParam().target).fill(0xEEEE);
    }
    MapTable& Target() { return doc.*GetParam().target; }
    // Block k of the map holds these cells.
    int CellsPerBlock() const { return 100 / GetParam().blockBytes; }
    // k counts blocks from 0, so Command(2) is the third block, the one the failure messages name.
    std::uint8_t Command(int k) const {
        return static_cast<std::uint8_t>(CommandDef(GetParam().wireFirstBlock).command + k);
    }
};

TEST_P(MapReadTest, EveryCellComesFromItsBlock) {
    (doc.*GetParam().read)();
    EXPECT_EQ(CellsOf(Target()), blocks->MapCells(GetParam().wireFirstBlock));
    EXPECT_EQ(Target()[400], 0);  // the spare word is cleared too
    EXPECT_TRUE(Messages().empty());
}

// A block that fails, answered wrongly or not at all, ends the read: the rest
// of the map is not asked for and stays at zero, and one message names the
// block and the cause.
TEST_P(MapReadTest, AFailedBlockEndsTheReadWithOneMessage) {
    // Blocks 0 and 1 must arrive intact before the failure, which shows that data already read is
    // kept.
    garbled.insert(Command(2));
    (doc.*GetParam().read)();
    std::vector<std::uint16_t> expected = blocks->MapCells(GetParam().wireFirstBlock);
    // With one byte per cell, cells 0 to 199 survive and 200 to 399 are zero. With two bytes, a
    // block holds 50 cells, so only 0 to 99 survive.
    std::fill(expected.begin() + 2 * CellsPerBlock(), expected.end(), 0);
    EXPECT_EQ(CellsOf(Target()), expected);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{EndedAt(GetParam().thirdBlockFailure, kBadReply)});
    EXPECT_EQ(unit.CountReceived(Command(3)), 0);
}

TEST_P(MapReadTest, ASilentBlockEndsTheReadWithOneMessage) {
    // Same expectations as for a wrong answer; only the cause in the message differs.
    deaf.insert(Command(2));
    (doc.*GetParam().read)();
    std::vector<std::uint16_t> expected = blocks->MapCells(GetParam().wireFirstBlock);
    std::fill(expected.begin() + 2 * CellsPerBlock(), expected.end(), 0);
    EXPECT_EQ(CellsOf(Target()), expected);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{EndedAt(GetParam().thirdBlockFailure, kNotAnswering)});
    EXPECT_EQ(unit.CountReceived(Command(3)), 0);
}

INSTANTIATE_TEST_SUITE_P(Maps, MapReadTest, ::testing::ValuesIn(kMapReads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlocksTest, TheInjectionMapReadGoesOnToTheHiMapForAUnitThatHasIt) {
    // Only ReadInjectionMap is called, so the Hi map can be filled only if that read continues by
    // itself.
    UseUnit(4, 0);  // V7 40
    doc.ReadInjectionMap();
    EXPECT_EQ(CellsOf(doc.m_mapInjectionHi), blocks->MapCells(B::InjectionMapHi1));
}

TEST_F(BlocksTest, TheInjectionMapReadStopsThereForAUnitWithoutTheHiMap) {
    UseUnit(1, 0);  // V7 -1
    doc.ReadInjectionMap();
    // The count of 1 on the next command shows that the read did reach the unit, so the zero here
    // is not the result of a read that never ran.
    EXPECT_EQ(unit.CountReceived(0x63), 0);
    EXPECT_EQ(unit.CountReceived(0xB7), 1);
}

struct MapSendCase {
    const char* name;
    int model;
    int variant;
    void (CQVCOMDoc::*send)();
    MapMember source;
    // For model 3 this is crossed in the same way as the reads: m_mapIgnition goes to
    // IgnitionMap2Block1, so a map returns to the block it was read from.
    B wireFirstBlock;  // where the unit keeps what was sent
    int blockBytes;
    // The number in the text follows the sender called, not the wire block: SendIgnitionMap
    // reports (1) for model 3 as well.
    const char* failure;
    friend void PrintTo(const MapSendCase& c, std::ostream* os) { *os << c.name; }
};

const MapSendCase kMapSends[] = {
    {"Fuel", 0, 0, &CQVCOMDoc::SendFuelMap, &CQVCOMDoc::m_mapFuel, B::FuelMap1, 1,
     "燃料マップ送信エラー：接続の確認をしてください。"},
    {"IgnitionModel0", 0, 0, &CQVCOMDoc::SendIgnitionMap, &CQVCOMDoc::m_mapIgnition,
     B::IgnitionMap1, 1, "点火マップブロック送信エラー(1):接続の確認をしてください。"},
    {"IgnitionModel3", 3, 0, &CQVCOMDoc::SendIgnitionMap, &CQVCOMDoc::m_mapIgnition,
     B::IgnitionMap2Block1, 1, "点火マップブロック送信エラー(1):接続の確認をしてください。"},
    {"Ignition2Model3", 3, 0, &CQVCOMDoc::SendIgnitionMap2, &CQVCOMDoc::m_mapIgnition2,
     B::IgnitionMap1, 1, "点火マップブロック送信エラー(2):接続の確認をしてください。"},
    {"IgnitionModel8", 8, 0, &CQVCOMDoc::SendIgnitionMap, &CQVCOMDoc::m_mapIgnition,
     B::IgnitionMap1, 1, "点火マップブロック送信エラー(1):接続の確認をしてください。"},
    {"Ignition2Model8", 8, 0, &CQVCOMDoc::SendIgnitionMap2, &CQVCOMDoc::m_mapIgnition2,
     B::IgnitionMap2Block1, 1, "点火マップブロック送信エラー(2):接続の確認をしてください。"},
    {"VvtIn", 2, 0, &CQVCOMDoc::SendVvtInMap, &CQVCOMDoc::m_mapVvtIn, B::VvtInMap1, 1,
     "バルブタイミングマップブロック送信エラー(1)：接続の確認をしてください。"},
    {"VvtEx", 5, 0, &CQVCOMDoc::SendVvtExMap, &CQVCOMDoc::m_mapVvtEx, B::VvtExMap1, 1,
     "バルブタイミングマップブロック送信エラー(2)：接続の確認をしてください。"},
    {"Injection", 1, 0, &CQVCOMDoc::SendInjectionMap, &CQVCOMDoc::m_mapInjection, B::InjectionMap1,
     2, "燃料噴射時間マップブロック送信エラー(1)：接続の確認をしてください。"},
    {"InjectionHi", 4, 0, &CQVCOMDoc::SendInjectionMapHi, &CQVCOMDoc::m_mapInjectionHi,
     B::InjectionMapHi1, 2, "燃料噴射時間マップブロック送信エラー(2)：接続の確認をしてください。"},
};

class MapSendTest : public BlocksTest, public ::testing::WithParamInterface<MapSendCase> {
protected:
    void SetUp() override {
        UseUnit(GetParam().model, GetParam().variant);
        // Values above 255 too: a byte map sends the low byte.
        MapTable& map = doc.*GetParam().source;
        // The step of 263 changes both bytes: cell 0 is 7, cell 1 is 270, which a byte map sends
        // as 14. From cell 250 on the value wraps at 16 bits. Low bytes 100 cells apart differ, so
        // a swapped or repeated block would show.
        for (int i = 0; i < 400; ++i)
            map[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(i * 263 + 7);
    }
    // Repeats the formula of SetUp instead of reading the document, so a sender that altered its
    // source map could not hide it. The two must change together.
    std::vector<std::uint16_t> Expected() const {
        std::vector<std::uint16_t> cells;
        for (int i = 0; i < 400; ++i) {
            const auto value = static_cast<std::uint16_t>(i * 263 + 7);
            cells.push_back(GetParam().blockBytes == 2 ? value : value & 0xFF);
        }
        return cells;
    }
    // 400 cells of two bytes fill eight 100-byte blocks, of one byte four.
    int Blocks() const { return GetParam().blockBytes == 2 ? 8 : 4; }
    std::uint8_t Command(int k) const {
        return static_cast<std::uint8_t>(CommandDef(GetParam().wireFirstBlock).command + k);
    }
};

TEST_P(MapSendTest, TheUnitHoldsTheMapInHundredByteBlocks) {
    (doc.*GetParam().send)();
    EXPECT_EQ(blocks->MapCells(GetParam().wireFirstBlock), Expected());
    const auto frames = WrittenFrames();
    ASSERT_EQ(static_cast<int>(frames.size()), Blocks());
    for (int k = 0; k < Blocks(); ++k) {
        // 103 bytes are the command, the length byte, 100 data bytes and the checksum. The length
        // byte is the data count plus 2, so 0x66 is 102.
        EXPECT_EQ(frames[k].size(), 103u);
        EXPECT_EQ(frames[k][0], Command(k));
        EXPECT_EQ(frames[k][1], 0x66);
    }
    EXPECT_TRUE(Messages().empty());
}

// Only the first block waits for the link's pacing.
TEST_P(MapSendTest, OnlyTheFirstBlockWaits) {
    // Taken right before the send, because the first write is measured from here and the later
    // ones from the write before.
    const std::uint64_t start = toolkit.Clock().NowMs();
    (doc.*GetParam().send)();
    const auto& writes = port->Writes();
    ASSERT_EQ(static_cast<int>(writes.size()), Blocks());
    EXPECT_GT(writes[0].atMs - start, 100u);
    for (int k = 1; k < Blocks(); ++k)
        EXPECT_LT(writes[k].atMs - writes[k - 1].atMs, 100u) << k;
}

TEST_P(MapSendTest, AWronglyAnsweredBlockEndsTheSendWithOneMessage) {
    garbled.insert(Command(1));
    (doc.*GetParam().send)();
    EXPECT_EQ(Messages(), std::vector<std::string>{EndedAt(GetParam().failure, kBadReply)});
    // Block 0 goes out once, block 1 is tried three times before the send gives up, and no later
    // block is sent.
    for (int k = 0; k < Blocks(); ++k)
        EXPECT_EQ(unit.CountReceived(Command(k)), k == 0 ? 1 : k == 1 ? 3 : 0) << k;
}

TEST_P(MapSendTest, ASilentBlockEndsTheSendWithOneMessage) {
    // Silence is retried as often as a wrong answer: three tries of block 1, then the message.
    deaf.insert(Command(1));
    (doc.*GetParam().send)();
    EXPECT_EQ(Messages(), std::vector<std::string>{EndedAt(GetParam().failure, kNotAnswering)});
    for (int k = 0; k < Blocks(); ++k)
        EXPECT_EQ(unit.CountReceived(Command(k)), k == 0 ? 1 : k == 1 ? 3 : 0) << k;
}

TEST_P(MapSendTest, NothingGoesOutWhileSendingIsInhibited) {
    doc.m_bSendInhibit = 1;
    (doc.*GetParam().send)();
    // Looks at what the unit received, so even a single first block would fail the test.
    EXPECT_TRUE(unit.FramesReceived().empty());
}

INSTANTIATE_TEST_SUITE_P(Maps, MapSendTest, ::testing::ValuesIn(kMapSends),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlocksTest, AMapReadOffTheUnitIsSentBackUnchanged) {
    UseUnit(4, 0);
    const std::vector<std::uint16_t> before = blocks->MapCells(B::InjectionMap1);
    doc.ReadInjectionMap();
    // Wipes the first 50 cells in the unit after the read. Without this the unit would still hold
    // the old data and the comparison could pass with nothing sent.
    blocks->SetData(B::InjectionMap1, std::vector<std::uint8_t>(100, 0));
    doc.SendInjectionMap();
    EXPECT_EQ(blocks->MapCells(B::InjectionMap1), before);
}

// Built without the fixture because the operating mode has to be set by hand. Locals are destroyed
// in reverse order, so the document and the port it owns go before the unit and the toolkit they
// were set up with.
TEST(MapReadOfflineTest, ClearsTheMapAndAsksTheUnitNothing) {
    platform::headless::HeadlessToolkit toolkit;
    unitsim::UnitSimulator unit;
    CQVCOMApp app;
    app.m_nOperatingMode = ModeSettingFile;
    CQVCOMDoc doc;
    auto fake = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
    unitsim::AttachUnit(*fake, unit);
    doc.m_hPort = std::move(fake);
    doc.m_mapFuel.fill(9);
    // The two readers differ here: the map read zeroes its table, spare word included, while the
    // axis read leaves the 9 in place.
    doc.m_axisA.awLoad.fill(9);
    doc.ReadFuelMap();
    doc.ReadMapAxes();
    EXPECT_EQ(doc.m_mapFuel, MapTable{});
    EXPECT_EQ(doc.m_axisA.awLoad[0], 9);
    EXPECT_TRUE(unit.FramesReceived().empty());
}

}  // namespace
