/*
 * Checks how ticked boxes in the selection dialog become the list of print jobs. Two parameterised
 * suites choose a unit, script its dialog, run SelectPrintItems and compare the resulting jobs
 * with expected lists. Further tests follow the ticks from one dialog to the next, including after
 * a cancel and across unit models. The last ones compare the selection routines with the dialog
 * templates, so that neither can gain or lose a box without the other.
 */
#include <algorithm>
#include <set>

#include "print_fixture.h"
#include "printing/PrintSelection.h"

namespace printtest {
namespace {

// Packs kind and layout into one number, as in J(37, 2) = 37 * 256 + 2 = 9474. The defaults
// describe the common page: fitted to the height, no margin, 35 lines.
constexpr PrintJob J(int kind, int layout, int byHeight = 1, int margin = 0, int lines = 35) {
    return {kind * 256 + layout, byHeight, margin, lines};
}

// Unit model 0, newer dialog, every box ticked: Table A's pages in page
// order, the extended settings page just before the other settings.
const std::vector<PrintJob> kModel0AllNewer = {
    J(12, 0), J(13, 0),           J(0, 0),  J(1, 0),
    J(17, 0), J(18, 0),           J(19, 0), J(20, 0),
    J(21, 0), J(22, 0),           J(23, 0), J(24, 0),
    J(25, 0), J(26, 0),           J(27, 0), J(31, 0, 1, 10, 45),
    J(28, 0), J(44, 0, 1, 0, 40), J(37, 0),
};

// Unit model 10, older dialog, every box ticked.
const std::vector<PrintJob> kModel10AllOlder = {
    J(12, 0), J(13, 0), J(4, 2),  J(5, 2),  J(0, 0),  J(1, 0),  J(31, 2, 1, 10, 45),
    J(32, 2), J(28, 2), J(41, 0), J(42, 0), J(43, 0), J(17, 0), J(18, 0),
    J(19, 0), J(20, 0), J(21, 0), J(22, 0), J(23, 0), J(24, 0), J(25, 0),
    J(26, 0), J(27, 0), J(37, 2), J(38, 2),
};

struct AllTickedCase {
    const char* name;
    int model;
    int variant;
    bool newer;
    int templateId;
    std::size_t count;
    std::vector<PrintJob> expected;  // the whole list, or empty when only counted
};

// The rows copy the lists above, so those must stay defined before this table: objects with
// dynamic initialisation are set up in order of definition here. Two rows pin shared dialogs:
// model 7 uses template 264, as model 1 does, and model 2 with variant 5 uses 477 where variant 0
// uses 481.
const AllTickedCase kAllTicked[] = {
    {"Model0Newer", 0, 0, true, 484, 19, kModel0AllNewer},
    {"Model8Variant0Newer", 8, 0, true, 475, 27, {}},
    {"Model8Variant1Newer", 8, 1, true, 476, 25, {}},
    {"Model10Older", 10, 0, false, 401, 25, kModel10AllOlder},
    {"Model7UsesModel1", 7, 0, false, 264, 11, {}},
    {"Model2Variant5UsesAlt", 2, 5, true, 477, 25, {}},
};

class AllTickedTest : public PrintTest, public ::testing::WithParamInterface<AllTickedCase> {};

// The boxes come from the template itself, so a box added there is ticked without a change here
// and shows up as a wrong count.
TEST_P(AllTickedTest, GivesEveryPageOfTheTableInPageOrder) {
    const AllTickedCase& c = GetParam();
    UseUnit(c.model, c.variant, c.newer);
    toolkit.ExpectDialog(c.templateId, TickAll(c.templateId));
    view->SelectPrintItems();
    EXPECT_EQ(toolkit.DialogIds(), std::vector<int>{c.templateId});
    // The count is asserted first, so a missing page is reported as a number before any list is
    // compared.
    ASSERT_EQ(Jobs().size(), c.count);
    if (!c.expected.empty()) {
        EXPECT_EQ(Jobs(), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Units, AllTickedTest, ::testing::ValuesIn(kAllTicked),
                         [](const auto& info) { return std::string(info.param.name); });

// Which boxes a user ticks and the pages that come out.
struct TickCase {
    const char* name;
    int model;
    int variant;
    bool newer;
    int templateId;
    // A set holds the ids in ascending order, so the order in which a row lists them has no effect
    // on the ticking.
    std::set<int> boxes;
    std::vector<PrintJob> expected;
};

// A box id has meaning only within its template: 1026 selects a Hi map in template 480 but the
// air-flow axis in 481. Model10ExtendedBeforeOther shows the page order best: 1274 has the highest
// id and is ticked last, yet its page J(44, 0) comes before J(37, 2).
const TickCase kTicks[] = {
    // Page order, not the order of ticking.
    {"Model0IgnitionTableAndFuelGraph", 0, 0, false, 263, {1018, 1013}, {J(12, 0), J(1, 0)}},
    {"Model5AirFlowTableBeforeGraph", 5, 0, false, 324, {1030, 1031}, {J(19, 0), J(18, 0)}},
    {"Model2AirFlowGraphBeforeTable", 2, 0, false, 148, {1028, 1029}, {J(18, 0), J(19, 0)}},
    {"Model6LayoutSix",
     6,
     0,
     false,
     348,
     {1021, 1019, 1032, 1033},
     {J(17, 6), J(31, 0, 1, 10, 45), J(28, 6), J(37, 6)}},
    {"Model1OtherSettings", 1, 0, false, 264, {1025}, {J(37, 1, 0, 0, 50)}},
    {"Model9OtherSettings", 9, 0, false, 264, {1025}, {J(37, 9, 0, 0, 50)}},
    {"Model3FuelSettings",
     3,
     0,
     false,
     301,
     {1024, 1016, 1020},
     {J(31, 3), J(32, 3, 1, 0, 40), J(28, 3, 1, 0, 40)}},
    {"Model5OtherSettings2ByWidth", 5, 0, false, 324, {1027}, {J(38, 2, 0, 0, 50)}},
    {"Model8AltRenumbered", 8, 1, false, 406, {1201, 1233, 1223}, {J(12, 0), J(37, 2), J(26, 0)}},
    {"Model4HiMaps", 4, 0, true, 480, {1026, 1027, 1274}, {J(10, 4), J(11, 4), J(44, 0, 1, 0, 40)}},
    {"Model10ExtendedBeforeOther",
     10,
     0,
     true,
     482,
     {1210, 1274, 1222},
     {J(27, 0), J(44, 0, 1, 0, 40), J(37, 2)}},
};

class TickTest : public PrintTest, public ::testing::WithParamInterface<TickCase> {};

// A fresh fixture has no earlier ticks, so the jobs stem from the boxes of this row alone.
TEST_P(TickTest, GivesTheTickedPages) {
    const TickCase& c = GetParam();
    UseUnit(c.model, c.variant, c.newer);
    toolkit.ExpectDialog(c.templateId, Tick(c.boxes));
    view->SelectPrintItems();
    EXPECT_EQ(Jobs(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Units, TickTest, ::testing::ValuesIn(kTicks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintTest, TheDialogOpensWithTheLastTicksAndCancelKeepsThem) {
    UseUnit(0, 0, false);
    toolkit.ExpectDialog(263, Tick({1018, 1013}));
    view->SelectPrintItems();
    ASSERT_EQ(view->m_nPrintPageCount, 2);

    toolkit.ExpectDialog(263, [](platform::Dialog& dialog) {
        EXPECT_EQ(dialog.GetCheck(1013), 1);
        EXPECT_EQ(dialog.GetCheck(1018), 1);
        EXPECT_EQ(dialog.GetCheck(1014), 0);
        dialog.SetCheck(1014, 1);
        // The box was changed but OK was never pressed, so the tick on 1014 must be lost with the
        // dialog.
        return platform::kIdCancel;
    });
    view->SelectPrintItems();
    // Cancelling empties the job list although the earlier ticks are kept for the next dialog.
    // Nothing is printed from the old choice.
    EXPECT_EQ(view->m_nPrintPageCount, 0);
    EXPECT_EQ(view->m_aPrintSel[1], 0) << "a cancelled tick is not taken";

    toolkit.ExpectDialog(263, [](platform::Dialog& dialog) {
        EXPECT_EQ(dialog.GetCheck(1013), 1);
        EXPECT_EQ(dialog.GetCheck(1018), 1);
        EXPECT_EQ(dialog.GetCheck(1014), 0);
        // Builds a script and runs it at once. It changes no box and presses OK, so the jobs below
        // show exactly what the dialog opened with.
        return Tick({})(dialog);
    });
    view->SelectPrintItems();
    EXPECT_EQ(Jobs(), (std::vector<PrintJob>{J(12, 0), J(1, 0)}));
}

TEST_F(PrintTest, TicksCarryOverToAnotherUnitModelButNotToModel10) {
    UseUnit(0, 0, false);
    // In template 263 these boxes give J(12, 0) and J(17, 0), the pages expected again from the
    // next unit.
    toolkit.ExpectDialog(263, Tick({1013, 1021}));
    view->SelectPrintItems();

    // The same roles in unit model 2's dialog: fuel graph and air-flow axis.
    UseUnit(2, 0, true);
    // Ticks are carried by role and not by box id: what was 1021 in template 263 now appears as
    // 1026.
    toolkit.ExpectDialog(481, [](platform::Dialog& dialog) {
        EXPECT_EQ(dialog.GetCheck(1013), 1);
        EXPECT_EQ(dialog.GetCheck(1026), 1);
        EXPECT_EQ(dialog.GetCheck(1014), 0);
        return Tick({})(dialog);
    });
    view->SelectPrintItems();
    EXPECT_EQ(Jobs(), (std::vector<PrintJob>{J(12, 0), J(17, 0)}));

    UseUnit(10, 0, false);
    // Model 10 must open with every box clear, whatever was ticked before. Only the opening state
    // matters, so the dialog is then cancelled.
    toolkit.ExpectDialog(401, [](platform::Dialog& dialog) {
        for (int box : TemplateBoxes(401))
            EXPECT_EQ(dialog.GetCheck(box), 0) << box;
        return platform::kIdCancel;
    });
    view->SelectPrintItems();
}

TEST_F(PrintTest, OkWithNothingTickedGivesNoPage) {
    UseUnit(4, 0, false);
    toolkit.ExpectDialog(317, Tick({}));
    // The dialog is accepted, not cancelled, and the count must still be 0, the state that the
    // print commands answer with a message.
    view->SelectPrintItems();
    EXPECT_EQ(view->m_nPrintPageCount, 0);
}

// Units without a selection routine show no dialog.
TEST_F(PrintTest, UnitsWithoutARoutineChooseNothing) {
    // The cases lie just outside the supported units: variant 2 of model 8, and models 11 and -1
    // on either side of the range 0 to 10.
    for (auto [model, variant] : {std::pair{8, 2}, {11, 0}, {-1, 0}}) {
        UseUnit(model, variant, true);
        // A leftover count, so that the check below proves it was reset and not merely never set.
        view->m_nPrintPageCount = 5;
        view->SelectPrintItems();
        EXPECT_EQ(view->m_nPrintPageCount, 0) << model << "/" << variant;
    }
    EXPECT_TRUE(toolkit.DialogRuns().empty());
}

// Every routine's dialog holds exactly the boxes of its rows, the newer ones
// the extended-settings box last, and every template has its OK button.
TEST_F(PrintTest, EveryRoutineMatchesItsTemplate) {
    // Eleven models, two variants and two dialog generations make 44 combinations, each of which
    // must have a routine.
    for (int model = 0; model <= 10; ++model) {
        for (int variant : {0, 1}) {
            for (bool newer : {false, true}) {
                const SelectRoutine* routine = FindSelectRoutine(model, variant, newer);
                ASSERT_NE(routine, nullptr) << model << "/" << variant;
                std::vector<int> rowBoxes;
                for (const PageRow& row : routine->rows)
                    rowBoxes.push_back(row.box);
                std::vector<int> boxes = TemplateBoxes(routine->templateId);
                // Read before the sort below, because the check concerns the box that comes last
                // in tab order.
                EXPECT_EQ(boxes.back() == 1274, newer) << routine->templateId;
                // Rows and boxes may stand in different orders, so both are sorted. Comparing
                // vectors instead of sets also catches an id that occurs twice.
                std::sort(rowBoxes.begin(), rowBoxes.end());
                std::sort(boxes.begin(), boxes.end());
                EXPECT_EQ(rowBoxes, boxes) << routine->templateId;
                const platform::DialogTemplate* dialog =
                    platform::Resources().Dialog(routine->templateId);
                // The last control must be the default button, so new controls in a template
                // belong before it.
                EXPECT_EQ(dialog->controls.back().kind, platform::ControlKind::DefPushButton);
                EXPECT_EQ(dialog->caption,
                          routine->templateId == 406 ? "プリント設定" : "プリント選択");
            }
        }
    }
}

TEST_F(PrintTest, OnlyTemplates301And317HaveEnglishForms) {
    platform::SetLanguage(platform::Language::English);
    for (int id : {263, 484, 348, 479, 264, 485, 317, 480, 301, 483, 148,
                   481, 370, 475, 351, 477, 406, 476, 324, 478, 401, 482}) {
        // The template is fetched after the language was switched. Those without an English form
        // must still be found, with neither the English caption nor the English font.
        const platform::DialogTemplate* dialog = platform::Resources().Dialog(id);
        ASSERT_NE(dialog, nullptr) << id;
        const bool english = id == 301 || id == 317;
        EXPECT_EQ(dialog->caption == "PRINTING ITEM SELECTION", english) << id;
        EXPECT_EQ(dialog->fontFace == "Arial", english) << id;
    }
    const platform::DialogTemplate* c = platform::Resources().Dialog(317);
    EXPECT_EQ(c->controls[4].text, "Fuel Jet Map Hi-V/T (Graph)");
    // The language is set through the platform and not held by the fixture, so it is put back
    // here. The PrintTest constructor also selects Japanese for each test.
    platform::SetLanguage(platform::Language::Japanese);
}

}  // namespace
}  // namespace printtest
