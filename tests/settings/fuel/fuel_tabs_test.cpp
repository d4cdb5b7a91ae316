// The fuel view's frame: tab sets by fuel layout, the band rotation of two
// tab rows, the set selector and the table's right edge, the Tab key and the
// heading.

#include <algorithm>
#include <vector>

#include "fuel_fixture.h"

namespace fueltest {
namespace {

constexpr platform::Color kTabGrey = platform::Rgb(200, 200, 200);

// The grey tab outlines as (left, right) in quarter cells, in drawing order.
std::vector<std::pair<int, int>> TabOutlines(const std::vector<const DrawCall*>& polylines) {
    std::vector<std::pair<int, int>> tabs;
    for (const DrawCall* call : polylines) {
        if (call->state.pen.color == kTabGrey && call->points.size() == 6)
            tabs.push_back({call->points.front().x / 3, call->points.back().x / 3});
    }
    return tabs;
}

bool HasLine(const std::vector<const DrawCall*>& lines, platform::Point from, platform::Point to) {
    return std::any_of(lines.begin(), lines.end(), [&](const DrawCall* call) {
        return call->points[0] == from && call->points[1] == to;
    });
}

struct TabSetCase {
    const char* name;
    int model;
    std::vector<int> widths;  // quarter cells, in tab order
    int tableRight;           // quarter cells
    int lastTab;
    friend void PrintTo(const TabSetCase& c, std::ostream* os) { *os << c.name; }
};

class TabSetTest : public FuelViewTest, public ::testing::WithParamInterface<TabSetCase> {};

TEST_P(TabSetTest, TheLayoutChoosesTheTabsAndTheTableWidth) {
    const TabSetCase& c = GetParam();
    UseUnit(c.model);
    Open();
    std::vector<int> widths;
    for (const auto& [left, right] : TabOutlines(CallsOf(DrawKind::Polyline)))
        widths.push_back(right - left);
    EXPECT_EQ(widths, c.widths);
    // Without the extension items the table has its right edge.
    EXPECT_TRUE(
        HasLine(CallsOf(DrawKind::Line), {Q(c.tableRight), Q(112)}, {Q(c.tableRight), Q(20)}));

    // Tab runs through the set and comes back to the first page.
    for (int tab = 0; tab < c.lastTab; ++tab)
        Key(platform::key::kTab);
    EXPECT_EQ(view->m_nPage, c.lastTab);
    Key(platform::key::kTab);
    EXPECT_EQ(view->m_nPage, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, TabSetTest,
    ::testing::Values(
        TabSetCase{"Layout0", kLayout0, {20, 22, 22, 22, 18, 18, 18, 18}, 168, 7},
        TabSetCase{
            "Layout30", kLayout30, {32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32}, 200, 11},
        TabSetCase{"Layout10", kLayout10, std::vector<int>(10, 32), 168, 9}),
    [](const auto& info) { return std::string(info.param.name); });

// Caption tops: band b, text 12 pixels high in a 12-pixel cell: 12 b + 1.
int CaptionBand(const DrawCall* caption) {
    return (caption->points.front().y - 1) / kCell;
}

TEST_F(FuelViewTest, TheRowOfTheCurrentTabComesToTheFront) {
    UseUnit(kLayout30);
    Open();
    EXPECT_EQ(CaptionBand(FindText("ｲﾝｼﾞｪｸﾀ補正")), 4);
    EXPECT_EQ(CaptionBand(FindText("ｽﾛｯﾄﾙ補正")), 3);
    const auto outlines = TabOutlines(CallsOf(DrawKind::Polyline));

    ShowTab(8);
    EXPECT_EQ(CaptionBand(FindText("加速増量")), 4);
    EXPECT_EQ(CaptionBand(FindText("ｽﾛｯﾄﾙ補正")), 4);
    EXPECT_EQ(CaptionBand(FindText("ｲﾝｼﾞｪｸﾀ補正")), 3);
    // The outlines stay in their own rows.
    EXPECT_EQ(TabOutlines(CallsOf(DrawKind::Polyline)), outlines);
}

TEST_F(FuelViewTest, ThePressOnACaptionInTheBackRowChangesThePage) {
    UseUnit(kLayout30);
    Open();
    // "無効噴射時間" (tab 7, row 1) stands in band 3 while tab 0 is current.
    Press(Q(50), 3 * kCell + 5);
    EXPECT_EQ(view->m_nPage, 7);
    Draw();
    EXPECT_EQ(CaptionBand(FindText("無効噴射時間")), 4);
}

TEST_F(FuelViewTest, TheSetSelectorStandsOnlyWithTheExtensionItems) {
    UseUnit(kLayout0);
    Open();
    EXPECT_EQ(FindText("標"), nullptr);

    UseUnit(kLayout0, 0, true);
    Draw();
    ASSERT_NE(FindText("標"), nullptr);
    ASSERT_NE(FindText("拡"), nullptr);
    // The selector draws the right edge: the frame's own is gone.
    EXPECT_FALSE(HasLine(CallsOf(DrawKind::Line), {Q(168), Q(112)}, {Q(168), Q(20)}));
}

TEST_F(FuelViewTest, TheSelectorSwitchesSetsAndAPressBetweenItsTabsOnlyRetakesTheSnapshot) {
    UseUnit(kLayout0, 0, true);
    Open();
    ShowTab(1);  // start injection
    // A change the graph has not seen yet.
    SetWord(pos::kStart, 1000);

    // Between the tabs (T+25 quarter cells): same set, fresh snapshot.
    Press(Q(170), Q(45));
    EXPECT_EQ(view->m_bExtSet, 0);
    EXPECT_EQ(view->m_nPage, 1);
    EXPECT_EQ(view->m_awSnapA[0], 1000);

    // The lower tab shows the extended set at its own tab; the upper one the normal set again.
    Press(Q(170), Q(60));
    EXPECT_EQ(view->m_bExtSet, 1);
    EXPECT_EQ(view->CurrentPage(), FuelPage::DecelReduction);
    Press(Q(170), Q(30));
    EXPECT_EQ(view->m_bExtSet, 0);
    EXPECT_EQ(view->CurrentPage(), FuelPage::StartInjection);
}

TEST_F(FuelViewTest, TheExtendedSetHasTwoTabs) {
    UseUnit(kLayout0, 0, true);
    Open();
    ShowTab(1, true);
    Key(platform::key::kTab);
    EXPECT_EQ(view->m_nExtPage, 0);
    EXPECT_EQ(view->m_nPage, 0);
}

TEST_F(FuelViewTest, OnlyTheSettingModeWritesTheFilePath) {
    UseUnit(kLayout0);
    doc->m_strDataFile = "/data/car.hd1";
    Open();
    EXPECT_EQ(TextsAt({25 * kCell, kCell / 2}), std::vector<std::string>{"/data/car.hd1"});
    EXPECT_NE(FindText("ＦＵＥＬ　ＳＥＴＴＩＮＧ"), nullptr);

    app.m_nOperatingMode = ModeLogFile;
    Draw();
    EXPECT_TRUE(TextsAt({25 * kCell, kCell / 2}).empty());
}

TEST_F(FuelViewTest, TheTitleNamesTheFileOffline) {
    UseUnit(kLayout0);
    doc->m_strOpenPath = "/data/car.hd1";
    Open();
    EXPECT_EQ(frame.GetWindowText(), "Fuel Setting - [/data/car.hd1]");
}

}  // namespace
}  // namespace fueltest
