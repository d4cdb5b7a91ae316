// Even Allotment of a block and the rpm and load axis allotments, with their
// dialog templates.

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "block_edit_fixture.h"
#include "mapview/MapKinds.h"
#include "platform/dialog.h"

namespace maptest {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;

// Corner edits and labels in the order Ｘ１Ｙ１, Ｘ２Ｙ１, Ｘ１Ｙ２, Ｘ２Ｙ２.
constexpr int kCornerEdit[] = {1072, 1074, 1077, 1073};
constexpr int kCornerLabel[] = {1070, 1075, 1076, 1071};
// Ids 1070 and 1071 are edits in the axis dialogs 341 and 342 but corner labels in dialog 339, so
// an id has a meaning only together with its dialog.
constexpr int kStartEdit = 1070;
constexpr int kEndEdit = 1071;

constexpr char kNoBlock[] = "ブロック選択されていません。ブロック選択してください。";
// In the same order as kCornerEdit, so that one index k picks a corner's edit, its label and its
// message.
constexpr const char* kCornerMessage[] = {
    "ｘ１ｙ１数値に不正な入力がされました。入力し直してください。",
    "ｘ２ｙ１数値に不正な入力がされました。入力し直してください。",
    "ｘ１ｙ２数値に不正な入力がされました。入力し直してください。",
    "ｘ２ｙ２数値に不正な入力がされました。入力し直してください。",
};
constexpr char kStartInvalid[] = "開始数値に不正な入力がされました。入力し直してください。";
constexpr char kEndInvalid[] = "終了数値に不正な入力がされました。入力し直してください。";
constexpr char kEndBelowStart[] = "終了数値が開始数値より小さい値です。入力し直してください。";
constexpr char kStartBelowLeft[] = "開始数値が左データより小さい値です。入力し直してください。";
constexpr char kEndAboveRight[] = "終了数値が右データより大きい値です。入力し直してください。";
constexpr char kStartBelowUpper[] = "開始数値が上データより小さい値です。入力し直してください。";
constexpr char kEndAboveLower[] = "終了数値が下データより大きい値です。入力し直してください。";

// Returns the first control with the id, or nullptr when the template has none. The pointer refers
// into the template and is valid as long as that is.
const ControlTemplate* FindControl(const platform::DialogTemplate& dialog, int id) {
    for (const ControlTemplate& control : dialog.controls) {
        if (control.id == id)
            return &control;
    }
    return nullptr;
}

// Finds a label by its text, so the axis template test needs no label ids. Restricting the search
// to static controls keeps another control with the same text from matching.
const ControlTemplate* FindStatic(const platform::DialogTemplate& dialog, const std::string& text) {
    for (const ControlTemplate& control : dialog.controls) {
        if (control.kind == ControlKind::Static && control.text == text)
            return &control;
    }
    return nullptr;
}

// The ASSERTs leave this helper but not the test that called it, so the caller carries on after a
// missing button.
void ExpectOkCancel(const platform::DialogTemplate& dialog) {
    const ControlTemplate* ok = FindControl(dialog, platform::kIdOk);
    const ControlTemplate* cancel = FindControl(dialog, platform::kIdCancel);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(ok->text, "OK");
    EXPECT_EQ(cancel->text, "ｷｬﾝｾﾙ");
}

// OK is pressed as the user presses it, so that the fields are read.
void PressOkOr(platform::Dialog& dialog, int result) {
    // For any other result no control is notified, and the edits are not read; the run just ends
    // with the result the handler returns.
    if (result == platform::kIdOk)
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
}

// ---- Templates ---------------------------------------------------------------

TEST(AllotTemplateTest, EvenAllotmentIsATwoByTwoSquareOfLabelledCorners) {
    platform::SetResources(&ProgramResources());
    for (platform::Language language :
         {platform::Language::Japanese, platform::Language::English}) {
        platform::SetLanguage(language);  // Japanese only: the same in English
        const platform::DialogTemplate* dialog = platform::Resources().Dialog(339);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->caption, "均等割り振り");
        EXPECT_EQ(dialog->fontFace, "ＭＳ Ｐゴシック");
        EXPECT_EQ(dialog->fontPointSize, 9);
        const char* labels[] = {"Ｘ１Ｙ１", "Ｘ２Ｙ１", "Ｘ１Ｙ２", "Ｘ２Ｙ２"};
        std::array<platform::Rect, 4> edits{};
        for (int k = 0; k < 4; ++k) {
            const ControlTemplate* edit = FindControl(*dialog, kCornerEdit[k]);
            const ControlTemplate* label = FindControl(*dialog, kCornerLabel[k]);
            ASSERT_NE(edit, nullptr);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(edit->kind, ControlKind::Edit);
            EXPECT_EQ(label->text, labels[k]);
            // Beside: the label left of its edit, on the same line.
            EXPECT_LE(label->rect.right, edit->rect.left);
            EXPECT_LT(label->rect.top, edit->rect.bottom);
            EXPECT_GT(label->rect.bottom, edit->rect.top);
            edits[static_cast<std::size_t>(k)] = edit->rect;
        }
        EXPECT_LT(edits[0].right, edits[1].left);  // X1 left of X2
        EXPECT_LT(edits[2].right, edits[3].left);
        EXPECT_LT(edits[0].bottom, edits[2].top);  // Y1 above Y2
        EXPECT_LT(edits[1].bottom, edits[3].top);
        ExpectOkCancel(*dialog);
    }
    // The language was set outside any fixture and outlives the loop, so it is put back to
    // Japanese for the tests that follow.
    platform::SetLanguage(platform::Language::Japanese);
}

struct AxisTemplateCase {
    int id;
    const char* caption;
    const char* start;
    const char* end;
};

TEST(AllotTemplateTest, AxisAllotmentsHaveStartAndEndEditsUnderTheirLabels) {
    platform::SetResources(&ProgramResources());
    // The captions and labels below are the Japanese ones although English is set: these dialogs
    // look the same in both languages.
    platform::SetLanguage(platform::Language::English);
    for (const AxisTemplateCase& c :
         {AxisTemplateCase{341, "回転軸均等割り振り", "回転軸開始", "回転軸終了"},
          AxisTemplateCase{342, "負荷軸均等割り振り", "負荷軸開始", "負荷軸終了"}}) {
        SCOPED_TRACE(c.id);
        const platform::DialogTemplate* dialog = platform::Resources().Dialog(c.id);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->caption, c.caption);
        const std::pair<int, const char*> fields[] = {{kStartEdit, c.start}, {kEndEdit, c.end}};
        for (const auto& [id, text] : fields) {
            const ControlTemplate* edit = FindControl(*dialog, id);
            const ControlTemplate* label = FindStatic(*dialog, text);
            ASSERT_NE(edit, nullptr);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(edit->kind, ControlKind::Edit);
            // Under its label: the label ends no lower than the edit begins, and the two overlap
            // horizontally, so a label off to one side fails.
            EXPECT_LE(label->rect.bottom, edit->rect.top);
            EXPECT_LT(label->rect.left, edit->rect.right);
            EXPECT_GT(label->rect.right, edit->rect.left);
        }
        ExpectOkCancel(*dialog);
    }
    platform::SetLanguage(platform::Language::Japanese);
}

// ---- Even Allotment ------------------------------------------------------------

class EvenAllotmentTest : public BlockEditTest {
protected:
    // Answers the dialog with the corner texts (nullptr leaves a corner as preset).
    void AnswerCorners(std::array<const char*, 4> texts, int result = platform::kIdOk) {
        // The answer is queued here and runs later, inside the command, so this has to be called
        // before Run. The texts are captured by value because the parameter is gone by then; the
        // characters they point to must still exist, which string literals ensure.
        toolkit.ExpectDialog(339, [texts, result](platform::Dialog& dialog) {
            for (std::size_t k = 0; k < texts.size(); ++k) {
                if (texts[k])
                    dialog.SetItemText(kCornerEdit[k], texts[k]);
            }
            PressOkOr(dialog, result);
            return result;
        });
    }
    // Both helpers read the record of the latest dialog run, so a command must have opened a
    // dialog first. An id the dialog does not have makes at() throw instead of passing as hidden
    // or empty.
    bool Visible(int id) const { return toolkit.DialogRuns().back().controls.at(id).visible; }
    std::string Text(int id) const { return toolkit.DialogRuns().back().controls.at(id).text; }
};

struct VisibleCase {
    const char* name;
    int anchorCol, anchorRow, cornerCol, cornerRow;
    std::array<bool, 4> shown;
};

TEST_F(EvenAllotmentTest, OnlyTheCornersOfTheBlockAreShownPresetWithTheirTexts) {
    // A raw fuel value reads as (raw + 128) x 1000 / 256 thousandths: 0 gives 500, and 255 gives
    // 383000 / 256 = 1496 with the fraction dropped.
    doc->m_mapFuel[Cell(2, 5)] = 0;    // 0.500
    doc->m_mapFuel[Cell(4, 5)] = 128;  // 1.000
    doc->m_mapFuel[Cell(2, 7)] = 255;  // 1.496
    doc->m_mapFuel[Cell(4, 7)] = 64;   // (64 + 128) x 1000 / 256 = 750
    // The last three blocks are dragged backwards, from the larger index to the smaller. X1Y1
    // still has to be the smaller rpm and load index, so cell (2, 5) with 0.500 is the first
    // corner in all four cases.
    const VisibleCase cases[] = {
        {"1 x 1", 2, 5, 2, 5, {true, false, false, false}},
        {"one rpm index", 2, 7, 2, 5, {true, false, true, false}},
        {"one load index", 4, 5, 2, 5, {true, true, false, false}},
        {"2-D", 4, 7, 2, 5, {true, true, true, true}},
    };
    const char* presets[] = {"0.500", "1.000", "1.496", "0.750"};
    Open();
    for (const VisibleCase& c : cases) {
        SCOPED_TRACE(c.name);
        SelectBlock(c.anchorCol, c.anchorRow, c.cornerCol, c.cornerRow);
        // The empty braces make all four texts nullptr, so the presets stay as the dialog set
        // them. Cancel keeps the map unchanged, and the next case starts from the same cells.
        AnswerCorners({}, platform::kIdCancel);
        Run(cmdid::kEvenAllotment);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(Visible(kCornerEdit[k]), c.shown[k]) << k;
            EXPECT_EQ(Visible(kCornerLabel[k]), c.shown[k]) << k;
            // A corner the block does not have is hidden and its edit is also left empty, with no
            // preset of a neighbouring cell in it.
            EXPECT_EQ(Text(kCornerEdit[k]), c.shown[k] ? presets[k] : "") << k;
        }
    }
    EXPECT_TRUE(log->sent.empty());
}

TEST_F(EvenAllotmentTest, OneByOneBlockWritesTheOneCell) {
    // The uniform fill makes a stray write visible, because the whole table is compared and not
    // just the one cell.
    doc->m_mapFuel.fill(7);
    Open();
    SelectBlock(3, 3, 3, 3);
    // The + 2 in the conversion below makes up for the fraction lost in the shown text. For 1.496,
    // the text of 255, 1498 x 256 / 1000 = 383, less 128, gives 255 again; 1496 alone would give
    // 382 and so 254.
    AnswerCorners({"1.2", nullptr, nullptr, nullptr});
    Run(cmdid::kEvenAllotment);
    MapTable expected{};
    expected.fill(7);
    expected[Cell(3, 3)] = 179;  // (1200 + 2) x 256 / 1000 - 128
    EXPECT_EQ(doc->m_mapFuel, expected);
}

struct RunCase {
    const char* first;
    const char* last;
    std::array<std::uint16_t, 4> cells;
};

TEST_F(EvenAllotmentTest, FourRpmIndicesAtOneLoadRoundTowardTheSmallerIndex) {
    Open();
    view->m_nMapKind = MapKindVvtInTable;
    // Three steps lie between the ends, and (last - first) x i / 3 is truncated towards zero.
    // Falling from 10 the offsets are -3, -6 and -10, which gives 7, 4 and 0; rising from 0 they
    // are 3, 6 and 10. Rounding down instead would turn the falling run into 10, 6, 3, 0.
    for (const RunCase& c :
         {RunCase{"10", "0", {10, 7, 4, 0}}, RunCase{"0", "10", {0, 3, 6, 10}}}) {
        SCOPED_TRACE(c.first);
        doc->m_mapVvtIn.fill(50);
        // Dragged from 6 back to 3, yet the first text belongs to index 3: the ends follow the
        // indices and not the direction of the drag.
        SelectBlock(6, 2, 3, 2);
        AnswerCorners({c.first, c.last, nullptr, nullptr});
        Run(cmdid::kEvenAllotment);
        MapTable expected{};
        expected.fill(50);
        for (int j = 0; j < 4; ++j)
            expected[Cell(3 + j, 2)] = c.cells[static_cast<std::size_t>(j)];
        EXPECT_EQ(doc->m_mapVvtIn, expected);
    }
}

TEST_F(EvenAllotmentTest, TwoDimensionalBlockFillsLoadColumnsThenRpmRows) {
    // W = H = 2. Load column i has ends top = 0 + 20 i / 2 and bottom =
    // 10 + 50 i / 2; along it: top, top + (bottom - top) / 2, bottom.
    doc->m_mapVvtEx.fill(1);
    Open();
    view->m_nMapKind = MapKindVvtExTable;
    SelectBlock(1, 1, 3, 3);
    AnswerCorners({"0", "10", "20", "60"});
    Run(cmdid::kEvenAllotment);
    // The first index is rpm, the second load, so the text 10 (X2Y1) lands at [2][0] and 20 (X1Y2)
    // at [0][2]. The middle row is 0 + 10 / 2 = 5, 10 + 25 / 2 = 22 with the half dropped, and 20
    // + 40 / 2 = 40.
    const std::uint16_t byRpmThenLoad[3][3] = {{0, 10, 20}, {5, 22, 40}, {10, 35, 60}};
    MapTable expected{};
    expected.fill(1);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i)
            expected[Cell(1 + j, 1 + i)] = byRpmThenLoad[j][i];
    }
    EXPECT_EQ(doc->m_mapVvtEx, expected);
}

TEST_F(EvenAllotmentTest, TypedTextsConvertAsTheMapShowsThem) {
    // Ignition on UnitModel 3: the minus sign stands behind the number, and
    // only the first word of the text counts for it; 70 is limited to 80.
    doc->m_nUnitModel = 3;
    // The fill differs from both expected values, so each of the two cells must really have been
    // written. The expected 20 lies 5 below it, as the trailing minus demands.
    doc->m_mapIgnition.fill(25);
    Open();
    view->m_nMapKind = MapKindIgnitionTable;
    SelectBlock(0, 0, 1, 0);
    AnswerCorners({" 5- deg", "70", nullptr, nullptr});
    Run(cmdid::kEvenAllotment);
    EXPECT_EQ(doc->m_mapIgnition[Cell(0, 0)], 20);
    EXPECT_EQ(doc->m_mapIgnition[Cell(1, 0)], 80);
}

TEST_F(EvenAllotmentTest, AnUnreadableCornerIsRefusedWithItsMessageAndNothingChanges) {
    // Online, so that a transfer after a refused entry would show up in the log; offline the empty
    // log at the end would prove nothing.
    app.m_nOperatingMode = ModeOnline;
    const MapTable before = doc->m_mapFuel;
    Open();
    // The number has to come first: x1.2 is refused although it contains one, whereas leading
    // blanks and a trailing word were accepted in the test above.
    for (const char* bad : {"abc", "", "   ", "x1.2"}) {
        for (std::size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(std::string("corner ") + std::to_string(k) + " '" + bad + "'");
            std::array<const char*, 4> texts = {"1.1", "1.2", "1.3", "1.4"};
            texts[k] = bad;
            // A block with several indices both ways shows all four corners, so each one can be
            // the unreadable one while the other three hold valid numbers.
            SelectBlock(0, 0, 3, 3);
            AnswerCorners(texts);
            // The expected box is queued before the command runs; a pending count of 0 afterwards
            // shows that it really appeared, with the message of corner k.
            toolkit.ExpectMessageBox(platform::kIdOk, kCornerMessage[k]);
            Run(cmdid::kEvenAllotment);
            EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
            EXPECT_EQ(doc->m_mapFuel, before);
        }
    }
    EXPECT_TRUE(log->sent.empty());
}

TEST_F(EvenAllotmentTest, RefusalsWithoutABlockOfCells) {
    Open();
    SelectCell(4, 4);
    toolkit.ExpectMessageBox(platform::kIdOk, kNoBlock);
    Run(cmdid::kEvenAllotment);
    // Here the block flag is set, but the selection is of headings, which gets a message of its
    // own instead of the one for a missing block.
    SelectHeadings(1, 2, 5);
    toolkit.ExpectMessageBox(platform::kIdOk,
                             "この機能は表データだけです。表データを選択して行ってください。");
    Run(cmdid::kEvenAllotment);
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
    EXPECT_TRUE(toolkit.DialogRuns().empty());

    view->m_nMapKind = MapKindFuelGraph;  // nothing to work on
    SelectBlock(0, 0, 1, 1);
    Run(cmdid::kEvenAllotment);
    // Still the two boxes from above: on a graph kind the command opens neither a box nor a
    // dialog, yet Run requires that it counts as handled.
    EXPECT_EQ(toolkit.MessageBoxes().size(), 2U);
    EXPECT_TRUE(toolkit.DialogRuns().empty());
}

TEST_F(EvenAllotmentTest, OnlineTheMapIsSentOnceAndCancelSendsNothing) {
    app.m_nOperatingMode = ModeOnline;
    Open();
    view->m_nMapKind = MapKindJetTimeTable;
    SelectBlock(0, 0, 1, 1);
    AnswerCorners({"1.0", "2.0", "3.0", "4.0"}, platform::kIdCancel);
    Run(cmdid::kEvenAllotment);
    EXPECT_TRUE(log->sent.empty());

    doc->m_bPollAllowed = 1;
    // The block is not selected again, so the selection has to survive the cancelled run.
    AnswerCorners({"1.0", "2.0", "3.0", "4.0"});
    Run(cmdid::kEvenAllotment);
    // The 0 is the poll flag as it stood during the transfer: polling is held off while the map is
    // sent and is back at 1 once the command ends.
    EXPECT_EQ(log->sent, (std::vector<TransferLogDoc::Transfer>{{"injection", 0}}));
    EXPECT_EQ(doc->m_bPollAllowed, 1);
    EXPECT_EQ(doc->m_mapInjection[Cell(1, 1)], 1000);  // 4.0 ms
}

// ---- Axis allotments --------------------------------------------------------------

// Axis set A of the fixture: rpm 500 + 400 k, load 10 + 10 k.
std::uint16_t RpmA(int k) {
    // Over the 20 headings used this runs from 500 to 8100, and LoadA from 10 to 200. The
    // neighbour limits in the tests below are worked out from these two.
    return static_cast<std::uint16_t>(500 + 400 * k);
}
std::uint16_t LoadA(int k) {
    return static_cast<std::uint16_t>(10 + 10 * k);
}

class AxisAllotmentTest : public BlockEditTest {
protected:
    // Types both ends and presses OK unless told to cancel. Like AnswerCorners it is queued before
    // the command, and the captured pointers need texts that live until then.
    void Answer(int templateId, const char* start, const char* end, int result = platform::kIdOk) {
        toolkit.ExpectDialog(templateId, [start, end, result](platform::Dialog& dialog) {
            dialog.SetItemText(kStartEdit, start);
            dialog.SetItemText(kEndEdit, end);
            PressOkOr(dialog, result);
            return result;
        });
    }
    std::array<std::uint16_t, 21> RpmAxisA() const {
        // Only 20 of the 21 entries are filled and the last stays 0. As whole arrays are compared,
        // entry 20 of the document has to be 0 as well.
        std::array<std::uint16_t, 21> axis{};
        for (int k = 0; k < 20; ++k)
            axis[static_cast<std::size_t>(k)] = RpmA(k);
        return axis;
    }
    std::array<std::uint16_t, 21> LoadAxisA() const {
        std::array<std::uint16_t, 21> axis{};
        for (int k = 0; k < 20; ++k)
            axis[static_cast<std::size_t>(k)] = LoadA(k);
        return axis;
    }
};

TEST_F(AxisAllotmentTest, PresetWithTheStretchEndsAndSpreadEvenly) {
    Open();
    SelectHeadings(1, 8, 3);  // dragged leftwards
    toolkit.ExpectDialog(341, [](platform::Dialog& dialog) {
        EXPECT_EQ(dialog.GetItemText(kStartEdit), "1700");  // RpmA(3)
        EXPECT_EQ(dialog.GetItemText(kEndEdit), "3700");    // RpmA(8)
        // The fraction is cut off, not rounded: 1701.9 counts as 1701.
        dialog.SetItemText(kStartEdit, "1701.9");
        dialog.SetItemText(kEndEdit, "3600");
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    Run(cmdid::kRpmAxisAllotment);
    // n = 5: 1701 + 1899 i / 5.
    auto expected = RpmAxisA();
    // The product is formed before the division, so errors do not add up: 1899 / 5 gives 379 and
    // 3798 / 5 gives 759, hence 2080 and 2460. Adding a truncated 379 five times would end at 3596
    // instead of 3600.
    const std::uint16_t spread[] = {1701, 2080, 2460, 2840, 3220, 3600};
    for (int i = 0; i < 6; ++i)
        expected[static_cast<std::size_t>(3 + i)] = spread[i];
    EXPECT_EQ(doc->m_axisA.awRpm, expected);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

TEST_F(AxisAllotmentTest, WholeAxisSkipsBothNeighbourChecks) {
    Open();
    // Heading 0 has nothing to its left, and heading 19 nothing that counts to its right. Entry 20
    // holds 0, so treating it as a neighbour would refuse 19000.
    SelectHeadings(1, 0, 19);
    Answer(341, "0", "19000");
    Run(cmdid::kRpmAxisAllotment);
    std::array<std::uint16_t, 21> expected{};
    for (int k = 0; k < 20; ++k)
        expected[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(1000 * k);
    EXPECT_EQ(doc->m_axisA.awRpm, expected);
}

TEST_F(AxisAllotmentTest, ValuesEqualToTheNeighboursAreAccepted) {
    Open();
    SelectHeadings(1, 3, 5);
    // The limits are inclusive. The middle heading becomes 1300 + 1600 / 2 = 2100, and the axis
    // afterwards holds equal values at 2 and 3 and at 5 and 6.
    Answer(341, "1300", "2900");  // RpmA(2) and RpmA(6)
    Run(cmdid::kRpmAxisAllotment);
    auto expected = RpmAxisA();
    expected[3] = 1300;
    expected[4] = 2100;
    expected[5] = 2900;
    EXPECT_EQ(doc->m_axisA.awRpm, expected);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
}

TEST_F(AxisAllotmentTest, LoadAxisSpreadsTheSelectedRows) {
    Open();
    SelectHeadings(2, 1, 4);
    // Rows 1 to 4 make three steps of 48 / 3 = 16. The end of 60 equals the row after it and is
    // accepted, as on the rpm axis.
    Answer(342, "12", "60");  // LoadA(0) = 10 before, LoadA(5) = 60 after
    Run(cmdid::kLoadAxisAllotment);
    auto expected = LoadAxisA();
    expected[1] = 12;
    expected[2] = 28;
    expected[3] = 44;
    expected[4] = 60;
    EXPECT_EQ(doc->m_axisA.awLoad, expected);
    EXPECT_EQ(doc->m_axisA.awRpm, RpmAxisA());
}

struct RefusalCase {
    const char* name;
    int selKind;
    const char* start;
    const char* end;
    const char* message;
};

// The cases fix the order of the checks: start unreadable, end unreadable, end below start, start
// below the heading before, end above the heading after. A later failure replaces the message of
// an earlier one, so a changed order changes what the user sees.
TEST_F(AxisAllotmentTest, OnlyTheLastFailingCheckIsShownAndNothingChanges) {
    // Stretch 3-5: rpm neighbours 1300 and 2900; load neighbours 30 and 70.
    const RefusalCase cases[] = {
        {"start letters", 1, "abc", "2000", kStartInvalid},
        {"start empty", 1, "", "2000", kStartInvalid},
        {"end blanks", 1, "1500", "  ", kEndInvalid},
        {"both empty", 1, "", "", kEndInvalid},
        {"end below start", 1, "2000", "1900", kEndBelowStart},
        {"start below left", 1, "1299", "2000", kStartBelowLeft},
        {"below left wins over end below start", 1, "1200", "1000", kStartBelowLeft},
        {"end above right", 1, "1500", "2901", kEndAboveRight},
        {"start invalid, end above right", 1, "x", "3000", kEndAboveRight},
        {"start below left, end above right", 1, "1000", "3000", kEndAboveRight},
        {"load start below upper", 2, "29", "50", kStartBelowUpper},
        {"load end above lower", 2, "35", "71", kEndAboveLower},
        {"load end invalid", 2, "35", "-", kEndInvalid},
    };
    app.m_nOperatingMode = ModeOnline;
    Open();
    // With 1200 and 1000 the end is below the start and the start is below 1300; the later check
    // wins. An unreadable number is not compared: abc with 2000 reports the start itself and not
    // the left neighbour, while x with 3000 still fails at the right one.
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        SelectHeadings(c.selKind, 3, 5);
        Answer(c.selKind == 1 ? 341 : 342, c.start, c.end);
        toolkit.ExpectMessageBox(platform::kIdOk, c.message);
        Run(c.selKind == 1 ? cmdid::kRpmAxisAllotment : cmdid::kLoadAxisAllotment);
        EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
        EXPECT_EQ(doc->m_axisA.awRpm, RpmAxisA());
        EXPECT_EQ(doc->m_axisA.awLoad, LoadAxisA());
    }
    // One box per case in total, so entries that fail two checks do not bring up two boxes.
    EXPECT_EQ(toolkit.MessageBoxes().size(), std::size(cases));
    EXPECT_TRUE(log->sent.empty());
}

struct NotSelectedCase {
    int command;
    int selKind;
    int block;
    const char* message;
};

TEST_F(AxisAllotmentTest, WithoutARangeOfItsHeadingsTheCommandIsRefused) {
    const char* rpmMessage = "回転軸がブロック選択されていません。ブロック選択してください。";
    const char* loadMessage = "負荷軸がブロック選択されていません。ブロック選択してください。";
    const NotSelectedCase cases[] = {
        {cmdid::kRpmAxisAllotment, 1, 0, rpmMessage},
        {cmdid::kRpmAxisAllotment, 2, 1, rpmMessage},
        {cmdid::kRpmAxisAllotment, 0, 1, rpmMessage},
        {cmdid::kLoadAxisAllotment, 2, 0, loadMessage},
        {cmdid::kLoadAxisAllotment, 1, 1, loadMessage},
        {cmdid::kLoadAxisAllotment, 0, 1, loadMessage},
    };
    Open();
    for (const NotSelectedCase& c : cases) {
        // Set by hand because SelectHeadings turns the block flag on. Both axes get the range 2 to
        // 4, which leaves the kind of selection and the flag as the only grounds for refusal.
        view->m_nSelKind = c.selKind;
        view->m_bBlock = c.block;
        view->m_nCellCol = view->m_nCellRow = 2;
        view->m_nBlockCol = view->m_nBlockRow = 4;
        toolkit.ExpectMessageBox(platform::kIdOk, c.message);
        Run(c.command);
    }
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
    EXPECT_TRUE(toolkit.DialogRuns().empty());
}

TEST_F(AxisAllotmentTest, AMapWithoutAnAxisSetIsLeftAlone) {
    // A unit with own axes (code 24 = 40) has none for the valve timing maps.
    doc->m_aVariant[24] = 40;
    app.m_nOperatingMode = ModeOnline;
    Open();
    view->m_nMapKind = MapKindVvtInTable;
    // A proper range of rpm headings, so the missing axis set is what stops the command, and it
    // does so without a message.
    SelectHeadings(1, 3, 5);
    Run(cmdid::kRpmAxisAllotment);
    EXPECT_TRUE(toolkit.DialogRuns().empty());
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    EXPECT_TRUE(log->sent.empty());
}

TEST_F(AxisAllotmentTest, OnlineTheAxisSetOfTheMapIsSentAndOfflineNothing) {
    Open();
    SelectHeadings(1, 0, 19);
    Answer(341, "0", "19000");
    Run(cmdid::kRpmAxisAllotment);
    // The operating mode has not been touched up to here, and the axis is changed without a
    // transfer.
    EXPECT_TRUE(log->sent.empty());

    app.m_nOperatingMode = ModeOnline;
    doc->m_bPollAllowed = 1;
    SelectHeadings(2, 0, 19);
    Answer(342, "0", "190");
    Run(cmdid::kLoadAxisAllotment);
    // Only load headings were changed, but the log shows one transfer of set A and no separate one
    // for the load axis, with polling held off meanwhile.
    EXPECT_EQ(log->sent, (std::vector<TransferLogDoc::Transfer>{{"axesA", 0}}));
    EXPECT_EQ(doc->m_bPollAllowed, 1);

    // Injection maps with own axes use set B; Cancel sends nothing.
    log->sent.clear();
    doc->m_aVariant[24] = 40;
    doc->m_aVariant[0] = 40;
    view->m_nMapKind = MapKindJetTimeTable;
    SelectHeadings(1, 0, 1);
    Answer(341, "1", "2", platform::kIdCancel);
    Run(cmdid::kRpmAxisAllotment);
    EXPECT_TRUE(log->sent.empty());
    // The same range and texts as in the cancelled run, so OK alone accounts for the change and
    // the transfer. With two headings there is one step, and both take the typed numbers as they
    // are.
    Answer(341, "1", "2");
    Run(cmdid::kRpmAxisAllotment);
    EXPECT_EQ(doc->m_axisB.awRpm[0], 1);
    EXPECT_EQ(doc->m_axisB.awRpm[1], 2);
    EXPECT_EQ(log->sent, (std::vector<TransferLogDoc::Transfer>{{"axesB", 0}}));
}

}  // namespace
}  // namespace maptest
