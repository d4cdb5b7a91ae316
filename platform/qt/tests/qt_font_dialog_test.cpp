/*
 * Checks which face names count as available and what platform::ChooseFont does with a FontChoice
 * when the dialog is confirmed or cancelled. The choice is passed in as the preselection and
 * overwritten on confirmation, so the tests register the dialog's answer first and compare the
 * same object afterwards.
 */
#include <gtest/gtest.h>

#include <QFontDialog>

#include "platform/font_dialog.h"
#include "qt_modal_script.h"
#include "qt_test_environment.h"

namespace {

using platform::FontChoice;

// The program's own face names stand for installed fonts, so a stored
// "ＭＳ Ｐゴシック" is kept rather than replaced by the fallback.
TEST(QtFontFaceTest, ProgramFacesCountAsAvailable) {
    for (const char* face : {"ＭＳ Ｐゴシック", "ＭＳ ゴシック", "System", "Arial", "IPAPGothic"})
        EXPECT_TRUE(platform::IsFontFaceAvailable(face)) << face;
    EXPECT_FALSE(platform::IsFontFaceAvailable("No Such Face 7"));
}

TEST(QtFontDialogTest, PreselectedFontComesBackWhenConfirmed) {
    // Sizes are in tenths, so 140 stands for 14 points. The last three flags are italic, underline
    // and strikeout.
    FontChoice choice{"IPAGothic", 140, 700, false, true, true};
    WhenModalShows<QFontDialog>([](QFontDialog& dialog) { dialog.accept(); });
    ASSERT_TRUE(platform::ChooseFont(nullptr, choice));
    EXPECT_EQ(choice.face, "IPAGothic");
    EXPECT_EQ(choice.sizeTenths, 140);
    EXPECT_TRUE(choice.underline);
    EXPECT_TRUE(choice.strikeOut);
    EXPECT_FALSE(choice.italic);
}

TEST(QtFontDialogTest, ProgramFaceIsPreselectedAsItsInstalledFont) {
    FontChoice choice{"ＭＳ Ｐゴシック", 90, 400, false, false, false};
    WhenModalShows<QFontDialog>([](QFontDialog& dialog) { dialog.accept(); });
    ASSERT_TRUE(platform::ChooseFont(nullptr, choice));
    // Confirming without a change still replaces the program's face name with the installed family
    // that was preselected; the size stays 90.
    EXPECT_EQ(choice.face, "IPAGothic");
    EXPECT_EQ(choice.sizeTenths, 90);
}

TEST(QtFontDialogTest, CancelLeavesTheChoice) {
    FontChoice choice{"Arial", 120, 400, false, false, false};
    WhenModalShows<QFontDialog>([](QFontDialog& dialog) {
        // Changing the selection before rejecting shows that the dialog's state is not copied
        // back: the choice keeps Arial at 120 rather than taking IPAGothic at 20 points.
        dialog.setCurrentFont(QFont(QStringLiteral("IPAGothic"), 20));
        dialog.reject();
    });
    EXPECT_FALSE(platform::ChooseFont(nullptr, choice));
    EXPECT_EQ(choice.face, "Arial");
    EXPECT_EQ(choice.sizeTenths, 120);
}

}  // namespace
