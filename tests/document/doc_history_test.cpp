/*
 * Tests PageHistory, the snapshots behind undo, redo and reset of a settings page, and then the
 * moments at which the document must drop them. The first half drives one history, through Page or
 * directly, and checks position, count and snapshot slots. The second half shows and changes the
 * document's pages, then opens a file, reloads, has a file refused or changes the engine code, and
 * checks whether the histories were kept. A history needs SetUp before it records anything, and
 * the page data go in as byte spans, which Undo, Redo and Reset write back to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <sstream>
#include <string>

#include "document/PageHistory.h"
#include "resources/CommandIds.h"
#include "tests/document/files/settings_fixture.h"

namespace {

// A page with one data array, driven the way the views drive their pages:
// after every action the history step runs (set up on first showing, then
// a push when the data differ from the snapshot at the position).
class Page {
public:
    void Step() {
        // Called at each step but takes the data only the first time. If it started over each
        // time, the edit just made would become the first state, and neither Undo nor Reset could
        // get back to 0.
        m_history.SetUp({PageBytes(m_data)});
        if (m_history.CheckChanged({PageBytes(m_data)}))
            m_history.Push({PageBytes(m_data)});
    }
    // "e<n>" edit to n, "u" undo, "r" redo, "R" reset; each then one step.
    void Run(const std::string& actions) {
        // Records the value 0 before any action, which is why an empty action list already gives
        // position 1 and count 1.
        Step();
        std::istringstream words(actions);
        std::string action;
        while (words >> action) {
            if (action[0] == 'e') {
                m_data[0] = std::stoi(action.substr(1));
            } else if (action == "u") {
                m_history.Undo({PageBytes(m_data)});
            } else if (action == "r") {
                m_history.Redo({PageBytes(m_data)});
            } else if (action == "R") {
                m_history.Reset({PageBytes(m_data)});
            }
            // After an Undo or Redo the data equal the snapshot at the new position, so this step
            // pushes nothing and the newer states survive. After a Reset exactly one state has
            // been added by the end of this step: "e1 R" ends with count 3.
            Step();
        }
    }
    int Value() const { return m_data[0]; }
    const PageHistory& History() const { return m_history; }

private:
    std::array<std::int32_t, 3> m_data{};  // value 0 when first shown
    PageHistory m_history;
};

// Positions count from 1. In the table canUndo goes with a position above 1 and canRedo with a
// position below count. canReset depends on the values and not on the position: it is true when
// the current state differs from the first showing.
struct HistoryCase {
    const char* name;
    const char* actions;
    int value;
    int position;
    int count;
    bool canUndo;
    bool canRedo;
    bool canReset;
};

// Worked example: "e1 e2 u" stands at position 2 of 3. The edit e7 goes to position 3 and cuts the
// count there, so the 2 is gone and nothing is left to redo. Position and count stop at 4, so from
// the fifth recorded state on, a push drops the oldest one. After five edits the states 2, 3, 4
// and 5 remain, and three undos lead from 5 to 2. Reset still returns to 0, since the first
// showing is kept apart from them.
const HistoryCase kHistoryCases[] = {
    {"FirstShowing", "", 0, 1, 1, false, false, false},
    {"OneEdit", "e1", 1, 2, 2, true, false, true},
    {"TwoEditsThenUndo", "e1 e2 u", 1, 2, 3, true, true, true},
    {"UndoBackToFirstState", "e1 e2 u u", 0, 1, 3, false, true, false},
    {"UndoAtFirstStateDoesNothing", "u", 0, 1, 1, false, false, false},
    {"RedoRestoresTheChange", "e1 e2 u u r", 1, 2, 3, true, true, true},
    {"RedoAtNewestDoesNothing", "e1 r", 1, 2, 2, true, false, true},
    // An edit after an Undo drops the newer states.
    {"EditAfterUndoDropsRedo", "e1 e2 u e7", 7, 3, 3, true, false, true},
    {"FiveEditsEndAtPositionFour", "e1 e2 e3 e4 e5", 5, 4, 4, true, false, true},
    // Three undos from a full history reach the state after the second edit,
    // never the first showing.
    {"FiveEditsAllowThreeUndos", "e1 e2 e3 e4 e5 u u u", 2, 1, 4, false, true, true},
    {"FourthUndoDoesNothing", "e1 e2 e3 e4 e5 u u u u", 2, 1, 4, false, true, true},
    {"ResetRestoresFirstShowing", "e1 e2 e3 e4 e5 R", 0, 4, 4, true, false, false},
    {"ResetIsUndoable", "e1 e2 R u", 2, 3, 4, true, true, true},
    {"ResetLeavesNothingToReset", "e1 R", 0, 3, 3, true, false, false},
    // Changing back by hand still records a state, and Reset has nothing to do.
    {"EditBackToFirstShowing", "e1 e0", 0, 3, 3, true, false, false},
};

class HistoryRuleTest : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(HistoryRuleTest, FollowsTheRules) {
    const HistoryCase& c = GetParam();
    Page page;
    page.Run(c.actions);
    EXPECT_EQ(page.Value(), c.value);
    EXPECT_EQ(page.History().Position(), c.position);
    EXPECT_EQ(page.History().Count(), c.count);
    EXPECT_EQ(page.History().CanUndo(), c.canUndo);
    EXPECT_EQ(page.History().CanRedo(), c.canRedo);
    EXPECT_EQ(page.History().CanReset(), c.canReset);
}

INSTANTIATE_TEST_SUITE_P(Rules, HistoryRuleTest, ::testing::ValuesIn(kHistoryCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::int32_t SnapshotValue(const PageHistory& history, int slot) {
    std::int32_t value = 0;
    // A snapshot is raw bytes, so the value is copied out rather than read through a cast pointer.
    // Index 0 is the first data array, and for an array of numbers this yields its first element.
    std::memcpy(&value, history.Snapshot(slot, 0).data(), sizeof value);
    return value;
}

TEST(PageHistoryTest, StartsEmpty) {
    const PageHistory history;
    EXPECT_FALSE(history.Initialised());
    EXPECT_EQ(history.Position(), 0);
    EXPECT_EQ(history.Count(), 0);
    // An empty history counts as unchanged, so a page that was never shown does not look edited.
    EXPECT_TRUE(history.Unchanged());
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.CanReset());
}

TEST(PageHistoryTest, NothingHappensBeforeTheFirstShowing) {
    PageHistory history;
    std::int32_t value = 5;
    // Without SetUp there is no snapshot to compare with or go back to: Push leaves the position
    // at 0, CheckChanged reports no change, and Reset returns false without touching the value.
    history.Push({PageBytes(value)});
    EXPECT_FALSE(history.CheckChanged({PageBytes(value)}));
    EXPECT_FALSE(history.Reset({PageBytes(value)}));
    EXPECT_EQ(history.Position(), 0);
    EXPECT_EQ(value, 5);
}

TEST(PageHistoryTest, FullHistoryKeepsFirstShowingAndTheFourNewestStatesInAgeOrder) {
    Page page;
    page.Run("e1 e2 e3 e4 e5 e6");
    EXPECT_EQ(SnapshotValue(page.History(), 0), 0);
    // Slot 0 keeps the first showing for Reset, and slots 1 to 4 hold the states of positions 1 to
    // 4. Six edits leave 3, 4, 5 and 6 there, hence slot + 2; the states 1 and 2 have dropped out.
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(SnapshotValue(page.History(), slot), slot + 2) << slot;
}

TEST(PageHistoryTest, RotationMovesTheOldestLaterStateToTheLastSlot) {
    PageHistory history;
    std::int32_t value = 10;
    history.SetUp({PageBytes(value)});
    // SetUp stores 10 both as the Reset target and as the state at position 1, so after the three
    // pushes slots 1 to 4 hold 10, 11, 12 and 13.
    for (value = 11; value <= 13; ++value)
        history.Push({PageBytes(value)});
    // Turns slots 1 to 4 by one place, to 11, 12, 13 and 10, and leaves slot 0 alone. The oldest
    // state lands in the last slot, the one the next push to a full history can overwrite.
    history.RotateHistory();
    const std::int32_t expected[] = {10, 11, 12, 13, 10};
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(SnapshotValue(history, slot), expected[slot]) << slot;
}

// IDLE-D keeps pressures and values in two arrays that move together.
TEST(PageHistoryTest, SeveralDataArraysMoveTogether) {
    std::array<float, 5> pressures{-760.0f, -760.0f, -760.0f, -760.0f, -760.0f};
    std::array<std::uint16_t, 5> values{};
    PageHistory history;
    history.SetUp({PageBytes(pressures), PageBytes(values)});
    // One element changes in each array, so a single Undo has to restore both. The arrays must be
    // passed in the same order in each call.
    pressures[0] = -300.0f;
    values[3] = 7;
    ASSERT_TRUE(history.CheckChanged({PageBytes(pressures), PageBytes(values)}));
    history.Push({PageBytes(pressures), PageBytes(values)});
    ASSERT_TRUE(history.Undo({PageBytes(pressures), PageBytes(values)}));
    EXPECT_EQ(pressures[0], -760.0f);
    EXPECT_EQ(values[3], 0);
}

TEST(PageHistoryTest, DataOfAnotherShapeChangeNothing) {
    std::array<std::uint8_t, 4> page{1, 2, 3, 4};
    std::array<std::uint8_t, 6> other{};
    PageHistory history;
    history.SetUp({PageBytes(page)});
    page[0] = 9;
    history.Push({PageBytes(page)});
    // The history holds one array of 4 bytes. Six bytes here, and a second array in the next call,
    // do not fit it. Both are refused before the position moves or a byte is copied, so the
    // position stays at 2.
    EXPECT_FALSE(history.Undo({PageBytes(other)}));
    EXPECT_FALSE(history.Undo({PageBytes(page), PageBytes(other)}));
    EXPECT_EQ(history.Position(), 2);
    EXPECT_EQ(other, (std::array<std::uint8_t, 6>{}));
}

TEST(PageHistoryTest, AForgottenHistoryStartsAgainFromTheDataOfItsNextShowing) {
    PageHistory history;
    std::int32_t value = 10;
    history.SetUp({PageBytes(value)});
    value = 11;
    history.Push({PageBytes(value)});
    ASSERT_TRUE(history.CanUndo());

    // Drops the snapshots together with their shape. SetUp alone would not do, as it leaves a
    // history that is already set up unchanged.
    history.Forget();
    EXPECT_FALSE(history.Initialised());
    EXPECT_EQ(history.Position(), 0);
    EXPECT_EQ(history.Count(), 0);
    EXPECT_TRUE(history.Unchanged());
    EXPECT_FALSE(history.CanUndo() || history.CanRedo() || history.CanReset());
    EXPECT_FALSE(history.Reset({PageBytes(value)}));
    EXPECT_EQ(value, 11) << "no snapshot of the old data comes back";

    // The next showing may bring data of another shape.
    std::array<std::int32_t, 2> replaced{20, 21};
    history.SetUp({PageBytes(replaced)});
    EXPECT_EQ(history.Position(), 1);
    EXPECT_EQ(SnapshotValue(history, 0), 20);
    // The second element changes, so the Reset below passes only if it copies the whole array back
    // and not just its first value.
    replaced[1] = 30;
    ASSERT_TRUE(history.CheckChanged({PageBytes(replaced)}));
    history.Push({PageBytes(replaced)});
    ASSERT_TRUE(history.Reset({PageBytes(replaced)}));
    EXPECT_EQ(replaced, (std::array<std::int32_t, 2>{20, 21}));
}

// ---- The document's histories when its data are replaced --------------------

// Every page history of the document, group by group, with data of the
// page it guards as a view would pass them on showing the page.
struct HistoryGroup {
    const char* name;
    std::size_t count;
    // Plain function pointers, which the captureless lambdas of the table convert to. Both take
    // the same index, below count, and what they return refers into the given document, so it must
    // not outlive it.
    PageHistory& (*history)(CQVCOMDoc&, std::size_t);
    std::span<std::byte> (*data)(CQVCOMDoc&, std::size_t);
};

// The maps in the order of their histories: fuel, ignition, VVT in,
// injection, ignition 2, injection Hi, VVT ex.
constexpr MapTable CQVCOMDoc::*kHistoryMaps[] = {
    &CQVCOMDoc::m_mapFuel,      &CQVCOMDoc::m_mapIgnition,  &CQVCOMDoc::m_mapVvtIn,
    &CQVCOMDoc::m_mapInjection, &CQVCOMDoc::m_mapIgnition2, &CQVCOMDoc::m_mapInjectionHi,
    &CQVCOMDoc::m_mapVvtEx,
};

// The fuel, shift and ignition page groups each pass one shared array for all their histories, so
// a change made for one page must be undone before the next page is set up. The index of the Maps
// row also selects from kHistoryMaps, so kMapHistoryCount must not exceed its seven entries.
const HistoryGroup kHistoryGroups[] = {
    {"Maps", kMapHistoryCount,
     [](CQVCOMDoc& d, std::size_t i) -> PageHistory& { return d.m_mapHistory[i]; },
     [](CQVCOMDoc& d, std::size_t i) { return PageBytes(d.*kHistoryMaps[i]); }},
    {"Rev", 1, [](CQVCOMDoc& d, std::size_t) -> PageHistory& { return d.m_revHistory; },
     [](CQVCOMDoc& d, std::size_t) { return PageBytes(d.m_abRevSetting); }},
    {"FuelPages", 13,
     [](CQVCOMDoc& d, std::size_t i) -> PageHistory& { return d.m_fuelHistory[i]; },
     [](CQVCOMDoc& d, std::size_t) { return PageBytes(d.m_abFuelSetting); }},
    {"FuelExtension", 2,
     [](CQVCOMDoc& d, std::size_t i) -> PageHistory& { return d.m_fuelExtHistory[i]; },
     [](CQVCOMDoc& d, std::size_t i) {
         return i == 0 ? PageBytes(d.m_abDecelReduction) : PageBytes(d.m_wFuelCutRecovery);
     }},
    {"ShiftPages", 10,
     [](CQVCOMDoc& d, std::size_t i) -> PageHistory& { return d.m_shiftHistory[i]; },
     [](CQVCOMDoc& d, std::size_t) { return PageBytes(d.m_abShiftMapUp); }},
    {"IgnitionPages", 9,
     [](CQVCOMDoc& d, std::size_t i) -> PageHistory& { return d.m_ignitionHistory[i]; },
     [](CQVCOMDoc& d, std::size_t) { return PageBytes(d.m_abIgnitionSetting); }},
    {"IgnitionExtension", 1,
     [](CQVCOMDoc& d, std::size_t) -> PageHistory& { return d.m_ignitionExtHistory; },
     [](CQVCOMDoc& d, std::size_t) { return PageBytes(d.m_abIgnitionExt); }},
    {"IdleIgnitionTiming", 1,
     [](CQVCOMDoc& d, std::size_t) -> PageHistory& { return d.m_idleIgnitionTimingHistory; },
     [](CQVCOMDoc& d, std::size_t) { return PageBytes(d.m_byIdleIgnitionTiming); }},
    {"AirFlowPages", 6,
     [](CQVCOMDoc& d, std::size_t i) -> PageHistory& { return d.m_airFlowHistory[i]; },
     [](CQVCOMDoc& d, std::size_t i) {
         // History 0 guards the axis, and histories 1 to 5 guard data rows 0 to 4. Zero is split
         // off first because i is unsigned and i - 1 would wrap round to a huge index.
         return i == 0 ? PageBytes(d.m_awAirFlowAxis) : PageBytes(d.m_awAirFlowData[i - 1]);
     }},
    {"SltDuty", 1, [](CQVCOMDoc& d, std::size_t) -> PageHistory& { return d.m_sltDutyHistory; },
     [](CQVCOMDoc& d, std::size_t) { return PageBytes(d.m_abSltDuty); }},
    {"PressureReadTiming", 1,
     [](CQVCOMDoc& d, std::size_t) -> PageHistory& { return d.m_pressureReadTimingHistory; },
     [](CQVCOMDoc& d, std::size_t) { return PageBytes(d.m_abPressureReadTiming); }},
    {"WaterTempRev", 1,
     [](CQVCOMDoc& d, std::size_t) -> PageHistory& { return d.m_waterTempRevHistory; },
     [](CQVCOMDoc& d, std::size_t) { return PageBytes(d.m_abWaterTempRev); }},
    {"IdleD", 1, [](CQVCOMDoc& d, std::size_t) -> PageHistory& { return d.m_idleDHistory; },
     [](CQVCOMDoc& d, std::size_t) { return PageBytes(d.m_IdleD); }},
    {"Load", 2, [](CQVCOMDoc& d, std::size_t i) -> PageHistory& { return d.m_loadHistory[i]; },
     [](CQVCOMDoc& d, std::size_t i) {
         return i == 0 ? PageBytes(d.m_abLoadFuelCut) : PageBytes(d.m_abPredictedLoad);
     }},
};

class DocumentHistoryTest : public settingstest::SettingsFileTest {
public:
    // Every page is shown and changed once; the data stay as they were.
    void ShowAndChangeEveryPage() {
        CQVCOMDoc& doc = Doc();
        ForEachHistory([&doc](const HistoryGroup& group, std::size_t i) {
            PageHistory& history = group.history(doc, i);
            const std::span<std::byte> data = group.data(doc, i);
            history.SetUp({data});
            const std::byte before = data[0];
            // Flipping the bits gives a different byte whatever the old one was, for instance 0x00
            // becomes 0xFF, so the pushed state really differs from the first.
            data[0] = ~before;
            // Brings the history to position 2, which is what makes CanUndo true for
            // ExpectEveryHistory.
            history.Push({data});
            // Put back at once, so that the next page sharing this array starts from the same
            // data.
            data[0] = before;
        });
    }

    // A settings file of a model 0 unit whose every byte holds a pattern.
    void OpenSettingsFile() {
        const settingsref::UnitCase& unit = settingsref::kUnits[0];
        settingsref::FileMap map = settingsref::FixedPart(unit);
        settingsref::AddExtensionBlock(map, unit.extBase);
        WriteFile("unit.hd1", settingsref::BuildFile(unit, map));
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(Open("unit.hd1").m_nOpenCancelled, 0);
    }

    // Whether each history is still set up from the data before.
    void ExpectEveryHistory(bool kept) {
        CQVCOMDoc& doc = Doc();
        ForEachHistory([&](const HistoryGroup& group, std::size_t i) {
            const PageHistory& history = group.history(doc, i);
            EXPECT_EQ(history.Initialised(), kept) << group.name << " " << i;
            // With kept true this relies on an earlier ShowAndChangeEveryPage, as a history that
            // was only set up has nothing to undo.
            EXPECT_EQ(history.CanUndo(), kept) << group.name << " " << i;
        });
    }

    // The next showing of each page takes its data of that moment as the
    // Reset target, with nothing to undo, redo or reset.
    void ExpectEveryHistoryStartsFromTheData() {
        CQVCOMDoc& doc = Doc();
        ForEachHistory([&doc](const HistoryGroup& group, std::size_t i) {
            PageHistory& history = group.history(doc, i);
            const std::span<std::byte> data = group.data(doc, i);
            // Has an effect only if the history was forgotten. One that was still set up would
            // keep its old snapshot, and the comparison with the present data would expose it
            // wherever the data differ.
            history.SetUp({data});
            const std::span<const std::byte> target = history.Snapshot(0, 0);
            // The form with four iterators compares the lengths too, so a snapshot of another size
            // fails instead of being read past its end.
            EXPECT_TRUE(std::equal(data.begin(), data.end(), target.begin(), target.end()))
                << group.name << " " << i;
            EXPECT_FALSE(history.CheckChanged({data})) << group.name << " " << i;
            EXPECT_FALSE(history.CanUndo() || history.CanRedo() || history.CanReset())
                << group.name << " " << i;
        });
    }

private:
    template <class Visit>
    static void ForEachHistory(Visit visit) {
        for (const HistoryGroup& group : kHistoryGroups) {
            for (std::size_t i = 0; i < group.count; ++i)
                visit(group, i);
        }
    }
};

TEST_F(DocumentHistoryTest, AnOpenedSettingsFileStartsEveryHistoryAgain) {
    ShowAndChangeEveryPage();
    OpenSettingsFile();
    // Shows that the file really brought data in; with an all-zero map the checks below would
    // prove little.
    ASSERT_NE(Doc().m_mapFuel, MapTable{});
    ExpectEveryHistory(false);
    ExpectEveryHistoryStartsFromTheData();
}

TEST_F(DocumentHistoryTest, ReloadingTheDocumentsFileStartsEveryHistoryAgain) {
    // The file is opened first because LoadAllBlocks takes no path and reads the document's own
    // file. Opening also forgets the histories, so the pages are changed only afterwards.
    OpenSettingsFile();
    ShowAndChangeEveryPage();
    ASSERT_TRUE(Doc().LoadAllBlocks());
    ExpectEveryHistory(false);
    ExpectEveryHistoryStartsFromTheData();
}

TEST_F(DocumentHistoryTest, AnOpenedOldSettingsFileStartsEveryHistoryAgain) {
    ShowAndChangeEveryPage();
    // 1929 bytes are accepted as an old settings file; the refusal test uses one byte more.
    WriteFile("old.dat", settingstest::Bytes(1929, 0x5A));
    // Queued before Open, which needs the engine code while it runs.
    ExpectEngineCode("T00-0");
    ASSERT_EQ(Open("old.dat").m_nOpenCancelled, 0);
    ExpectEveryHistory(false);
    ExpectEveryHistoryStartsFromTheData();
}

TEST_F(DocumentHistoryTest, ARefusedFileLeavesEveryHistoryAsItWas) {
    ShowAndChangeEveryPage();
    WriteFile("old.dat", settingstest::Bytes(1930, 0x5A));
    toolkit.ExpectMessageBox(platform::kIdOk, settingstest::kInvalidFile);
    ASSERT_EQ(Open("old.dat").m_nOpenCancelled, 1);
    // A refused file replaces no data, so the snapshots still belong to the pages and undo must go
    // on working.
    ExpectEveryHistory(true);
}

// Engine Code Change replaces no data; the pages of another unit's model or
// variant hold other items, so their histories start again.
struct CodeChangeCase {
    const char* name;
    const char* code;
    bool kept;
};

// The test library finds this by argument-dependent lookup, so it must stay in the namespace of
// CodeChangeCase. Without it a failing case is printed as raw bytes.
void PrintTo(const CodeChangeCase& c, std::ostream* os) {
    *os << c.name;
}

// The opened file belongs to unit T00-0. The second code differs from it in the variant alone and
// the third in the model, so each difference is shown to be enough by itself.
const CodeChangeCase kCodeChanges[] = {
    {"SameUnit", "T00-0", true},
    {"OtherVariant", "T00-1", false},
    {"OtherModel", "T03-0", false},
};

class EngineCodeChangeHistoryTest : public DocumentHistoryTest,
                                    public ::testing::WithParamInterface<CodeChangeCase> {};

TEST_P(EngineCodeChangeHistoryTest, StartsTheHistoriesAgainOnlyForAnotherUnit) {
    // Opening comes first because it sets the unit to compare with and forgets the histories;
    // pages changed before it would be lost in the SameUnit case as well.
    OpenSettingsFile();
    ShowAndChangeEveryPage();
    ExpectEngineCode(GetParam().code);
    toolkit.ExpectMessageBox(platform::kIdYes, "エンジンコードを変更します。");
    ASSERT_TRUE(Doc().OnCommand(cmdid::kEngineCodeChange));
    // The confirmation was shown and answered, so in the SameUnit case the histories were kept
    // although the command ran, not because it did nothing.
    ASSERT_EQ(toolkit.PendingMessageBoxes(), 0);
    ExpectEveryHistory(GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Codes, EngineCodeChangeHistoryTest, ::testing::ValuesIn(kCodeChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
