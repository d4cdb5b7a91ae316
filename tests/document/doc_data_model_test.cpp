/*
 * Pins the state of a newly built CQVCOMDoc, before a unit is identified or a file is opened, by
 * reading its public fields. A test that needs a document builds its own, so nothing carries over
 * between tests. The code table check needs no document. The last test gathers the page histories
 * from single members and arrays into one list and puts them through the same checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "document/QVCOMDoc.h"

namespace {

// True for an empty container as well, so the tests of the variant arrays check the size beside
// it.
template <class Array, class Value>
bool AllEqual(const Array& values, Value expected) {
    return std::all_of(std::begin(values), std::end(values),
                       [&](const auto& v) { return v == expected; });
}

TEST(DataModelTest, KnowsNoUnitBeforeIdentification) {
    auto doc = std::make_unique<CQVCOMDoc>();
    EXPECT_EQ(doc->m_nUnitModel, -1);
    EXPECT_EQ(doc->m_nModelVariant, -1);
    EXPECT_EQ(doc->m_aVariant.size(), 34u);
    EXPECT_TRUE(AllEqual(doc->m_aVariant, -1));
    EXPECT_EQ(doc->m_aExtVariant.size(), 11u);
    EXPECT_TRUE(AllEqual(doc->m_aExtVariant, -1));
}

TEST(DataModelTest, ExtensionCodeRowsAreNoneOrAll) {
    // Row 0 holds the same -1 that a new document has in m_aExtVariant; row 1 holds 0 in each
    // column.
    EXPECT_TRUE(AllEqual(ExtVariantTable[0], -1));
    EXPECT_TRUE(AllEqual(ExtVariantTable[1], 0));
}

TEST(DataModelTest, ConstructorDefaults) {
    auto doc = std::make_unique<CQVCOMDoc>();
    EXPECT_EQ(doc->m_strOpenPath, "");
    EXPECT_EQ(doc->m_nOpenCancelled, 0);
    EXPECT_EQ(doc->m_bDataShown, 0);
    EXPECT_EQ(doc->m_bDownloadDone, 0);
    EXPECT_EQ(doc->m_nTraceNameState, 0);
    EXPECT_EQ(doc->m_nSampleCount, 0);
    EXPECT_TRUE(AllEqual(doc->m_aViewBufLoaded, 0));
    EXPECT_TRUE(AllEqual(doc->m_awScaleMax, 0));
    EXPECT_TRUE(AllEqual(doc->m_awScaleMin, 0));
    EXPECT_EQ(doc->m_strCardDrive, "A:");
    // A memo starts as thirty blanks and not as an empty string, so a test for empty would not
    // find it unused.
    EXPECT_TRUE(AllEqual(doc->m_astrAirFlowMemo, std::string(30, ' ')));
    EXPECT_EQ(doc->m_nFontWeight, 200);
    EXPECT_EQ(doc->m_bFontStrikeOut, 0);
    EXPECT_EQ(doc->m_bFontUnderline, 0);
    EXPECT_EQ(doc->m_bFontItalic, 0);
    EXPECT_EQ(doc->m_byExtSettings, 0);
    EXPECT_EQ(doc->m_wExtraItems, 0);
    EXPECT_EQ(doc->m_nSelCol, 0);
    EXPECT_EQ(doc->m_nSelRow, 0);
    EXPECT_EQ(doc->m_bLiveDataSeen, 0);
}

TEST(DataModelTest, EveryHistoryStartsEmpty) {
    auto doc = std::make_unique<CQVCOMDoc>();
    std::vector<const PageHistory*> histories = {
        &doc->m_revHistory,          &doc->m_idleDHistory,   &doc->m_idleIgnitionTimingHistory,
        &doc->m_waterTempRevHistory, &doc->m_sltDutyHistory, &doc->m_pressureReadTimingHistory,
        &doc->m_ignitionExtHistory};
    for (const auto* group : {&doc->m_loadHistory, &doc->m_fuelExtHistory}) {
        for (const PageHistory& h : *group)
            histories.push_back(&h);
    }
    for (const PageHistory& h : doc->m_mapHistory)
        histories.push_back(&h);
    for (const PageHistory& h : doc->m_fuelHistory)
        histories.push_back(&h);
    for (const PageHistory& h : doc->m_shiftHistory)
        histories.push_back(&h);
    for (const PageHistory& h : doc->m_ignitionHistory)
        histories.push_back(&h);
    for (const PageHistory& h : doc->m_airFlowHistory)
        histories.push_back(&h);
    // The terms add up to 56. A history added to one of the arrays above changes the total and
    // fails here, but a new single member must be put in the list by hand.
    EXPECT_EQ(histories.size(), 7u + 1 + 13 + 2 + 10 + 9 + 1 + 1 + 6 + 1 + 1 + 1 + 1 + 2);
    for (const PageHistory* h : histories) {
        EXPECT_FALSE(h->Initialised());
        EXPECT_EQ(h->Position(), 0);
        EXPECT_EQ(h->Count(), 0);
        EXPECT_TRUE(h->Unchanged());
    }
}

}  // namespace
