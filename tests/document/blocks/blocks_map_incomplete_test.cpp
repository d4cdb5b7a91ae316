#include <string>
#include <vector>

#include "tests/document/blocks/blocks_fixture.h"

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

TEST_F(BlocksTest, ACellOfAnIncompleteMapIsStillSent) {
    UseUnit(0, 0);
    deaf.insert(0x86);
    doc.ReadFuelMap();
    doc.m_mapFuel[5] = 0x77;
    doc.SendFuelMapCell(5);
    EXPECT_EQ(WrittenFrames().size(), 1u);
}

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
