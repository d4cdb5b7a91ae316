// The load setting view: its items by load layout, steps with their bounds
// and order, typed values, the frames it sends, its tabs and its histories.

#include "engine_setting_fixture.h"
#include "settings/engine/LoadItems.h"
#include "settings/engine/LoadView.h"

namespace enginetest {
namespace {

using platform::key::kNext;
using platform::key::kPrior;
using platform::key::kTab;

// Unit models by load layout (m_aVariant[33]).
constexpr int kLayoutMinus1 = 0;
// The name gives the layout and the value gives the model, so layout 0 is model 1 and layout 1 is
// model 3.
constexpr int kLayout0 = 1;
constexpr int kLayout1 = 3;

class LoadViewTest : public EngineViewTest<CLoadView> {
protected:
    // Writes raw values without any bounds check: rev in units of 40 rpm, the limit as the word at
    // byte 1, cut and return as the words at bytes 0 and 2. Call it before Open, so that the state
    // the history starts from, and to which Reset returns, holds these values.
    void Set(int rev, int limit, int cut, int ret) {
        doc->m_abLowRevLoadLimit[0] = static_cast<std::uint8_t>(rev);
        SetWordOf(doc->m_abLowRevLoadLimit, 1, limit);
        SetWordOf(doc->m_abLoadFuelCut, 0, cut);
        SetWordOf(doc->m_abLoadFuelCut, 2, ret);
    }
    int Value(LoadItem item) const { return LoadValue(*doc, item); }
    // Moves the selection by setting the fields directly, without the key or mouse handlers, then
    // draws so that the texts of the new page can be searched.
    void Select(int page, int item) {
        view->m_nPage = page;
        view->m_nSelItem = item;
        Draw();
    }
};

// ---- Items by layout -----------------------------------------------------------

TEST(LoadItems, PagesListTheItemsOfTheLayout) {
    using enum LoadItem;
    EXPECT_EQ(LoadPageCount(-1), 1);
    EXPECT_EQ(LoadPageCount(0), 2);
    EXPECT_EQ(LoadPageCount(1), 1);
    const std::vector<LoadItem> minus1 = {Rev, Limit, Cut, Return};
    const std::vector<LoadItem> other = {Cut, Return};
    for (int layout : {-1, 0, 1}) {
        std::vector<LoadItem> page0;
        // The items are collected through the same count and index functions that are tested, so a
        // wrong count shows up as a list of the wrong length.
        for (int item = 0; item < LoadItemCount(layout, 0); ++item)
            page0.push_back(LoadItemAt(layout, 0, item));
        EXPECT_EQ(page0, layout == -1 ? minus1 : other) << layout;
        // The index just past the last item must give None rather than an item of another page.
        EXPECT_EQ(LoadItemAt(layout, 0, LoadItemCount(layout, 0)), None);
    }
    EXPECT_EQ(LoadItemAt(0, 1, 3), Predicted3);
    // Layout 0 has pages 0 and 1, so page 2 is out of range and counts no items.
    EXPECT_EQ(LoadItemCount(0, 2), 0);
}

TEST_F(LoadViewTest, LayoutMinusOneShowsFourItemsWithTheirTexts) {
    UseUnit(kLayoutMinus1, 0, true);
    // The limit 3005 is not a multiple of ten. It must be shown as stored, since rounding belongs
    // to the steps and not to the display.
    Set(50, 3005, 2000, 3000);
    Open();
    for (const char* text :
         {"低回転負荷上限設定", "負荷燃料カットポイント設定", "Ｅ／Ｇ 回転数", "負荷上限値",
          "燃料カットポイント", "燃料復帰ポイント", "2000", "3005", "3000", "負荷系設定"})
        EXPECT_NE(FindText(text), nullptr) << text;
    // 50 raw × 40 rpm.
    EXPECT_NE(FindText("2000"), nullptr);
    EXPECT_EQ(FindText("予測負荷"), nullptr);
    // The value cells start at 9, 13, 19 and 23 cells, 1¾ cells high.
    EXPECT_EQ(view->CellRect(0), (platform::Rect{360, 108, 456, 129}));
    // Columns 30 to 38 give x from 30 × 12 = 360 to 38 × 12 = 456. Row 19 gives y = 228, and 1¾
    // cells add 21 pixels, so the bottom is 249.
    EXPECT_EQ(view->CellRect(2), (platform::Rect{360, 228, 456, 249}));
    EXPECT_EQ(view->CellRect(3), (platform::Rect{360, 276, 456, 297}));
}

// ---- Steps -----------------------------------------------------------------------

struct StepCase {
    const char* name;
    int layout;
    LoadItem item;
    // Raw starting values. Rev is in units of 40 rpm, the others are plain words; a case fills in
    // just what its item and its neighbour in the order need.
    int rev, limit, cut, ret;
    bool up, shift;
    int expected;
};

// Runs the step rule on bare setup images, without a view, a document or a unit.
class LoadStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(LoadStepTest, StepKeepsBoundsAndOrder) {
    const StepCase& c = GetParam();
    SetupImages images;
    images.m_abLowRevLoadLimit[0] = static_cast<std::uint8_t>(c.rev);
    SetWordOf(images.m_abLowRevLoadLimit, 1, c.limit);
    SetWordOf(images.m_abLoadFuelCut, 0, c.cut);
    SetWordOf(images.m_abLoadFuelCut, 2, c.ret);
    StepLoadItem(images, c.layout, c.item, c.up, c.shift);
    EXPECT_EQ(LoadValue(images, c.item), c.expected);
}

using enum LoadItem;
// Limit, cut and return move by 10 and land on a multiple of ten. In layout -1 cut and return may
// not meet: 2990 + 10 = 3000 equals the return point, so cut stays at 2990. The other layouts let
// them be equal. A shifted step that would pass the return point ends at 2990, ten under it, not
// at 3000. Cut also has its own top of 8990, which holds in layout 0 although a return point of
// 9000 would allow one more step.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadStepTest,
    ::testing::Values(
        StepCase{"RevUpOneRaw", -1, Rev, 50, 3000, 0, 10, true, false, 51},
        StepCase{"RevShiftUpTen", -1, Rev, 50, 3000, 0, 10, true, true, 60},
        StepCase{"RevStopsAt100", -1, Rev, 100, 3000, 0, 10, true, false, 100},
        StepCase{"RevShiftStopsAt100", -1, Rev, 95, 3000, 0, 10, true, true, 100},
        StepCase{"RevStopsAt0", -1, Rev, 0, 3000, 0, 10, false, false, 0},
        // 3005 + 10 = 3015 → 3010; 3005 − 10 = 2995 → 2990 → 3000.
        StepCase{"LimitUpRoundsDown", -1, Limit, 0, 3005, 0, 10, true, false, 3010},
        StepCase{"LimitDownHeldAt3000", -1, Limit, 0, 3005, 0, 10, false, false, 3000},
        StepCase{"LimitShiftUp", -1, Limit, 0, 3000, 0, 10, true, true, 3050},
        StepCase{"LimitStopsAt15000", -1, Limit, 0, 15000, 0, 10, true, false, 15000},
        StepCase{"CutBelowReturnLayoutMinus1", -1, Cut, 0, 3000, 2990, 3000, true, false, 2990},
        StepCase{"CutReachesReturnOtherLayouts", 0, Cut, 0, 3000, 2990, 3000, true, false, 3000},
        StepCase{"CutAtZeroStays", -1, Cut, 0, 3000, 0, 3000, false, false, 0},
        StepCase{"CutShiftPastReturn", 1, Cut, 0, 3000, 2980, 3000, true, true, 2990},
        StepCase{"CutHeldAt8990", 0, Cut, 0, 3000, 8990, 9000, true, false, 8990},
        StepCase{"ReturnAboveCutLayoutMinus1", -1, Return, 0, 3000, 3000, 3010, false, false, 3010},
        StepCase{"ReturnReachesCutOtherLayouts", 0, Return, 0, 3000, 3000, 3010, false, false,
                 3000},
        StepCase{"ReturnHeldAt9000", 0, Return, 0, 3000, 0, 9000, true, true, 9000},
        StepCase{"ReturnTypedOddRounds", 0, Return, 0, 3000, 0, 3005, true, false, 3010}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadItems, CoefficientsStopAtBothEndsOfTheWord) {
    SetupImages images;
    // The word is a fraction of 65536, so the top value 65535 shows as 65535 / 65536 = 0.99998. A
    // further step up must not wrap to 0.
    SetWordOf(images.m_abPredictedLoad, 0, 65535);
    StepLoadItem(images, 0, Predicted0, true, false);
    EXPECT_EQ(LoadValue(images, Predicted0), 65535);
    EXPECT_EQ(LoadItemText(images, Predicted0), "0.99998");
    // The step down from 0 must likewise stay at 0 instead of wrapping to 65535.
    StepLoadItem(images, 0, Predicted1, false, false);
    EXPECT_EQ(LoadValue(images, Predicted1), 0);
    // Byte 4 is the start of the third word, Predicted2. With Shift the step is 10, so 5 becomes
    // 15.
    SetWordOf(images.m_abPredictedLoad, 4, 5);
    StepLoadItem(images, 0, Predicted2, true, true);
    EXPECT_EQ(LoadValue(images, Predicted2), 15);
}

// ---- Typed values ----------------------------------------------------------------

struct EntryCase {
    const char* name;
    LoadItem item;
    float typed;
    bool accepted;
    // Compared for accepted entries; a refused one must leave the earlier value, whatever stands
    // here.
    int stored;
};

class LoadEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(LoadEntryTest, TypedValueIsStoredOrRefused) {
    const EntryCase& c = GetParam();
    SetupImages images;
    images.m_abLowRevLoadLimit[0] = 7;
    SetWordOf(images.m_abLowRevLoadLimit, 1, 5000);
    // Cut 2000 and return 4000 are the neighbours against which the typed cut and return values
    // are checked.
    SetWordOf(images.m_abLoadFuelCut, 0, 2000);
    SetWordOf(images.m_abLoadFuelCut, 2, 4000);
    const int before = LoadValue(images, c.item);
    EXPECT_EQ(EnterLoadItem(images, c.item, c.typed), c.accepted);
    EXPECT_EQ(LoadValue(images, c.item), c.accepted ? c.stored : before);
}

// Typed numbers are cut off, not rounded: 79 / 40 = 1.975 stores 1, and 3005.9 stores 3005 without
// going to a multiple of ten. The rev range is checked on the typed rpm, since 4001 is refused
// although 4001 / 40 would also give 100. Cut and return may not be equal here; typing takes no
// layout, so this differs from the steps of layouts 0 and 1. For coefficients 0.5 × 65536 = 32768,
// while 1.0 would give 65536, one more than a word holds, and is held at 65535.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadEntryTest,
    ::testing::Values(EntryCase{"Rev4000Stores100", Rev, 4000.0F, true, 100},
                      EntryCase{"Rev40Stores1", Rev, 40.0F, true, 1},
                      EntryCase{"Rev79Stores1", Rev, 79.0F, true, 1},
                      EntryCase{"RevAbove4000Refused", Rev, 4001.0F, false, 0},
                      EntryCase{"RevNegativeRefused", Rev, -1.0F, false, 0},
                      EntryCase{"LimitBelow3000Refused", Limit, 2999.0F, false, 0},
                      EntryCase{"LimitAbove15000Refused", Limit, 15001.0F, false, 0},
                      EntryCase{"LimitTypedAsIs", Limit, 3005.9F, true, 3005},
                      EntryCase{"CutNotRounded", Cut, 1234.0F, true, 1234},
                      EntryCase{"CutEqualToReturnRefused", Cut, 4000.0F, false, 0},
                      EntryCase{"CutNegativeRefused", Cut, -10.0F, false, 0},
                      EntryCase{"ReturnEqualToCutRefused", Return, 2000.0F, false, 0},
                      EntryCase{"ReturnAbove9000Refused", Return, 9001.0F, false, 0},
                      EntryCase{"ReturnAtTop", Return, 9000.0F, true, 9000},
                      EntryCase{"CoefficientHalf", Predicted0, 0.5F, true, 32768},
                      EntryCase{"CoefficientOneHeldAtTop", Predicted1, 1.0F, true, 65535},
                      EntryCase{"CoefficientNegativeRefused", Predicted2, -0.5F, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadViewTest, TypedCoefficientShowsItsFiveDecimals) {
    UseUnit(kLayout0, 0, true);
    Open();
    Select(kPredictedLoadPage, 0);
    Enter("0.5");
    EXPECT_EQ(WordOf(doc->m_abPredictedLoad, 0), 32768);
    EXPECT_NE(FindText("0.50000"), nullptr);
    // The dialog offers the stored value in the same five-decimal form in which the view draws it.
    EXPECT_EQ(presets, std::vector<std::string>{"0.00000"});
}

TEST_F(LoadViewTest, RefusedEntriesShowTheMessageAndSendNothing) {
    UseUnit(kLayout0, 0, true, ModeOnline);
    Set(0, 0, 2000, 4000);
    Open();
    // Frames sent while the view opened are set aside, so the empty list at the end speaks of the
    // refused entries alone.
    ClearSent();
    // On opening, cut is the selected item. 4000 equals the return point, 9001 lies above it, and
    // the last two texts are not numbers.
    for (const char* text : {"4000", "9001", "", "abc"}) {
        EnterRefused(text);
        EXPECT_EQ(WordOf(doc->m_abLoadFuelCut, 0), 2000) << text;
    }
    Select(kPredictedLoadPage, 0);
    EnterRefused("-0.5");
    EXPECT_EQ(WordOf(doc->m_abPredictedLoad, 0), 0);
    EXPECT_TRUE(Sent().empty());
    // Position 1 is the state on opening, so no refused entry was added to the history.
    EXPECT_EQ(doc->m_loadHistory[0].Position(), 1);
}

// ---- Sends -------------------------------------------------------------------------

TEST_F(LoadViewTest, LayoutMinusOneSendsBothBlocksAfterEveryStepEvenAtTheBound) {
    UseUnit(kLayoutMinus1, 0, true, ModeOnline);
    // One below the top of 100, so the first key press changes the value and the second meets the
    // bound.
    Set(99, 3000, 1000, 2000);
    Open();
    ClearSent();
    Key(kPrior);  // rev 99 → 100 (4000 rpm)
    Key(kPrior);  // stays 100
    EXPECT_EQ(Value(Rev), 100);
    EXPECT_NE(FindText("4000"), nullptr);
    // 0x31 [rev][limit low][limit high]; 0x36 [cut low][cut high][return low][return high].
    const std::vector<std::uint8_t> limit = {0x31, 100, 3000 & 0xFF, 3000 >> 8};
    // Words go low byte first: 1000 = 0x03E8 is sent as E8 03.
    const std::vector<std::uint8_t> fuelCut = {0x36, 1000 & 0xFF, 1000 >> 8, 2000 & 0xFF,
                                               2000 >> 8};
    // Two key presses give two pairs of frames. The second pair repeats the first, because a step
    // at the bound changes nothing but is still sent.
    EXPECT_EQ(Sent(), (std::vector<std::vector<std::uint8_t>>{limit, fuelCut, limit, fuelCut}));
    EXPECT_EQ(log->monitorRequests, 2);
    EXPECT_EQ(doc->m_bPollAllowed, 1);
}

TEST_F(LoadViewTest, OtherLayoutsSendTheFuelCutBlockOnly) {
    UseUnit(kLayout1, 0, true, ModeOnline);
    Set(0, 0, 1000, 2000);
    Open();
    ClearSent();
    Key(kNext);  // cut 1000 → 990
    // The whole block is sent although only cut changed. 990 = 0x03DE goes out as DE 03, followed
    // by the unchanged return point.
    EXPECT_EQ(Sent(), (std::vector<std::vector<std::uint8_t>>{
                          {0x36, 990 & 0xFF, 990 >> 8, 2000 & 0xFF, 2000 >> 8}}));
}

TEST_F(LoadViewTest, PredictedLoadPageSendsItsFourWords) {
    UseUnit(kLayout0, 0, true, ModeOnline);
    Open();
    Select(kPredictedLoadPage, 2);
    ClearSent();
    // 0.25 × 65536 = 16384 = 0x4000. Item 2 is the third word, so after the command and two zero
    // words come the low byte 0 and the high byte 0x40.
    Enter("0.25");  // 16384
    EXPECT_EQ(Sent(), (std::vector<std::vector<std::uint8_t>>{{0x30, 0, 0, 0, 0, 0, 0x40, 0, 0}}));
}

TEST_F(LoadViewTest, OfflineNothingIsSent) {
    UseUnit(kLayoutMinus1, 0, true, ModeSettingFile);
    Set(10, 3000, 1000, 2000);
    Open();
    Key(kPrior);
    // The step itself must still work, so that the missing frames are due to the mode and not to
    // an ignored key.
    EXPECT_EQ(Value(Rev), 11);
    EXPECT_TRUE(unit.FramesReceived().empty());
}

// ---- Tabs ---------------------------------------------------------------------------

TEST_F(LoadViewTest, TabCyclesOnlyThePagesTheLayoutLists) {
    struct Case {
        int model;
        // The page after each press of Tab, starting from page 0. With two pages it alternates;
        // with a single page it comes back to 0.
        std::vector<int> pages;
    };
    for (const Case& c :
         {Case{kLayout0, {1, 0, 1}}, Case{kLayout1, {0, 0, 0}}, Case{kLayoutMinus1, {0, 0, 0}}}) {
        UseUnit(c.model, 0, true);
        Open();
        std::vector<int> pages;
        for (std::size_t k = 0; k < c.pages.size(); ++k) {
            Key(kTab);
            pages.push_back(view->m_nPage);
        }
        EXPECT_EQ(pages, c.pages) << c.model;
    }
}

TEST_F(LoadViewTest, ClickOnTheSecondTabOpensThePredictedLoadPage) {
    UseUnit(kLayout0, 0, true);
    Open();
    // Start from an item other than the first, so that the check for 0 below shows that changing
    // tabs resets the selection. The press at x = 150 lies between 120 and 216, the pixels of the
    // second tab.
    view->m_nSelItem = 1;
    // Tab 1 spans quarter cells 40-72 in cell row 4.
    view->OnLButtonDown(0, {50 * kCell / 4, 4 * kCell + 6});
    EXPECT_EQ(view->m_nPage, kPredictedLoadPage);
    EXPECT_EQ(view->m_nSelItem, 0);
    Draw();
    EXPECT_NE(FindText("負荷平均化係数１"), nullptr);
    // A press in the third value cell (19 cells down) selects it.
    view->OnLButtonDown(0, {31 * kCell, 19 * kCell + 5});
    EXPECT_EQ(view->m_nSelItem, 2);
}

// ---- Histories ----------------------------------------------------------------------

TEST_F(LoadViewTest, PagesKeepSeparateHistoriesAndResetCanBeUndone) {
    UseUnit(kLayout0, 0, true);
    Set(0, 0, 1000, 2000);
    Open();
    Key(kPrior);  // cut 1010
    Key(kPrior);  // cut 1020
    Select(kPredictedLoadPage, 0);
    Key(kPrior);  // word 0: 1
    // Undo acts on the page in view. It takes back the coefficient and leaves both cut steps
    // alone.
    Command(cmdid::kUndo);
    EXPECT_EQ(WordOf(doc->m_abPredictedLoad, 0), 0);
    EXPECT_EQ(Value(Cut), 1020);
    // The state on opening plus two cut changes. The undo on the other page has not moved this
    // position.
    EXPECT_EQ(doc->m_loadHistory[0].Position(), 3);

    Select(kLoadPage, 0);
    Command(cmdid::kReset);
    EXPECT_EQ(Value(Cut), 1000);
    // The page is back in its opening state, so there is nothing left to reset.
    EXPECT_FALSE(Enabled(cmdid::kReset));
    // The reset was itself added to the history, so one undo returns to the value before it, 1020.
    Command(cmdid::kUndo);
    EXPECT_EQ(Value(Cut), 1020);
}

TEST_F(LoadViewTest, AfterFiveChangesUndoReachesBackThreeSteps) {
    UseUnit(kLayout0, 0, true);
    Set(0, 0, 1000, 5000);
    Open();
    for (int change = 0; change < 5; ++change)
        Key(kPrior);
    // The states run 1050, 1040, 1030, 1020. The fourth undo finds nothing older and must leave
    // the value alone.
    for (int undo = 0; undo < 4; ++undo)
        Command(cmdid::kUndo);
    // 1050 now; three steps back is the state after the second change.
    EXPECT_EQ(Value(Cut), 1020);
    EXPECT_FALSE(Enabled(cmdid::kUndo));
    EXPECT_TRUE(Enabled(cmdid::kRedo));
}

TEST_F(LoadViewTest, RestoredPageIsSentOnline) {
    UseUnit(kLayoutMinus1, 0, true, ModeOnline);
    Set(10, 3000, 1000, 2000);
    Open();
    Key(kPrior);
    // Sets aside the frames of the key press, so that the list below holds those of the undo.
    ClearSent();
    Command(cmdid::kUndo);
    EXPECT_EQ(Value(Rev), 10);
    // Both blocks go out again, as after a step in this layout, although the undo changed only the
    // rev.
    EXPECT_EQ(SentCommands(), (std::vector<int>{0x31, 0x36}));
}

TEST_F(LoadViewTest, ClosingSetsTheSaveKindAndClearsTheOpenFlag) {
    UseUnit(kLayout0, 0, true);
    Open();
    EXPECT_EQ(app.m_bLoadViewOpen, 1);
    // Set by hand, so that the 0 checked at the end must come from closing the view.
    doc->m_aViewBufLoaded[7] = 1;
    view.reset();
    EXPECT_EQ(app.m_bLoadViewOpen, 0);
    EXPECT_EQ(doc->m_nSaveKind, 1);
    EXPECT_EQ(doc->m_aViewBufLoaded[7], 0);
}

}  // namespace
}  // namespace enginetest
