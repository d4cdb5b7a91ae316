/*
 * Tests the dialog that sets the viewing angles of the 3-D graph, first its template and then its
 * effect on the view. The angles are kept in the view as indices 0 to 6 in steps of 15 degrees,
 * matching the order of the radio buttons. The view tests queue an answer to the dialog, run the
 * command, and then compare the indices and look at the surface for a redraw.
 */
#include <gtest/gtest.h>

#include "mapview/GraphAngleDlg.h"
#include "mapview/MapKinds.h"
#include "mapview_fixture.h"
#include "platform/message_box.h"
#include "resources/CommandIds.h"

namespace maptest {
namespace {

using platform::ControlKind;

// Position k stands for k x 15 degrees. The ids do not rise with the angle, so an angle cannot be
// computed from an id and has to go through these tables.
constexpr int kHorizontal[] = {1042, 1043, 1044, 1045, 1036, 1037, 1038};
constexpr int kVertical[] = {1032, 1033, 1034, 1035, 1039, 1040, 1041};
const char* const kDegrees[] = {" ０度",  "１５度", "３０度", "４５度",
                                "６０度", "７５度", "９０度"};

TEST(GraphAngleTemplateTest, TwoGroupsOfSevenAnglesAndOkCancel) {
    platform::SetResources(&ProgramResources());
    const platform::DialogTemplate* dialog = platform::Resources().Dialog(143);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, "３Ｄ角度設定");
    EXPECT_EQ(dialog->rect.Width(), 207);
    EXPECT_EQ(dialog->rect.Height(), 185);
    EXPECT_EQ(dialog->fontFace, "ＭＳ Ｐゴシック");
    EXPECT_EQ(dialog->fontPointSize, 9);

    std::vector<std::string> groups;
    std::vector<int> radios;
    std::vector<std::string> radioTexts;
    std::vector<int> groupStarts;
    for (const platform::ControlTemplate& control : dialog->controls) {
        if (control.kind == ControlKind::GroupBox)
            groups.push_back(control.text);
        if (control.kind == ControlKind::RadioButton) {
            radios.push_back(control.id);
            radioTexts.push_back(control.text);
            if (control.groupStart)
                groupStarts.push_back(control.id);
        }
    }
    EXPECT_EQ(groups, (std::vector<std::string>{"横回転", "縦回転"}));
    std::vector<int> expectedRadios(std::begin(kHorizontal), std::end(kHorizontal));
    expectedRadios.insert(expectedRadios.end(), std::begin(kVertical), std::end(kVertical));
    EXPECT_EQ(radios, expectedRadios);
    std::vector<std::string> expectedTexts(std::begin(kDegrees), std::end(kDegrees));
    expectedTexts.insert(expectedTexts.end(), std::begin(kDegrees), std::end(kDegrees));
    EXPECT_EQ(radioTexts, expectedTexts);
    // A group starts at the first radio of each set and nowhere else, which splits the fourteen
    // buttons into two independent choices of seven.
    EXPECT_EQ(groupStarts, (std::vector<int>{1042, 1032}));

    const auto button = [&](int id) -> const platform::ControlTemplate* {
        for (const platform::ControlTemplate& control : dialog->controls) {
            if (control.id == id)
                return &control;
        }
        return nullptr;
    };
    ASSERT_NE(button(platform::kIdOk), nullptr);
    EXPECT_EQ(button(platform::kIdOk)->kind, ControlKind::DefPushButton);
    EXPECT_EQ(button(platform::kIdOk)->text, "OK");
    ASSERT_NE(button(platform::kIdCancel), nullptr);
    EXPECT_EQ(button(platform::kIdCancel)->text, "ｷｬﾝｾﾙ");
}

// The user picks one radio of each group.
void Choose(platform::Dialog& dialog, const int (&group)[7], int index) {
    // The other six are cleared as well, so exactly one is set whatever the dialog showed before.
    for (int k = 0; k < 7; ++k)
        dialog.SetCheck(group[k], k == index ? 1 : 0);
}

TEST_F(MapViewTest, TheDialogShowsTheAnglesAndOkTakesTheNewOnes) {
    Open();
    view->m_nMapKind = MapKindFuelGraph;
    // Uses up the paint left over from opening, so that drawing found later comes from the
    // command.
    toolkit.RunUntilIdle();
    std::vector<int> horizontalShown;
    std::vector<int> verticalShown;
    toolkit.ExpectDialog(143, [&](platform::Dialog& dialog) {
        for (int k = 0; k < 7; ++k) {
            horizontalShown.push_back(dialog.GetCheck(kHorizontal[k]));
            verticalShown.push_back(dialog.GetCheck(kVertical[k]));
        }
        Choose(dialog, kHorizontal, 0);
        Choose(dialog, kVertical, 6);
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    EXPECT_TRUE(view->OnCommand(cmdid::kGraphAngle));

    EXPECT_EQ(horizontalShown, (std::vector<int>{0, 0, 0, 1, 0, 0, 0})) << "45 degrees";
    EXPECT_EQ(verticalShown, (std::vector<int>{0, 0, 1, 0, 0, 0, 0})) << "30 degrees";
    EXPECT_EQ(view->m_nAngleH, 0);
    EXPECT_EQ(view->m_nAngleV, 6);

    // Cleared after the command and before the idle run, so the calls that follow belong to the
    // redraw caused by OK.
    Surface().Clear();
    toolkit.RunUntilIdle();
    EXPECT_FALSE(Surface().Calls().empty()) << "the view is drawn again";
    // Read after the redraw: at 0 degrees horizontally and 90 vertically both values are 0.
    EXPECT_EQ(view->m_nLoadStepX, 0);
    EXPECT_EQ(view->m_nHeightScale, 0);
}

TEST_F(MapViewTest, CancellingTheDialogLeavesTheGraphAsItWas) {
    Open();
    view->m_nMapKind = MapKindFuelGraph;
    toolkit.RunUntilIdle();
    // The radios are changed to 1 and 5, unlike the 3 and 2 in the view, and OK is not pressed;
    // the choice must be dropped.
    toolkit.ExpectDialog(143, [](platform::Dialog& dialog) {
        Choose(dialog, kHorizontal, 1);
        Choose(dialog, kVertical, 5);
        return platform::kIdCancel;
    });
    view->OnCommand(cmdid::kGraphAngle);
    EXPECT_EQ(view->m_nAngleH, 3);
    EXPECT_EQ(view->m_nAngleV, 2);
    Surface().Clear();
    toolkit.RunUntilIdle();
    EXPECT_TRUE(Surface().Calls().empty());
}

TEST_F(MapViewTest, ANewViewStartsAgainAtFortyFiveAndThirty) {
    Open();
    view->m_nAngleH = 6;
    view->m_nAngleV = 0;
    // Opening again has to bring back the defaults, so the angles may not be remembered outside
    // the view.
    Open();
    EXPECT_EQ(view->m_nAngleH, 3);
    EXPECT_EQ(view->m_nAngleV, 2);
}

}  // namespace
}  // namespace maptest
