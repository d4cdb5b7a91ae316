/*
 * Tests Undo, Redo and Reset of the map view, which the document keeps as a separate history for
 * each map. Drawing drives it: the first drawing of a map starts its history, a later one records
 * a changed map as a step, and a command's request is carried out by the drawing that follows. The
 * tests therefore edit a map or issue a command, draw, and then check the position, the command
 * states and the cells. Online, a history waits for the first live reply, a download starts it
 * anew, and a restored map is sent whole, which the logging document notes by sender name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "document/PageHistory.h"
#include "mapview/MapKinds.h"
#include "mapview_fixture.h"
#include "platform/headless/fake_serial_port.h"
#include "resources/CommandIds.h"
#include "tests/support/fake_port_unit.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/unit_simulator.h"

namespace maptest {
namespace {

using namespace cmdid;
using Log = std::vector<std::string>;

// A document that notes every whole-map send instead of using a link.
class SendLogDoc : public CQVCOMDoc {
public:
    Log sends;

// Each override replaces the real send with a log entry; #name turns the method's name into the
// string that the cases compare. A further whole-map sender needs a line here, or its real send
// would run.
#define LOGGED_SEND(name)       \
    void name() override {      \
        sends.push_back(#name); \
    }
    LOGGED_SEND(SendFuelMap)
    LOGGED_SEND(SendIgnitionMap)
    LOGGED_SEND(SendIgnitionMap2)
    LOGGED_SEND(SendVvtInMap)
    LOGGED_SEND(SendVvtExMap)
    LOGGED_SEND(SendInjectionMap)
    LOGGED_SEND(SendInjectionMapHi)
#undef LOGGED_SEND
};

// Histories by map: fuel, ignition, VVT in, injection, ignition 2,
// injection Hi, VVT ex.
constexpr std::size_t kFuelHistory = 0;
constexpr std::size_t kIgnitionHistory = 1;

class MapHistoryTest : public MapViewTest {
protected:
    // Swaps the fixture's document for the logging one before a view is opened. The raw pointer to
    // the log stays good after the move, since moving a unique_ptr leaves the object where it is.
    // openTime also holds the element behind the cells, so whole-map comparisons cover it.
    MapHistoryTest() {
        auto logged = std::make_unique<SendLogDoc>();
        logged->m_nFontSize = kFontSize;
        logged->m_strFontFace = "ＭＳ Ｐゴシック";
        FillAxes(*logged);
        sends = &logged->sends;
        doc = std::move(logged);
        // The open-time fuel map: every cell 1.000 (raw 128).
        doc->m_mapFuel.fill(128);
        doc->m_mapFuel[kMapCells] = 0;
        openTime = doc->m_mapFuel;
    }

    // The fuel table drawn once: its history starts.
    void OpenFuelTable() {
        // Call this before the first edit: the first drawing takes the map as it then stands as
        // the Reset target.
        Open();
        view->m_nMapKind = MapKindFuelTable;
        Draw();
    }

    bool Enabled(int command) {
        platform::CommandUi ui(command);
        EXPECT_TRUE(view->OnUpdateCommand(ui));
        return ui.Enabled();
    }
    // The toolbar state of Undo, Redo and Reset.
    std::vector<bool> Buttons() { return {Enabled(kUndo), Enabled(kRedo), Enabled(kReset)}; }

    // A command, then the repaint it asks for.
    void Press(int command) {
        // The request waits in a pending flag until the drawing deals with it and clears the flag.
        // A failed ASSERT leaves this helper, not the calling test.
        ASSERT_TRUE(view->OnCommand(command));
        Draw();
    }

    // An edit of a fuel cell as any editing path makes it, then the repaint.
    void ChangeFuelCell(int cell, std::uint16_t raw) {
        // Writing to the document is enough, since the drawing itself notices that the map differs
        // from the recorded state. Two edits before one drawing would therefore make one step.
        doc->m_mapFuel[static_cast<std::size_t>(cell)] = raw;
        Draw();
    }

    const PageHistory& History(std::size_t map) const { return doc->m_mapHistory[map]; }

    Log* sends = nullptr;
    MapTable openTime{};
};

const std::vector<bool> kAllOff{false, false, false};

TEST_F(MapHistoryTest, TheFirstDrawingTakesTheMapAsItsResetTargetWithNothingToUndo) {
    EXPECT_FALSE(History(kFuelHistory).Initialised());
    OpenFuelTable();
    EXPECT_TRUE(History(kFuelHistory).Initialised());
    EXPECT_EQ(History(kFuelHistory).Position(), 1);
    EXPECT_EQ(History(kFuelHistory).Count(), 1);
    EXPECT_EQ(Buttons(), kAllOff);
}

TEST_F(MapHistoryTest, AChangedCellEnablesUndoAndResetButNotRedo) {
    OpenFuelTable();
    ChangeFuelCell(21, 200);

    EXPECT_EQ(History(kFuelHistory).Position(), 2);
    EXPECT_EQ(History(kFuelHistory).Count(), 2);
    EXPECT_FALSE(History(kFuelHistory).Unchanged());
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, true}));
}

TEST_F(MapHistoryTest, UndoAndRedoMoveBetweenTheRecordedStates) {
    OpenFuelTable();
    ChangeFuelCell(21, 200);
    const MapTable changed = doc->m_mapFuel;

    // Undo moves the position from 2 to 1 and keeps both states, which is what makes Redo
    // possible. The drawing that restores a state must not record it as a change, or the position
    // would climb and the state to redo would be lost.
    Press(kUndo);
    EXPECT_EQ(doc->m_mapFuel, openTime);
    EXPECT_EQ(History(kFuelHistory).Position(), 1);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, true, false}))
        << "back at the open-time data, Reset has nothing to do";
    EXPECT_EQ(view->m_bUndoPending, 0);

    Press(kRedo);
    EXPECT_EQ(doc->m_mapFuel, changed);
    EXPECT_EQ(History(kFuelHistory).Position(), 2);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(view->m_bRedoPending, 0);
}

TEST_F(MapHistoryTest, AChangeAfterAnUndoDropsTheStatesThatCouldBeRedone) {
    OpenFuelTable();
    ChangeFuelCell(21, 200);
    ChangeFuelCell(22, 201);
    Press(kUndo);
    Press(kUndo);
    ASSERT_EQ(History(kFuelHistory).Count(), 3);

    // Three states are held and the first is current. The edit replaces the second and third, so
    // the position becomes 2 and the count falls from 3 to 2.
    ChangeFuelCell(40, 10);
    EXPECT_EQ(History(kFuelHistory).Position(), 2);
    EXPECT_EQ(History(kFuelHistory).Count(), 2);
    EXPECT_FALSE(Enabled(kRedo));

    // A Redo asked for anyway is dropped.
    const MapTable now = doc->m_mapFuel;
    // The request must be cleared although nothing is restored; left pending, it could take effect
    // at a later drawing.
    Press(kRedo);
    EXPECT_EQ(doc->m_mapFuel, now);
    EXPECT_EQ(view->m_bRedoPending, 0);
}

TEST_F(MapHistoryTest, FiveChangesKeepTheLastFourStatesAndTheOpenTimeData) {
    OpenFuelTable();
    std::vector<MapTable> states;
    for (int change = 1; change <= 5; ++change) {
        ChangeFuelCell(change, static_cast<std::uint16_t>(10 * change));
        states.push_back(doc->m_mapFuel);
        // The positions run 2, 3, 4, 4, 4. Four states fit, so the fourth change pushes out the
        // open-time map and the fifth the first change, leaving states[1] to states[4].
        EXPECT_EQ(History(kFuelHistory).Position(), std::min(change + 1, 4)) << "change " << change;
    }
    EXPECT_EQ(History(kFuelHistory).Count(), 4);

    for (int step = 0; step < 3; ++step)
        Press(kUndo);
    EXPECT_EQ(doc->m_mapFuel, states[1]) << "three steps back is the state after the second change";
    EXPECT_EQ(History(kFuelHistory).Position(), 1);
    EXPECT_FALSE(Enabled(kUndo));

    // No Undo reaches further back, not even one asked for anyway.
    Press(kUndo);
    EXPECT_EQ(doc->m_mapFuel, states[1]);
    EXPECT_EQ(view->m_bUndoPending, 0);

    // The open-time map is no longer among the four states. Reset can still restore it because it
    // is kept apart from them.
    Press(kReset);
    EXPECT_EQ(doc->m_mapFuel, openTime);
    EXPECT_EQ(view->m_bResetPending, 0);
}

TEST_F(MapHistoryTest, ResetRestoresTheOpenTimeDataEvenAfterTheOldestStatesWereDropped) {
    OpenFuelTable();
    for (int change = 1; change <= 6; ++change)
        ChangeFuelCell(0, static_cast<std::uint16_t>(change));
    Press(kReset);
    EXPECT_EQ(doc->m_mapFuel, openTime);
    // The reset is recorded as a step of its own, and with the history full the position stays at
    // 4. Undo is therefore on, while Reset is off because the map equals its target.
    EXPECT_EQ(History(kFuelHistory).Position(), 4);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false}));
}

TEST_F(MapHistoryTest, UndoTakesAResetBack) {
    OpenFuelTable();
    ChangeFuelCell(21, 200);
    ChangeFuelCell(22, 50);
    const MapTable beforeReset = doc->m_mapFuel;

    Press(kReset);
    EXPECT_EQ(doc->m_mapFuel, openTime);
    EXPECT_EQ(History(kFuelHistory).Position(), 4);
    EXPECT_TRUE(History(kFuelHistory).Unchanged());

    Press(kUndo);
    EXPECT_EQ(doc->m_mapFuel, beforeReset);
    EXPECT_EQ(History(kFuelHistory).Position(), 3);
    EXPECT_TRUE(Enabled(kReset));
    EXPECT_TRUE(sends->empty()) << "nothing travels outside the online mode";
}

TEST_F(MapHistoryTest, ChangingTheMapBackByHandDisablesResetAndIsStillAStep) {
    OpenFuelTable();
    ChangeFuelCell(21, 200);
    ChangeFuelCell(21, 128);

    EXPECT_EQ(doc->m_mapFuel, openTime);
    // Unchanged() goes by the data, not the position: the map equals its target at position 3, so
    // Reset is off while Undo is on.
    EXPECT_TRUE(History(kFuelHistory).Unchanged());
    EXPECT_EQ(History(kFuelHistory).Position(), 3);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false}));

    Press(kUndo);
    EXPECT_EQ(doc->m_mapFuel[21], 200);
}

TEST_F(MapHistoryTest, AnAxisChangeIsNoStepOfTheMapHistory) {
    OpenFuelTable();
    doc->m_axisA.awRpm[3] = 1234;
    doc->m_axisA.awLoad[19] = 999;
    Draw();
    EXPECT_EQ(History(kFuelHistory).Position(), 1);
    EXPECT_EQ(Buttons(), kAllOff);
}

TEST_F(MapHistoryTest, EachMapKeepsItsOwnHistoryAndAGraphSharesItsTablesHistory) {
    doc->m_mapIgnition.fill(30);
    const MapTable ignitionOpenTime = doc->m_mapIgnition;
    OpenFuelTable();
    ChangeFuelCell(21, 200);

    // The buttons follow the map on show. This is the first drawing of the ignition map, so its
    // history starts here at position 1, whatever was done to the fuel map.
    Press(kIgnitionMapTable);
    EXPECT_EQ(History(kIgnitionHistory).Position(), 1);
    EXPECT_EQ(Buttons(), kAllOff);
    doc->m_mapIgnition[5] = 40;
    Draw();
    EXPECT_EQ(History(kIgnitionHistory).Position(), 2);
    EXPECT_EQ(History(kFuelHistory).Position(), 2);

    // The fuel graph shows the fuel map and steps through its history.
    Press(kFuelMapGraph);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, true}));
    Press(kUndo);
    EXPECT_EQ(doc->m_mapFuel, openTime);
    EXPECT_EQ(doc->m_mapIgnition[5], 40) << "the ignition map is not the current one";

    Press(kIgnitionMapTable);
    Press(kUndo);
    EXPECT_EQ(doc->m_mapIgnition, ignitionOpenTime);
    EXPECT_EQ(History(kFuelHistory).Position(), 1);
    EXPECT_EQ(History(kFuelHistory).Count(), 2);
}

TEST_F(MapHistoryTest, OnlineNoHistoryStartsBeforeTheFirstLiveReply) {
    app.m_nOperatingMode = ModeOnline;
    OpenFuelTable();
    // This edit comes before the live reply and is not recorded. It becomes part of the Reset
    // target taken later, so cell 21 keeps its 200 there.
    ChangeFuelCell(21, 200);

    EXPECT_FALSE(History(kFuelHistory).Initialised());
    EXPECT_EQ(Buttons(), kAllOff);

    // The first drawing after a live reply takes the map of that moment.
    doc->m_bLiveDataSeen = 1;
    Draw();
    EXPECT_TRUE(History(kFuelHistory).Initialised());
    EXPECT_EQ(History(kFuelHistory).Position(), 1);
    EXPECT_TRUE(History(kFuelHistory).Unchanged()) << "the map of that moment is the Reset target";
    EXPECT_EQ(Buttons(), kAllOff);
    EXPECT_TRUE(sends->empty());
}

TEST_F(MapHistoryTest, ReservedKindsOfferNoHistoryCommands) {
    OpenFuelTable();
    ChangeFuelCell(21, 200);
    for (int kind : {MapKindTargetAfGraph, MapKindTargetAfTable}) {
        view->m_nMapKind = kind;
        Draw();
        EXPECT_EQ(Buttons(), kAllOff) << "kind " << kind;
    }
    // Drawing the reserved kinds must leave the fuel history where it was.
    EXPECT_EQ(History(kFuelHistory).Position(), 2);
}

// ---- Online: the maps the unit sends on a new connection -----------------------------

// Online with a live reply seen, a unit of model 0 behind the port.
class DownloadHistoryTest : public MapHistoryTest {
protected:
    // Connects the simulated unit to the document's port. Online mode and the live-reply flag are
    // both set, because without the reply no history would start online.
    DownloadHistoryTest() {
        blocks->Attach(unit);
        auto port = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
        unitsim::AttachUnit(*port, unit);
        doc->m_hPort = std::move(port);
        UseUnit(0, 0);
        app.m_nOperatingMode = ModeOnline;
        doc->m_bLiveDataSeen = 1;
    }
    // The port goes before the unit it reaches.
    ~DownloadHistoryTest() override { doc->m_hPort.reset(); }

    bool FuelMapIsTheUnits() const {
        const std::vector<std::uint16_t> cells = blocks->MapCells(UnitBlock::FuelMap1);
        return std::equal(cells.begin(), cells.end(), doc->m_mapFuel.begin());
    }

    // Members of a derived fixture are destroyed before those of its base, so the unit goes before
    // the document. That is why the destructor has to drop the port first.
    unitsim::UnitSimulator unit;
    std::unique_ptr<unitsim::CatalogueUnit> blocks = unitsim::CatalogueUnit::ForModel(0, 0, false);
};

TEST_F(DownloadHistoryTest, TheDownloadedMapsBecomeTheResetTargetOfAHistoryStartedBefore) {
    OpenFuelTable();
    ChangeFuelCell(21, 200);
    ASSERT_TRUE(Enabled(kUndo));

    // A new connection: the next drawing reads every block of the unit.
    doc->m_bDownloadDone = 1;
    // The history that held the edit starts over with the downloaded map, so neither Undo nor
    // Reset can bring back cells from before the connection.
    Draw();
    ASSERT_TRUE(FuelMapIsTheUnits());
    EXPECT_EQ(Buttons(), kAllOff);

    ChangeFuelCell(21, 17);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, true}));
    Press(kReset);
    EXPECT_TRUE(FuelMapIsTheUnits());
    // The log holds the reset alone: neither the download nor the edit sent a map.
    EXPECT_EQ(*sends, Log{"SendFuelMap"});
}

// ---- Online: the restored map goes to the unit whole ----------------------------------

struct KindMapCase {
    const char* name;
    int kind;
    MapTable CQVCOMDoc::*map;
    std::size_t history;
    const char* sender;
};

// The kinds are written as numbers. Even ones are graphs and odd ones tables, except in the last
// pair, where 12 is the table and 13 the graph. Both kinds of a pair share one map, one history
// and one sender.
const KindMapCase kKindMaps[] = {
    {"FuelGraph", 0, &CQVCOMDoc::m_mapFuel, 0, "SendFuelMap"},
    {"FuelTable", 1, &CQVCOMDoc::m_mapFuel, 0, "SendFuelMap"},
    {"IgnitionGraph", 2, &CQVCOMDoc::m_mapIgnition, 1, "SendIgnitionMap"},
    {"IgnitionTable", 3, &CQVCOMDoc::m_mapIgnition, 1, "SendIgnitionMap"},
    {"VvtInGraph", 4, &CQVCOMDoc::m_mapVvtIn, 2, "SendVvtInMap"},
    {"VvtInTable", 5, &CQVCOMDoc::m_mapVvtIn, 2, "SendVvtInMap"},
    {"InjectionGraph", 6, &CQVCOMDoc::m_mapInjection, 3, "SendInjectionMap"},
    {"InjectionTable", 7, &CQVCOMDoc::m_mapInjection, 3, "SendInjectionMap"},
    {"Ignition2Graph", 8, &CQVCOMDoc::m_mapIgnition2, 4, "SendIgnitionMap2"},
    {"Ignition2Table", 9, &CQVCOMDoc::m_mapIgnition2, 4, "SendIgnitionMap2"},
    {"InjectionHiGraph", 10, &CQVCOMDoc::m_mapInjectionHi, 5, "SendInjectionMapHi"},
    {"InjectionHiTable", 11, &CQVCOMDoc::m_mapInjectionHi, 5, "SendInjectionMapHi"},
    {"VvtExTable", 12, &CQVCOMDoc::m_mapVvtEx, 6, "SendVvtExMap"},
    {"VvtExGraph", 13, &CQVCOMDoc::m_mapVvtEx, 6, "SendVvtExMap"},
};

class OnlineHistoryTest : public MapHistoryTest,
                          public ::testing::WithParamInterface<KindMapCase> {};

TEST_P(OnlineHistoryTest, EveryRestoredMapIsSentWholeWithItsOwnSender) {
    const KindMapCase& c = GetParam();
    app.m_nOperatingMode = ModeOnline;
    doc->m_bLiveDataSeen = 1;
    // The row's pointer to member selects the map. It is filled before the view opens, so 20 in
    // each cell is the state that Undo and Reset must bring back.
    MapTable& map = doc.get()->*c.map;
    map.fill(20);
    const MapTable atOpen = map;
    Open();
    view->m_nMapKind = c.kind;
    Draw();
    map[7] = 25;
    Draw();
    const MapTable changed = map;
    ASSERT_EQ(History(c.history).Position(), 2);
    for (std::size_t other = 0; other < kMapHistoryCount; ++other) {
        if (other != c.history) {
            EXPECT_FALSE(History(other).Initialised()) << "history " << other;
        }
    }
    EXPECT_TRUE(sends->empty()) << "a recorded change sends nothing of its own";

    Press(kUndo);
    EXPECT_EQ(map, atOpen);
    EXPECT_EQ(*sends, Log{c.sender});

    Press(kRedo);
    EXPECT_EQ(map, changed);
    EXPECT_EQ(*sends, (Log{c.sender, c.sender}));

    // Reset adds a third state and leaves the position at the end, so the Redo below has nothing
    // to move to and the log stays at three sends.
    Press(kReset);
    EXPECT_EQ(map, atOpen);
    EXPECT_EQ(*sends, (Log{c.sender, c.sender, c.sender}));

    // A step that is not possible restores and sends nothing.
    Press(kRedo);
    EXPECT_EQ(sends->size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OnlineHistoryTest, ::testing::ValuesIn(kKindMaps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace maptest
