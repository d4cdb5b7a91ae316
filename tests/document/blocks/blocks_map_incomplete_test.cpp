#include <cstdint>
#include <string>
#include <vector>

#include "tests/document/blocks/blocks_fixture.h"
#include "tests/support/unit_frame.h"

namespace {

using B = UnitBlock;

// A map read that failed in part holds zeros the unit never had; sending it
// whole would write them into the unit.
TEST_F(BlocksTest, AnIncompleteMapIsNotSentWhole) {
    UseUnit(0, 0);
    deaf.insert(0x88);  // fuel block 3
    doc.ReadFuelMap();
    const std::size_t readMessages = Messages().size();
    const int framesBefore = static_cast<int>(unit.FramesReceived().size());
    doc.SendFuelMap();
    EXPECT_EQ(static_cast<int>(unit.FramesReceived().size()), framesBefore);
    ASSERT_EQ(Messages().size(), readMessages + 1);
    EXPECT_EQ(Messages().back(), "燃料マップの読込が完了していないため送信できません。");
}

TEST_F(BlocksTest, AMapIsSentAgainOnceALaterReadSucceeds) {
    UseUnit(0, 0);
    deaf.insert(0x88);
    doc.ReadFuelMap();
    deaf.clear();
    doc.ReadFuelMap();
    doc.SendFuelMap();
    EXPECT_EQ(WrittenFrames().size(), 4u);
}

// A cell write is refused in a block that was not read: the cell holds no
// value of the unit. A cell of a block that was read goes as it stands.
TEST_F(BlocksTest, ACellIsRefusedOnlyInABlockThatWasNotRead) {
    UseUnit(0, 0);
    deaf.insert(0x89);  // fuel block 4 (cells 300-399): blocks 1-3 are read
    doc.ReadFuelMap();
    deaf.clear();
    const std::size_t readMessages = Messages().size();
    doc.m_mapFuel[5] = 0x77;
    doc.SendFuelMapCell(5);
    ASSERT_EQ(WrittenFrames().size(), 1u);
    const std::uint8_t cell[] = {0x05, 0x00, 0x77};
    EXPECT_EQ(WrittenFrames()[0], unitsim::MakeFrame(0x85, cell));
    EXPECT_EQ(Messages().size(), readMessages);

    doc.SendFuelMapCell(300);
    EXPECT_EQ(WrittenFrames().size(), 1u);
    ASSERT_EQ(Messages().size(), readMessages + 1);
    EXPECT_EQ(Messages().back(), "燃料マップの読込が完了していないため送信できません。");
}

// The ignition maps change wires with the UnitModel; a cell is refused by
// the map it belongs to. On model 3 set A (0x81-0x84) is ignition map 2, and
// map 1 travels as set B with cell command 0x75.
struct CellRouteCase {
    const char* name;
    int model;
    std::uint8_t unreadBlock;  // made deaf for the read
    void (CQVCOMDoc::*read)();
    void (CQVCOMDoc::*sendCell)(int);
    std::uint8_t cellCommand;  // 0: refused
};

const CellRouteCase kCellRoutes[] = {
    {"Model3Map2Unread", 3, 0x81, &CQVCOMDoc::ReadIgnitionMap, &CQVCOMDoc::SendIgnitionMap2Cell, 0},
    {"Model3Map1Read", 3, 0x81, &CQVCOMDoc::ReadIgnitionMap, &CQVCOMDoc::SendIgnitionMapCell, 0x75},
    {"Model3Map1Unread", 3, 0x76, &CQVCOMDoc::ReadIgnitionMap2, &CQVCOMDoc::SendIgnitionMapCell, 0},
    {"Model8Map1Unread", 8, 0x81, &CQVCOMDoc::ReadIgnitionMap, &CQVCOMDoc::SendIgnitionMapCell, 0},
};

class CellRouteTest : public BlocksTest, public ::testing::WithParamInterface<CellRouteCase> {};

TEST_P(CellRouteTest, ACellIsRefusedByTheMapItBelongsTo) {
    const CellRouteCase& c = GetParam();
    UseUnit(c.model, 0);
    deaf.insert(c.unreadBlock);
    (doc.*c.read)();
    deaf.clear();
    const std::size_t readMessages = Messages().size();
    (doc.*c.sendCell)(7);
    if (c.cellCommand == 0) {
        EXPECT_TRUE(WrittenFrames().empty());
    } else {
        ASSERT_EQ(WrittenFrames().size(), 1u);
        EXPECT_EQ(WrittenFrames()[0][0], c.cellCommand);
    }
    EXPECT_EQ(Messages().size(), readMessages + (c.cellCommand == 0 ? 1u : 0u));
}

INSTANTIATE_TEST_SUITE_P(Maps, CellRouteTest, ::testing::ValuesIn(kCellRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlocksTest, TheRefusalNamesTheMapThatWasNotRead) {
    UseUnit(3, 0);  // set A is ignition map 2 on this model
    garbled.insert(0x81);
    doc.ReadIgnitionMap();
    doc.SendIgnitionMap();
    doc.SendIgnitionMap2();
    const std::vector<std::string> texts = Messages();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].starts_with("失敗。点火マップデータ読込(0001)\n")) << texts[0];
    EXPECT_EQ(texts[1], "点火マップ(2)の読込が完了していないため送信できません。");
    // Map 1 went out as set B.
    EXPECT_EQ(unit.CountReceived(0x76), 1);
    EXPECT_EQ(unit.CountReceived(0x81), 3);  // the failed read's three attempts only
}

TEST_F(BlocksTest, TheRefusalHasAnEnglishText) {
    UseUnit(0, 0);
    deaf.insert(0x86);
    doc.ReadFuelMap();
    platform::SetLanguage(platform::Language::English);
    doc.SendFuelMap();
    EXPECT_EQ(Messages().back(), "Fuel map was not read completely from the unit; it is not sent.");
}

// The same holds for an axis set: its words would all be sent, read or not.
TEST_F(BlocksTest, AnAxisSetWhoseReadFailedIsNotSent) {
    UseUnit(0, 0);
    deaf.insert(0x8A);
    doc.ReadMapAxes();
    doc.SendMapAxes();
    EXPECT_EQ(unit.CountReceived(0x8A), 3);  // the three attempts of the read
    EXPECT_EQ(Messages().back(), "マップ格子データの読込が完了していないため送信できません。");
    deaf.clear();
    doc.ReadMapAxes();
    doc.SendMapAxes();
    EXPECT_EQ(WrittenFrames().size(), 1u);
}

}  // namespace
