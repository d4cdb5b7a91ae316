// Typing values into the cells and blocks of the map tables:
// the dialogs asked, the raw values stored, what goes to the unit and when,
// and every way an entry ends.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/blocks/UnitCommands.h"
#include "document/link/EngineRecords.h"
#include "entry_fixture.h"
#include "mapview/MapKinds.h"
#include "platform/headless/fake_serial_port.h"
#include "tests/support/fake_port_unit.h"
#include "tests/support/sim_catalogue.h"
#include "tests/support/unit_simulator.h"

namespace maptest {
namespace {

// The map a table kind edits.
MapTable& MapOf(CQVCOMDoc& doc, int kind) {
    switch (kind) {
        case MapKindFuelTable:
            return doc.m_mapFuel;
        case MapKindIgnitionTable:
            return doc.m_mapIgnition;
        case MapKindIgnition2Table:
            return doc.m_mapIgnition2;
        case MapKindVvtInTable:
            return doc.m_mapVvtIn;
        case MapKindVvtExTable:
            return doc.m_mapVvtEx;
        case MapKindJetTimeTable:
            return doc.m_mapInjection;
        // Stands for MapKindJetTimeHiTable. Another kind without a case of its own would land on
        // this map as well, so a new table kind needs a case here.
        default:
            return doc.m_mapInjectionHi;
    }
}

// The fuel and injection maps take a factor after an asterisk, the ignition and VVT maps an offset
// after plus or minus, and each group has its own dialog.
int DialogOf(int kind) {
    const bool multiplies =
        kind == MapKindFuelTable || kind == MapKindJetTimeTable || kind == MapKindJetTimeHiTable;
    return multiplies ? kMulDialog : kAddDialog;
}

// ---- New raw values ---------------------------------------------------------

struct ValueCase {
    const char* name;
    int kind;
    // Model 3 changes two rules: ignition is stored with 25 added, and injection may reach 12500
    // instead of 5000.
    int unitModel;
    // Fills the whole map beforehand, so it is both the base for a factor or offset and the mark
    // of an untouched cell.
    std::uint16_t before;
    const char* typed;
    std::uint16_t single;  // a cell entered alone
    std::uint16_t block;   // each cell of a block
    // 0 for a value typed outright, 1 after a leading asterisk or plus, 2 after a leading minus. A
    // trailing minus, as in 5-, belongs to the number and leaves 0.
    int op;                // m_nEntryOp
};

// Expected raw values worked by hand from the conversion rules:
// fuel direct (trunc(x × 1000) + 2) × 256 / 1000 − 128 with 500..1496;
// fuel "*" t = (r + 128) × 1000 / 256, v = t × k / 1000, then v × 256 / 1000
// − 128 alone and (v + 2) × 256 / 1000 − 128 in a block; injection u / 4
// with u in µs, limited to 4 × 5000 (4 × 12500 on UnitModel 3).
const ValueCase kValueCases[] = {
    // 1.2: (1200 + 2) × 256 / 1000 − 128 = 307 − 128
    {"FuelTyped", MapKindFuelTable, 0, 128, "1.2", 179, 179, 0},
    // t = 1000, v = 1100: 281 − 128 alone, 282 − 128 in a block
    {"FuelTimesFactor", MapKindFuelTable, 0, 128, "*1.1", 153, 154, 1},
    // 2000 ≥ 1498 → 1496: 1498 × 256 / 1000 − 128
    {"FuelTypedHigh", MapKindFuelTable, 0, 0, "2", 255, 255, 0},
    // 400 < 500: 502 × 256 / 1000 − 128
    {"FuelTypedLow", MapKindFuelTable, 0, 128, "0.4", 0, 0, 0},
    // (0.7 + 0.00001) × 1000 → 700 µs alone; 0.7f × 1000 → 699 µs in a block
    {"InjectionTyped", MapKindJetTimeTable, 0, 0, "0.7", 175, 174, 0},
    // 4 × 3000 × 2000 / 1000 = 24000 µs: limited to 20000, or 6000 × 4 on model 3
    {"InjectionTimesTwo", MapKindJetTimeTable, 0, 3000, "*2", 5000, 5000, 1},
    {"InjectionTimesTwoModel3", MapKindJetTimeTable, 3, 3000, "*2", 6000, 6000, 1},
    {"InjectionHiTimesHalf", MapKindJetTimeHiTable, 0, 3000, "*0.5", 1500, 1500, 1},
    {"VvtMinusTen", MapKindVvtInTable, 0, 5, "-10", 0, 0, 2},
    {"VvtPlusHundred", MapKindVvtExTable, 0, 30, "+100", 60, 60, 1},
    // "+-5" reads as "0-5": nothing is added.
    {"VvtPlusMinusFive", MapKindVvtInTable, 0, 17, "+-5", 17, 17, 1},
    {"VvtTyped", MapKindVvtExTable, 0, 17, "45", 45, 45, 0},
    {"VvtTypedHigh", MapKindVvtInTable, 0, 17, "75", 60, 60, 0},
    // UnitModel 3: the angle + 25, a trailing minus makes it negative.
    {"IgnitionTrailingMinusModel3", MapKindIgnitionTable, 3, 40, "5-", 20, 20, 0},
    {"IgnitionLeadingMinusModel3", MapKindIgnitionTable, 3, 30, "-5", 25, 25, 2},
    {"IgnitionPlusSixtyModel3", MapKindIgnitionTable, 3, 70, "+60", 80, 80, 1},
    {"IgnitionMinusFortyModel3", MapKindIgnitionTable, 3, 30, "-40", 0, 0, 2},
    {"Ignition2TrailingMinusModel3", MapKindIgnition2Table, 3, 40, "5-", 20, 20, 0},
    {"IgnitionTwoDigits", MapKindIgnitionTable, 0, 30, "07", 7, 7, 0},
    {"IgnitionPlusTenAtLimit", MapKindIgnitionTable, 0, 50, "+10", 55, 55, 1},
    {"Ignition2TypedHigh", MapKindIgnition2Table, 0, 30, "60", 55, 55, 0},
};

class EntryValueTest : public EntryTest, public ::testing::WithParamInterface<ValueCase> {};

// Two model 3 ignition cases worked in angles: raw 70 is 70 - 25 = 45; +60 gives 105, limited to
// 55 and stored as 80. Raw 30 is 5; -40 gives -35, limited to -25 and stored as 0.
TEST_P(EntryValueTest, ASingleCellTakesTheTypedValue) {
    const ValueCase& c = GetParam();
    doc->m_nUnitModel = c.unitModel;
    OpenOn(c.kind, ModeSettingFile);
    MapTable& map = MapOf(*doc, c.kind);
    map.fill(c.before);
    SelectCell(6, 7);
    // The answer is queued before the call because the dialog runs inside EditKindCell(), which
    // returns only after it has closed.
    TypeIn(DialogOf(c.kind), c.typed);
    view->EditKindCell();

    EXPECT_EQ(map[Cell(6, 7)], c.single);
    EXPECT_EQ(map[Cell(6, 8)], c.before) << "only the selected cell";
    EXPECT_EQ(view->m_nEntryOp, c.op);
    EXPECT_EQ(toolkit.PendingDialogScripts(), 0);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

TEST_P(EntryValueTest, EveryCellOfABlockTakesTheTypedValue) {
    const ValueCase& c = GetParam();
    doc->m_nUnitModel = c.unitModel;
    OpenOn(c.kind, ModeSettingFile);
    MapTable& map = MapOf(*doc, c.kind);
    map.fill(c.before);
    // The anchor is (4, 9) and the corner (5, 8), so the block runs right and upwards. Its rows
    // must be put in order, 8 to 9, before the cells are stored.
    SelectBlock(4, 9, 5, 8);
    TypeIn(DialogOf(c.kind), c.typed);
    view->EditKindCell();

    for (const int cell : {Cell(4, 8), Cell(4, 9), Cell(5, 8), Cell(5, 9)})
        EXPECT_EQ(map[cell], c.block) << cell;
    for (const int cell : {Cell(3, 8), Cell(6, 9), Cell(4, 7), Cell(5, 10)})
        EXPECT_EQ(map[cell], c.before) << "outside the block: " << cell;
    EXPECT_EQ(view->m_bBlock, 1) << "the block stays selected";
    EXPECT_EQ(view->m_bSelectActive, 1);
}

INSTANTIATE_TEST_SUITE_P(Maps, EntryValueTest, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Presets ----------------------------------------------------------------

struct PresetCase {
    const char* name;
    int kind;
    int unitModel;
    // Put into the single cell and into the block corner, which must therefore show the same text.
    std::uint16_t raw;
    const char* shown;
};

// Fuel raw 0 is (0 + 128) × 1000 / 256 = 500, shown as 0.500; injection 1250 × 4 = 5000 µs is
// 5.000. On model 3 ignition 20 - 25 = -5 gets its minus behind, a form the entry also accepts.
// Ignition 5 on model 0 is filled with a zero to two digits, VVT 7 with blanks to three places.
const PresetCase kPresetCases[] = {
    {"FuelOne", MapKindFuelTable, 0, 128, "1.000"},
    {"FuelLowest", MapKindFuelTable, 0, 0, "0.500"},
    {"InjectionFiveMs", MapKindJetTimeTable, 0, 1250, "5.000"},
    {"IgnitionNegativeModel3", MapKindIgnition2Table, 3, 20, "5-"},
    {"IgnitionTwoDigits", MapKindIgnitionTable, 0, 5, "05"},
    {"Vvt", MapKindVvtInTable, 0, 7, "  7"},
};

class EntryPresetTest : public EntryTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(EntryPresetTest, ASingleCellShowsItsValueAndABlockItsCorner) {
    const PresetCase& c = GetParam();
    doc->m_nUnitModel = c.unitModel;
    OpenOn(c.kind, ModeSettingFile);
    MapTable& map = MapOf(*doc, c.kind);
    map.fill(9);
    map[Cell(2, 3)] = c.raw;
    map[Cell(8, 1)] = c.raw;

    SelectCell(2, 3);
    // Cancelling leaves the map as it was, so the second dialog starts from the same values; the
    // text typed here is dropped.
    CancelAfterTyping(DialogOf(c.kind), "1");
    view->EditKindCell();
    // The anchor of this block holds 9; its corner (8, 1) is shown.
    SelectBlock(5, 3, 8, 1);
    CancelAfterTyping(DialogOf(c.kind), "1");
    view->EditKindCell();

    EXPECT_EQ(presets, (std::vector<std::string>{c.shown, c.shown}));
}

INSTANTIATE_TEST_SUITE_P(Maps, EntryPresetTest, ::testing::ValuesIn(kPresetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The entry dispatch -----------------------------------------------------

TEST_F(EntryTest, TheDispatchAsksTheDialogOfTheSelection) {
    struct Case {
        int kind;
        // 0 means cells; 1 and 2 are headings, for which kEditDialog is asked in place of the
        // map's own dialog.
        int selKind;
        // Empty for the graphs and the reserved table: EditSelection() must return without asking.
        std::vector<int> dialogs;
    };
    const Case cases[] = {
        {MapKindFuelTable, 0, {kMulDialog}},
        {MapKindIgnitionTable, 0, {kAddDialog}},
        {MapKindIgnition2Table, 0, {kAddDialog}},
        {MapKindVvtInTable, 0, {kAddDialog}},
        {MapKindVvtExTable, 0, {kAddDialog}},
        {MapKindJetTimeTable, 0, {kMulDialog}},
        {MapKindJetTimeHiTable, 0, {kMulDialog}},
        {MapKindFuelGraph, 0, {}},
        {MapKindVvtExGraph, 0, {}},
        {MapKindTargetAfTable, 0, {}},
        {MapKindIgnitionTable, 1, {kEditDialog}},
        {MapKindVvtInTable, 2, {kEditDialog}},
    };
    OpenOn(MapKindFuelTable, ModeSettingFile);
    for (const Case& c : cases) {
        view->m_nMapKind = c.kind;
        SelectCell(1, 2);
        view->m_nSelKind = c.selKind;
        for (const int id : c.dialogs)
            CancelAfterTyping(id, "");
        // The toolkit keeps the runs of the earlier cases, so only the numbers after this count
        // belong to the present one.
        const std::size_t before = toolkit.DialogRuns().size();
        view->EditSelection();
        const std::vector<int> ids = toolkit.DialogIds();
        EXPECT_EQ(std::vector<int>(ids.begin() + static_cast<long>(before), ids.end()), c.dialogs)
            << "kind " << c.kind << " selection " << c.selKind;
    }
    // The heading entries show the raw axis values of set A.
    EXPECT_EQ(presets, (std::vector<std::string>{"0.500", "00", "00", "  0", "  0", "0.000",
                                                 "0.000", "900", "30"}));
}

// ---- Transfers ----------------------------------------------------------------

struct SingleSendCase {
    int kind;
    const char* sender;
};

TEST_F(EntryTest, OnlineASingleCellGoesWithTheCellSenderOfItsMap) {
    const SingleSendCase cases[] = {
        {MapKindFuelTable, "SendFuelMapCell"},
        {MapKindIgnitionTable, "SendIgnitionMapCell"},
        {MapKindIgnition2Table, "SendIgnitionMap2Cell"},
        {MapKindVvtInTable, "SendVvtInMapCell"},
        {MapKindVvtExTable, "SendVvtExMapCell"},
        {MapKindJetTimeTable, "SendInjectionMapCell"},
        {MapKindJetTimeHiTable, "SendInjectionMapHiCell"},
    };
    OpenOn(MapKindFuelTable, ModeOnline);
    for (const SingleSendCase& c : cases) {
        view->m_nMapKind = c.kind;
        log->sent.clear();
        // Column and row differ so that a mix-up shows: the index is 7 × 20 + 13 = 153, the other
        // way round it would be 13 × 20 + 7 = 267.
        SelectCell(7, 13);
        TypeIn(DialogOf(c.kind), "1");
        view->EditKindCell();
        // The poll stays off while the frame goes out.
        EXPECT_EQ(log->sent, (std::vector<SendSeen>{{c.sender, 7 * 20 + 13, 0}})) << c.kind;
        EXPECT_EQ(doc->m_bPollAllowed, 1);
    }
}

struct BlockSendCase {
    const char* name;
    int kind;
    // Anchor first, then the corner the selection was drawn to; for some maps their order decides
    // the route.
    int col, row, cornerCol, cornerRow;
    // Needed beside the frame count: a block of one cell gives 1 either way, through the cell
    // sender for injection but as a whole map for ignition.
    const char* sender;
    int frames;  // 1 for a whole map
};

// The whole map goes when 20 × columns + rows spanned reaches 30 (VVT in, in
// either direction) or when the same measured from anchor to corner does
// (VVT ex and injection); fuel and ignition always go whole.
const BlockSendCase kBlockSendCases[] = {
    {"FuelTwoByTwo", MapKindFuelTable, 2, 2, 3, 3, "SendFuelMap", 1},
    {"IgnitionOneCell", MapKindIgnitionTable, 2, 2, 2, 2, "SendIgnitionMap", 1},
    {"Ignition2Whole", MapKindIgnition2Table, 19, 19, 0, 0, "SendIgnitionMap2", 1},
    {"VvtInSpan29", MapKindVvtInTable, 0, 0, 1, 9, "SendVvtInMapCell", 20},
    {"VvtInSpan30", MapKindVvtInTable, 0, 0, 1, 10, "SendVvtInMap", 1},
    {"VvtInSpan30Backwards", MapKindVvtInTable, 1, 10, 0, 0, "SendVvtInMap", 1},
    {"VvtExReach30", MapKindVvtExTable, 0, 0, 1, 10, "SendVvtExMap", 1},
    {"VvtExReachBackwards", MapKindVvtExTable, 1, 10, 0, 0, "SendVvtExMapCell", 22},
    {"InjectionReach29", MapKindJetTimeTable, 0, 0, 1, 9, "SendInjectionMapCell", 20},
    {"InjectionReach30", MapKindJetTimeTable, 5, 5, 6, 15, "SendInjectionMap", 1},
    {"InjectionHiOneCell", MapKindJetTimeHiTable, 4, 4, 4, 4, "SendInjectionMapHiCell", 1},
    // 20 × 2 − 19 = 21 from anchor to corner, though the block spans 59.
    {"InjectionHiUpwardsReach21", MapKindJetTimeHiTable, 3, 19, 5, 0, "SendInjectionMapHiCell", 60},
    {"InjectionHiDownwardsReach40", MapKindJetTimeHiTable, 3, 0, 5, 19, "SendInjectionMapHi", 1},
};

class EntryBlockSendTest : public EntryTest, public ::testing::WithParamInterface<BlockSendCase> {};

// The limit is tried from both sides: (0, 0) to (1, 9) measures 20 × 1 + 9 = 29 and goes cell by
// cell; to (1, 10) it is 30 and the map goes whole. Backwards from (1, 10) to (0, 0) the VVT ex
// measure is -30, so its 2 × 11 = 22 cells go singly.
TEST_P(EntryBlockSendTest, OnlineABlockGoesWholeOrCellByCell) {
    const BlockSendCase& c = GetParam();
    OpenOn(c.kind, ModeOnline);
    SelectBlock(c.col, c.row, c.cornerCol, c.cornerRow);
    TypeIn(DialogOf(c.kind), "1");
    view->EditKindCell();

    ASSERT_EQ(log->sent.size(), static_cast<std::size_t>(c.frames));
    for (const SendSeen& s : log->sent) {
        EXPECT_EQ(s.name, c.sender);
        // The flag as seen at each send: it must stay off through the last cell, not just the
        // first.
        EXPECT_EQ(s.pollAllowed, 0);
    }
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

INSTANTIATE_TEST_SUITE_P(Maps, EntryBlockSendTest, ::testing::ValuesIn(kBlockSendCases),
                         [](const auto& info) { return std::string(info.param.name); });

// From anchor (3, 5) to corner (2, 4) the measure is 20 × -1 - 1 = -21, below 30. The indices then
// rise 44, 45, 64, 65: the rows of column 2 first, then those of column 3.
TEST_F(EntryTest, CellByCellTheCellsGoColumnByColumnFromTheLowest) {
    OpenOn(MapKindVvtExTable, ModeOnline);
    doc->m_mapVvtEx.fill(10);
    // The block lies above and left of its anchor: cell by cell.
    SelectBlock(3, 5, 2, 4);
    TypeIn(kAddDialog, "+3");
    view->EditKindCell();
    EXPECT_EQ(log->Cells(), (std::vector<int>{Cell(2, 4), Cell(2, 5), Cell(3, 4), Cell(3, 5)}));
    EXPECT_EQ(doc->m_mapVvtEx[Cell(3, 5)], 13);
}

// A block over the whole map and a single cell are both tried; outside the online mode neither may
// reach a sender, but both values must be stored.
TEST_F(EntryTest, InSettingModeOnlyTheDocumentChanges) {
    OpenOn(MapKindVvtExTable, ModeSettingFile);
    SelectBlock(19, 19, 0, 0);
    TypeIn(kAddDialog, "33");
    view->EditKindCell();
    view->m_nMapKind = MapKindFuelTable;
    SelectCell(0, 0);
    TypeIn(kMulDialog, "1.2");
    view->EditKindCell();

    EXPECT_TRUE(log->sent.empty());
    EXPECT_EQ(doc->m_mapVvtEx[Cell(10, 10)], 33);
    EXPECT_EQ(doc->m_mapFuel[0], 179);
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

// ---- Refusals, Cancel and the poll flag ---------------------------------------

struct RefusalCase {
    const char* name;
    int kind;
    const char* typed;
};

// A blank after the asterisk refuses the entry even though a number follows, and 0x10 is refused
// as a whole instead of being read as its leading 0.
const RefusalCase kRefusals[] = {
    {"FuelEmpty", MapKindFuelTable, ""},
    {"FuelBlanks", MapKindFuelTable, "   "},
    {"FuelLetters", MapKindFuelTable, "abc"},
    // An operator without its number is no entry, not a factor of 0.
    {"FuelAsteriskAlone", MapKindFuelTable, "*"},
    {"FuelAsteriskLetters", MapKindFuelTable, "*x"},
    {"FuelAsteriskBlankFactor", MapKindFuelTable, "* 1.1"},
    {"InjectionAsteriskAlone", MapKindJetTimeTable, "*"},
    {"VvtPlusAlone", MapKindVvtInTable, "+"},
    {"VvtMinusAlone", MapKindVvtExTable, "-"},
    {"IgnitionPlusAlone", MapKindIgnitionTable, "+"},
    {"IgnitionMinusAlone", MapKindIgnition2Table, "-"},
    {"IgnitionLetterFirst", MapKindIgnitionTable, "x5"},
    {"InjectionHexadecimal", MapKindJetTimeHiTable, "0x10"},
};

class EntryRefusalTest : public EntryTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(EntryRefusalTest, AnEntryWithoutANumberIsRefusedAndChangesNothing) {
    const RefusalCase& c = GetParam();
    app.SetAppTitle("QV-ORX");
    OpenOn(c.kind, ModeOnline);
    MapTable& map = MapOf(*doc, c.kind);
    map.fill(21);
    const MapTable before = map;
    // A block, so the checks also show that a refusal drops the selection, where Cancel on a block
    // keeps it.
    SelectBlock(1, 1, 2, 2);
    TypeIn(DialogOf(c.kind), c.typed);
    toolkit.ExpectMessageBox(platform::kIdOk, kInvalidText);
    view->EditKindCell();

    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
    ASSERT_EQ(toolkit.MessageBoxes().size(), 1u);
    EXPECT_EQ(toolkit.MessageBoxes()[0].caption, "QV-ORX");
    EXPECT_EQ(map, before);
    EXPECT_TRUE(log->sent.empty());
    EXPECT_EQ(view->m_bBlock, 0);
    EXPECT_EQ(view->m_bSelectActive, 0);
    EXPECT_EQ(doc->m_bPollAllowed, 1) << "a refusal must not leave the link without polling";
}

INSTANTIATE_TEST_SUITE_P(Texts, EntryRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryTest, CancelChangesNothingAndDropsOnlyASingleCellOfTheOtherMaps) {
    struct Case {
        int kind;
        bool block;
        // The expected m_bSelectActive after Cancel: 1 for the fuel cell and for blocks, 0 for a
        // single cell of the other maps tried.
        int selectActive;
    };
    const Case cases[] = {
        {MapKindFuelTable, false, 1},  {MapKindIgnitionTable, false, 0},
        {MapKindVvtInTable, false, 0}, {MapKindJetTimeHiTable, false, 0},
        {MapKindFuelTable, true, 1},   {MapKindJetTimeTable, true, 1},
    };
    OpenOn(MapKindFuelTable, ModeOnline);
    for (const Case& c : cases) {
        view->m_nMapKind = c.kind;
        MapTable& map = MapOf(*doc, c.kind);
        map.fill(12);
        const MapTable before = map;
        if (c.block)
            SelectBlock(0, 0, 3, 3);
        else
            SelectCell(3, 3);
        // Starts at -1, so the check for 0 fails if the script never runs.
        int pollInDialog = -1;
        // Written out instead of using CancelAfterTyping(), because the poll flag has to be read
        // while the dialog is open. Capturing by reference works because the script runs inside
        // the EditKindCell() below.
        toolkit.ExpectDialog(DialogOf(c.kind), [&](platform::Dialog& dialog) {
            pollInDialog = doc->m_bPollAllowed;
            dialog.SetItemText(kValueEdit, "50");
            return platform::kIdCancel;
        });
        view->EditKindCell();
        EXPECT_EQ(map, before) << c.kind;
        EXPECT_EQ(view->m_bSelectActive, c.selectActive) << c.kind;
        EXPECT_EQ(view->m_bBlock, c.block ? 1 : 0) << c.kind;
        EXPECT_EQ(pollInDialog, 0) << "no poll while the dialog is up";
        EXPECT_EQ(doc->m_bPollAllowed, 1);
    }
    EXPECT_TRUE(log->sent.empty());
}

TEST_F(EntryTest, AfterASingleCellOnlyTheFuelMapKeepsItSelected) {
    OpenOn(MapKindFuelTable, ModeSettingFile);
    SelectCell(1, 1);
    TypeIn(kMulDialog, "1");
    view->EditKindCell();
    EXPECT_EQ(view->m_bSelectActive, 1);

    view->m_nMapKind = MapKindVvtInTable;
    SelectCell(1, 1);
    TypeIn(kAddDialog, "1");
    view->EditKindCell();
    EXPECT_EQ(view->m_bSelectActive, 0);
}

TEST_F(EntryTest, ABlockCornerOffTheMapIsBroughtBackBeforeAnythingIsStored) {
    OpenOn(MapKindIgnitionTable, ModeSettingFile);
    doc->m_mapIgnition.fill(3);
    // Without bringing the corner back, row 20 of column 19 would be index 19 × 20 + 20 = 400, the
    // spare word, and row 20 of column 18 would be 380, the first cell of column 19.
    SelectBlock(18, 18, 20, 20);
    TypeIn(kAddDialog, "+1");
    view->EditKindCell();
    EXPECT_EQ(view->m_nBlockCol, 19);
    EXPECT_EQ(view->m_nBlockRow, 19);
    EXPECT_EQ(doc->m_mapIgnition[Cell(19, 19)], 4);
    EXPECT_EQ(doc->m_mapIgnition[400], 3) << "the spare word is not a cell";
}

// ---- Against the simulated unit -------------------------------------------------

// Online: a document of a unit of the catalogue, on a fake port to the
// simulated unit, with the map view open.
class EntryOnUnitTest : public ::testing::Test {
protected:
    EntryOnUnitTest() {
        // What no script has announced becomes a test failure, so a surplus dialog or message
        // cannot pass unnoticed.
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetLanguage(platform::Language::Japanese);
        platform::SetResources(&ProgramResources());
        app.m_nOperatingMode = ModeOnline;
        doc.m_nFontSize = kFontSize;
        auto port = std::make_unique<platform::headless::FakeSerialPort>(toolkit.Clock());
        // The unit is tied to the port while this function still holds it; after the move below
        // the document owns the port and the local pointer is null.
        unitsim::AttachUnit(*port, unit);
        doc.m_hPort = std::move(port);
    }
    // The view goes first, because its destruction writes to the application and document objects,
    // which must still exist.
    ~EntryOnUnitTest() override { view.reset(); }

    // The document must know model, variant and engine record before the view is created on it.
    // The pair has to have an engine record, since the result of FindEngineRecord() is
    // dereferenced at once.
    void UseUnit(int model, int variant) {
        blocks = unitsim::CatalogueUnit::ForModel(model, variant, false);
        blocks->Attach(unit);
        doc.m_nUnitModel = model;
        doc.m_nModelVariant = variant;
        doc.m_aVariant = *FindEngineRecord(model, variant);
        view = std::make_unique<CFmapView>();
        // ASSERT_TRUE returns from the function on failure, which is why this helper must return
        // void.
        ASSERT_TRUE(view->Create(&doc, frame));
        view->OnInitialUpdate();
        toolkit.RunUntilIdle();
    }

    void Type(int dialogId, const std::string& text) {
        // The text is captured by value because the script runs later, when the parameter may be
        // gone.
        toolkit.ExpectDialog(dialogId, [text](platform::Dialog& dialog) {
            dialog.SetItemText(kValueEdit, text);
            dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
            return platform::kIdOk;
        });
    }

    // Order counts for destruction, which runs backwards: the document, owner of the port, goes
    // before the simulated unit tied to that port, and both go before the toolkit whose clock the
    // port was given.
    platform::headless::HeadlessToolkit toolkit;
    CQVCOMApp app;
    unitsim::UnitSimulator unit;
    std::unique_ptr<unitsim::CatalogueUnit> blocks;
    CQVCOMDoc doc;
    platform::FrameWindow frame;
    std::unique_ptr<CFmapView> view;
};

TEST_F(EntryOnUnitTest, ATypedFuelValueGoesAsOneCellFrame) {
    UseUnit(0, 0);
    view->m_nMapKind = MapKindFuelTable;
    view->m_nCellCol = 3;
    view->m_nCellRow = 4;
    Type(kMulDialog, "1.2");
    view->EditKindCell();

    // [0x85][length 5][index 64][0][value 179][checksum]
    ASSERT_EQ(unit.CountReceived(0x85), 1);
    // The cell frame must also be the last one received, so nothing may follow it. The count above
    // ensures that the list is not empty.
    const unitsim::ReceivedFrame& frame = unit.FramesReceived().back();
    ASSERT_EQ(frame.bytes.size(), 6u);
    EXPECT_EQ(frame.bytes[0], 0x85);
    EXPECT_EQ(frame.bytes[1], 5);
    EXPECT_EQ(frame.bytes[2], 64);
    EXPECT_EQ(frame.bytes[3], 0);
    EXPECT_EQ(frame.bytes[4], 179);
    EXPECT_TRUE(frame.checksumOk);
    EXPECT_EQ(blocks->MapCells(UnitBlock::FuelMap1)[64], 179);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

TEST_F(EntryOnUnitTest, AWholeVvtExMapDraggedBackwardsGoesAsFourHundredCellFrames) {
    UseUnit(5, 0);
    view->m_nMapKind = MapKindVvtExTable;
    // The anchor is the last cell and the corner the first, so the measure is 20 × -19 - 19 =
    // -399, far below 30, and the 400 cells go one at a time although the block is the whole map.
    view->m_nCellCol = 19;
    view->m_nCellRow = 19;
    view->m_bBlock = 1;
    view->m_nBlockCol = 0;
    view->m_nBlockRow = 0;
    Type(kAddDialog, "33");
    view->EditKindCell();

    EXPECT_EQ(unit.CountReceived(0x6B), 400);
    for (int command = 0x6C; command <= 0x6F; ++command)
        EXPECT_EQ(unit.CountReceived(static_cast<std::uint8_t>(command)), 0);
    EXPECT_EQ(blocks->MapCells(UnitBlock::VvtExMap1), std::vector<std::uint16_t>(400, 33));
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

TEST_F(EntryOnUnitTest, AWholeVvtExMapDraggedForwardsGoesAsTheWholeMap) {
    UseUnit(5, 0);
    view->m_nMapKind = MapKindVvtExTable;
    view->m_bBlock = 1;
    // The anchor stays at the view's initial cell (0, 0), so the measure is 20 × 19 + 19 = 399 and
    // passes 30.
    view->m_nBlockCol = 19;
    view->m_nBlockRow = 19;
    Type(kAddDialog, "33");
    view->EditKindCell();

    EXPECT_EQ(unit.CountReceived(0x6B), 0);
    // The whole map is split over four commands, each sent once.
    for (int command = 0x6C; command <= 0x6F; ++command)
        EXPECT_EQ(unit.CountReceived(static_cast<std::uint8_t>(command)), 1);
    EXPECT_EQ(blocks->MapCells(UnitBlock::VvtExMap1), std::vector<std::uint16_t>(400, 33));
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

}  // namespace
}  // namespace maptest
