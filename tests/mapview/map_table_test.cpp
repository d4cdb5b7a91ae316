/*
 * Checks what the map view draws by setting document and view members by hand, painting on a
 * recording surface, and looking up the recorded calls by position, pen and colour. The
 * parameterized suites set the variant codes before Open, choose the map kind after it, then call
 * Draw; their tables pair each kind and code combination with the expected text or axis set.
 * Selection tests mostly call DrawTable directly, since it compares the current selection with the
 * one last painted and repaints the difference. Maps and trace hits are indexed as column * 20 +
 * row throughout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "mapview/MapKinds.h"
#include "mapview_fixture.h"
#include "platform/text.h"

namespace maptest {
namespace {

using platform::Color;
using platform::Point;
using platform::Rgb;

const Color kTableWhite = Rgb(255, 255, 255);
const Color kTableBlack = Rgb(0, 0, 0);
const Color kTableBlue = Rgb(0, 0, 255);
const Color kTableRed = Rgb(255, 0, 0);
const Color kTableMagenta = Rgb(255, 0, 255);

// ---- Cell texts ----------------------------------------------------------------

struct CellTextCase {
    // Becomes the suffix of the generated test name, so it has to be unique in its table and made
    // of letters, digits and underscores.
    const char* name;
    int kind;
    // Sets the variant codes a case depends on. A nullptr entry makes an empty std::function,
    // which the test has to check before calling, because calling an empty one throws.
    std::function<void(CQVCOMDoc&)> codes;
    // Selects the document's map that receives the raw value. It is kept apart from the kind
    // because a kind may show another map than its own, as the high injection kind does when there
    // is no high map.
    MapTable CQVCOMDoc::*map;
    std::uint16_t raw;
    const char* text;
};

// With code 2 at 30 the ignition cells show the raw value less 25, so raw 0 reads -25 and raw 80
// reads 55. The caption changes to "Ign-L" as well.
void IgnitionOffset(CQVCOMDoc& doc) {
    doc.m_aVariant[2] = 30;
}
// Codes 6 and 7 together give the unit a low and a high injection map. The captions then read
// "T-Lo" and "T-Hi", and the high kind shows m_mapInjectionHi instead of falling back to
// m_mapInjection.
void InjectionPair(CQVCOMDoc& doc) {
    doc.m_aVariant[6] = 40;
    doc.m_aVariant[7] = 40;
}
// Code 3 affects the caption of the second ignition map but not its numbers: raw 30 still reads
// 30. Its cells shift by 25 only when code 2 is set too, so raw 25 then reads 0.
void SecondIgnition(CQVCOMDoc& doc) {
    doc.m_aVariant[3] = 30;
}

// Raw values sit at the edges of each conversion. Fuel fits raw * 100 / 256 + 50 with the fraction
// dropped: 255 gives 99 + 50 = 149. Injection fits raw / 25, a count of tenths of a millisecond:
// 249 gives 9 and 250 gives 10. Texts are three characters wide, and injection values below ten
// keep a leading zero, as in " 09", where the other kinds pad with blanks.
const CellTextCase kCellTexts[] = {
    {"FuelZero", MapKindFuelTable, nullptr, &CQVCOMDoc::m_mapFuel, 0, " 50"},
    {"FuelBase", MapKindFuelTable, nullptr, &CQVCOMDoc::m_mapFuel, 128, "100"},
    {"FuelTop", MapKindFuelTable, nullptr, &CQVCOMDoc::m_mapFuel, 255, "149"},
    {"InjectionBelowOneMs", MapKindJetTimeTable, nullptr, &CQVCOMDoc::m_mapInjection, 249, " 09"},
    {"InjectionOneMs", MapKindJetTimeTable, nullptr, &CQVCOMDoc::m_mapInjection, 250, " 10"},
    {"InjectionZero", MapKindJetTimeTable, nullptr, &CQVCOMDoc::m_mapInjection, 0, " 00"},
    {"InjectionTwentyMs", MapKindJetTimeTable, nullptr, &CQVCOMDoc::m_mapInjection, 5000, "200"},
    {"IgnitionWithOffsetZero", MapKindIgnitionTable, IgnitionOffset, &CQVCOMDoc::m_mapIgnition, 0,
     "-25"},
    {"IgnitionWithOffsetTop", MapKindIgnitionTable, IgnitionOffset, &CQVCOMDoc::m_mapIgnition, 80,
     " 55"},
    {"IgnitionPlain", MapKindIgnitionTable, nullptr, &CQVCOMDoc::m_mapIgnition, 7, "  7"},
    {"SecondIgnitionFollowsTheFirstOffset", MapKindIgnition2Table,
     [](CQVCOMDoc& d) {
         IgnitionOffset(d);
         SecondIgnition(d);
     },
     &CQVCOMDoc::m_mapIgnition2, 25, "  0"},
    {"SecondIgnitionPlain", MapKindIgnition2Table, SecondIgnition, &CQVCOMDoc::m_mapIgnition2, 30,
     " 30"},
    {"VvtIn", MapKindVvtInTable, nullptr, &CQVCOMDoc::m_mapVvtIn, 60, " 60"},
    {"VvtEx", MapKindVvtExTable, nullptr, &CQVCOMDoc::m_mapVvtEx, 5, "  5"},
    {"InjectionHiOfAPair", MapKindJetTimeHiTable, InjectionPair, &CQVCOMDoc::m_mapInjectionHi, 1250,
     " 50"},
    {"InjectionHiKindWithoutHiMapShowsTheMap", MapKindJetTimeHiTable, nullptr,
     &CQVCOMDoc::m_mapInjection, 300, " 12"},
};

class CellTextTest : public MapViewTest, public ::testing::WithParamInterface<CellTextCase> {};

// Cell (3, 5) is used because it is off the diagonal, so swapped indices would miss it, and
// because it is not the selected cell. The comparison with a one-element list therefore also
// proves that the text is written exactly once.
TEST_P(CellTextTest, TheCellShowsItsValueInTheKindsForm) {
    const CellTextCase& c = GetParam();
    if (c.codes)
        c.codes(*doc);
    ((*doc).*c.map)[3 * 20 + 5] = c.raw;
    Open();
    view->m_nMapKind = c.kind;
    Draw();
    // The table painter writes each cell once; the selection painter later
    // repaints only the selected cell (0, 0).
    EXPECT_EQ(TextsAt(Surface(), CellTextAt(3, 5)), std::vector<std::string>{c.text});
}

INSTANTIATE_TEST_SUITE_P(Kinds, CellTextTest, ::testing::ValuesIn(kCellTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapViewTest, EveryCellShowsItsOwnValue) {
    // The remainder by 61 keeps values between 0 and 60 and still tells a cell from its mirror
    // image: (3, 5) holds 65 % 61 = 4, while (5, 3) holds 103 % 61 = 42. Exchanging columns and
    // rows would fail everywhere off the diagonal.
    for (int cell = 0; cell < 400; ++cell)
        doc->m_mapVvtIn[cell] = static_cast<std::uint16_t>(cell % 61);
    Open();
    view->m_nMapKind = MapKindVvtInTable;
    Draw();
    for (int c = 0; c < 20; ++c) {
        for (int r = 0; r < 20; ++r) {
            // The last text is taken because the selected cell is written a second time by the
            // selection painter.
            const DrawCall* text = LastTextAt(Surface(), CellTextAt(c, r));
            ASSERT_NE(text, nullptr) << c << "," << r;
            EXPECT_EQ(std::stoi(text->text), (c * 20 + r) % 61) << c << "," << r;
        }
    }
}

// ---- Captions ------------------------------------------------------------------

struct CaptionCase {
    const char* name;
    int kind;
    std::function<void(CQVCOMDoc&)> codes;
    const char* caption;
    bool ignitionIndent;  // ignition captions stand closer to the table's edge
};

// Captions are compared with their padding, so the leading blank of " Ign" counts. For the second
// ignition map, code 3 decides: 30 gives "Ign-T", 80 gives "Ign-R", and the case that leaves it
// alone gives the plain caption. The high injection kind without a high map takes the caption of
// the ordinary injection map, just as it takes its cells.
const CaptionCase kCaptions[] = {
    {"Fuel", MapKindFuelTable, nullptr, "Cinj", false},
    {"IgnitionWithOffset", MapKindIgnitionTable, IgnitionOffset, "Ign-L", true},
    {"Ignition", MapKindIgnitionTable, nullptr, " Ign", true},
    {"SecondIgnitionTr", MapKindIgnition2Table, [](CQVCOMDoc& d) { d.m_aVariant[3] = 30; }, "Ign-T",
     true},
    {"SecondIgnitionRegular", MapKindIgnition2Table, [](CQVCOMDoc& d) { d.m_aVariant[3] = 80; },
     "Ign-R", true},
    {"SecondIgnitionOther", MapKindIgnition2Table, nullptr, " Ign", true},
    {"VvtIn", MapKindVvtInTable, nullptr, "VVTi", false},
    {"VvtEx", MapKindVvtExTable, nullptr, "VVTe", false},
    {"InjectionLo", MapKindJetTimeTable, InjectionPair, "T-Lo", false},
    {"Injection", MapKindJetTimeTable, nullptr, "Tinj", false},
    {"InjectionHi", MapKindJetTimeHiTable, InjectionPair, "T-Hi", false},
    {"InjectionHiWithoutHiMap", MapKindJetTimeHiTable, nullptr, "Tinj", false},
};

class CaptionTest : public MapViewTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionTest, TheCornerCellNamesTheMap) {
    const CaptionCase& c = GetParam();
    if (c.codes)
        c.codes(*doc);
    Open();
    view->m_nMapKind = c.kind;
    Draw();
    // The corner cell starts one character width in and seven character heights down. With a
    // character cell of 12 by 15, an ignition caption begins at x = 12 + 2 = 14 and the others at
    // 12 + 6 = 18, both at y = 105 + 1 = 106.
    const Point at{kCx + (c.ignitionIndent ? kCx / 6 : kCx / 2), 7 * kCy + kCy / 12};
    EXPECT_EQ(TextsAt(Surface(), at), std::vector<std::string>{c.caption});
}

INSTANTIATE_TEST_SUITE_P(Kinds, CaptionTest, ::testing::ValuesIn(kCaptions),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Headings ------------------------------------------------------------------

enum class Headings { SetA, SetB, SetC, Blank };

// Names the expected axis set by enum rather than by pointer, because the table is built before a
// document exists; the test resolves it to the document's own set.
struct HeadingCase {
    const char* name;
    int kind;
    std::function<void(CQVCOMDoc&)> codes;
    Headings headings;
};

// Code 24 moves the injection kinds off set A. It is not sufficient alone: low injection needs
// code 0 as well to get set B, and the set C case also sets codes 1 and 7. With code 24 but no
// matching set the headings stay blank, while fuel and ignition keep set A.
void OwnAxes(CQVCOMDoc& doc) {
    doc.m_aVariant[24] = 40;
}

const HeadingCase kHeadings[] = {
    {"FuelUsesSetA", MapKindFuelTable, nullptr, Headings::SetA},
    {"InjectionWithOwnAxesUsesSetB", MapKindJetTimeTable,
     [](CQVCOMDoc& d) {
         OwnAxes(d);
         d.m_aVariant[0] = 40;
     },
     Headings::SetB},
    {"InjectionWithoutCode24UsesSetA", MapKindJetTimeTable,
     [](CQVCOMDoc& d) { d.m_aVariant[0] = 40; }, Headings::SetA},
    {"FuelOfAUnitWithOwnAxesUsesSetA", MapKindFuelTable,
     [](CQVCOMDoc& d) {
         OwnAxes(d);
         d.m_aVariant[0] = 40;
     },
     Headings::SetA},
    {"IgnitionOfAUnitWithOwnAxesUsesSetA", MapKindIgnitionTable, OwnAxes, Headings::SetA},
    {"InjectionHiWithOwnAxesUsesSetC", MapKindJetTimeHiTable,
     [](CQVCOMDoc& d) {
         OwnAxes(d);
         d.m_aVariant[1] = 40;
         d.m_aVariant[7] = 40;
     },
     Headings::SetC},
    {"InjectionWithCode24ButNoSetBIsBlank", MapKindJetTimeTable, OwnAxes, Headings::Blank},
    {"VvtWithCode24IsBlank", MapKindVvtInTable, OwnAxes, Headings::Blank},
};

class HeadingTest : public MapViewTest, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(HeadingTest, HeadingsShowTheAxisSetOfTheKind) {
    const HeadingCase& c = GetParam();
    if (c.codes)
        c.codes(*doc);
    Open();
    view->m_nMapKind = c.kind;
    Draw();
    // Blank maps to a null pointer, which the loop below takes as the demand that no heading text
    // appears at all.
    const MapAxes* axes = c.headings == Headings::SetA   ? &doc->m_axisA
                          : c.headings == Headings::SetB ? &doc->m_axisB
                          : c.headings == Headings::SetC ? &doc->m_axisC
                                                         : nullptr;
    // One index serves both axes, as there are twenty rpm headings across and twenty load headings
    // down.
    for (int k = 0; k < 20; ++k) {
        const std::vector<std::string> rpm = TextsAt(Surface(), RpmHeadingAt(k));
        const std::vector<std::string> load = TextsAt(Surface(), LoadHeadingAt(k));
        if (!axes) {
            EXPECT_TRUE(rpm.empty()) << k;
            EXPECT_TRUE(load.empty()) << k;
            continue;
        }
        // Rpm in tens, load as it is; the selection painter may write the
        // headings of the selected cell once more.
        ASSERT_FALSE(rpm.empty());
        ASSERT_FALSE(load.empty());
        // The first text is the table painter's own. Rpm is divided by ten as an integer, so its
        // last digit is lost, and std::stoi skips the padding blanks; the field widths of 3 and 5
        // are therefore checked separately.
        EXPECT_EQ(std::stoi(rpm.front()), axes->awRpm[k] / 10) << k;
        EXPECT_EQ(rpm.front().size(), 3u);
        EXPECT_EQ(std::stoi(load.front()), axes->awLoad[k]) << k;
        EXPECT_EQ(load.front().size(), 5u);
    }
}

INSTANTIATE_TEST_SUITE_P(AxisSets, HeadingTest, ::testing::ValuesIn(kHeadings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapViewTest, HeadingsAreFormattedInTheirFields) {
    // 850 rpm shows as 85 padded to three characters, and load 7 is padded to five.
    doc->m_axisA.awRpm[0] = 850;
    doc->m_axisA.awLoad[0] = 7;
    Open();
    Draw();
    EXPECT_EQ(TextsAt(Surface(), RpmHeadingAt(0)).front(), " 85");
    EXPECT_EQ(TextsAt(Surface(), LoadHeadingAt(0)).front(), "    7");
}

// ---- Selection -------------------------------------------------------------------

// The fill of the last repaint of a cell, and its text's colours.
struct CellPaint {
    Color fill;
    Color text;
    Color background;
};

// Finds the newest filled box and the newest text of a cell separately and joins their colours,
// giving nothing if either was never drawn. The colours are copied, so a result stays usable after
// further drawing. A frame that differs from the fill is reported as a failure here, but the paint
// is still returned.
std::optional<CellPaint> LastPaintOf(const RecordingSurface& surface, int c, int r) {
    const DrawCall* box = LastRectangle(surface, CellInsideAt(c, r));
    const DrawCall* text = LastTextAt(surface, CellTextAt(c, r));
    if (!box || !text)
        return std::nullopt;
    EXPECT_EQ(box->state.pen.color, box->state.brush.color) << "a filled box without a frame";
    return CellPaint{box->state.brush.color, text->state.textColor, text->state.backgroundColor};
}

TEST_F(MapViewTest, TheSelectedCellIsWhiteOnBlueAndTheOldOneWhiteAgain) {
    doc->m_mapFuel[2 * 20 + 3] = 128;
    Open();
    view->m_nCellCol = 2;
    view->m_nCellRow = 3;
    Draw();
    std::optional<CellPaint> selected = LastPaintOf(Surface(), 2, 3);
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->fill, kTableBlue);
    EXPECT_EQ(selected->text, kTableWhite);
    EXPECT_EQ(selected->background, kTableBlue);
    EXPECT_EQ(LastTextAt(Surface(), CellTextAt(2, 3))->text, "100");
    // The painter stores which cell it has marked. The next DrawTable relies on these two members
    // to find the cell it must restore.
    EXPECT_EQ(view->m_nPaintedCol, 2);
    EXPECT_EQ(view->m_nPaintedRow, 3);

    // Only the column moves, so the call has to restore (2, 3) and mark (4, 3). The newest paint
    // of each cell is what counts.
    view->m_nCellCol = 4;
    auto dc = WindowDC();
    view->DrawTable(*dc, 0, 0);
    std::optional<CellPaint> old = LastPaintOf(Surface(), 2, 3);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->fill, kTableWhite);
    EXPECT_EQ(old->text, kTableBlack);
    EXPECT_EQ(LastPaintOf(Surface(), 4, 3)->fill, kTableBlue);
}

// A cell that is both selected and live gets a colour of its own. Moving the selection away leaves
// it live, so it is restored to white on red instead of the usual black on white.
TEST_F(MapViewTest, OnlineTheSelectedLiveCellIsMagentaAndTurnsRedWhenLeft) {
    app.m_nOperatingMode = ModeOnline;
    Open();
    view->m_nCellCol = 5;
    view->m_nCellRow = 6;
    view->m_nLiveCol = 5;
    view->m_nLiveRow = 6;
    Draw();
    std::optional<CellPaint> both = LastPaintOf(Surface(), 5, 6);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->fill, kTableMagenta);
    EXPECT_EQ(both->text, kTableWhite);

    view->m_nCellCol = 7;
    auto dc = WindowDC();
    view->DrawTable(*dc, 0, 0);
    std::optional<CellPaint> live = LastPaintOf(Surface(), 5, 6);
    ASSERT_TRUE(live);
    EXPECT_EQ(live->fill, kTableRed);
    EXPECT_EQ(live->text, kTableWhite);
    EXPECT_EQ(LastPaintOf(Surface(), 7, 6)->fill, kTableBlue);
}

TEST_F(MapViewTest, OnlineWithTheTraceOnVisitedCellsAreLive) {
    app.m_nOperatingMode = ModeOnline;
    Open();
    app.m_bMapTrace = 1;
    // Marks cell (1, 1) as visited. Naming it below as the last painted cell makes DrawTable treat
    // it as just left and repaint it, which brings out its red fill.
    view->m_awTraceHits[1 * 20 + 1] = 1;
    view->m_nLiveCol = 9;  // the live cell does not count while tracing
    view->m_nLiveRow = 9;
    view->m_nPaintedCol = 1;
    view->m_nPaintedRow = 1;
    view->m_nCellCol = 9;
    view->m_nCellRow = 9;
    auto dc = WindowDC();
    view->DrawTable(*dc, 0, 0);
    EXPECT_EQ(LastPaintOf(Surface(), 1, 1)->fill, kTableRed);
    // The selected cell is also the live one here, yet it is blue and not magenta, which shows
    // that the live position is ignored while tracing.
    EXPECT_EQ(LastPaintOf(Surface(), 9, 9)->fill, kTableBlue);
}

// Selected and live coincide as in the online test, but without online mode the fill stays blue
// instead of turning magenta.
TEST_F(MapViewTest, InSettingModeTheLiveCellIsNoDifferent) {
    Open();
    view->m_nLiveCol = 0;
    view->m_nLiveRow = 0;
    view->m_nCellCol = 0;
    view->m_nCellRow = 0;
    Draw();
    EXPECT_EQ(LastPaintOf(Surface(), 0, 0)->fill, kTableBlue);
}

TEST_F(MapViewTest, ASelectedRpmHeadingGetsABlueFrameAndWhiteOnBlueValue) {
    Open();
    // Selection kind 1 marks an rpm heading, chosen by the cell column alone; kind 2 marks a load
    // heading, chosen by the cell row.
    view->m_nSelKind = 1;
    view->m_nCellCol = 4;
    Draw();
    // Cells start four character widths in and each column is two wide. For column 4 and a width
    // of 12 this gives 48 + 96 + 1 = 145, and the frame ends at 145 + 24 - 2 = 167.
    const int left = 4 * kCx + 2 * kCx * 4 + 1;
    const DrawCall* frameBox =
        LastRectangle(Surface(), {left, 7 * kCy, left + 2 * kCx - 2, 7 * kCy + kH});
    ASSERT_NE(frameBox, nullptr);
    EXPECT_EQ(frameBox->state.pen.width, 2);
    EXPECT_EQ(frameBox->state.pen.color, kTableBlue);
    const DrawCall* value = LastTextAt(Surface(), RpmHeadingAt(4));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text, platform::Format("%3d", doc->m_axisA.awRpm[4] / 10));
    EXPECT_EQ(value->state.textColor, kTableWhite);
    EXPECT_EQ(value->state.backgroundColor, kTableBlue);
    EXPECT_EQ(value->state.backgroundMode, platform::BackgroundMode::Opaque);
}

TEST_F(MapViewTest, ASelectedLoadHeadingGetsABlueFrameAndWhiteOnBlueValue) {
    Open();
    view->m_nSelKind = 2;
    view->m_nCellRow = 6;
    Draw();
    // The heading line takes up one row height above the cells, so row 6 starts seven row heights
    // below the table's top.
    const int top = 7 * kCy + 7 * kH;
    const DrawCall* frameBox = LastRectangle(Surface(), {kCx, top + 1, 4 * kCx, top + kH});
    ASSERT_NE(frameBox, nullptr);
    EXPECT_EQ(frameBox->state.pen.color, kTableBlue);
    const DrawCall* value = LastTextAt(Surface(), LoadHeadingAt(6));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text, platform::Format("%5d", doc->m_axisA.awLoad[6]));
    EXPECT_EQ(value->state.backgroundColor, kTableBlue);
}

// A VVT map with code 24 has no axis set to read from, so selecting the heading must not bring up
// a number either.
TEST_F(MapViewTest, AHeadingWithoutAxisSetGetsItsFrameButNoValue) {
    doc->m_aVariant[24] = 40;
    Open();
    view->m_nMapKind = MapKindVvtInTable;
    view->m_nSelKind = 1;
    view->m_nCellCol = 2;
    Draw();
    EXPECT_TRUE(TextsAt(Surface(), RpmHeadingAt(2)).empty());
}

TEST_F(MapViewTest, DraggingABlockBackRepaintsTheCellsThatLeftIt) {
    Open();
    // Work queued by Open is run off while the selection still has its opening values; the block
    // is set up afterwards.
    toolkit.RunUntilIdle();
    view->m_bBlock = 1;
    view->m_bSelectActive = 1;
    // The selected cell is the fixed corner of the block and m_nBlockCol and m_nBlockRow are the
    // moving one. The painted block members hold the moving corner as last drawn, here equal to
    // the fixed corner, as at the start of a drag.
    view->m_nCellCol = 2;
    view->m_nCellRow = 2;
    view->m_nPaintedBlockCol = 2;
    view->m_nPaintedBlockRow = 2;
    view->m_nBlockCol = 5;
    view->m_nBlockRow = 4;
    auto dc = WindowDC();
    view->DrawTable(*dc, 0, 0);
    for (int c = 2; c <= 5; ++c) {
        for (int r = 2; r <= 4; ++r)
            EXPECT_EQ(LastPaintOf(Surface(), c, r)->fill, kTableBlue) << c << "," << r;
    }
    EXPECT_EQ(view->m_nPaintedBlockCol, 5);
    EXPECT_EQ(view->m_nPaintedBlockRow, 4);

    // The block shrinks from 4 by 3 cells to 2 by 2, so four cells stay blue and eight turn white.
    // Clearing the surface first keeps the earlier blue paints from being found in place of new
    // ones.
    view->m_nBlockCol = 3;
    view->m_nBlockRow = 3;
    Surface().Clear();
    view->DrawTable(*dc, 0, 0);
    for (int c = 2; c <= 5; ++c) {
        for (int r = 2; r <= 4; ++r) {
            const bool inBlock = c <= 3 && r <= 3;
            EXPECT_EQ(LastPaintOf(Surface(), c, r)->fill, inBlock ? kTableBlue : kTableWhite)
                << c << "," << r;
        }
    }
    EXPECT_EQ(LastRectangle(Surface(), CellInsideAt(6, 2)), nullptr)
        << "nothing outside the old block";
}

// Columns and rows run from 0 to 19. The limit is written back to the view's members, so 25 and 20
// both become 19 and later users of the block see valid indices.
TEST_F(MapViewTest, ABlockReachingPastTheMapIsLimitedToIt) {
    Open();
    toolkit.RunUntilIdle();
    view->m_bBlock = 1;
    view->m_bSelectActive = 1;
    view->m_nCellCol = 18;
    view->m_nCellRow = 18;
    view->m_nBlockCol = 25;
    view->m_nBlockRow = 20;
    auto dc = WindowDC();
    view->DrawTable(*dc, 0, 0);
    EXPECT_EQ(view->m_nBlockCol, 19);
    EXPECT_EQ(view->m_nBlockRow, 19);
    EXPECT_EQ(LastPaintOf(Surface(), 19, 19)->fill, kTableBlue);
}

// A block that is not active stops DrawTable before it draws anything, even though the moving
// corner has changed.
TEST_F(MapViewTest, AnInactiveBlockIsNotPainted) {
    Open();
    toolkit.RunUntilIdle();
    view->m_bBlock = 1;
    view->m_bSelectActive = 0;
    view->m_nBlockCol = 3;
    auto dc = WindowDC();
    view->DrawTable(*dc, 0, 0);
    EXPECT_TRUE(Surface().Calls().empty());
}

TEST_F(MapViewTest, ARangeOfRpmHeadingsIsFramedBlueAndTheOthersWhite) {
    Open();
    toolkit.RunUntilIdle();
    view->m_bBlock = 1;
    view->m_bSelectActive = 1;
    view->m_nSelKind = 1;
    // The range runs backwards, from column 6 to column 3, so the painter has to order the two
    // ends before it compares. Headings 3 to 6 are marked, both ends included.
    view->m_nCellCol = 6;
    view->m_nBlockCol = 3;
    auto dc = WindowDC();
    view->DrawTable(*dc, 0, 0);
    // All twenty headings are checked, because those outside the range are redrawn too, with a
    // white frame and black digits, which removes any older mark.
    for (int k = 0; k < 20; ++k) {
        const int left = 4 * kCx + 2 * kCx * k;
        const DrawCall* box =
            LastRectangle(Surface(), {left + 2, 7 * kCy + 1, left + 2 * kCx - 2, 7 * kCy + kH - 1});
        ASSERT_NE(box, nullptr) << k;
        const bool inRange = k >= 3 && k <= 6;
        EXPECT_EQ(box->state.pen.color, inRange ? kTableBlue : kTableWhite) << k;
        const DrawCall* value = LastTextAt(Surface(), RpmHeadingAt(k));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->state.textColor, inRange ? kTableWhite : kTableBlack) << k;
    }
}

TEST_F(MapViewTest, TheSelectionFollowsTheScrollOffsetOfAWindowCanvas) {
    Open();
    toolkit.RunUntilIdle();
    view->m_nCellCol = 2;
    view->m_nCellRow = 2;
    auto dc = WindowDC();
    // The two numbers are the horizontal and vertical scroll offset. They are subtracted from
    // table positions, so the cell's box appears 30 further left and 40 higher.
    view->DrawTable(*dc, 30, 40);
    EXPECT_NE(LastRectangle(Surface(), CellInsideAt(2, 2).Offset(-30, -40)), nullptr);
}

// ---- Printer, grid, scroll extent, live panel ----------------------------------------

class PrinterSurface : public RecordingSurface {
public:
    // Makes the view take its printer layout while the calls are still recorded and can be
    // searched as on the screen.
    bool IsPrinter() const override { return true; }
};

TEST_F(MapViewTest, OnAPrinterCellTextsStandHigherInTheirCells) {
    doc->m_mapFuel[0] = 128;
    Open();
    Draw();
    PrinterSurface printer;
    platform::Canvas canvas(printer);
    view->DrawKindTable(canvas);
    // This is cell (0, 0): four character widths across, below the heading line, with a twelfth of
    // a character height as the gap above the text. Its value is found once, so nothing repaints
    // it as selected.
    const Point at{4 * kCx + kCx / 3, 7 * kCy + kH + kCy / 12};
    EXPECT_EQ(TextsAt(printer, at), std::vector<std::string>{"100"});
}

TEST_F(MapViewTest, ThePrinterGridHasHeavierLines) {
    Open();
    Draw();
    PrinterSurface printer;
    platform::Canvas canvas(printer);
    view->DrawPrintGrid(canvas);
    int heavy = 0;
    int medium = 0;
    int thin = 0;
    for (const DrawCall* line : CallsOf(printer, DrawKind::Line)) {
        if (line->state.pen.width == 14)
            ++heavy;
        else if (line->state.pen.width == 7)
            ++medium;
        else if (line->state.pen.width == 1)
            ++thin;
    }
    // Lines are told apart by pen width alone. Twenty cells have nineteen inner boundaries, so
    // both directions together give 38 thin lines, and the separators between the headings give
    // another 38. The eight other medium lines are four each way, at 0, 5, 10 and 15.
    EXPECT_EQ(heavy, 6);        // the frame's four sides and the two heading dividers
    EXPECT_EQ(thin, 38);        // the inner cell lines
    EXPECT_EQ(medium, 8 + 38);  // every fifth line both ways, the heading separators
}

TEST_F(MapViewTest, TheScreenGridFramesTheTableAndMarksEveryFifthLine) {
    Open();
    Draw();
    // The grid alone: the full draw also draws it again under the marked headings.
    auto dc = WindowDC();
    view->DrawScreenGrid(*dc);
    std::vector<const DrawCall*> thick;
    int grey = 0;
    int fifth = 0;
    for (const DrawCall* line : CallsOf(Surface(), DrawKind::Line)) {
        const platform::Pen& pen = line->state.pen;
        // Black lines of width 2 that start at two character heights lie above the table and are
        // not part of its frame, so they are left out of the count.
        if (pen.width == 2 && pen.color == kTableBlack && line->points[0].y != 2 * kCy)
            thick.push_back(line);
        else if (pen.color == Rgb(170, 170, 170) && pen.width == 1)
            ++grey;
        else if (pen.width == 1 && pen.color == kTableBlack &&
                 line->points[0].y != line->points[1].y && line->points[0].y == 7 * kCy + kH &&
                 line->points[1].y == 7 * kCy + 21 * kH)
            ++fifth;
    }
    ASSERT_EQ(thick.size(), 6u);
    EXPECT_EQ(thick[0]->points[0], (Point{kCx - 1, 7 * kCy - 1}));
    EXPECT_EQ(grey, 38);
    EXPECT_EQ(fifth, 4) << "columns 0, 5, 10, 15 start a darker line";
}

TEST_F(MapViewTest, TheScrollExtentIs45By35CharacterCells) {
    Open();
    Draw();
    // For a character cell of 12 by 15 the extent is 540 by 525.
    EXPECT_EQ(platform::headless::HeadlessToolkit::PeerOf(*view).TotalSize(),
              (platform::Size{45 * kCx, 35 * kCy}));
}

// Three panel channels and an analog input that ends the walk.
void PanelChannels(CQVCOMDoc& doc) {
    // Panel positions run across four columns, so position 5 is column 1 of row 1 and position 10
    // is column 2 of row 2. A position of -1 keeps a channel off the panel without ending the
    // walk. The channels from AN1 on would both land in column 3, at positions 3 and 7, so that
    // column stays empty only if the walk really stops there.
    doc.m_aChannel = {};
    doc.m_aChannel[0].m_nPanel = 0;
    doc.m_aChannel[0].m_strShortName = "RPM";
    doc.m_aChannel[0].m_strUnit = "rpm";
    doc.m_aChannel[1].m_nPanel = -1;
    doc.m_aChannel[1].m_strShortName = "HIDDEN";
    doc.m_aChannel[2].m_nPanel = 5;
    doc.m_aChannel[2].m_strShortName = "ThrottleX";
    doc.m_aChannel[2].m_strUnit = "%";
    doc.m_aChannel[3].m_nPanel = 10;
    doc.m_aChannel[3].m_strShortName = "O2";
    doc.m_aChannel[3].m_strUnit = "V";
    doc.m_aChannel[4].m_astrName[3] = "AN1";
    doc.m_aChannel[4].m_nPanel = 3;
    doc.m_aChannel[4].m_strShortName = "AN1";
    doc.m_aChannel[5].m_nPanel = 7;
    doc.m_aChannel[5].m_strShortName = "LATE";
}

TEST_F(MapViewTest, OnlineTheLivePanelIsSizedByItsNamesAndUnits) {
    app.m_nOperatingMode = ModeOnline;
    PanelChannels(*doc);
    Open();
    Draw();
    // Half-cell widths: column 0 "RPM" 4 / "rpm" 12, column 1 "ThrottleX" 10
    // / "%" 10, column 2 "O2" 3 / "V" 10, column 3 empty.
    EXPECT_EQ(view->m_anLivePanelWidth, (std::array<int, 8>{4, 12, 10, 10, 3, 10, 0, 0}));
    EXPECT_EQ(view->m_aLivePanel[0].text, "RPM");
    EXPECT_EQ(view->m_aLivePanel[0].valueChars, 7);
    EXPECT_EQ(view->m_aLivePanel[0].unitChars, 5);
    EXPECT_EQ(view->m_aLivePanel[5].text, "ThrottleX");
    EXPECT_EQ(view->m_aLivePanel[10].text, "O2");
    EXPECT_EQ(view->m_aLivePanel[3].text, "") << "the walk stops at AN1";
    EXPECT_EQ(view->m_aLivePanel[7].text, "");

    // Rows of cy + cy / 3 = 20 from 2 cy + cy / 2 = 37; columns from cx.
    EXPECT_EQ(TextsAt(Surface(), {15, 40}), std::vector<std::string>{"RPM"});
    // A half cell is 6 wide. Column 1 starts after 4 * 6 = 24 for the name and 12 * 6 = 72 for
    // value and unit of column 0, and the text stands 3 further in. Column 2 adds 60 and 60 for
    // column 1. Each row down adds 20, from 40 to 60 to 80.
    EXPECT_EQ(TextsAt(Surface(), {12 + 24 + 72 + 3, 60}), std::vector<std::string>{"ThrottleX"});
    EXPECT_EQ(TextsAt(Surface(), {12 + 24 + 72 + 60 + 60 + 3, 80}), std::vector<std::string>{"O2"});
    // The frame's right edge: cx + cx x 49 / 2.
    bool rightEdge = false;
    // The widths add up to 49 half cells, or 294. The frame ends at y = 97, which is three rows of
    // 20 below 37.
    for (const DrawCall* line : CallsOf(Surface(), DrawKind::Line)) {
        if (line->points[0] == Point{12 + 294, 37} && line->points[1] == Point{12 + 294, 97})
            rightEdge = true;
    }
    EXPECT_TRUE(rightEdge);
}

// The same channels are set up as in the online test, so a missing "RPM" is due to the mode and
// not to an empty channel list.
TEST_F(MapViewTest, InSettingModeThereIsNoLivePanel) {
    PanelChannels(*doc);
    Open();
    Draw();
    EXPECT_EQ(FindText(Surface(), "RPM"), nullptr);
}

}  // namespace
}  // namespace maptest
