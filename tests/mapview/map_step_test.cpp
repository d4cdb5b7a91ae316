// Page Up and Page Down on the map view: the steps and limits of each map,
// what is drawn at once, what goes to the unit, and the axis headings.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "entry_fixture.h"
#include "mapview/MapKinds.h"
#include "platform/keys.h"

namespace maptest {
namespace {

using platform::Rgb;

// A stepped value is drawn in white on blue, or on magenta when it is the live cell. Afterwards
// the canvas is left with a white background and black text.
constexpr platform::Color kBlue = Rgb(0, 0, 255);
constexpr platform::Color kStepMagenta = Rgb(255, 0, 255);
constexpr platform::Color kStepWhite = Rgb(255, 255, 255);
constexpr platform::Color kStepBlack = Rgb(0, 0, 0);

// The map a kind (table or graph) edits.
MapTable& MapOf(CQVCOMDoc& doc, int kind) {
    switch (kind) {
        case MapKindFuelTable:
        case MapKindFuelGraph:
            return doc.m_mapFuel;
        case MapKindIgnitionTable:
        case MapKindIgnitionGraph:
            return doc.m_mapIgnition;
        case MapKindIgnition2Table:
        case MapKindIgnition2Graph:
            return doc.m_mapIgnition2;
        case MapKindVvtInTable:
        case MapKindVvtInGraph:
            return doc.m_mapVvtIn;
        case MapKindVvtExTable:
        case MapKindVvtExGraph:
            return doc.m_mapVvtEx;
        case MapKindJetTimeTable:
        case MapKindJetTimeGraph:
            return doc.m_mapInjection;
        // Takes both injection Hi kinds and also every kind not listed above, so a kind without a
        // map of its own must not be passed in.
        default:
            return doc.m_mapInjectionHi;
    }
}

class StepTest : public EntryTest {
protected:
    // Page Up or Page Down as the key handler passes it on, on a window
    // canvas of the view (cleared first).
    void Step(bool up, bool shift = false) {
        // The step reads Shift from the keyboard state, not from an argument, so the key is set
        // before the call and let go afterwards to keep it out of later steps in the same test.
        toolkit.SetKeyHeld(platform::key::kShift, shift);
        std::unique_ptr<platform::WindowCanvas> dc = WindowDC();
        ASSERT_NE(dc, nullptr);
        if (up)
            view->StepSelectionUp(*dc);
        else
            view->StepSelectionDown(*dc);
        toolkit.SetKeyHeld(platform::key::kShift, false);
    }
};

// ---- Steps and limits --------------------------------------------------------

struct StepCase {
    const char* name;
    int kind;
    int unitModel;
    // Fills the whole map, so a change to any cell beside the selected one shows up against it.
    std::uint16_t before;
    bool up;
    bool shift;
    // The result is held at the limit, not refused: 250 + 6 would be 256 and becomes 255, and 5 -
    // 6 becomes 0 rather than wrapping round as an unsigned value would.
    std::uint16_t after;
};

// Fuel ±3 (±6) within 0-255; ignition ±1 (±2) within 0-55, 0-80 on
// UnitModel 3; VVT ±1 (±2) within 0-60; injection tables ±25 (±50) and
// graphs ±10 (±20) within 0-5000, 0-12500 on UnitModel 3.
const StepCase kStepCases[] = {
    {"FuelUp", MapKindFuelTable, 0, 100, true, false, 103},
    {"FuelShiftUp", MapKindFuelTable, 0, 100, true, true, 106},
    {"FuelShiftUpFrom250", MapKindFuelTable, 0, 250, true, true, 255},
    {"FuelUpFrom252", MapKindFuelTable, 0, 252, true, false, 255},
    {"FuelShiftUpFrom252", MapKindFuelTable, 0, 252, true, true, 255},
    {"FuelDown", MapKindFuelTable, 0, 5, false, false, 2},
    {"FuelShiftDownToZero", MapKindFuelTable, 0, 5, false, true, 0},
    {"FuelGraphUp", MapKindFuelGraph, 0, 100, true, false, 103},
    {"IgnitionGraphUp", MapKindIgnitionGraph, 0, 53, true, false, 54},
    {"IgnitionGraphAtLimit", MapKindIgnitionGraph, 0, 55, true, false, 55},
    {"IgnitionGraphShiftUpToLimit", MapKindIgnitionGraph, 0, 54, true, true, 55},
    {"IgnitionGraphShiftDownToZero", MapKindIgnitionGraph, 0, 1, false, true, 0},
    {"IgnitionTableUpModel3", MapKindIgnitionTable, 3, 79, true, false, 80},
    {"Ignition2TableAtLimit", MapKindIgnition2Table, 0, 55, true, false, 55},
    {"Ignition2GraphShiftUpModel3", MapKindIgnition2Graph, 3, 60, true, true, 62},
    {"VvtAtLimit", MapKindVvtInTable, 0, 60, true, false, 60},
    {"VvtShiftUpToLimit", MapKindVvtExTable, 0, 59, true, true, 60},
    {"VvtShiftDownToZero", MapKindVvtInTable, 0, 1, false, true, 0},
    {"VvtExGraphUp", MapKindVvtExGraph, 0, 10, true, false, 11},
    {"VvtInGraphDown", MapKindVvtInGraph, 0, 10, false, false, 9},
    {"InjectionTableUpModel3", MapKindJetTimeTable, 3, 8000, true, false, 8025},
    {"InjectionTableUpToLimit", MapKindJetTimeTable, 0, 4990, true, false, 5000},
    {"InjectionTableShiftDown", MapKindJetTimeTable, 0, 100, false, true, 50},
    {"InjectionTableShiftDownToZero", MapKindJetTimeTable, 0, 30, false, true, 0},
    {"InjectionGraphUp", MapKindJetTimeGraph, 0, 100, true, false, 110},
    {"InjectionGraphShiftUp", MapKindJetTimeGraph, 0, 100, true, true, 120},
    {"InjectionGraphDownToZero", MapKindJetTimeGraph, 0, 5, false, false, 0},
    {"InjectionHiTableDown", MapKindJetTimeHiTable, 0, 100, false, false, 75},
    {"InjectionHiGraphShiftDown", MapKindJetTimeHiGraph, 0, 100, false, true, 80},
};

class StepValueTest : public StepTest, public ::testing::WithParamInterface<StepCase> {};

// The right-hand and upper neighbours are checked as well, which catches a step that mixes up
// column and row or spreads beyond the cell. Reaching a limit shows no message, and polling is
// allowed again whether or not the value moved.
TEST_P(StepValueTest, TheSelectedCellMovesByItsMapsStepWithinItsRange) {
    const StepCase& c = GetParam();
    // Set before opening, like the variant below, so the view finds the unit's properties in place
    // from the start.
    doc->m_nUnitModel = c.unitModel;
    // The injection Hi graph shows the Hi map only on units that have one.
    doc->m_aVariant[7] = 40;
    OpenOn(c.kind, ModeSettingFile);
    MapTable& map = MapOf(*doc, c.kind);
    map.fill(c.before);
    SelectCell(6, 7);
    Step(c.up, c.shift);
    EXPECT_EQ(map[Cell(6, 7)], c.after);
    EXPECT_EQ(map[Cell(7, 7)], c.before);
    EXPECT_EQ(map[Cell(6, 6)], c.before);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

INSTANTIATE_TEST_SUITE_P(Maps, StepValueTest, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The selection spans three by three cells, yet only its first corner (4, 4) goes from 20 to 21,
// and it travels as a single cell. The graph has to be drawn again as a whole because one point
// moves the lines that meet in it.
TEST_F(StepTest, AGraphStepsOnlyItsSelectedPointAndDrawsTheGraph) {
    OpenOn(MapKindIgnitionGraph, ModeOnline);
    doc->m_mapIgnition.fill(20);
    SelectBlock(4, 4, 6, 6);
    Step(true);
    EXPECT_EQ(doc->m_mapIgnition[Cell(4, 4)], 21);
    EXPECT_EQ(doc->m_mapIgnition[Cell(5, 5)], 20) << "a graph has no block";
    EXPECT_FALSE(CallsOf(Surface(), DrawKind::Polyline).empty()) << "the wire-frame is drawn again";
    EXPECT_EQ(log->sent, (std::vector<SendSeen>{{"SendIgnitionMapCell", Cell(4, 4), 0}}));
    EXPECT_TRUE(log->targetAf.empty());
}

// A fuel step is followed by one request for the target ratio, also when stepping down. The
// ignition graph makes no such request.
TEST_F(StepTest, TheFuelGraphAlsoShowsTheTargetAirFuelRatio) {
    OpenOn(MapKindFuelGraph, ModeOnline);
    SelectCell(2, 3);
    Step(false);
    EXPECT_EQ(log->sent, (std::vector<SendSeen>{{"SendFuelMapCell", Cell(2, 3), 0}}));
    EXPECT_EQ(log->targetAf, (std::vector<int>{1}));
}

// The kind can be opened but has no step of its own. Even then the function has to run to its end,
// because polling must be allowed again.
TEST_F(StepTest, TheReservedKindsStepNothing) {
    OpenOn(MapKindTargetAfTable, ModeOnline);
    SelectCell(2, 3);
    Step(true);
    EXPECT_TRUE(log->sent.empty());
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

// ---- Blocks and transfers ------------------------------------------------------

TEST_F(StepTest, ATwoByTwoFuelBlockGoesAsTheWholeMapOnce) {
    // The corners are given from the far end, (5, 5) to (4, 4), so the step has to sort them
    // before it walks the block.
    OpenOn(MapKindFuelTable, ModeOnline);
    doc->m_mapFuel.fill(128);
    SelectBlock(5, 5, 4, 4);
    Step(true);
    for (const int cell : {Cell(4, 4), Cell(4, 5), Cell(5, 4), Cell(5, 5)})
        EXPECT_EQ(doc->m_mapFuel[cell], 131) << cell;
    EXPECT_EQ(doc->m_mapFuel[Cell(6, 5)], 128);
    // One transfer stands for all four cells, and -1 is recorded in place of a cell index because
    // the whole map goes out.
    EXPECT_EQ(log->sent, (std::vector<SendSeen>{{"SendFuelMap", -1, 0}}));
    EXPECT_EQ(log->targetAf, (std::vector<int>{1}));
    // The block survives the step, so pressing the key again moves the same four cells once more.
    EXPECT_EQ(view->m_bBlock, 1);
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

// The block flag alone does not decide the transfer. A block whose corners coincide holds one
// cell, and sending the entire map for it would be needless.
TEST_F(StepTest, AOneCellBlockGoesWithTheCellSender) {
    struct Case {
        int kind;
        bool up;
        const char* sender;
    };
    const Case cases[] = {
        {MapKindFuelTable, true, "SendFuelMapCell"},
        {MapKindJetTimeHiTable, false, "SendInjectionMapHiCell"},
    };
    OpenOn(MapKindFuelTable, ModeOnline);
    for (const Case& c : cases) {
        // Switches the kind of the view that is already open. The log has to be emptied on each
        // round, or the first sender would still stand in front of the second.
        view->m_nMapKind = c.kind;
        MapOf(*doc, c.kind).fill(100);
        log->sent.clear();
        SelectBlock(8, 2, 8, 2);
        Step(c.up);
        EXPECT_EQ(log->sent, (std::vector<SendSeen>{{c.sender, Cell(8, 2), 0}}));
    }
}

// The last column in the first row tells column and row apart in the index that is sent. Only the
// cell sender may run, with no request for the target ratio, since this is not the fuel map.
TEST_F(StepTest, ASingleTableCellGoesWithTheCellSender) {
    OpenOn(MapKindVvtExTable, ModeOnline);
    SelectCell(19, 0);
    Step(true);
    EXPECT_EQ(log->sent, (std::vector<SendSeen>{{"SendVvtExMapCell", Cell(19, 0), 0}}));
    EXPECT_TRUE(log->targetAf.empty());
}

// The maps start at zero here, so one table step of 25 gives exactly 25. The block and the single
// cell lie apart, so neither step can account for the other's result, and neither may send
// anything.
TEST_F(StepTest, InSettingModeOnlyTheDocumentChanges) {
    OpenOn(MapKindJetTimeTable, ModeSettingFile);
    SelectBlock(0, 0, 2, 2);
    Step(true);
    SelectCell(10, 10);
    Step(true);
    EXPECT_TRUE(log->sent.empty());
    EXPECT_EQ(doc->m_mapInjection[Cell(1, 1)], 25);
    EXPECT_EQ(doc->m_mapInjection[Cell(10, 10)], 25);
}

// ---- Drawing --------------------------------------------------------------------

TEST_F(StepTest, AStepDrawsTheNewShortTextWhiteOnBlue) {
    // The mode is a setting file, so the new text has to come from the step itself and not from
    // any exchange with the unit. The block covers two cells side by side, and both must be drawn.
    OpenOn(MapKindFuelTable, ModeSettingFile);
    doc->m_mapFuel.fill(128);
    SelectBlock(3, 4, 4, 4);
    Step(true);
    // (131 + 128) × 100 / 256 = 101 percent
    for (const int col : {3, 4}) {
        // Takes the last text at that place, which is what stays visible if the cell was drawn
        // more than once.
        const DrawCall* text = LastTextAt(Surface(), CellTextAt(col, 4));
        ASSERT_NE(text, nullptr) << col;
        EXPECT_EQ(text->text, "101");
        EXPECT_EQ(text->state.backgroundColor, kBlue);
        EXPECT_EQ(text->state.textColor, kStepWhite);
        // The background colour appears behind the text only in opaque mode; in transparent mode
        // the old digits would show through.
        EXPECT_EQ(text->state.backgroundMode, platform::BackgroundMode::Opaque);
    }
}

TEST_F(StepTest, TheLiveCellIsDrawnOnMagenta) {
    // The live position is set to the selected cell, so both markings compete and magenta has to
    // win over blue. Text is padded to three characters, which is why the expected string begins
    // with a space.
    OpenOn(MapKindJetTimeTable, ModeOnline);
    doc->m_mapInjection.fill(250);
    view->m_nLiveCol = 2;
    view->m_nLiveRow = 9;
    SelectCell(2, 9);
    Step(true);
    // 275 × 4 / 100 = 11 tenths of a millisecond
    const DrawCall* text = LastTextAt(Surface(), CellTextAt(2, 9));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, " 11");
    EXPECT_EQ(text->state.backgroundColor, kStepMagenta);
    EXPECT_EQ(text->state.textColor, kStepWhite);
}

TEST_F(StepTest, TheScrollPositionIsTakenOff) {
    toolkit.SetDefaultViewSize({300, 200});
    OpenOn(MapKindVvtInTable, ModeSettingFile);
    view->ScrollToPosition({36, 51});
    // Read back instead of assumed, as the view may limit how far it scrolls. At (0, 0) the test
    // would pass without any correction, hence the assertion.
    const platform::Point scroll = view->ScrollPosition();
    ASSERT_NE(scroll, (platform::Point{0, 0}));
    doc->m_mapVvtIn.fill(30);
    SelectCell(5, 6);
    Step(false);
    const platform::Point at = CellTextAt(5, 6);
    // The canvas covers the window, not the table, so the text belongs at the table position less
    // the scroll position; 30 - 1 gives the 29 looked for there.
    const DrawCall* text = LastTextAt(Surface(), {at.x - scroll.x, at.y - scroll.y});
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, " 29");
}

// The canvas is made here instead of in Step so that its state can be read after the call. The
// background mode goes back to what the caller had, although the text is drawn opaque, but the
// colours do not: both were blue and end as white and black.
TEST_F(StepTest, TheCanvasIsLeftWhiteAndBlackInItsBackgroundMode) {
    OpenOn(MapKindFuelTable, ModeSettingFile);
    SelectCell(1, 1);
    std::unique_ptr<platform::WindowCanvas> dc = WindowDC();
    dc->SetBackgroundMode(platform::BackgroundMode::Transparent);
    dc->SetBackgroundColor(kBlue);
    dc->SetTextColor(kBlue);
    view->StepSelectionUp(*dc);
    EXPECT_EQ(dc->State().backgroundMode, platform::BackgroundMode::Transparent);
    EXPECT_EQ(dc->State().backgroundColor, kStepWhite);
    EXPECT_EQ(dc->State().textColor, kStepBlack);
}

// ---- Axis headings ----------------------------------------------------------------

struct AxisStepCase {
    const char* name;
    bool rpm;
    int index;
    // With -1 heading 3 of the rpm axis is 500 + 400 × 3 = 1700, which a step of 10 takes to 1710
    // and a Shift step of 20 to 1720.
    int before;  // -1: as set A has it (rpm 500 + 400 k, load 10 + 10 k)
    bool up;
    bool shift;
    // Values must rise strictly, so equal neighbours are refused: load 2 would go from 30 to 40,
    // which heading 3 already has, and rpm 1 from 510 to 500, which is heading 0. The range ends
    // are limits instead: 65530 + 10 gives 65535, though 16 bits would wrap it to 4.
    int after;  // -1: refused as out of order
    // Rpm headings show the value divided by 10, so 1710 reads 171; load headings show it in full,
    // padded to five characters. Null where the step is refused.
    const char* shown;
};

const AxisStepCase kAxisSteps[] = {
    {"RpmUp", true, 3, -1, true, false, 1710, "171"},
    {"RpmShiftUp", true, 3, -1, true, true, 1720, "172"},
    {"RpmDown", true, 3, -1, false, false, 1690, "169"},
    {"LoadFirstDownToZero", false, 0, -1, false, false, 0, "    0"},
    {"LoadFirstShiftDownRaisedToZero", false, 0, -1, false, true, 0, "    0"},
    {"LoadLastUpLoweredTo65535", false, 19, 65530, true, false, 65535, "65535"},
    {"LoadUpOntoTheNext", false, 2, -1, true, false, -1, nullptr},
    {"RpmDownOntoThePrevious", true, 1, 510, false, false, -1, nullptr},
};

class AxisStepTest : public StepTest, public ::testing::WithParamInterface<AxisStepCase> {};

// Covers both outcomes: an accepted value is stored, sent and drawn at once, while a refused one
// leaves the axis as it was, clears the selection and shows the message.
TEST_P(AxisStepTest, AHeadingValueStepsAndStaysInOrder) {
    const AxisStepCase& c = GetParam();
    OpenOn(MapKindFuelTable, ModeOnline);
    // A reference into the document, so a starting value written through it is what the step sees;
    // the copy below keeps the entire axis for comparison.
    std::array<std::uint16_t, 21>& axis = c.rpm ? doc->m_axisA.awRpm : doc->m_axisA.awLoad;
    if (c.before >= 0)
        axis[c.index] = static_cast<std::uint16_t>(c.before);
    const std::array<std::uint16_t, 21> old = axis;
    SelectCell(c.rpm ? c.index : 0, c.rpm ? 0 : c.index);
    view->m_nSelKind = c.rpm ? 1 : 2;
    if (c.after < 0)
        toolkit.ExpectMessageBox(platform::kIdOk, kOrderText);
    Step(c.up, c.shift);

    const platform::Point heading = c.rpm ? RpmHeadingAt(c.index) : LoadHeadingAt(c.index);
    if (c.after < 0) {
        EXPECT_EQ(axis, old);
        EXPECT_TRUE(log->sent.empty());
        EXPECT_EQ(view->m_bBlock, 0);
        EXPECT_EQ(view->m_bSelectActive, 0);
        EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
        EXPECT_EQ(LastTextAt(Surface(), heading), nullptr);
    } else {
        EXPECT_EQ(axis[c.index], c.after);
        // The axes are sent as one set even though a single heading changed.
        EXPECT_EQ(log->sent, (std::vector<SendSeen>{{"SendMapAxes", -1, 0}}));
        const DrawCall* text = LastTextAt(Surface(), heading);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, c.shown);
        EXPECT_EQ(text->state.backgroundColor, kBlue);
        EXPECT_EQ(text->state.textColor, kStepWhite);
        EXPECT_EQ(text->state.backgroundMode, platform::BackgroundMode::Opaque);
    }
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

INSTANTIATE_TEST_SUITE_P(Headings, AxisStepTest, ::testing::ValuesIn(kAxisSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// A heading selection with the block flag set is taken as a leftover of a drag, not as something
// to step. The key press puts the selection back to plain cells and alters no value.
TEST_F(StepTest, AfterARangeOfHeadingsWasDraggedAStepOnlyClearsTheSelection) {
    OpenOn(MapKindFuelTable, ModeOnline);
    const MapAxes before = doc->m_axisA;
    SelectBlock(2, 0, 6, 0);
    view->m_nSelKind = 1;
    Step(true);
    EXPECT_EQ(view->m_nSelKind, 0);
    EXPECT_EQ(view->m_bBlock, 0);
    EXPECT_EQ(view->m_bSelectActive, 0);
    EXPECT_EQ(doc->m_axisA.awRpm, before.awRpm);
    EXPECT_TRUE(log->sent.empty());
    // Everything drawn during the step is discarded first. The redraw is only asked for at that
    // point and runs when the event loop does, so calls found now must come from it.
    Surface().Clear();
    toolkit.RunUntilIdle();
    EXPECT_FALSE(Surface().Calls().empty()) << "the window is drawn again";
}

// The variant entries are set before opening and give this table a separate axis set. Heading 4
// goes from 3200 to 3210 there, while the same heading of set A keeps its 500 + 400 × 4 = 2100,
// and the other set has its own sender.
TEST_F(StepTest, TheInjectionTableStepsItsOwnAxisSet) {
    doc->m_aVariant[24] = 40;
    doc->m_aVariant[0] = 40;
    OpenOn(MapKindJetTimeTable, ModeOnline);
    SelectCell(4, 0);
    view->m_nSelKind = 1;
    Step(true);
    EXPECT_EQ(doc->m_axisB.awRpm[4], 3200 + 10);
    EXPECT_EQ(doc->m_axisA.awRpm[4], 2100);
    EXPECT_EQ(log->Names(), (std::vector<std::string>{"SendMapAxesLo"}));
}

// Nothing is stored or sent, and unlike a value out of order this brings up no message. Polling
// must still be allowed at the end.
TEST_F(StepTest, AMapWithoutAnAxisSetStepsNoHeading) {
    doc->m_aVariant[24] = 40;
    OpenOn(MapKindVvtInTable, ModeOnline);
    const MapAxes before = doc->m_axisA;
    SelectCell(3, 3);
    view->m_nSelKind = 1;
    Step(true);
    EXPECT_EQ(doc->m_axisA.awRpm, before.awRpm);
    EXPECT_TRUE(log->sent.empty());
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

// The new value reaches the document, but a graph has no heading cell to paint, so the step itself
// must put nothing on the window.
TEST_F(StepTest, AGraphHeadingStepStoresWithoutDrawingAHeading) {
    OpenOn(MapKindFuelGraph, ModeSettingFile);
    SelectCell(4, 0);
    view->m_nSelKind = 1;
    Step(true);
    EXPECT_EQ(doc->m_axisA.awRpm[4], 2100 + 10);
    EXPECT_TRUE(Surface().Calls().empty());
}

}  // namespace
}  // namespace maptest
