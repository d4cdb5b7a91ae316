// Undo, redo and reset of the fuel pages: the page histories in the
// document, the history step at every drawing and key, the commands'
// availability, and what a restored page sends online.

#include <filesystem>
#include <random>
#include <string>

#include "fuel_fixture.h"

namespace fueltest {
namespace {

using platform::key::kPrior;

class FuelHistoryTest : public FuelViewTest {
protected:
    const PageHistory& DeadTimeHistory() const { return doc->m_fuelHistory[6]; }
};

TEST_F(FuelHistoryTest, UndoAndRedoWalkTheRecordedSteps) {
    UseUnit(kLayout10);
    Open();
    ShowTab(7);
    EXPECT_EQ(HistoryButtons(), (std::vector<bool>{false, false, false}));
    Key(kPrior);
    Key(kPrior);
    EXPECT_EQ(DeadTimeHistory().Position(), 3);
    EXPECT_EQ(DeadTimeHistory().Count(), 3);
    EXPECT_EQ(HistoryButtons(), (std::vector<bool>{true, false, true}));

    Command(cmdid::kUndo);
    Command(cmdid::kUndo);
    EXPECT_EQ(Word(pos::kDeadTime), 0);
    EXPECT_EQ(DeadTimeHistory().Position(), 1);
    EXPECT_EQ(HistoryButtons(), (std::vector<bool>{false, true, false}));
    Command(cmdid::kRedo);
    Command(cmdid::kRedo);
    EXPECT_EQ(Word(pos::kDeadTime), 2);
    EXPECT_EQ(DeadTimeHistory().Position(), 3);
    // The graph follows the restored values.
    EXPECT_EQ(view->m_awSnapA[0], 2);
}

TEST_F(FuelHistoryTest, AFullHistoryKeepsThreeUndoStepsAndResetStillRestoresTheFirstShowing) {
    UseUnit(kLayout10);
    Open();
    ShowTab(7);
    for (int change = 1; change <= 5; ++change)
        Key(kPrior);
    EXPECT_EQ(DeadTimeHistory().Position(), 4);
    for (int undo = 0; undo < 4; ++undo)
        Command(cmdid::kUndo);
    // Three steps back: the state after the second change.
    EXPECT_EQ(Word(pos::kDeadTime), 2);
    Command(cmdid::kReset);
    EXPECT_EQ(Word(pos::kDeadTime), 0);
    EXPECT_FALSE(Enabled(cmdid::kReset));
    // The reset is a step of its own.
    Command(cmdid::kUndo);
    EXPECT_EQ(Word(pos::kDeadTime), 2);
}

TEST_F(FuelHistoryTest, EachPageKeepsItsOwnHistoryAcrossPagesAndViews) {
    UseUnit(kLayout10);
    Open();
    ShowTab(1);
    Key(kPrior);  // start injection 0 → 25
    ShowTab(7);
    Key(kPrior);  // dead time 0 → 1
    Command(cmdid::kUndo);
    EXPECT_EQ(Word(pos::kDeadTime), 0);
    EXPECT_EQ(Word(pos::kStart), 25);

    // A new view finds the histories in the document.
    view.reset();
    Open();
    ShowTab(1);
    EXPECT_TRUE(Enabled(cmdid::kUndo));
    Command(cmdid::kUndo);
    EXPECT_EQ(Word(pos::kStart), 0);
}

// A settings file loaded while the view is open replaces what the histories
// guard: they are forgotten, the graph takes the file's values, and the next
// showing makes the file's values the Reset target.
TEST_F(FuelHistoryTest, AFileLoadForgetsTheHistoriesAndThePageStartsFromTheFile) {
    UseUnit(kLayout10);
    Open();
    ShowTab(1);
    Key(kPrior);  // start injection 0 → 25
    // A name of its own: other runs of the suite may share the directory.
    const std::string path = ::testing::TempDir() + "fuel_history_load_" +
                             std::to_string(std::random_device{}()) + ".hd1";
    ASSERT_TRUE(doc->SaveSettingFile(path));
    Key(kPrior);  // 25 → 50, a second step
    EXPECT_TRUE(Enabled(cmdid::kUndo));

    ASSERT_TRUE(doc->LoadAllBlocks());
    Draw();
    EXPECT_EQ(Word(pos::kStart), 25);
    EXPECT_EQ(view->m_awSnapA[0], 25);
    EXPECT_EQ(doc->m_fuelHistory[2].Position(), 1);
    EXPECT_EQ(HistoryButtons(), (std::vector<bool>{false, false, false}));
    Key(kPrior);
    Command(cmdid::kReset);
    EXPECT_EQ(Word(pos::kStart), 25);
    std::filesystem::remove(path);
}

// Online a restored page goes to the unit whole: every frame it has.
struct WholePageCase {
    const char* name;
    int model;
    bool extensions;
    int tab;
    int cursor;
    std::vector<int> frames;
    friend void PrintTo(const WholePageCase& c, std::ostream* os) { *os << c.name; }
};

class WholePageTest : public FuelHistoryTest,
                      public ::testing::WithParamInterface<WholePageCase> {};

TEST_P(WholePageTest, UndoRedoAndResetSendEveryFrameOfThePage) {
    const WholePageCase& c = GetParam();
    UseUnit(c.model, 0, c.extensions, ModeOnline);
    Open();
    ShowTab(c.tab);
    view->m_nCursor = view->m_nSelFirst = view->m_nSelLast = c.cursor;
    Key(kPrior);
    const std::size_t afterStep = SentCommands().size();
    for (int command : {cmdid::kUndo, cmdid::kRedo, cmdid::kReset}) {
        const std::size_t before = SentCommands().size();
        Command(command);
        const std::vector<int> sent = SentCommands();
        EXPECT_EQ(std::vector<int>(sent.begin() + static_cast<long>(before), sent.end()), c.frames)
            << command;
    }
    EXPECT_GT(afterStep, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, WholePageTest,
    ::testing::Values(
        WholePageCase{"InjectorWithExtraCell", kLayout0, false, 0, 5, {0x8C, 0x8D}},
        WholePageCase{"InjectorWithoutExtraCell", kLayout10, false, 0, 5, {0x8D}},
        WholePageCase{"PrimarySecondary", kLayout30, false, 0, 11, {0x8D, 0x7B}},
        WholePageCase{"PrimarySecondaryWithMinTime", kLayout30, true, 0, 11, {0x8D, 0x7B, 0x39}},
        WholePageCase{"DeadTimeBothRows", kLayout30, false, 7, 0, {0x92, 0x9F}},
        WholePageCase{"DeadTimeOneRow", kLayout10, false, 7, 0, {0x92}},
        WholePageCase{"Throttle", kLayout10, false, 6, 8, {0xBA}}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole page is one run: the first frame the unit does not take ends it,
// with one message naming the block and the cause.
TEST_F(FuelHistoryTest, AFrameThatFailsEndsTheWholePageWithOneMessage) {
    bool deaf = false;
    unit.AddResponder([&deaf](unitsim::UnitSimulator&, const std::vector<std::uint8_t>& frame)
                          -> std::optional<std::vector<std::uint8_t>> {
        if (deaf && frame[0] == 0x7B)  // the page's second frame
            return std::vector<std::uint8_t>{};
        return std::nullopt;
    });
    UseUnit(kLayout30, 0, true, ModeOnline);
    Open();
    ShowTab(0);
    view->m_nCursor = view->m_nSelFirst = view->m_nSelLast = 11;
    Key(kPrior);
    deaf = true;
    const std::size_t before = SentCommands().size();
    toolkit.ExpectMessageBox(platform::kIdOk,
                             "燃料系設定送信エラー：接続の確認をしてください。\n"
                             "ユニットからの応答がありません。接続を確認してください。");
    Command(cmdid::kReset);
    const std::vector<int> sent = SentCommands();
    EXPECT_EQ(std::vector<int>(sent.begin() + static_cast<long>(before), sent.end()),
              (std::vector<int>{0x8D, 0x7B, 0x7B, 0x7B}))
        << "the third frame of the page is not sent";
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(FuelHistoryTest, OfflineUndoRedoAndResetChangeTheDocumentOnly) {
    UseUnit(kLayout10);
    Open();
    ShowTab(1);
    Key(kPrior);
    Command(cmdid::kUndo);
    EXPECT_EQ(Word(pos::kStart), 0);
    Command(cmdid::kRedo);
    Command(cmdid::kReset);
    EXPECT_EQ(Word(pos::kStart), 0);
    EXPECT_TRUE(SentCommands().empty());
}

TEST_F(FuelHistoryTest, RaisedHighWaterTemperaturesAreTheResetTargetAndAreNotSentByThemselves) {
    UseUnit(kLayout10, 0, false, ModeOnline);
    Open();
    ShowTab(3);
    // Both temperature bytes were 0: raised to 140 before the history took them.
    EXPECT_EQ(Byte(pos::kHighWaterTemp), 140);
    EXPECT_EQ(Byte(pos::kHighWaterTemp + 1), 140);
    EXPECT_FALSE(Enabled(cmdid::kUndo));
    EXPECT_FALSE(Enabled(cmdid::kReset));
    EXPECT_TRUE(SentCommands().empty());
    view->m_nCursor = 2;
    Key(kPrior);  // a correction: 0 → 128, its lower limit
    Command(cmdid::kReset);
    EXPECT_EQ(Byte(pos::kHighWaterTemp), 140);
    EXPECT_EQ(Byte(pos::kHighWaterCorrection), 0);
}

}  // namespace
}  // namespace fueltest
