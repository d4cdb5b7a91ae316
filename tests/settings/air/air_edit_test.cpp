// Changing the air-flow block through the view: typed values and factors,
// steps, memos, the data set in use, and the page history; online, what
// reaches the simulated unit.

#include <string>

#include "tests/settings/air/air_fixture.h"

namespace airtest {
namespace {

// Drives the air-flow view with keys, double-clicks and menu commands, then checks the document's
// words, the memos, the history commands and the frames that reached the simulated unit. A test
// picks the unit and fills the document first, opens the view, and queues the answer to a dialog
// before the action that opens it. Page 1 is the axis and pages 2 to 6 are data sets 0 to 4, so a
// test on page 3 looks at row 1 of the data. Frames are read back only in tests that choose the
// online mode.
class AirEditTest : public AirViewTest {
protected:
    // Opens the value dialog for the selected point, so TypeIn or CancelDialog has to come first.
    void EditSelected() { Key(platform::key::kSpace); }
    // The point lies in the memo box of a data table; on the axis page and on a graph the same
    // spot opens no dialog.
    void DoubleClickMemo() { view->OnLButtonDblClk(0, {200, 270}); }
    void Command(int id) {
        view->RouteCommand(id);
        Draw();
    }
    // The index is the data set, two less than its page: page 4 holds memo 2.
    std::string Memo(int set) const {
        return doc->m_astrAirFlowMemo[static_cast<std::size_t>(set)];
    }
    // The 32 words of a 0x42-long air-flow frame, low byte first.
    static std::vector<int> FrameWords(const std::vector<std::uint8_t>& frame) {
        std::vector<int> words;
        // Word i sits in bytes 2 + 2i and 3 + 2i, after the two leading bytes; the last word, i =
        // 31, takes bytes 64 and 65, so a frame needs at least 66 bytes.
        for (int i = 0; i < 32; ++i)
            words.push_back(frame[2 + 2 * i] | (frame[3 + 2 * i] << 8));
        return words;
    }
    static std::vector<int> Words(const std::array<std::uint16_t, 33>& set) {
        return std::vector<int>(set.begin(), set.begin() + 32);
    }
};

// The document keeps counts of 5 mV. The stored 100 is offered as 500, and the typed 2503 becomes
// 2503 / 5 = 500 counts. The remainder is lost, which is why the table then shows 2500 and not the
// typed number.
TEST_F(AirEditTest, AxisEntryIsInMillivoltsOnAVoltageAxis) {
    doc->m_awAirFlowAxis[0] = 100;
    Open();
    TypeIn(kMulDialog, "2503");
    EditSelected();
    EXPECT_EQ(presets, std::vector<std::string>{"500"});
    EXPECT_EQ(doc->m_awAirFlowAxis[0], 500);
    Draw();
    EXPECT_NE(FindText(" 2500"), nullptr);
}

// A frequency axis has no factor of 5: the stored 100 is offered as 100 and 503 is stored as
// typed.
TEST_F(AirEditTest, AxisEntryIsInHertzOnAFrequencyAxis) {
    UseUnit(kFrequencyModel);
    doc->m_awAirFlowAxis[0] = 100;
    Open();
    TypeIn(kMulDialog, "503");
    EditSelected();
    EXPECT_EQ(presets, std::vector<std::string>{"100"});
    EXPECT_EQ(doc->m_awAirFlowAxis[0], 503);
}

// A leading star multiplies what is stored, and a plain number replaces it. The bare star counts
// as factor 0, and 40000 × 2 = 80000 is held at 65535 instead of wrapping in the 16-bit word.
TEST_F(AirEditTest, FactorsMultiplyTheStoredValue) {
    struct Case {
        const char* text;
        int stored, expected;
    } const cases[] = {{"*1.5", 1000, 1500},
                       {"*0.333", 1000, 333},
                       {"*", 1234, 0},
                       {"*2", 40000, 65535},
                       {"1500", 7, 1500}};
    Open();
    ShowPage(3);
    view->m_nSel = 9;
    for (const Case& c : cases) {
        // The stored value is set anew for each case, since the previous entry has just
        // overwritten it.
        doc->m_awAirFlowData[1][9] = static_cast<std::uint16_t>(c.stored);
        TypeIn(kMulDialog, c.text);
        EditSelected();
        EXPECT_EQ(doc->m_awAirFlowData[1][9], c.expected) << c.text;
    }
    EXPECT_TRUE(Messages().empty());
}

// Both ways out of the dialog without a value, refused text and Cancel, have to leave the stored
// 77 alone and the line to the unit silent.
TEST_F(AirEditTest, TextWithoutANumberIsRefusedAndNothingSent) {
    UseUnit(kVoltageModel, 0, ModeOnline);
    doc->m_awAirFlowData[0][0] = 77;
    Open();
    ShowPage(2);
    TypeIn(kMulDialog, "abc");
    // The message box needs its answer queued as well, before the key that leads to it.
    toolkit.ExpectMessageBox(platform::kIdOk, kInvalidText);
    EditSelected();
    EXPECT_EQ(Messages(), std::vector<std::string>{kInvalidText});
    EXPECT_EQ(doc->m_awAirFlowData[0][0], 77);
    CancelDialog(kMulDialog);
    EditSelected();
    EXPECT_EQ(doc->m_awAirFlowData[0][0], 77);
    EXPECT_TRUE(SentFrames().empty());
}

// Changing one point sends all 32 words of its page. Word 31 would be 300 × 31 = 9300 but for the
// entry of 65000. The others run up to 9000, beyond one byte, so swapped low and high bytes would
// show.
TEST_F(AirEditTest, OnlineEntrySendsTheWholePage) {
    UseUnit(kVoltageModel, 0, ModeOnline);
    for (int i = 0; i < 32; ++i)
        doc->m_awAirFlowData[1][static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(300 * i);
    Open();
    ShowPage(3);
    view->m_nSel = 31;
    TypeIn(kMulDialog, "65000");
    EditSelected();
    const auto frames = SentFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0][0], 0xA2);
    EXPECT_EQ(frames[0][1], 0x42);
    // Two leading bytes, 64 bytes of words and one closing byte make 67, one more than the 0x42 in
    // the second byte.
    EXPECT_EQ(frames[0].size(), 67u);
    std::vector<int> expected;
    for (int i = 0; i < 31; ++i)
        expected.push_back(300 * i);
    expected.push_back(65000);
    EXPECT_EQ(FrameWords(frames[0]), expected);
}

// Shift doubles a step. On the axis 1023 + 2 = 1025 is held at 1024; on data 65530 + 10 is held at
// 65535, and the shifted step down takes 20 from that.
TEST_F(AirEditTest, StepsAreSentAndHeldWithinTheirRange) {
    UseUnit(kVoltageModel, 0, ModeOnline);
    doc->m_awAirFlowAxis[4] = 1023;
    doc->m_awAirFlowData[4][4] = 65530;
    Open();
    view->m_nSel = 4;
    Key(platform::key::kPrior, true);
    EXPECT_EQ(doc->m_awAirFlowAxis[4], 1024);
    ShowPage(6);
    Key(platform::key::kPrior);
    EXPECT_EQ(doc->m_awAirFlowData[4][4], 65535);
    Key(platform::key::kNext, true);
    EXPECT_EQ(doc->m_awAirFlowData[4][4], 65515);
    // The first byte follows the page: 0xA0 for page 1, 0xA5 for page 6. A step that was cut short
    // at the limit is still sent.
    EXPECT_EQ(SentCommands(), (std::vector<int>{0xA0, 0xA5, 0xA5}));
    // The second frame belongs to the step that met the limit: the unit gets the held 65535, not
    // the 4 that 65540 leaves in 16 bits.
    EXPECT_EQ(FrameWords(SentFrames()[1])[4], 65535);
}

TEST_F(AirEditTest, GraphStepErasesTheOldCurveAndRedraws) {
    for (int i = 0; i < 32; ++i)
        doc->m_awAirFlowAxis[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(30 * i);
    doc->m_awAirFlowData[0][2] = 500;
    Open();
    ShowPage(2, false);
    view->m_nSel = 2;
    // Without this the polylines drawn while opening the page would be searched too.
    Surface().Clear();
    Key(platform::key::kPrior);
    EXPECT_EQ(doc->m_awAirFlowData[0][2], 510);
    EXPECT_EQ(view->m_awPageBuf[2], 510);
    // The old curve in white through the old value: y 276 - (500 × 180) / 1000 = 186.
    bool erased = false;
    // The curve has 33 points because it starts at the origin, so the selected point 2 is at index
    // 3. The new value 510 lies at 276 - 91 = 185, a single pixel from the old one, so the check
    // must be exact.
    for (const DrawCall* call : CallsOf(DrawKind::Polyline)) {
        if (call->state.pen.color == platform::Rgb(255, 255, 255) && call->points.size() == 33)
            erased = erased || call->points[3].y == 186;
    }
    EXPECT_TRUE(erased);
}

// Only trailing blanks are cut from the preset; the leading and the inner one stay. The new text
// of 4 bytes gets 26 blanks to fill the 30.
TEST_F(AirEditTest, MemoIsOfferedWithoutTrailingBlanksAndPaddedAfterOk) {
    UseUnit(kVoltageModel, 0, ModeOnline);
    doc->m_astrAirFlowMemo[0] = " AB CD" + std::string(24, ' ');
    Open();
    ShowPage(2);
    TypeIn(kEditDialog, "XY Z");
    DoubleClickMemo();
    EXPECT_EQ(presets, std::vector<std::string>{" AB CD"});
    EXPECT_EQ(Memo(0), "XY Z" + std::string(26, ' '));
    EXPECT_TRUE(SentFrames().empty());  // memos are never sent
    Draw();
    EXPECT_NE(FindText(Memo(0)), nullptr);
}

// The limit counts bytes, two for each of these characters: fifteen make 30 and fit, sixteen make
// 32 and are refused. A refusal keeps the memo as it was, here still 30 blanks.
TEST_F(AirEditTest, MemoLongerThanThirtyBytesIsRefused) {
    std::string fifteen;
    for (int i = 0; i < 15; ++i)
        fifteen += "あ";
    Open();
    ShowPage(4);
    TypeIn(kEditDialog, std::string(31, 'A'));
    toolkit.ExpectMessageBox(platform::kIdOk, kMemoTooLong);
    DoubleClickMemo();
    EXPECT_EQ(Messages(), std::vector<std::string>{kMemoTooLong});
    EXPECT_EQ(Memo(2), std::string(30, ' '));
    TypeIn(kEditDialog, fifteen + "あ");
    toolkit.ExpectMessageBox(platform::kIdOk, kMemoTooLong);
    DoubleClickMemo();
    EXPECT_EQ(Memo(2), std::string(30, ' '));
    TypeIn(kEditDialog, fifteen);
    DoubleClickMemo();
    EXPECT_EQ(Memo(2), fifteen);
    TypeIn(kEditDialog, std::string(30, 'B'));
    DoubleClickMemo();
    EXPECT_EQ(Memo(2), std::string(30, 'B'));
    EXPECT_EQ(Messages().size(), 2u);
}

// No dialog answer is queued for either double-click.
TEST_F(AirEditTest, MemoBoxIsOnlyOnDataTables) {
    Open();
    DoubleClickMemo();  // the axis page has no memo: no dialog expected
    ShowPage(2, false);
    DoubleClickMemo();  // nor a graph
}

TEST_F(AirEditTest, ChoosingTheSetInUseSendsOnlyTheChoice) {
    UseUnit(kVoltageModel, 0, ModeOnline);
    doc->m_byAirFlowSelect = 1;
    Open();
    bool presetOn = false;
    toolkit.ExpectDialog(kSelectDialog, [&presetOn](platform::Dialog& dialog) {
        // The preset has to be read before the loop below overwrites the buttons.
        presetOn = dialog.GetCheck(kFirstDataRadio + 1) == 1;
        // Every button is set, not just the new one, so that the preset choice does not stay on
        // beside it.
        for (int k = 0; k < 5; ++k)
            dialog.SetCheck(kFirstDataRadio + k, k == 2);
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    Command(kSelectCommand);
    EXPECT_TRUE(presetOn);
    EXPECT_EQ(doc->m_byAirFlowSelect, 2);
    const auto frames = SentFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0][0], 0xA6);
    EXPECT_EQ(frames[0][1], 0x03);
    EXPECT_EQ(frames[0][2], 0x02);
    // The choice is no step of the page's history.
    EXPECT_FALSE(Enabled(kUndo));
    // Cancelling keeps the choice just made, and the frame count stays at one.
    CancelDialog(kSelectDialog);
    Command(kSelectCommand);
    EXPECT_EQ(doc->m_byAirFlowSelect, 2);
    EXPECT_EQ(SentFrames().size(), 1u);
    EXPECT_TRUE(Enabled(kSelectCommand));
}

// The five buttons stand for sets 0 to 4, so 9 switches none of them on. OK then finds no choice
// to take over, and the 9 is kept and not sent.
TEST_F(AirEditTest, ChoiceWithNoSetOnChangesNothing) {
    UseUnit(kVoltageModel, 0, ModeOnline);
    doc->m_byAirFlowSelect = 9;  // as a unit might report it
    Open();
    toolkit.ExpectDialog(kSelectDialog, [](platform::Dialog& dialog) {
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    Command(kSelectCommand);
    EXPECT_EQ(doc->m_byAirFlowSelect, 9);
    EXPECT_TRUE(SentFrames().empty());
}

// The steps give 10, 20 and 30. Reset goes back to the first state, 0, and is recorded like a
// change: nothing is left to redo, and one undo brings back 30 in the document and in the page
// buffer.
TEST_F(AirEditTest, ResetAfterThreeChangesIsItselfAStep) {
    Open();
    ShowPage(2);
    for (int k = 0; k < 3; ++k)
        Key(platform::key::kPrior);
    Draw();
    EXPECT_EQ(doc->m_awAirFlowData[0][0], 30);
    EXPECT_TRUE(Enabled(kReset));
    Command(kReset);
    EXPECT_EQ(doc->m_awAirFlowData[0][0], 0);
    EXPECT_FALSE(Enabled(kRedo));
    Command(kUndo);
    EXPECT_EQ(doc->m_awAirFlowData[0][0], 30);
    EXPECT_EQ(view->m_awPageBuf[0], 30);
}

// The values run from 10 to 50, of which the history keeps 20, 30, 40 and 50. Undo therefore stops
// at 20, while reset still reaches the 0 from before the first change, which is held apart from
// those four.
TEST_F(AirEditTest, FiveChangesKeepTheLastFourAndTheFirstState) {
    UseUnit(kVoltageModel, 0, ModeOnline);
    Open();
    ShowPage(2);
    for (int k = 0; k < 5; ++k)
        Key(platform::key::kPrior);
    Draw();
    // The five steps have already been sent, so the undos are counted from here.
    const std::size_t before = SentFrames().size();
    for (int expected : {40, 30, 20, 20}) {
        Command(kUndo);
        EXPECT_EQ(doc->m_awAirFlowData[0][0], expected);
    }
    EXPECT_FALSE(Enabled(kUndo));
    // Three undos carried out, each sent; the fourth was not possible.
    EXPECT_EQ(SentFrames().size(), before + 3);
    Command(kRedo);
    EXPECT_EQ(doc->m_awAirFlowData[0][0], 30);
    Command(kReset);
    EXPECT_EQ(doc->m_awAirFlowData[0][0], 0);
}

// Memo and values of a set share one history in the order they were changed: the first undo takes
// back the step to 10 and leaves the memo, the second takes back the memo.
TEST_F(AirEditTest, MemoIsPartOfTheDataSetHistory) {
    Open();
    ShowPage(3);
    TypeIn(kEditDialog, "first");
    DoubleClickMemo();
    Draw();
    Key(platform::key::kPrior);
    Draw();
    Command(kUndo);
    EXPECT_EQ(doc->m_awAirFlowData[1][0], 0);
    EXPECT_EQ(Memo(1), "first" + std::string(25, ' '));
    Command(kUndo);
    EXPECT_EQ(Memo(1), std::string(30, ' '));
    Command(kRedo);
    Command(kRedo);
    EXPECT_EQ(Memo(1), "first" + std::string(25, ' '));
    EXPECT_EQ(doc->m_awAirFlowData[1][0], 10);
}

TEST_F(AirEditTest, EachPageHasItsOwnHistory) {
    Open();
    Key(platform::key::kPrior);
    Draw();
    EXPECT_TRUE(Enabled(kUndo));
    ShowPage(2);
    EXPECT_FALSE(Enabled(kUndo));
    EXPECT_FALSE(Enabled(kReset));
    // Leaving the page has not dropped its history; the step from 0 to 1 can still be undone.
    ShowPage(1);
    Command(kUndo);
    EXPECT_EQ(doc->m_awAirFlowAxis[0], 0);
}

}  // namespace
}  // namespace airtest
