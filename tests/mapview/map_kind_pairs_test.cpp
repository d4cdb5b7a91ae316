// Which map a MapKind shows: graph and table of a map are neighbours, the
// pair's place is the map's history index, and the exhaust valve timing has
// its table first.

#include <gtest/gtest.h>

#include <optional>

#include "document/QVCOMDoc.h"
#include "document/blocks/MapCatalogue.h"
#include "mapview/MapKinds.h"

namespace {

struct KindCase {
    int kind;
    std::optional<MapHistoryIndex> map;
    int tableKind;
    MapTable CQVCOMDoc::*shown;
    bool words;
};

const KindCase kKinds[] = {
    {0, kHistoryFuel, 1, &CQVCOMDoc::m_mapFuel, false},
    {1, kHistoryFuel, 1, &CQVCOMDoc::m_mapFuel, false},
    {2, kHistoryIgnition, 3, &CQVCOMDoc::m_mapIgnition, false},
    {3, kHistoryIgnition, 3, &CQVCOMDoc::m_mapIgnition, false},
    {4, kHistoryVvtIn, 5, &CQVCOMDoc::m_mapVvtIn, false},
    {5, kHistoryVvtIn, 5, &CQVCOMDoc::m_mapVvtIn, false},
    {6, kHistoryInjection, 7, &CQVCOMDoc::m_mapInjection, true},
    {7, kHistoryInjection, 7, &CQVCOMDoc::m_mapInjection, true},
    {8, kHistoryIgnition2, 9, &CQVCOMDoc::m_mapIgnition2, false},
    {9, kHistoryIgnition2, 9, &CQVCOMDoc::m_mapIgnition2, false},
    {10, kHistoryInjectionHi, 11, &CQVCOMDoc::m_mapInjectionHi, true},
    {11, kHistoryInjectionHi, 11, &CQVCOMDoc::m_mapInjectionHi, true},
    {12, kHistoryVvtEx, 12, &CQVCOMDoc::m_mapVvtEx, false},
    {13, kHistoryVvtEx, 12, &CQVCOMDoc::m_mapVvtEx, false},
    {14, std::nullopt, 14, nullptr, false},
    {15, std::nullopt, 15, nullptr, false},
};

TEST(MapKindPairs, EachKindShowsItsMap) {
    CQVCOMDoc doc;
    doc.m_aVariant[7] = 40;  // the unit has the injection Hi map
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.kind);
        const MapInfo* info = KindMapInfo(c.kind);
        ASSERT_EQ(info != nullptr, c.map.has_value());
        if (info) {
            EXPECT_EQ(info->index, *c.map);
        }
        EXPECT_EQ(TableKindOf(c.kind), c.tableKind);
        EXPECT_EQ(KindMap(doc, c.kind), c.shown ? &(doc.*c.shown) : nullptr);
        EXPECT_EQ(IsWordMap(c.kind), c.words);
    }
}

TEST(MapKindPairs, WithoutAHiMapTheHiKindsShowTheInjectionMap) {
    CQVCOMDoc doc;
    for (const int code : {-1, 10}) {
        doc.m_aVariant[7] = code;
        EXPECT_EQ(KindMap(doc, MapKindJetTimeHiGraph), &doc.m_mapInjection) << code;
        EXPECT_EQ(KindMap(doc, MapKindJetTimeHiTable), &doc.m_mapInjection) << code;
        // The history and the senders stay the Hi map's.
        EXPECT_EQ(KindMapInfo(MapKindJetTimeHiTable)->index, kHistoryInjectionHi) << code;
    }
}

}  // namespace
