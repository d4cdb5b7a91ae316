// Input, Copy, Paste and the context menu of the map view.

#include <gtest/gtest.h>

#include "block_edit_fixture.h"
#include "mapview/MapKinds.h"
#include "platform/keys.h"

namespace maptest {
namespace {

// The text shown when Copy or Paste is used while axis headings are selected; it asks the user to
// select table data.
constexpr char kTableOnly[] = "この機能は表データだけです。表データを選択して行ってください。";

// A fuel map whose cell (c, r) holds 10 c + r, so every cell says where it came from.
MapTable NumberedFuelMap() {
    // Starts all zero, so any entries past the 400 filled here have a known value when whole maps
    // are compared. Cell (2, 3) is entry 2 * 20 + 3 = 43 and holds 23.
    MapTable map{};
    for (int c = 0; c < 20; ++c) {
        for (int r = 0; r < 20; ++r)
            map[static_cast<std::size_t>(c * 20 + r)] = static_cast<std::uint16_t>(10 * c + r);
    }
    return map;
}

class MapBlockEditTest : public BlockEditTest {
protected:
    // The base fixture is built first, so the document already exists here, and the map is filled
    // before any test opens the view.
    MapBlockEditTest() { doc->m_mapFuel = NumberedFuelMap(); }
};

TEST_F(MapBlockEditTest, PasteWithTheBufferEmptiedByInitialUpdateDoesNothing) {
    app.m_nOperatingMode = ModeOnline;
    Open();
    view->m_nCopyCols = 3;  // as a view that copied before it was set up again
    view->m_nCopyRows = 3;
    // This second call has to set the counts back to zero. If the 3 by 3 size survived, the paste
    // below would write nine cells and send the map.
    view->OnInitialUpdate();
    SelectCell(4, 4);
    Run(cmdid::kPaste);
    EXPECT_EQ(doc->m_mapFuel, NumberedFuelMap());
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    EXPECT_TRUE(log->sent.empty());
}

TEST_F(MapBlockEditTest, FiveByFiveBlockPastedAtRpm18IsCutAtTheMapEdge) {
    Open();
    // Dragged from its lower right corner up to its upper left one.
    SelectBlock(6, 7, 2, 3);
    Run(cmdid::kCopy);
    // The size does not depend on the drag direction: columns 2 to 6 and rows 3 to 7 give 5 by 5.
    EXPECT_EQ(view->m_nCopyCols, 5);
    EXPECT_EQ(view->m_nCopyRows, 5);

    SelectCell(18, 0);
    Run(cmdid::kPaste);
    MapTable expected = NumberedFuelMap();
    // Only columns 18 and 19 are left, so two of the five copied columns land. Cell (18, 0) gets
    // 23 from (2, 3), and cell (19, 4) gets 37 from (3, 7).
    for (int m = 0; m < 2; ++m) {
        for (int k = 0; k < 5; ++k)
            expected[Cell(18 + m, k)] = static_cast<std::uint16_t>(10 * (2 + m) + 3 + k);
    }
    EXPECT_EQ(doc->m_mapFuel, expected);
    EXPECT_TRUE(log->sent.empty());  // setting mode
}

TEST_F(MapBlockEditTest, PasteStartsAtTheAnchorWhateverBlockIsSelected) {
    Open();
    SelectCell(1, 2);
    Run(cmdid::kCopy);
    EXPECT_EQ(view->m_nCopyCols, 1);
    EXPECT_EQ(view->m_nCopyRows, 1);

    // The drag starts at (9, 9) and ends up and to the left at (5, 5). A paste that used the upper
    // left corner, or filled the block, would change other cells than (9, 9).
    SelectBlock(9, 9, 5, 5);
    Run(cmdid::kPaste);
    MapTable expected = NumberedFuelMap();
    expected[Cell(9, 9)] = 12;
    EXPECT_EQ(doc->m_mapFuel, expected);
}

// The highest ignition value a paste may leave on a unit of the given model.
struct ClampCase {
    int unitModel;
    std::uint16_t limit;
};

TEST_F(MapBlockEditTest, FuelBlockPastedIntoIgnitionIsLimitedToTheIgnitionRange) {
    // 255 and 200 lie above both limits and 30 below both, so each round shows two values cut and
    // one passed through unchanged.
    doc->m_mapFuel[Cell(0, 0)] = 255;
    doc->m_mapFuel[Cell(1, 0)] = 200;
    doc->m_mapFuel[Cell(2, 0)] = 30;
    Open();
    for (const ClampCase& c : {ClampCase{0, 55}, ClampCase{3, 80}}) {
        SCOPED_TRACE(c.unitModel);
        doc->m_nUnitModel = c.unitModel;
        // Emptied each round, so that values pasted for the previous model cannot pass for this
        // one's.
        doc->m_mapIgnition.fill(0);
        view->m_nMapKind = MapKindFuelTable;
        SelectBlock(0, 0, 2, 0);
        Run(cmdid::kCopy);
        // The kind is switched between Copy and Paste, so the limit has to come from the map
        // pasted into, not the one copied from.
        view->m_nMapKind = MapKindIgnitionTable;
        SelectCell(10, 10);
        Run(cmdid::kPaste);
        EXPECT_EQ(doc->m_mapIgnition[Cell(10, 10)], c.limit);
        EXPECT_EQ(doc->m_mapIgnition[Cell(11, 10)], c.limit);
        EXPECT_EQ(doc->m_mapIgnition[Cell(12, 10)], 30);
    }
}

TEST_F(MapBlockEditTest, AxisSelectionIsRefusedByCopyAndPaste) {
    Open();
    for (int selKind : {1, 2}) {
        SCOPED_TRACE(selKind);
        SelectCell(3, 4);
        Run(cmdid::kCopy);  // 34 in the buffer

        SelectHeadings(selKind, 0, 5);
        toolkit.ExpectMessageBox(platform::kIdOk, kTableOnly);
        Run(cmdid::kCopy);
        // A refused copy leaves the earlier buffer whole, both its size and its value 34.
        EXPECT_EQ(view->m_nCopyCols, 1);
        EXPECT_EQ(view->m_nCopyRows, 1);
        EXPECT_EQ(view->m_aCopyBuffer[0], 34);

        toolkit.ExpectMessageBox(platform::kIdOk, kTableOnly);
        Run(cmdid::kPaste);
        EXPECT_EQ(doc->m_mapFuel, NumberedFuelMap());
        // Nothing pending means that both refusals, the copy's and the paste's, showed their
        // message.
        EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
    }
}

TEST_F(MapBlockEditTest, CopyOfABlockBeyondTheMapEmptiesTheBuffer) {
    Open();
    // Fills the buffer first, so the zero counts below come from the second copy.
    SelectCell(0, 0);
    Run(cmdid::kCopy);
    // The last column is 19, so a block reaching column 20 is not cut to fit as a paste is; the
    // copy takes nothing.
    SelectBlock(15, 15, 20, 19);
    Run(cmdid::kCopy);
    EXPECT_EQ(view->m_nCopyCols, 0);
    EXPECT_EQ(view->m_nCopyRows, 0);
}

TEST_F(MapBlockEditTest, OnAGraphKindCopyAndPasteDoNothing) {
    Open();
    SelectCell(1, 1);
    Run(cmdid::kCopy);  // 11 in the buffer
    view->m_nMapKind = MapKindFuelGraph;
    SelectHeadings(1, 0, 3);  // would be refused with a message on a table
    Run(cmdid::kCopy);
    SelectCell(7, 7);
    Run(cmdid::kCopy);
    // Neither copy on the graph, of headings or of a cell, replaced the 11 copied from the table.
    EXPECT_EQ(view->m_aCopyBuffer[0], 11);
    SelectCell(5, 5);
    Run(cmdid::kPaste);
    EXPECT_EQ(doc->m_mapFuel, NumberedFuelMap());
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

// Pairs a table kind with the name under which the document's log notes the transfer of that map.
struct SendCase {
    int kind;
    const char* sender;
};

TEST_F(MapBlockEditTest, OnlinePasteSendsTheWholeMapOnceWithThePollKeptOff) {
    app.m_nOperatingMode = ModeOnline;
    Open();
    for (const SendCase& c :
         {SendCase{MapKindFuelTable, "fuel"}, SendCase{MapKindIgnition2Table, "ignition2"},
          SendCase{MapKindJetTimeHiTable, "injectionhi"}}) {
        SCOPED_TRACE(c.sender);
        log->sent.clear();
        view->m_nMapKind = c.kind;
        // Sixteen cells are copied and pasted, yet the log must show a single transfer, not one
        // per cell.
        SelectBlock(0, 0, 3, 3);
        Run(cmdid::kCopy);
        SelectCell(10, 10);
        // Set before each paste to give every round the same start; it must be 1 again afterwards.
        doc->m_bPollAllowed = 1;
        Run(cmdid::kPaste);
        EXPECT_EQ(log->sent, (std::vector<TransferLogDoc::Transfer>{{c.sender, 0}}));
        EXPECT_EQ(doc->m_bPollAllowed, 1);
    }
}

TEST_F(MapBlockEditTest, ContextMenuOffersTheEditPopupOnTablesAndRunsTheChoice) {
    Open();
    SelectCell(2, 3);
    // The function stands in for the user's click. The chosen command runs before OnContextMenu
    // returns, as the buffer already holds cell (2, 3), 23, when it is checked below.
    toolkit.ExpectPopupMenu([](const platform::MenuItem&) { return cmdid::kCopy; });
    view->OnContextMenu({300, 200});
    // An ASSERT, since the next line takes the first record and needs one to be there.
    ASSERT_EQ(toolkit.PopupMenus().size(), 1U);
    const platform::headless::PopupMenuShown& shown = toolkit.PopupMenus()[0];
    EXPECT_EQ(shown.owner, view.get());
    EXPECT_EQ(shown.screenPoint, (platform::Point{300, 200}));
    std::vector<int> commands;
    std::vector<std::string> texts;
    for (const platform::MenuItem& item : shown.popup.children) {
        commands.push_back(item.command);
        texts.push_back(item.text);
    }
    EXPECT_EQ(commands, (std::vector<int>{32888, 32890, 32891, 32892, 32898, 32899}));
    EXPECT_EQ(texts, (std::vector<std::string>{"入力", "コピー", "貼り付け", "均等割り振り",
                                               "回転軸均等割", "負荷軸均等割"}));
    EXPECT_EQ(view->m_nCopyCols, 1);
    EXPECT_EQ(view->m_aCopyBuffer[0], 23);

    toolkit.ExpectPopupMenu([](const platform::MenuItem&) { return 0; });  // dismissed
    view->OnContextMenu({300, 200});
    EXPECT_EQ(doc->m_mapFuel, NumberedFuelMap());
}

TEST_F(MapBlockEditTest, ContextMenuShowsOnEveryTableKindAndNoOtherKind) {
    Open();
    for (int kind = 0; kind <= 15; ++kind) {
        SCOPED_TRACE(kind);
        // The table kinds are the odd numbers up to 11, and then 12, so a plain odd or even test
        // would be wrong for 12, 13 and 15.
        const bool table = kind == 1 || kind == 3 || kind == 5 || kind == 7 || kind == 9 ||
                           kind == 11 || kind == 12;
        // The toolkit keeps the menus of all rounds, so each round compares with the count before
        // it.
        const std::size_t before = toolkit.PopupMenus().size();
        view->m_nMapKind = kind;
        if (table)
            toolkit.ExpectPopupMenu([](const platform::MenuItem&) { return 0; });
        view->OnContextMenu({10, 10});
        EXPECT_EQ(toolkit.PopupMenus().size(), before + (table ? 1 : 0));
    }
}

TEST_F(MapBlockEditTest, InputMeasuresTheCellAndEndsTheDrag) {
    Open();
    // A graph's cell entry is nothing, so only Input's own work shows.
    view->m_nMapKind = MapKindFuelGraph;
    // The measures are zeroed and both flags set, so the values checked after the command can only
    // be Input's work.
    view->m_cxCell = 0;
    view->m_cyRow = 0;
    view->m_bMouseDown = 1;
    doc->m_bSendInhibit = 1;
    Run(cmdid::kInput);
    EXPECT_EQ(view->m_cxCell, kCx);
    EXPECT_EQ(view->m_cyRow, kCy);
    EXPECT_EQ(view->m_bMouseDown, 0);
    EXPECT_EQ(doc->m_bSendInhibit, 0);
    EXPECT_TRUE(toolkit.DialogRuns().empty());
}

TEST_F(MapBlockEditTest, EditCommandsAreAlwaysEnabled) {
    Open();
    view->m_nMapKind = MapKindFuelGraph;
    // Headings selected on a graph, where Copy and Paste do nothing; the commands stay enabled
    // even so.
    SelectHeadings(2, 0, 0);
    for (int id : {32888, 32890, 32891, 32892, 32898, 32899}) {
        platform::CommandUi ui(id);
        // Starts disabled, so that an enabled state afterwards was set by the view's update
        // handler.
        ui.Enable(false);
        EXPECT_TRUE(view->RouteUpdate(ui));
        EXPECT_TRUE(ui.Enabled()) << id;
    }
}

}  // namespace
}  // namespace maptest
