/*
 * Checks which map view commands are enabled and what choosing a map kind does to the view. The
 * enabling cases form a table: each opens the view, lets its setup change the document's variant
 * codes or the application's flags, and then asks the view through a command UI object. The
 * remaining tests change state on an open view, send commands and read back the kind, the
 * selection, the trace and its trail, and the snapshot taken for a graph. Variant codes are read
 * when a command is updated, so a test may change them after the view has opened.
 */
#include <gtest/gtest.h>

#include <functional>

#include "mapview/MapKinds.h"
#include "mapview_fixture.h"
#include "resources/CommandIds.h"

namespace maptest {
namespace {

using namespace cmdid;

// ---- Enabling ----------------------------------------------------------------------

struct EnableCase {
    const char* name;
    int command;
    // Runs after the view has opened and before the command is queried; null leaves the starting
    // state as it is.
    std::function<void(CQVCOMApp&, CQVCOMDoc&)> setup;
    bool enabled;
};

// Has the signature of a setup, so that the table can name it directly; the document is not needed
// and stays unnamed.
void Trace(CQVCOMApp& app, CQVCOMDoc&) {
    app.m_bMapTrace = 1;
}
// Builds a setup that stores a value in one variant entry and sets the trace flag either way:
// Code(3, 30, true) puts 30 in entry 3 and turns the trace on. The lambda captures by copy because
// it runs long after these parameters are gone.
std::function<void(CQVCOMApp&, CQVCOMDoc&)> Code(int index, int value, bool trace = false) {
    return [=](CQVCOMApp& app, CQVCOMDoc& doc) {
        doc.m_aVariant[static_cast<std::size_t>(index)] = value;
        app.m_bMapTrace = trace ? 1 : 0;
    };
}

// Every case starts from a unit without any block and the trace off.
const EnableCase kEnableCases[] = {
    {"IgnitionTableAlways", kIgnitionMapTable, nullptr, true},
    {"IgnitionTableWhileTracing", kIgnitionMapTable, Trace, true},
    {"IgnitionGraph", kIgnitionMapGraph, nullptr, true},
    {"IgnitionGraphWhileTracing", kIgnitionMapGraph, Trace, false},
    {"FuelGraph", kFuelMapGraph, nullptr, true},
    {"FuelGraphWhileTracing", kFuelMapGraph, Trace, false},
    {"SecondIgnitionTableWithoutMap", kIgnitionMap2Table, nullptr, false},
    {"SecondIgnitionTableTr", kIgnitionMap2Table, Code(3, 30), true},
    {"SecondIgnitionTableRegular", kIgnitionMap2Table, Code(3, 80), true},
    {"SecondIgnitionGraphWithoutMap", kIgnitionMap2Graph, nullptr, false},
    {"SecondIgnitionGraphTr", kIgnitionMap2Graph, Code(3, 30), true},
    {"SecondIgnitionGraphWhileTracing", kIgnitionMap2Graph, Code(3, 30, true), false},
    {"SecondIgnitionTableTrWhileTracing", kIgnitionMap2Table, Code(3, 30, true), true},
    {"RegularTableOnRegularUnit", kIgnitionMapRegularTable, Code(3, 80), true},
    {"RegularTableOnTrUnit", kIgnitionMapRegularTable, Code(3, 30), false},
    {"RegularTableWithoutMap", kIgnitionMapRegularTable, nullptr, false},
    {"RegularGraphOnRegularUnit", kIgnitionMapRegularGraph, Code(3, 80), true},
    {"RegularGraphWhileTracing", kIgnitionMapRegularGraph, Code(3, 80, true), false},
    {"RegularGraphOnTrUnit", kIgnitionMapRegularGraph, Code(3, 30), false},
    {"RegularButtonsNeedTheMapNotTheButtonCode", kIgnitionMapRegularTable, Code(29, 80), false},
    {"VvtInTableWithoutMap", kVvtInMapTable, nullptr, false},
    {"VvtInTable", kVvtInMapTable, Code(4, 20), true},
    {"VvtInGraph", kVvtInMapGraph, Code(4, 20), true},
    {"VvtInGraphWhileTracing", kVvtInMapGraph, Code(4, 20, true), false},
    {"VvtExTableWithoutMap", kVvtExMapTable, nullptr, false},
    {"VvtExTable", kVvtExMapTable, Code(5, 50), true},
    {"VvtExGraph", kVvtExMapGraph, Code(5, 50), true},
    {"VvtExGraphWhileTracing", kVvtExMapGraph, Code(5, 50, true), false},
    {"InjectionTableWithoutMap", kJetTimeMapTable, nullptr, false},
    {"InjectionTable", kJetTimeMapTable, Code(6, 10), true},
    {"InjectionTableWhileTracing", kJetTimeMapTable, Code(6, 10, true), true},
    {"InjectionGraph", kJetTimeMapGraph, Code(6, 10), true},
    {"InjectionGraphWhileTracing", kJetTimeMapGraph, Code(6, 10, true), false},
    {"InjectionHiTableWithoutMap", kJetTimeHiMapTable, nullptr, false},
    {"InjectionHiTable", kJetTimeHiMapTable, Code(7, 40), true},
    {"InjectionHiGraph", kJetTimeHiMapGraph, Code(7, 40), true},
    {"InjectionHiGraphWhileTracing", kJetTimeHiMapGraph, Code(7, 40, true), false},
    {"GraphAngle", kGraphAngle, nullptr, true},
    {"GraphAngleWhileTracing", kGraphAngle, Trace, false},
    {"RevWhileTracing", kRevSetting, Trace, false},
    {"Rev", kRevSetting, nullptr, true},
    {"WarningWhileTracing", kWarningSetting, Trace, false},
    {"O2FeedbackWhileTracing", kO2Feedback, Trace, false},
    {"KerrolWhileTracing", kKerrolSetting, Trace, false},
    {"Kerrol", kKerrolSetting, nullptr, true},
    {"GraphSettingWhileTracing", kGraphSetting, Trace, false},
    {"SaveWhileTracing", kSave, Trace, false},
    {"Save", kSave, nullptr, true},
    {"ScaleWhileTracing", kScale, Trace, false},
    {"PrintWhileTracing", platform::cmd::kFilePrint, Trace, false},
    {"Print", platform::cmd::kFilePrint, nullptr, true},
    {"PressureTimingWithoutBlock", kPressureReadTiming, nullptr, false},
    {"PressureTiming", kPressureReadTiming, Code(12, 91), true},
    {"PressureTimingWhileTracing", kPressureReadTiming, Code(12, 91, true), false},
    {"PressureTimingAlreadyOpen", kPressureReadTiming,
     [](CQVCOMApp& app, CQVCOMDoc& doc) {
         // The same code enables the command in the PressureTiming case, so here only the open
         // flag set next can disable it.
         doc.m_aVariant[12] = 91;
         app.m_bPRTmViewOpen = 1;
     },
     false},
};

class MapKindEnableTest : public MapViewTest, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(MapKindEnableTest, TheViewDecides) {
    const EnableCase& c = GetParam();
    Open();
    // Calling an empty std::function throws std::bad_function_call, so cases without a setup must
    // skip the call.
    if (c.setup)
        c.setup(app, *doc);
    platform::CommandUi ui(c.command);
    // The result tells whether the view answers for this command at all; without that, the enabled
    // state below would say nothing about the view.
    ASSERT_TRUE(view->OnUpdateCommand(ui));
    EXPECT_EQ(ui.Enabled(), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(Matrix, MapKindEnableTest, ::testing::ValuesIn(kEnableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapViewTest, TheFuelTableIsEnabledByTheMainFrameButCarriedOutByTheView) {
    Open();
    platform::CommandUi ui(kFuelMapTable);
    // False means that the view leaves the enabling of this command to others, although it does
    // have the handler that carries it out.
    EXPECT_FALSE(view->OnUpdateCommand(ui));
    EXPECT_TRUE(view->HasCommandHandler(kFuelMapTable));
    // Starts from another kind, so that ending on the fuel table proves the command did it.
    view->m_nMapKind = MapKindVvtInTable;
    EXPECT_TRUE(view->OnCommand(kFuelMapTable));
    EXPECT_EQ(view->m_nMapKind, MapKindFuelTable);
}

TEST_F(MapViewTest, OpenIsOffOnlineOnly) {
    for (int mode : {ModeOnline, ModeSettingFile}) {
        app.m_nOperatingMode = mode;
        Open();
        platform::CommandUi ui(platform::cmd::kFileNew);
        ASSERT_TRUE(view->OnUpdateCommand(ui));
        EXPECT_EQ(ui.Enabled(), mode != ModeOnline) << mode;
    }
}

TEST_F(MapViewTest, TheSecondIgnitionItemsNameTheUnitsMap) {
    Open();
    struct Expected {
        int code;
        const char* table;
        const char* graph;
    };
    const Expected kTexts[] = {
        {80, "点火マップ-レギュラー(表) \tShft+F2", "点火マップ-レギュラー(グラフ) \tCtrl+Shft+F2"},
        {30, "点火マップ-Tr(表) \tShft+F2", "点火マップ-Tr(グラフ) \tCtrl+Shft+F2"},
        {-1, "点火マップ-Tr(表) \tShft+F2", "点火マップ-Tr(グラフ) \tCtrl+Shft+F2"},
    };
    for (const Expected& e : kTexts) {
        // The view stays open while the code changes, so the text has to be chosen anew at each
        // update. Of the three codes only 80 gives the Regular text; 30 and -1 both give the Tr
        // text.
        doc->m_aVariant[3] = e.code;
        platform::CommandUi table(kIgnitionMap2Table);
        view->OnUpdateCommand(table);
        EXPECT_EQ(table.Text(), e.table) << e.code;
        platform::CommandUi graph(kIgnitionMap2Graph);
        view->OnUpdateCommand(graph);
        EXPECT_EQ(graph.Text(), e.graph) << e.code;
    }
}

// ---- Choosing a kind -------------------------------------------------------------------

struct KindCase {
    int command;
    // Spelled as a number in the table below, so that renumbering the kinds fails here instead of
    // passing unnoticed.
    int kind;
};

// Sixteen commands lead to fourteen kinds: the second ignition map's commands and the Regular ones
// share 9 for the table and 8 for the graph. Tables are odd and graphs even, except for the
// exhaust valve timing with table 12 and graph 13.
const KindCase kKindCases[] = {
    {kIgnitionMapTable, 3},   {kIgnitionMapGraph, 2},        {kIgnitionMap2Table, 9},
    {kIgnitionMap2Graph, 8},  {kIgnitionMapRegularTable, 9}, {kIgnitionMapRegularGraph, 8},
    {kVvtInMapTable, 5},      {kVvtInMapGraph, 4},           {kVvtExMapTable, 12},
    {kVvtExMapGraph, 13},     {kJetTimeMapTable, 7},         {kJetTimeMapGraph, 6},
    {kJetTimeHiMapTable, 11}, {kJetTimeHiMapGraph, 10},      {kFuelMapTable, 1},
    {kFuelMapGraph, 0},
};

TEST_F(MapViewTest, EachCommandShowsItsKindAndRedraws) {
    Open();
    for (const KindCase& c : kKindCases) {
        // Finishes any painting still due from opening or from the previous command; otherwise it
        // could land after the clear and pass for this command's redraw.
        toolkit.RunUntilIdle();
        Surface().Clear();
        ASSERT_TRUE(view->OnCommand(c.command)) << c.command;
        EXPECT_EQ(view->m_nMapKind, c.kind) << c.command;
        toolkit.RunUntilIdle();
        EXPECT_FALSE(Surface().Calls().empty()) << c.command;
    }
}

TEST_F(MapViewTest, ATableKeepsTheSelectionAndTheTrail) {
    app.m_nOperatingMode = ModeOnline;
    Open();
    app.m_bMapTrace = 1;
    // Trail entries are numbered row * 20 + column, so 42 is row 2, column 2, away from the
    // selected cell (4, 9).
    view->m_awTraceHits[42] = 2;
    view->m_nCellCol = 4;
    view->m_nCellRow = 9;
    view->OnCommand(kIgnitionMapTable);
    EXPECT_EQ(app.m_bMapTrace, 1);
    EXPECT_EQ(view->m_awTraceHits[42], 2);
    EXPECT_EQ(view->m_nCellCol, 4);
    EXPECT_EQ(view->m_nCellRow, 9);
}

TEST_F(MapViewTest, AGraphEndsTheTraceAndItsTrailAndKeepsTheSelection) {
    app.m_nOperatingMode = ModeOnline;
    Open();
    app.m_bMapTrace = 1;
    view->m_awTraceHits[42] = 1;
    view->m_nCellCol = 4;
    view->m_nCellRow = 9;
    view->OnCommand(kIgnitionMapGraph);
    EXPECT_EQ(app.m_bMapTrace, 0);
    // Compares all 400 entries with zero, so one mark left anywhere in the trail fails the test.
    EXPECT_EQ(view->m_awTraceHits, (std::array<std::uint16_t, 400>{}));
    EXPECT_EQ(view->m_nCellCol, 4);
    EXPECT_EQ(view->m_nCellRow, 9);
}

TEST_F(MapViewTest, AByteGraphSnapshotsTheLowBytesOfItsMap) {
    // Values from 0x100 up do not fit a byte, which makes the cut visible: cell 300 holds 0x22C
    // and its snapshot must be 0x2C.
    for (int cell = 0; cell < 400; ++cell)
        doc->m_mapFuel[cell] = static_cast<std::uint16_t>(0x100 + cell);
    Open();
    view->OnCommand(kFuelMapGraph);
    for (int cell = 0; cell < 400; ++cell)
        ASSERT_EQ(view->m_abCrossSnap[cell], (0x100 + cell) & 0xFF) << cell;
}

TEST_F(MapViewTest, TheInjectionGraphsSnapshotTheirOwnMap) {
    // Both maps must exist, because on a unit without the Hi map the Hi kinds show the ordinary
    // injection map.
    UseUnit(4, 0);  // the unit with both injection maps
    for (int cell = 0; cell < 400; ++cell) {
        // The two maps use separate ranges, 1000 to 1399 and 3000 to 3399, so a snapshot of the
        // wrong map is recognised; no value fits a byte, so one cut to bytes is too.
        doc->m_mapInjection[cell] = static_cast<std::uint16_t>(1000 + cell);
        doc->m_mapInjectionHi[cell] = static_cast<std::uint16_t>(3000 + cell);
    }
    Open();
    view->OnCommand(kJetTimeHiMapGraph);
    EXPECT_EQ(view->m_awCrossSnap[0], 3000);
    EXPECT_EQ(view->m_awCrossSnap[399], 3399);
    // The second graph is chosen in the same view, so its snapshot has to replace the Hi map's
    // values from the first cell to the last.
    view->OnCommand(kJetTimeMapGraph);
    EXPECT_EQ(view->m_awCrossSnap[0], 1000);
    EXPECT_EQ(view->m_awCrossSnap[399], 1399);
}

}  // namespace
}  // namespace maptest
