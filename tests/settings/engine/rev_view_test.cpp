// The rev setting view: the rev items of every rev layout with the frame each
// sends, steps and typed values with their bounds, the water-temperature page
// with its fixed rows and graph scale, the two histories, and a unit without
// a rev block.

#include "engine_setting_fixture.h"
#include "settings/engine/RevItems.h"
#include "settings/engine/RevView.h"

namespace enginetest {
namespace {

using platform::key::kDown;
using platform::key::kNext;
using platform::key::kPrior;
using platform::key::kTab;
using platform::key::kUp;

class RevViewTest : public EngineViewTest<CRevView> {
protected:
    // Words are two bytes wide, so word 3 starts at byte 6 of the block.
    void SetRev(int word, int value) { SetWordOf(doc->m_abRevSetting, 2 * word, value); }
    int Rev(int word) const { return WordOf(doc->m_abRevSetting, 2 * word); }
    void SetWater(int row, int value) { SetWordOf(doc->m_abWaterTempRev, 2 * row, value); }
    int Water(int row) const { return WordOf(doc->m_abWaterTempRev, 2 * row); }
    // The page and row are written straight into the view, past its key and mouse handling.
    // CaptureValues and Draw must follow, so that the graph values, the scale and the recorded
    // texts belong to the new page.
    void Select(int page, int row) {
        view->m_nPage = page;
        view->m_nSelItem = row;
        view->CaptureValues();
        Draw();
    }
};

// ---- Items and frames by rev layout ------------------------------------------

struct LayoutCase {
    const char* name;
    int model, variant;
    int command;
    // The position in this list is the row on screen and the entry is the word in m_abRevSetting.
    // In Layout10 row 1 therefore shows and edits word 3.
    std::vector<int> words;  // the words in display and frame order
    const char* last;        // the last item's name
};

class RevLayoutTest : public RevViewTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RevLayoutTest, ItemsFollowTheFrameOrderAndAStepSendsTheLayoutsFrame) {
    const LayoutCase& c = GetParam();
    UseUnit(c.model, c.variant, true, ModeOnline);
    // The ten words get different values, 1000 to 1900, so a row bound to the wrong word shows up.
    // They are multiples of ten, so a step changes them by exactly 10.
    for (int word = 0; word < 10; ++word)
        SetRev(word, 1000 + 100 * word);
    Open();
    EXPECT_EQ(RevItemCount(doc->m_aVariant[17]), static_cast<int>(c.words.size()));
    EXPECT_NE(FindText("レブリミッター"), nullptr);
    EXPECT_NE(FindText(c.last), nullptr);
    // Each row shows the value of its word.
    for (std::size_t row = 0; row < c.words.size(); ++row)
        EXPECT_NE(FindText(std::to_string(1000 + 100 * c.words[row])), nullptr) << row;

    // Anything sent while opening is dropped here, so the comparison below sees just the frame of
    // the step.
    ClearSent();
    Key(kDown);
    Key(kPrior);  // row 1: + 10 rpm
    EXPECT_EQ(Rev(c.words[1]), 1010 + 100 * c.words[1]);
    // The frame is the command byte and then the layout's words in row order, low byte first. For
    // Layout10 the step turns word 3 from 1300 into 1310, which goes out as 0x1E 0x05 right after
    // word 0.
    std::vector<std::uint8_t> expected = {static_cast<std::uint8_t>(c.command)};
    for (int word : c.words) {
        const int value = Rev(word);
        expected.push_back(static_cast<std::uint8_t>(value & 0xFF));
        expected.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    // One edited row sends the whole table, and it does so in a single frame.
    EXPECT_EQ(Sent(), std::vector<std::vector<std::uint8_t>>{expected});
}

// A word missing from a list is neither shown nor sent: Layout0 leaves out words 1 and 2. The
// digits in a case name are the model followed by the variant, except for Layout0, where both are
// 0.
INSTANTIATE_TEST_SUITE_P(
    Table, RevLayoutTest,
    ::testing::Values(
        LayoutCase{"Layout0", 0, 0, 0x8B, {0, 3, 5, 4, 6, 7}, "ﾊﾞﾙﾌﾞﾀｲﾐﾝｸﾞ切替回転数"},
        LayoutCase{"Layout10", 1, 0, 0xB8, {0, 3, 1, 5, 4, 2, 6}, "アイドル回転数 （A/C ON)"},
        LayoutCase{"Layout21", 2, 1, 0xB8, {0, 1, 2, 3, 5, 4, 6}, "アイドル回転数\n(A/C on)"},
        LayoutCase{
            "Layout40", 4, 0, 0xBF, {0, 1, 2, 3, 5, 4, 6, 7}, "バイパスコントロール ソレノイド"},
        LayoutCase{"Layout90", 9, 0, 0x7A, {0, 3, 1, 5, 4, 2, 6, 7}, "ﾊﾞﾙﾌﾞﾀｲﾐﾝｸﾞ切替回転数"},
        LayoutCase{
            "Layout100", 10, 0, 0xB8, {0, 8, 3, 1, 5, 9, 4, 2, 6}, "アイドル回転数 （A/C ON)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RevViewTest, NineItemsOfLayout100EndInsideTheFrame) {
    UseUnit(10, 0, true);
    Open();
    // The ninth box spans quarter cells 100-107 (107/4 cells), the frame ends at 28 cells.
    const DrawCall* last = FindText("アイドル回転数 （A/C ON)");
    // This must stop the test on failure, because the pointer is dereferenced next.
    ASSERT_NE(last, nullptr);
    // Rows are 8 quarter cells apart and the first text starts at 38, so row 8 starts at 38 + 64 =
    // 102, two quarter cells below the top of its box.
    EXPECT_EQ(last->points.front().y, (38 + 8 * 8) * kCell / 4);
    // The press lies exactly on the lower edge of the ninth box, which still counts as part of it.
    view->OnLButtonDown(0, {31 * kCell, 107 * kCell / 4});
    EXPECT_EQ(view->m_nSelItem, 8);
}

// ---- Steps and entries ------------------------------------------------------------

TEST(RevItems, StepsHoldTheRangeThenRoundDownToTen) {
    // Steps are clamped, not refused: 13995 + 10 is held at 14000, and 30 with shift stops at 0.
    // The rounding shows at 1005, which becomes 1015 and then 1010.
    struct Case {
        int value;
        bool up, shift;
        int max;
        int expected;
    };
    for (const Case& c :
         {Case{13995, true, false, kRevItemMax, 14000}, Case{30, false, true, kRevItemMax, 0},
          Case{14000, true, true, kRevItemMax, 14000}, Case{1005, true, false, kRevItemMax, 1010},
          Case{4990, true, true, kWaterTempRevMax, 5000},
          Case{0, false, false, kWaterTempRevMax, 0}})
        EXPECT_EQ(SteppedRev(c.value, c.up, c.shift, c.max), c.expected) << c.value;
}

// Unlike a step, a typed value outside the range is rejected. The check has to come before the
// rounding, otherwise 14001 would be rounded to 14000 and accepted, and 5001 to 5000.
TEST(RevItems, TypedRevsOutsideTheRangeAreRefused) {
    EXPECT_EQ(TypedRev(12345.0F, kRevItemMax), 12340);
    EXPECT_EQ(TypedRev(14000.0F, kRevItemMax), 14000);
    EXPECT_EQ(TypedRev(0.0F, kRevItemMax), 0);
    EXPECT_EQ(TypedRev(14001.0F, kRevItemMax), std::nullopt);
    EXPECT_EQ(TypedRev(-1.0F, kRevItemMax), std::nullopt);
    EXPECT_EQ(TypedRev(5001.0F, kWaterTempRevMax), std::nullopt);
}

TEST_F(RevViewTest, TypedRevIsStoredAsAMultipleOfTenAndRefusalsSendNothing) {
    UseUnit(1, 0, true, ModeOnline);
    SetRev(0, 8000);
    Open();
    ClearSent();
    Enter("7999");
    EXPECT_EQ(Rev(0), 7990);
    // The dialog opens with the value from before the entry. This is checked ahead of the refused
    // entries, whose dialogs would add further presets.
    EXPECT_EQ(presets, std::vector<std::string>{"8000"});
    EXPECT_EQ(SentCommands(), std::vector<int>{0xB8});
    ClearSent();
    // One value below the range, one just above it, and two texts that are not numbers.
    for (const char* text : {"-10", "14001", "", "x"}) {
        EnterRefused(text);
        EXPECT_EQ(Rev(0), 7990) << text;
    }
    EXPECT_TRUE(Sent().empty());
    // The accepted entry brought the position to 2. It would be higher if a refused entry were
    // recorded as a step.
    EXPECT_EQ(doc->m_revHistory.Position(), 2);
}

// ---- Water temperature page ------------------------------------------------------

TEST_F(RevViewTest, FixedRowsStayZeroAndTheirEntryStoresZeroWithoutADialog) {
    UseUnit(1, 0, true, ModeOnline);
    // All six rows start non-zero, so the zeros expected in rows 1 and 2 must have been written by
    // the view.
    for (int row = 0; row < 6; ++row)
        SetWater(row, 100 * (row + 1));
    Open();
    Select(CRevView::kWaterTempPage, 1);
    // Both fixed rows are already 0 before a key is pressed, although they held 200 and 300.
    EXPECT_EQ(Water(1), 0);
    EXPECT_EQ(Water(2), 0);
    ClearSent();
    // A step on a fixed row leaves it at 0 but still sends the page.
    Key(kPrior);
    EXPECT_EQ(Water(1), 0);
    // 0x3B with the six words, rows 1 and 2 as 0.
    const std::vector<std::uint8_t> frame = {
        0x3B, 100, 0, 0, 0, 0, 0, 400 & 0xFF, 400 >> 8, 500 & 0xFF, 500 >> 8, 600 & 0xFF, 600 >> 8};
    EXPECT_EQ(Sent(), std::vector<std::vector<std::uint8_t>>{frame});
    ClearSent();
    Key(platform::key::kSpace);  // no dialog is expected
    EXPECT_EQ(Sent(), std::vector<std::vector<std::uint8_t>>{frame});
    EXPECT_TRUE(toolkit.DialogRuns().empty());
}

TEST_F(RevViewTest, WaterRowsStepAndTypeWithinFiveThousand) {
    UseUnit(1, 0, true);
    SetWater(0, 4990);
    Open();
    Select(CRevView::kWaterTempPage, 0);
    // The shifted step from 4990 would pass the limit and is held at 5000, whereas the typed 5001
    // below is refused.
    Key(kPrior, true);
    EXPECT_EQ(Water(0), 5000);
    EnterRefused("5001");
    EXPECT_EQ(Water(0), 5000);
    Enter("1234");
    EXPECT_EQ(Water(0), 1230);
    // The graph draws from its own copy of the values, so an entry has to refresh that copy as
    // well as the document.
    EXPECT_EQ(view->m_awGraphValue[0], 1230);
}

TEST_F(RevViewTest, GraphScaleIsTheFirstStepNotBelowTheLargestValue) {
    struct Case {
        int largest;
        int scale;
        std::vector<std::string> labels;
    };
    UseUnit(1, 0, true);
    Open();
    for (const Case& c : {Case{0, 5, {"    0", "    1", "    2", "    3", "    4", "    5"}},
                          Case{4000, 5000, {"    0", " 1000", " 2000", " 3000", " 4000", " 5000"}},
                          Case{300, 300, {"    0", "   60", "  120", "  180", "  240", "  300"}}}) {
        // Row 3 is used because rows 1 and 2 are forced to 0. Going from 4000 to 300 also shows
        // that the scale shrinks again when the largest value falls.
        SetWater(3, c.largest);
        Select(CRevView::kWaterTempPage, 0);
        EXPECT_EQ(view->m_nGraphScale, c.scale) << c.largest;
        // Labels k at x 4 cells, y = 41h/2 − (S/5)·13h·k/S.
        for (int k = 0; k <= 5; ++k) {
            // The multiplications come before the division by the scale, since (S/5)/S would be 0
            // in integers. Neighbouring labels end up 13/5 cells apart whatever the scale, so the
            // five intervals span 13 cells.
            const platform::Point at{4 * kCell,
                                     41 * kCell / 2 - (c.scale / 5) * 13 * kCell * k / c.scale};
            EXPECT_EQ(TextsAt(at), std::vector<std::string>{c.labels[static_cast<std::size_t>(k)]})
                << c.largest << " " << k;
        }
    }
}

TEST_F(RevViewTest, CursorAndMousePassOverTheFixedRows) {
    UseUnit(1, 0, true);
    Open();
    Select(CRevView::kWaterTempPage, 0);
    Key(kDown);
    // Rows 1 and 2 are skipped in one move, and the way back up skips them too.
    EXPECT_EQ(view->m_nSelItem, 3);
    Key(kUp);
    EXPECT_EQ(view->m_nSelItem, 0);
    Key(kUp);
    EXPECT_EQ(view->m_nSelItem, 0);
    // Row 1 spans 12 to 13½ cells: a press there keeps the selection.
    view->OnLButtonDown(0, {31 * kCell, 12 * kCell + 6});
    EXPECT_EQ(view->m_nSelItem, 0);
    // Rows are 1½ cells high, so row 5 begins at 18 cells and this press is half a cell inside it.
    view->OnLButtonDown(0, {31 * kCell, 18 * kCell + 6});
    EXPECT_EQ(view->m_nSelItem, 5);
}

TEST_F(RevViewTest, TabKeepsTheRowAndARowBeyondTheWaterTableTakesNoEdit) {
    UseUnit(1, 0, true);
    SetRev(6, 900);
    Open();
    // Row 6 is the last of this layout's seven rev rows, but the water table ends at row 5.
    view->m_nSelItem = 6;
    Key(kTab);
    EXPECT_EQ(view->m_nPage, CRevView::kWaterTempPage);
    const auto before = doc->m_abWaterTempRev;
    Key(kPrior);
    Key(platform::key::kSpace);  // no dialog
    // The whole block is compared, because writing past row 5 could damage a different word from
    // the one selected.
    EXPECT_EQ(doc->m_abWaterTempRev, before);
    Key(kTab);
    EXPECT_EQ(view->m_nSelItem, 6);
    // A click on the second tab (8-14 cells) shows the water page.
    view->OnLButtonDown(0, {9 * kCell, 4 * kCell + 6});
    EXPECT_EQ(view->m_nPage, CRevView::kWaterTempPage);
}

// ---- Histories --------------------------------------------------------------------

TEST_F(RevViewTest, EachPageHasItsOwnHistory) {
    UseUnit(1, 0, true);
    SetRev(0, 7000);
    SetWater(0, 100);
    Open();
    Key(kPrior);
    Key(kPrior);
    Key(kPrior);  // 7030
    Select(CRevView::kWaterTempPage, 0);
    // The three rev steps are on the other page's history, so there is nothing to undo here yet.
    EXPECT_FALSE(Enabled(cmdid::kUndo));
    Key(kPrior);  // 110
    Command(cmdid::kUndo);
    EXPECT_EQ(Water(0), 100);
    EXPECT_EQ(Rev(0), 7030);

    Select(CRevView::kRevPage, 0);
    std::vector<int> undone;
    for (int k = 0; k < 3; ++k) {
        Command(cmdid::kUndo);
        undone.push_back(Rev(0));
    }
    EXPECT_EQ(undone, (std::vector<int>{7020, 7010, 7000}));
    Command(cmdid::kRedo);
    EXPECT_EQ(Rev(0), 7010);
    // After the redo two undone steps are still ahead. A new edit at this point replaces them.
    Key(kNext);  // 7000: the redo steps are dropped
    EXPECT_FALSE(Enabled(cmdid::kRedo));
    // With the redo steps gone, the position is at the end of the history.
    EXPECT_EQ(doc->m_revHistory.Count(), doc->m_revHistory.Position());
}

TEST_F(RevViewTest, UndoOnlineSendsTheRestoredPage) {
    UseUnit(1, 0, true, ModeOnline);
    Open();
    Key(kPrior);
    ClearSent();
    Command(cmdid::kUndo);
    EXPECT_EQ(SentCommands(), std::vector<int>{0xB8});
    EXPECT_EQ(log->monitorRequests, 1);
}

// ---- No rev block --------------------------------------------------------------------

TEST_F(RevViewTest, WithoutARevBlockOnlyTheHeadingIsDrawnAndEditsChangeNothing) {
    UseUnit(1, 0, true);
    // A variant of -1 stands for a unit without the block. It is set before Open, so the view
    // never sees a layout.
    doc->m_aVariant[17] = -1;
    // The value gives the search below something to find if the rows were drawn after all.
    SetRev(0, 5000);
    Open();
    EXPECT_NE(FindText("ＲＥＶ　ＳＥＴＴＩＮＧ"), nullptr);
    EXPECT_EQ(FindText("回転系設定"), nullptr);
    EXPECT_EQ(FindText("5000"), nullptr);
    const auto before = doc->m_abRevSetting;
    Key(kPrior);
    Key(platform::key::kSpace);
    EXPECT_EQ(doc->m_abRevSetting, before);
    // Without a block the history is not even started, so the refused edits leave no entry behind.
    EXPECT_FALSE(doc->m_revHistory.Initialised());
}

}  // namespace
}  // namespace enginetest
