// Undo, redo and reset of the shift map view: the ten history records in
// the document, the step after every key and at every drawing, the
// commands' availability, and what a restored page sends online.

#include "shift_fixture.h"

namespace shifttest {
namespace {

using platform::key::kNext;
using platform::key::kPrior;

using ShiftHistoryTest = ShiftViewTest;

TEST_F(ShiftHistoryTest, EveryKeyRecordsItsChangeAtOnce) {
    UseUnit();
    Open();
    EXPECT_EQ(HistoryButtons(), (std::vector<bool>{false, false, false}));
    Key(kPrior);  // no draw pass in between
    EXPECT_EQ(doc->m_shiftHistory[0].Position(), 2);
    EXPECT_EQ(HistoryButtons(), (std::vector<bool>{true, false, true}));
    Command(cmdid::kUndo);
    EXPECT_EQ(doc->m_abShiftMapUp[1], 0);
    EXPECT_EQ(HistoryButtons(), (std::vector<bool>{false, true, false}));
    Command(cmdid::kRedo);
    EXPECT_EQ(doc->m_abShiftMapUp[1], 1);
    EXPECT_EQ(view->m_abLines[0][1], 1);
}

TEST_F(ShiftHistoryTest,
       AfterSixChangesUndoWalksBackThreeStepsAndResetStillRestoresTheFirstShowing) {
    UseUnit();
    Open();
    view->m_nCursor = 0;
    for (int change = 1; change <= 6; ++change)
        Key(kPrior);
    EXPECT_EQ(doc->m_abShiftMapUp[0], 6);
    EXPECT_EQ(doc->m_shiftHistory[0].Position(), 4);
    for (int undo = 0; undo < 3; ++undo)
        Command(cmdid::kUndo);
    // The history keeps the last four states: 3, 4, 5, 6.
    EXPECT_EQ(doc->m_abShiftMapUp[0], 3);
    EXPECT_FALSE(Enabled(cmdid::kUndo));
    Command(cmdid::kUndo);
    EXPECT_EQ(doc->m_abShiftMapUp[0], 3);
    Command(cmdid::kReset);
    EXPECT_EQ(doc->m_abShiftMapUp[0], 0);
    EXPECT_FALSE(Enabled(cmdid::kReset));
    // The reset is a step of its own.
    Command(cmdid::kUndo);
    EXPECT_EQ(doc->m_abShiftMapUp[0], 3);
}

TEST_F(ShiftHistoryTest, ResetRestoresTheLineOfItsOwnPageOnly) {
    UseUnit();
    FillDistinct();
    Open();
    ShowPage(3);  // 4→3: down block bytes 16-23
    Key(kNext);
    ShowPage(4);  // 3→2: down block bytes 8-15
    Key(kNext);
    ShowPage(3);
    Command(cmdid::kReset);
    EXPECT_EQ(doc->m_abShiftMapDown[16 + 0], 0x10 + 16 + 1);
    EXPECT_EQ(doc->m_abShiftMapDown[8 + 0], 0x10 + 8 + 1 - 1);
    EXPECT_EQ(doc->m_shiftHistory[5].Position(), 3);
    EXPECT_EQ(doc->m_shiftHistory[4].Position(), 2);
}

TEST_F(ShiftHistoryTest, EachPageKeepsItsHistoryAcrossPagesAndViews) {
    UseUnit();
    Open();
    ShowPage(8);  // L/U Hi: full block bytes 0-5, record 6
    Key(kPrior);
    ShowPage(6);  // F/L Hi: flex block bytes 0-5, record 8
    Key(kPrior);
    Key(kPrior);
    EXPECT_EQ(doc->m_shiftHistory[6].Position(), 2);
    EXPECT_EQ(doc->m_shiftHistory[8].Position(), 3);

    // A new view finds the histories in the document.
    view.reset();
    Open();
    ShowPage(8);
    EXPECT_TRUE(Enabled(cmdid::kUndo));
    Command(cmdid::kUndo);
    EXPECT_EQ(doc->m_abLockUpFull[0], 0);
    EXPECT_EQ(doc->m_abLockUpFlex[0], 2);
}

TEST_F(ShiftHistoryTest, OnlineEveryRestoredPageSendsItsWholeBlock) {
    UseUnit(ModeOnline);
    FillDistinct();
    Open();
    ShowPage(7);  // F/L Lo
    Key(kPrior);
    for (int command : {cmdid::kUndo, cmdid::kRedo, cmdid::kReset}) {
        const std::size_t before = SentFrames().size();
        Command(command);
        ASSERT_EQ(SentFrames().size(), before + 1) << command;
        const std::vector<std::uint8_t> frame = SentFrames().back();
        EXPECT_EQ(frame[0], 0x43);
        EXPECT_TRUE(
            std::equal(doc->m_abLockUpFlex.begin(), doc->m_abLockUpFlex.end(), frame.begin() + 2));
    }
    // An undo that cannot be taken sends nothing.
    Command(cmdid::kUndo);
    Command(cmdid::kUndo);
    const std::size_t before = SentFrames().size();
    Command(cmdid::kUndo);
    EXPECT_EQ(SentFrames().size(), before);
}

TEST_F(ShiftHistoryTest, OfflineUndoRedoAndResetChangeTheDocumentOnly) {
    UseUnit();
    Open();
    Key(kPrior);
    Command(cmdid::kUndo);
    EXPECT_EQ(doc->m_abShiftMapUp[1], 0);
    Command(cmdid::kRedo);
    Command(cmdid::kReset);
    EXPECT_EQ(doc->m_abShiftMapUp[1], 0);
    EXPECT_TRUE(SentFrames().empty());
}

TEST_F(ShiftHistoryTest, TheCommandsOfTheSettingViewsFollowTheirRules) {
    UseUnit(ModeOnline);
    app.m_bFmapViewOpen = 1;
    Open();
    EXPECT_TRUE(Enabled(cmdid::kInput));
    EXPECT_FALSE(Enabled(cmdid::kFuelMapTable));
    EXPECT_FALSE(Enabled(platform::cmd::kFileNew));
    EXPECT_FALSE(Enabled(platform::cmd::kFilePrint));
    app.m_nOperatingMode = ModeSettingFile;
    EXPECT_TRUE(Enabled(platform::cmd::kFileNew));
    EXPECT_TRUE(Enabled(platform::cmd::kFilePrint));
}

}  // namespace
}  // namespace shifttest
