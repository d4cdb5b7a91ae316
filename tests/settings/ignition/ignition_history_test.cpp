// Undo, redo and reset of the ignition pages: the ten records and the bytes
// they guard, the worked example of one record step by step, and what a
// restored page sends online.

#include "ignition_fixture.h"

namespace ignitiontest {
namespace {

using platform::key::kPrior;

using IgnitionHistoryTest = IgnitionViewTest;

// The start timing record, A = bytes 0-1 and B = bytes 2-3: each row is an
// action, then the record and the speed byte as they must stand.
TEST_F(IgnitionHistoryTest, TheStartTimingRecordFollowsTheWorkedExample) {
    UseUnit(kLayout0);
    // The speeds are written before Open, so 50 and 10 are the values the first record and a later
    // reset go back to.
    SetByte(0, 50);
    SetByte(1, 10);
    Open();
    view->m_nCursor = 0;
    const PageHistory& h = doc->m_ignitionHistory[0];
    enum Action { Shown, Change, Undo, Redo, Reset };
    struct Row {
        Action action;
        // position counts from 1 and is the record on show; count is the number kept, including
        // those a redo can still reach.
        int position, count;
        bool unchanged;
        int speed;
    };
    // The history holds four records. Reset adds the first values as a new record, so it can be
    // undone. A change after an undo replaces the records that followed: at 2 of 3 it writes a new
    // third. At 4 of 4 the change to 54 drops the oldest, 50, leaving 51, 52, 53, 54. Undo then
    // ends at 51, which is not the first value, so unchanged stays false. The last reset still
    // finds 50 and cuts the list to two.
    const Row rows[] = {
        {Shown, 1, 1, true, 50},   {Change, 2, 2, false, 51}, {Undo, 1, 2, true, 50},
        {Redo, 2, 2, false, 51},   {Reset, 3, 3, true, 50},   {Undo, 2, 3, false, 51},
        {Change, 3, 3, false, 52}, {Change, 4, 4, false, 53}, {Change, 4, 4, false, 54},
        {Undo, 3, 4, false, 53},   {Undo, 2, 4, false, 52},   {Undo, 1, 4, false, 51},
        {Undo, 1, 4, false, 51},   {Reset, 2, 2, true, 50},
    };
    int step = 0;
    for (const Row& row : rows) {
        switch (row.action) {
            case Shown:
                Draw();
                break;
            case Change:
                Key(kPrior);
                Draw();
                break;
            case Undo:
                Command(cmdid::kUndo);
                break;
            case Redo:
                Command(cmdid::kRedo);
                break;
            case Reset:
                Command(cmdid::kReset);
                break;
        }
        EXPECT_EQ(h.Position(), row.position) << "step " << step;
        EXPECT_EQ(h.Count(), row.count) << "step " << step;
        EXPECT_EQ(h.Unchanged(), row.unchanged) << "step " << step;
        EXPECT_EQ(Byte(0), row.speed) << "step " << step;
        ++step;
    }
}

// Cell 4 is byte 15 in the load row, cell 2 is byte 12 among the points. The change to byte 15 is
// kept but leaves the record at position 1 and the three buttons disabled.
TEST_F(IgnitionHistoryTest, TheLoadRowBelongsToNoHistory) {
    UseUnit(kLayout0);
    SetByte(15, 20);
    Open();
    ShowTab(2);
    view->m_nCursor = 4;
    Key(kPrior);
    Draw();
    EXPECT_EQ(Byte(15), 21);
    EXPECT_EQ(doc->m_ignitionHistory[2].Position(), 1);
    EXPECT_EQ(HistoryButtons(), (std::vector<bool>{false, false, false}));
    // An undo of a point change leaves the load row as it is.
    view->m_nCursor = 2;
    Key(kPrior);
    Draw();
    Command(cmdid::kUndo);
    EXPECT_EQ(Byte(12), 0);
    EXPECT_EQ(Byte(15), 21);
}

TEST_F(IgnitionHistoryTest, EachPageKindHasItsRecordAndTheCoilFormsShareOne) {
    struct Case {
        int model, tab;
        bool extended;
        int cell;
        // The extension's record is a member of its own and not an element of the array, so its
        // case names it by member pointer and leaves record at -1.
        PageHistory CQVCOMDoc::*single;
        int record;
    };
    const Case cases[] = {
        {kLayout0, 0, false, 2, nullptr, 0},
        {kLayout0, 1, false, 0, nullptr, 1},
        {kLayout0, 2, false, 2, nullptr, 2},
        {kLayout30, 0, false, 0, nullptr, 3},
        {kLayout0, 3, false, 4, nullptr, 4},
        {kLayout10, 2, false, 4, nullptr, 5},
        {kLayout0, 4, false, 3, nullptr, 6},
        {kLayout30, 5, false, 0, nullptr, 7},
        {kLayout30, 6, false, 0, nullptr, 7},
        {kLayout0, 6, false, 0, nullptr, 8},
        {kLayout0, 0, true, 0, &CQVCOMDoc::m_ignitionExtHistory, -1},
    };
    for (const Case& c : cases) {
        // A fresh document per case keeps changes from an earlier case out of the record under
        // test. The font size has to be set again on the new object.
        doc = std::make_unique<IgnitionDoc>();
        doc->m_nFontSize = 120;
        UseUnit(c.model, 0, c.extended);
        Open();
        ShowTab(c.tab, c.extended);
        view->m_nCursor = c.cell;
        Key(kPrior);
        Draw();
        const PageHistory& h = c.single
                                   ? (*doc).*c.single
                                   : doc->m_ignitionHistory[static_cast<std::size_t>(c.record)];
        // Showing the page makes record 1 and the change makes record 2.
        EXPECT_EQ(h.Position(), 2) << c.model << "/" << c.tab;
        EXPECT_TRUE(Enabled(cmdid::kUndo));
        // The view goes before the next pass replaces the document it works on.
        view.reset();
    }
}

// The change is made on tab 5 and undone from tab 6, which was not edited itself. Byte 41 goes
// from 0 to 1 and back.
TEST_F(IgnitionHistoryTest, TheCoilDwellFormsShareTheirRecord) {
    UseUnit(kLayout30);
    Open();
    ShowTab(5);
    Key(kPrior);
    Draw();
    ShowTab(6);
    EXPECT_TRUE(Enabled(cmdid::kUndo));
    Command(cmdid::kUndo);
    EXPECT_EQ(Byte(41), 0);
}

struct RestoreCase {
    const char* name;
    int model, tab, cell;
    std::vector<int> frames;
};

// A restore sends the whole record, not just the changed cell: one high water point brings the
// load row's 0x97 along, and either coil tab of layout 30 sends both dwell frames. Layout 0 sends
// 0x9B alone.
const RestoreCase kRestores[] = {
    {"HighWater", kLayout0, 2, 2, {0x98, 0x97}},    {"CoilDwellLd", kLayout30, 5, 0, {0x9B, 0x9E}},
    {"CoilDwellTr", kLayout30, 6, 0, {0x9B, 0x9E}}, {"CoilDwellLayout0", kLayout0, 5, 0, {0x9B}},
    {"StartTiming", kLayout0, 0, 2, {0x95}},
};

class IgnitionRestoreTest : public IgnitionHistoryTest,
                            public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(IgnitionRestoreTest, ARestoredPageSendsEveryFrameOfItsRecordOnline) {
    const RestoreCase& c = GetParam();
    UseUnit(c.model, 0, false, ModeOnline);
    Open();
    ShowTab(c.tab);
    view->m_nCursor = c.cell;
    Key(kPrior);
    Draw();
    // The order matters: undo gives redo something to bring back, and redo leaves a changed page
    // for reset.
    for (int command : {cmdid::kUndo, cmdid::kRedo, cmdid::kReset}) {
        // The key press has already sent its own frame, so just the commands added by this step
        // are compared.
        const std::size_t before = SentCommands().size();
        Command(command);
        const std::vector<int> sent = SentCommands();
        EXPECT_EQ(std::vector<int>(sent.begin() + static_cast<long>(before), sent.end()), c.frames)
            << "command " << command;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, IgnitionRestoreTest, ::testing::ValuesIn(kRestores),
                         [](const auto& info) { return std::string(info.param.name); });

// The page is still restored, with byte 12 back at 0, and neither the key nor the undo sends a
// frame.
TEST_F(IgnitionHistoryTest, OutsideTheOnlineModeARestoredPageSendsNothing) {
    UseUnit(kLayout0);
    Open();
    ShowTab(2);
    view->m_nCursor = 2;
    Key(kPrior);
    Draw();
    Command(cmdid::kUndo);
    EXPECT_EQ(Byte(12), 0);
    EXPECT_TRUE(SentCommands().empty());
}

}  // namespace
}  // namespace ignitiontest
