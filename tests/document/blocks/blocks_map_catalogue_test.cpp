/*
 * Compares the map catalogue with a hand-written table of what each map should hold. Every test
 * walks the table and looks the map up by its history index, checking in turn its place and names,
 * wire commands and block sizes, raw limits, senders and transfer texts. No unit or document
 * object is needed, since only catalogue entries and member pointers are compared. A changed
 * command, limit or text must therefore be changed in both places.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/QVCOMDoc.h"
#include "document/blocks/MapCatalogue.h"

namespace {

using D = CQVCOMDoc;

// The seven maps as the transfer and map view rules state them.
struct ExpectedMap {
    // Also the map's position in the catalogue, which the first test relies on when it indexes
    // with it.
    MapHistoryIndex index;
    MapTable D::*member;
    const char* nameJa;
    const char* nameEn;
    int firstBlockCommand;  // the others follow it, one command byte each
    int cellCommand;
    int cellBytes;
    // Blocks and cell size together give 400 cells for each map: 4 blocks of 100 one-byte cells,
    // or 8 blocks of 50 two-byte cells.
    int blocks;  // of 100 bytes
    int maximum;
    int maximumModel3;
    void (D::*send)();
    void (D::*sendCell)(int);
    const char* readName;
    // The two ignition maps share one read name, as do the two injection and the two valve timing
    // maps. Numbering from 1 or from 11 tells their blocks apart.
    int firstBlockNumber;
    const char* sendFailure;
    const char* cellFailure;
};

// clang-format off
const ExpectedMap kMapExpected[] = {
    {kHistoryFuel, &D::m_mapFuel, "燃料マップ", "Fuel map",
     0x86, 0x85, 1, 4, 255, 255,
     &D::SendFuelMap, &D::SendFuelMapCell,
     "燃料マップデータ読込", 1,
     "燃料マップ送信エラー：接続の確認をしてください。",
     "燃料系設定送信エラー：接続の確認をしてください。"},
    {kHistoryIgnition, &D::m_mapIgnition, "点火マップ(1)", "Ignition map (1)",
     0x81, 0x80, 1, 4, 55, 80,
     &D::SendIgnitionMap, &D::SendIgnitionMapCell,
     "点火マップデータ読込", 1,
     "点火マップブロック送信エラー(1):接続の確認をしてください。",
     "点火マップ送信エラー(1)：接続の確認をしてください。"},
    {kHistoryVvtIn, &D::m_mapVvtIn, "バルブタイミングマップ(1)", "Valve timing map (1)",
     0x71, 0x70, 1, 4, 60, 60,
     &D::SendVvtInMap, &D::SendVvtInMapCell,
     "ＶＴマップデータ", 1,
     "バルブタイミングマップブロック送信エラー(1)：接続の確認をしてください。",
     "バルブタイミングマップ送信エラー(1)：接続の確認をしてください。"},
    {kHistoryInjection, &D::m_mapInjection, "燃料噴射時間マップ(1)", "Fuel jet time map (1)",
     0xB0, 0xAF, 2, 8, 5000, 12500,
     &D::SendInjectionMap, &D::SendInjectionMapCell,
     "燃料噴射マップデータ読込", 1,
     "燃料噴射時間マップブロック送信エラー(1)：接続の確認をしてください。",
     "燃料噴射時間マップ送信エラー(1)：接続の確認をしてください。"},
    {kHistoryIgnition2, &D::m_mapIgnition2, "点火マップ(2)", "Ignition map (2)",
     0x76, 0x75, 1, 4, 55, 80,
     &D::SendIgnitionMap2, &D::SendIgnitionMap2Cell,
     "点火マップデータ読込", 11,
     "点火マップブロック送信エラー(2):接続の確認をしてください。",
     "点火マップ送信エラー(2)：接続の確認をしてください。"},
    {kHistoryInjectionHi, &D::m_mapInjectionHi, "燃料噴射時間マップ(2)", "Fuel jet time map (2)",
     0x63, 0x62, 2, 8, 5000, 12500,
     &D::SendInjectionMapHi, &D::SendInjectionMapHiCell,
     "燃料噴射マップデータ読込", 11,
     "燃料噴射時間マップブロック送信エラー(2)：接続の確認をしてください。",
     "燃料噴射時間マップ送信エラー(2)：接続の確認をしてください。"},
    {kHistoryVvtEx, &D::m_mapVvtEx, "バルブタイミングマップ(2)", "Valve timing map (2)",
     0x6C, 0x6B, 1, 4, 60, 60,
     &D::SendVvtExMap, &D::SendVvtExMapCell,
     "ＶＴマップデータ", 11,
     "バルブタイミングマップブロック送信エラー(2)：接続の確認をしてください。",
     "バルブタイミングマップ送信エラー(2)：接続の確認をしてください。"},
};
// clang-format on

std::string Text(const char* text) {
    // A missing text becomes a printable word, because building a std::string from a null pointer
    // is undefined.
    return text ? text : "(none)";
}

TEST(MapCatalogue, HoldsEveryMapOnceInHistoryOrder) {
    // The sizes must agree before the loop uses each history index as a position.
    ASSERT_EQ(MapCatalogue().size(), std::size(kMapExpected));
    for (const ExpectedMap& e : kMapExpected) {
        const MapInfo& info = MapCatalogue()[static_cast<std::size_t>(e.index)];
        SCOPED_TRACE(e.nameEn);
        EXPECT_EQ(info.index, e.index);
        // Comparing addresses shows that the lookup returns the catalogue's own entry and not a
        // copy.
        EXPECT_EQ(&MapInfoOf(e.index), &info);
        // All the maps have the same type, so the compiler would accept a swapped member; only
        // this comparison notices it.
        EXPECT_TRUE(info.member == e.member);
        EXPECT_EQ(Text(info.name.ja), e.nameJa);
        EXPECT_EQ(Text(info.name.en), e.nameEn);
    }
}

TEST(MapCatalogue, WireCodesAreTheUnitsCommands) {
    for (const ExpectedMap& e : kMapExpected) {
        const MapWire& wire = MapInfoOf(e.index).wire;
        SCOPED_TRACE(e.nameEn);
        EXPECT_EQ(CommandDef(wire.cell).command, e.cellCommand);
        EXPECT_EQ(CellBytes(wire), e.cellBytes);
        EXPECT_EQ(CellsPerBlock(wire), 100 / e.cellBytes);
        // A wrong count ends the test here, before the loop asks for blocks the map does not have.
        ASSERT_EQ(BlockCount(wire), e.blocks);
        for (int k = 0; k < e.blocks; ++k) {
            const UnitCommandDef& block = CommandDef(MapBlock(wire.firstBlock, k));
            // Block commands run on without gaps: the second injection map starts at 0x63 and its
            // eighth block is 0x6A, just below the cell command 0x6B of the second valve timing
            // map.
            EXPECT_EQ(block.command, e.firstBlockCommand + k) << "block " << k;
            EXPECT_EQ(block.dataBytes, 100) << "block " << k;
        }
    }
}

// Models 0 and 8 share one limit. Model 3 raises ignition from 55 to 80 and injection from 5000 to
// 12500, while fuel and valve timing stay the same.
TEST(MapCatalogue, RawRangeDependsOnModel3Only) {
    for (const ExpectedMap& e : kMapExpected) {
        const MapInfo& info = MapInfoOf(e.index);
        SCOPED_TRACE(e.nameEn);
        EXPECT_EQ(RawMaximum(info, 0), e.maximum);
        EXPECT_EQ(RawMaximum(info, 8), e.maximum);
        EXPECT_EQ(RawMaximum(info, 3), e.maximumModel3);
    }
}

TEST(MapCatalogue, SendersAreTheMapsOwn) {
    for (const ExpectedMap& e : kMapExpected) {
        const MapInfo& info = MapInfoOf(e.index);
        SCOPED_TRACE(e.nameEn);
        // The senders share their signatures, so one map's entry could name another map's sender
        // and still compile.
        EXPECT_TRUE(info.send == e.send);
        EXPECT_TRUE(info.sendCell == e.sendCell);
    }
}

TEST(MapCatalogue, TransferTextsAreJapaneseOnly) {
    for (const ExpectedMap& e : kMapExpected) {
        const MapTransferTexts& texts = MapInfoOf(e.index).texts;
        SCOPED_TRACE(e.nameEn);
        EXPECT_EQ(Text(texts.readName.ja), e.readName);
        EXPECT_EQ(texts.firstBlockNumber, e.firstBlockNumber);
        EXPECT_EQ(Text(texts.sendFailure.ja), e.sendFailure);
        EXPECT_EQ(Text(texts.cellFailure.ja), e.cellFailure);
        // The English side must be null, not an empty string.
        EXPECT_EQ(texts.readName.en, nullptr);
        EXPECT_EQ(texts.sendFailure.en, nullptr);
        EXPECT_EQ(texts.cellFailure.en, nullptr);
    }
}

}  // namespace
