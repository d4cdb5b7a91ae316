// The channel list: which channels it lists and where, the analog rows, the
// legend and the marked channel, the values of a shown sample and the click
// that marks a channel. Rows are the 12-pixel cell plus 3: row j at 15 · j.

#include "document/channels/AnalogSensorTypes.h"
#include "monitor/ChannelListRows.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "tests/monitor/graph_fixture.h"

namespace {

using namespace graphtest;

constexpr int kRow = kCy + 3;

class ChannelListTest : public GraphTest {
protected:
    void UseModel(int model) {
        doc->m_nUnitModel = model;
        CopyModelChannels(model, doc->m_aChannel);
    }

    void DrawList() {
        toolkit.RunUntilIdle();
        ListSurface().Clear();
        list->RunDrawPass();
    }

    // The texts at the x of the names, by row.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const DrawCall* call :
             CallsOf(const_cast<ChannelListTest*>(this)->ListSurface(), DrawKind::Text)) {
            if (call->points.front().x == kCx)
                names.push_back(call->text);
        }
        return names;
    }

    // The row of the first text drawn that begins with the prefix, 0 when none.
    int RowOfText(const std::string& prefix) {
        for (const DrawCall* call : CallsOf(ListSurface(), DrawKind::Text)) {
            if (call->text.rfind(prefix, 0) == 0)
                return call->points.front().y / kRow;
        }
        return 0;
    }
};

TEST_F(ChannelListTest, ExtraItemsAreListedOnlyWithTheExtraItems) {
    Open();
    DrawList();
    // Model 0: channels 0-19, then the two extra items, then AN1 ends the names.
    std::vector<std::string> expected;
    for (int i = 0; i < 20; ++i)
        expected.push_back(doc->m_aChannel[i].m_astrName[3]);
    EXPECT_EQ(Names(), expected);

    doc->m_wExtraItems = 1;
    DrawList();
    expected.push_back(doc->m_aChannel[20].m_astrName[3]);
    expected.push_back(doc->m_aChannel[21].m_astrName[3]);
    EXPECT_EQ(Names(), expected);
}

// Model 10's list with its extra items and the analog rows is longer than
// the pane: it scrolls down to its last row, and a click and the values
// follow the scrolled rows.
TEST_F(ChannelListTest, ALongListScrollsToItsLastRow) {
    UseModel(10);
    doc->m_wExtraItems = 1;
    doc->m_wExtInput = 1;
    Open();
    platform::headless::HeadlessToolkit::PeerOf(*list).SetClientSize({200, 300});
    DrawList();
    const int rows = static_cast<int>(Names().size());  // the channels and AN1-AN4
    ASSERT_GT(rows * kRow, 300);
    auto* scrolling = dynamic_cast<platform::ScrollView*>(list.get());
    ASSERT_NE(scrolling, nullptr) << "the list does not scroll";
    EXPECT_GE(scrolling->GetTotalSize().cy, rows * kRow + kCy) << "the last row is cut";

    // Scrolled by ten rows, the first row shown is row 11.
    scrolling->ScrollToPosition({0, 10 * kRow});
    doc->m_nScaleCount = 0;
    list->OnLButtonDown(0, {30, kRow + 1});
    EXPECT_EQ(doc->CountUsableChannels(doc->m_nScaleCount), 10);
    doc->m_astrValue.fill(" 7.5 ");
    ListSurface().Clear();
    list->DrawSampleValues(0);
    int top = 0;
    for (const DrawCall* call : CallsOf(ListSurface(), DrawKind::Text)) {
        if (call->text == " 7.5 ")
            top = std::min(top, call->points.front().y);
    }
    EXPECT_EQ(top, kRow - 10 * kRow) << "the first row's value stands ten rows up";
}

// Model 10's long names put its units beyond a narrow pane (beyond the
// 200-pixel one in a 16-pixel cell): the list reaches across to the end of
// every text it draws (a half-width character half a cell wide), so that
// the pane scrolls sideways to them.
TEST_F(ChannelListTest, TheListReachesAcrossToItsUnits) {
    UseModel(10);
    doc->m_wExtraItems = 1;
    doc->m_wExtInput = 1;
    doc->m_anAnalogSensor = {2, 2, 2, 2};  // boost inputs: their units stand beside the values
    Open();
    platform::headless::HeadlessToolkit::PeerOf(*list).SetClientSize({150, 300});
    DrawList();
    doc->m_astrValue.fill("12345.6");
    doc->m_astrAnalogValue.fill(" -700");
    list->DrawSampleValues(0);
    int right = 0;
    for (const DrawCall* call : CallsOf(ListSurface(), DrawKind::Text))
        right =
            std::max(right, call->points.front().x + platform::Cp932Width(call->text) * kCx / 2);
    ASSERT_GT(right, 150);
    auto* scrolling = dynamic_cast<platform::ScrollView*>(list.get());
    ASSERT_NE(scrolling, nullptr);
    EXPECT_GE(scrolling->GetTotalSize().cx, right) << "the units are cut";
}

TEST_F(ChannelListTest, FlaggedChannelsHaveNoValueWithoutTheExtraItems) {
    Open();
    doc->m_astrValue.fill(" 99.9 ");
    ListSurface().Clear();
    list->DrawSampleValues(0);
    // Channels 20 and 21 (rows 21, 22) stay empty; the rows of 0-19 hold values.
    std::vector<int> rows;
    for (const DrawCall* call : CallsOf(ListSurface(), DrawKind::Text)) {
        if (call->text == " 99.9 ")
            rows.push_back(call->points.front().y / kRow);
    }
    std::vector<int> expected;
    for (int row = 1; row <= 20; ++row)
        expected.push_back(row);
    EXPECT_EQ(rows, expected);
}

struct AnalogCase {
    int model;
    int extraItems;
    int firstRow;  // of AN1's name and value
};

class AnalogRowsTest : public ChannelListTest, public ::testing::WithParamInterface<AnalogCase> {};

TEST_P(AnalogRowsTest, AnalogValuesStandBesideTheirRows) {
    const AnalogCase& c = GetParam();
    UseModel(c.model);
    doc->m_wExtInput = 1;
    doc->m_wExtraItems = static_cast<std::uint16_t>(c.extraItems);
    doc->m_anAnalogSensor = {6, 6, 7, 7};
    doc->m_astrAnalogValue = {" 1.25 ", " 2.25 ", " 3.25 ", " 4.25 "};
    Open();
    DrawList();
    EXPECT_EQ(RowOfText("AN1:電圧１"), c.firstRow);
    EXPECT_EQ(RowOfText("AN4:電圧２"), c.firstRow + 3);
    ListSurface().Clear();
    list->DrawSampleValues(0);
    EXPECT_EQ(RowOfText(" 1.25 "), c.firstRow);
    EXPECT_EQ(RowOfText(" 4.25 "), c.firstRow + 3);
}

INSTANTIATE_TEST_SUITE_P(Models, AnalogRowsTest,
                         ::testing::Values(AnalogCase{0, 0, 21}, AnalogCase{0, 1, 23},
                                           AnalogCase{3, 0, 23}, AnalogCase{3, 1, 24},
                                           AnalogCase{8, 0, 21}, AnalogCase{8, 1, 22},
                                           AnalogCase{10, 0, 27}, AnalogCase{10, 1, 28}));

TEST_F(ChannelListTest, TheBoostUnitFollowsTheSign) {
    Open();
    // Channel 10 of model 0: boost, raw code; 32768 + 150 is 1.50 kg/cm2, 700 is -60 mmHg.
    doc->m_awSample[7][0] = 32768 + 150;  // its word 7 (byte 14)
    doc->m_awSample[7][1] = 700;
    ListSurface().Clear();
    doc->ShowSample(0);
    EXPECT_EQ(RowOfText("kg/c㎡"), 11);
    ListSurface().Clear();
    doc->ShowSample(1);
    EXPECT_EQ(RowOfText("mmHg  "), 11);
}

TEST_F(ChannelListTest, TheBoostUnitOfModel8StandsOnRow10) {
    UseModel(8);
    Open();
    ListSurface().Clear();
    list->DrawSampleValues(0);
    EXPECT_EQ(RowOfText("kg/c㎡"), 10);
}

struct TimeCase {
    const char* sampling;
    int sample;
    const char* text;
};

class SampleTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(SampleTimeTest, SecondsRightAlignedInFourPlaces) {
    const TimeCase& c = GetParam();
    EXPECT_EQ(channellist::SampleTimeText(c.sampling, c.sample), c.text);
}

INSTANTIATE_TEST_SUITE_P(Samplings, SampleTimeTest,
                         ::testing::Values(TimeCase{"100", 1234, " 123.4 sec"},
                                           TimeCase{"200", 1234, " 246.8 sec"},
                                           TimeCase{"50", 1234, "  61.70 sec"},
                                           TimeCase{"100", 0, "   0.0 sec"}));

TEST_F(ChannelListTest, TheShownSamplesTimeStandsAboveTheRows) {
    Open();
    ListSurface().Clear();
    list->DrawSampleValues(1234);
    const DrawCall* time = LastTextAt(ListSurface(), {5 * kCx, 3});
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->text, " 123.4 sec");
}

TEST_F(ChannelListTest, TheLegendUnderlinesTheTracesAndTheMarkedChannelIsCircled) {
    doc->m_anTrace = {0, 12, 40, 40, 40, 40, 40, 40};
    doc->m_astrTrace = {"エンジン回転数", "水温", "", "", "", "", "", ""};
    doc->m_nScaleCount = 12;
    Open();
    DrawList();
    std::vector<std::pair<platform::Color, std::vector<platform::Point>>> lines;
    for (const DrawCall* call : CallsOf(ListSurface(), DrawKind::Line))
        lines.push_back({call->state.pen.color, call->points});
    EXPECT_EQ(lines,
              (std::vector<std::pair<platform::Color, std::vector<platform::Point>>>{
                  {kRed, {{kCx, 2 * kRow - 3}, {8 * kCx, 2 * kRow - 3}}},
                  {platform::Rgb(0, 255, 0), {{kCx, 14 * kRow - 3}, {8 * kCx, 14 * kRow - 3}}}}));
    const auto ellipses = CallsOf(ListSurface(), DrawKind::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0]->rect, (platform::Rect{2, 13 * kRow, kCx - 2, 13 * kRow + kCy}));
    EXPECT_EQ(ellipses[0]->state.brush.color, platform::Rgb(128, 128, 128));
}

struct ClickCase {
    int y;
    int extraItems;
    int marked;  // -1: unchanged
};

class ChannelClickTest : public ChannelListTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ChannelClickTest, AClickMarksTheChannelOfItsRow) {
    const ClickCase& c = GetParam();
    doc->m_wExtraItems = static_cast<std::uint16_t>(c.extraItems);
    doc->m_nScaleCount = 5;
    Open();
    list->OnLButtonDown(0, {30, c.y});
    EXPECT_EQ(doc->m_nScaleCount, c.marked == -1 ? 5 : c.marked);
}

INSTANTIATE_TEST_SUITE_P(Rows, ChannelClickTest,
                         ::testing::Values(
                             // The border of rows 3 and 4 belongs to row 3.
                             ClickCase{4 * kRow, 0, 2}, ClickCase{4 * kRow + 1, 0, 3},
                             // Above the first row and on the time: nothing.
                             ClickCase{kRow - 1, 0, -1},
                             // Row 21 without the extra items is AN1, which has no name without
                             // the external inputs.
                             ClickCase{21 * kRow + 5, 0, -1}, ClickCase{21 * kRow + 5, 1, 20},
                             // Below the table's last channel: nothing.
                             ClickCase{40 * kRow + 5, 0, -1}));

}  // namespace
