#include <string>
#include <vector>

#include "tests/document/blocks/blocks_fixture.h"

namespace {

using B = UnitBlock;
using Bytes = std::vector<std::uint8_t>;

// Cell 399 is rpm index 19, load index 19: index bytes 8F 01.
TEST_F(BlocksTest, AByteMapCellGoesOutAsItsLowByte) {
    UseUnit(0, 0);
    doc.m_mapFuel[399] = 0x1AB;
    doc.SendFuelMapCell(399);
    // 85+05+8F+01+AB = 0x1C5: checksum 0xFF - 0xC5 = 0x3A
    EXPECT_EQ(WrittenFrames(), (std::vector<Bytes>{{0x85, 0x05, 0x8F, 0x01, 0xAB, 0x3A}}));
    EXPECT_EQ(blocks->MapCells(B::FuelMap1)[399], 0xAB);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(BlocksTest, AnInjectionMapCellGoesOutAsALittleEndianWord) {
    UseUnit(1, 0);
    doc.m_mapInjection[399] = 0x1234;
    doc.SendInjectionMapCell(399);
    // AF+06+8F+01+34+12 = 0x18B: checksum 0xFF - 0x8B = 0x74
    EXPECT_EQ(WrittenFrames(), (std::vector<Bytes>{{0xAF, 0x06, 0x8F, 0x01, 0x34, 0x12, 0x74}}));
    EXPECT_EQ(blocks->MapCells(B::InjectionMap1)[399], 0x1234);
}

struct CellCase {
    const char* name;
    int model;
    void (CQVCOMDoc::*send)(int);
    MapTable CQVCOMDoc::*source;
    int command;  // the cell command on the wire
    const char* failure;
    friend void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }
};

const CellCase kCells[] = {
    {"Fuel", 0, &CQVCOMDoc::SendFuelMapCell, &CQVCOMDoc::m_mapFuel, 0x85,
     "燃料系設定送信エラー：接続の確認をしてください。"},
    {"IgnitionModel0", 0, &CQVCOMDoc::SendIgnitionMapCell, &CQVCOMDoc::m_mapIgnition, 0x80,
     "点火マップ送信エラー(1)：接続の確認をしてください。"},
    {"IgnitionModel3", 3, &CQVCOMDoc::SendIgnitionMapCell, &CQVCOMDoc::m_mapIgnition, 0x75,
     "点火マップ送信エラー(1)：接続の確認をしてください。"},
    {"Ignition2Model3", 3, &CQVCOMDoc::SendIgnitionMap2Cell, &CQVCOMDoc::m_mapIgnition2, 0x80,
     "点火マップ送信エラー(2)：接続の確認をしてください。"},
    {"IgnitionModel8", 8, &CQVCOMDoc::SendIgnitionMapCell, &CQVCOMDoc::m_mapIgnition, 0x80,
     "点火マップ送信エラー(1)：接続の確認をしてください。"},
    {"VvtIn", 2, &CQVCOMDoc::SendVvtInMapCell, &CQVCOMDoc::m_mapVvtIn, 0x70,
     "バルブタイミングマップ送信エラー(1)：接続の確認をしてください。"},
    {"VvtEx", 5, &CQVCOMDoc::SendVvtExMapCell, &CQVCOMDoc::m_mapVvtEx, 0x6B,
     "バルブタイミングマップ送信エラー(2)：接続の確認をしてください。"},
    {"Injection", 1, &CQVCOMDoc::SendInjectionMapCell, &CQVCOMDoc::m_mapInjection, 0xAF,
     "燃料噴射時間マップ送信エラー(1)：接続の確認をしてください。"},
    {"InjectionHi", 4, &CQVCOMDoc::SendInjectionMapHiCell, &CQVCOMDoc::m_mapInjectionHi, 0x62,
     "燃料噴射時間マップ送信エラー(2)：接続の確認をしてください。"},
};

class MapCellTest : public BlocksTest, public ::testing::WithParamInterface<CellCase> {
protected:
    void SetUp() override {
        UseUnit(GetParam().model, 0);
        // Cell 21: rpm index 1, load index 1.
        (doc.*GetParam().source)[21] = 0x0042;
    }
};

TEST_P(MapCellTest, GoesOutWithItsMapsCellCommand) {
    (doc.*GetParam().send)(21);
    const auto frames = WrittenFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0][0], GetParam().command);
    EXPECT_EQ(frames[0][2], 21);
    EXPECT_EQ(frames[0][3], 0);
    EXPECT_EQ(frames[0][4], 0x42);
    EXPECT_TRUE(Messages().empty());
}

// The retries to a silent unit outlast half a second: the user waits under
// the progress dialog, and one message names the cell's failure and its cause.
TEST_P(MapCellTest, AnUnacknowledgedCellShowsItsMessageAfterTheProgressDialog) {
    deaf.insert(static_cast<std::uint8_t>(GetParam().command));
    (doc.*GetParam().send)(21);
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string(GetParam().failure) + "\n" +
                                                   "ユニットからの応答がありません。"
                                                   "接続を確認してください。"});
    EXPECT_EQ(toolkit.ProgressDialogsOpened(), 1);
}

TEST_P(MapCellTest, NothingGoesOutWhileSendingIsInhibited) {
    doc.m_bSendInhibit = 1;
    (doc.*GetParam().send)(21);
    EXPECT_TRUE(unit.FramesReceived().empty());
}

INSTANTIATE_TEST_SUITE_P(Cells, MapCellTest, ::testing::ValuesIn(kCells),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a model 3 unit takes the second ignition map cell by cell; model 8
// gets it whole only (blocks 0x76-0x79).
TEST_F(BlocksTest, TheSecondIgnitionMapCellGoesNowhereOnModel8) {
    UseUnit(8, 0);
    doc.m_mapIgnition2[21] = 0x42;
    doc.SendIgnitionMap2Cell(21);
    EXPECT_TRUE(unit.FramesReceived().empty());
    EXPECT_TRUE(Messages().empty());
}

// An index outside the map would send a value from beyond it.
TEST_F(BlocksTest, ACellIndexOutsideTheMapSendsNothing) {
    UseUnit(0, 0);
    doc.SendFuelMapCell(400);
    doc.SendFuelMapCell(-1);
    EXPECT_TRUE(unit.FramesReceived().empty());
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
