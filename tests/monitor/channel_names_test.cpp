// Channel names, usable channels and the lookup by name.

#include <gtest/gtest.h>

#include "document/QVCOMDoc.h"
#include "resources/ChannelTable.h"

namespace {

// Checks the channel lookups on a bare CQVCOMDoc, with no view or toolkit. The constructor loads
// model 0's table. UseModel must set the model number and the table together, because the results
// depend on both.
class ChannelNamesTest : public ::testing::Test {
protected:
    ChannelNamesTest() { UseModel(0); }
    void UseModel(int model) {
        doc.m_nUnitModel = model;
        CopyModelChannels(model, doc.m_aChannel);
    }
    CQVCOMDoc doc;
};

TEST_F(ChannelNamesTest, NameOne) {
    EXPECT_EQ(doc.ChannelName(0, 0), "エンジン回転数");
    EXPECT_EQ(doc.ChannelName(0, 22), "AN1");
    // Channel 30 is a blank record and 45 lies beyond the 40 channels; both give the placeholder,
    // as does a cleared name.
    EXPECT_EQ(doc.ChannelName(0, 30), "!!!BLANK!!!");
    EXPECT_EQ(doc.ChannelName(0, 45), "!!!BLANK!!!");
    doc.m_aChannel[3].m_astrName[0].clear();
    EXPECT_EQ(doc.ChannelName(0, 3), "!!!BLANK!!!");
}

TEST_F(ChannelNamesTest, ExtraItemsOnlyWithTheExtraItems) {
    EXPECT_EQ(doc.ChannelName(0, 20), "!!!BLANK!!!");
    doc.m_wExtraItems = 1;
    EXPECT_EQ(doc.ChannelName(0, 20), "Ｏ２ Ｆ/Ｂ係数");
}

TEST_F(ChannelNamesTest, UsableChannels) {
    // Model 0: channels 0-25, of which 20 and 21 are extra items.
    EXPECT_EQ(doc.CountUsableChannels(40), 24);
    // The argument is an upper bound: only usable channels below it count, and 1000 gives no more
    // than 40 does.
    EXPECT_EQ(doc.CountUsableChannels(10), 10);
    EXPECT_EQ(doc.CountUsableChannels(0), 0);
    EXPECT_EQ(doc.CountUsableChannels(1000), 24);
    doc.m_wExtraItems = 1;
    EXPECT_EQ(doc.CountUsableChannels(40), 26);
    // Model 4: channels 0-24, 20 an extra item; the placeholders 4 and 15 (kind -2) count.
    UseModel(4);
    doc.m_wExtraItems = 0;
    EXPECT_EQ(doc.CountUsableChannels(40), 24);
    EXPECT_EQ(doc.CountUsableChannels(5), 5);
}

TEST_F(ChannelNamesTest, ChannelCountByModel) {
    EXPECT_EQ(doc.ChannelCount(), 34);
    doc.m_nUnitModel = 10;
    EXPECT_EQ(doc.ChannelCount(), 40);
    // A model number of -1 gives the same count as model 0.
    doc.m_nUnitModel = -1;
    EXPECT_EQ(doc.ChannelCount(), 34);
}

TEST_F(ChannelNamesTest, FindByName) {
    EXPECT_EQ(doc.FindChannelByName("エンジン回転数"), 0);
    EXPECT_EQ(doc.FindChannelByName("吸気温"), 13);
    // 40, one past the last channel, is the answer for "not found".
    EXPECT_EQ(doc.FindChannelByName("nothing"), 40);
    // Without external inputs AN1-AN4 are named "!!!BLANK!!!", which never matches.
    EXPECT_EQ(doc.FindChannelByName("AN1"), 40);
    EXPECT_EQ(doc.FindChannelByName("!!!BLANK!!!"), 40);
    doc.m_wExtInput = 1;
    EXPECT_EQ(doc.FindChannelByName("AN1"), 22);
    EXPECT_EQ(doc.FindChannelByName("!!!BLANK!!!"), 40);
    // With the value 2 even channel 0, found above, is no longer matched.
    doc.m_wExtInput = 2;
    EXPECT_EQ(doc.FindChannelByName("エンジン回転数"), 40);
}

TEST_F(ChannelNamesTest, AnEmptyNameEndsTheSearch) {
    // The search stops at channel 5, so channel 13, which holds this name, is never reached.
    doc.m_aChannel[5].m_astrName[1].clear();
    EXPECT_EQ(doc.FindChannelByName("吸気温"), 40);
}

}  // namespace
