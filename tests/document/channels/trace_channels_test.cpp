// The traces by channel index and by name: the names are taken once after a
// load, and the indexes come back from the names.

#include <gtest/gtest.h>

#include "document/QVCOMDoc.h"
#include "resources/ChannelTable.h"

namespace {

class TraceChannelsTest : public ::testing::Test {
protected:
    TraceChannelsTest() {
        doc.m_nUnitModel = 0;
        CopyModelChannels(0, doc.m_aChannel);
        // Engine speed, water temperature, an extra item (20), AN1 (22), none.
        doc.m_anTrace = {0, 12, 20, 22, 40, 40, 40, 40};
    }
    CQVCOMDoc doc;
};

TEST_F(TraceChannelsTest, NamesAreTakenOnceAfterALoad) {
    doc.m_nTraceNameState = 1;
    doc.StoreDisplayChannels();
    EXPECT_EQ(doc.m_nTraceNameState, 2);
    // An extra item of a unit without them and an empty index name no channel.
    EXPECT_EQ(doc.m_astrTrace, (std::array<std::string, 8>{"エンジン回転数", "水温", "!!!BLANK!!!",
                                                           "AN1", "!!!BLANK!!!", "!!!BLANK!!!",
                                                           "!!!BLANK!!!", "!!!BLANK!!!"}));
    doc.m_anTrace[0] = 5;
    doc.StoreDisplayChannels();
    EXPECT_EQ(doc.m_astrTrace[0], "エンジン回転数") << "only once";
}

TEST_F(TraceChannelsTest, IndexesComeBackFromTheNames) {
    doc.m_astrTrace = {"エンジン回転数", "水温", "!!!BLANK!!!", "AN1", "空き", "", "ブースト", "?"};
    doc.ResolveDisplayChannels();
    // Without external inputs AN1 is no channel's name.
    EXPECT_EQ(doc.m_anTrace, (std::array<int, 8>{0, 12, 40, 40, 40, 40, 10, 40}));
    doc.m_wExtInput = 1;
    doc.ResolveDisplayChannels();
    EXPECT_EQ(doc.m_anTrace[3], 22);
}

}  // namespace
