/*
 * Tests the font dialog against the headless toolkit. A test queues a script that stands in for
 * the user, calls ChooseFont, and checks what came back in the caller's choice, what the toolkit
 * recorded and whether an unexpected dialog was reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/font_dialog.h"
#include "platform/headless/headless_toolkit.h"

namespace {

using platform::FontChoice;

class HeadlessFontDialogTest : public ::testing::Test {
protected:
    HeadlessFontDialogTest() {
        // Collected rather than failed at once, since one test opens a dialog with no script
        // queued and expects a single report.
        toolkit.onUnexpected = [this](const std::string& what) { unexpected.push_back(what); };
    }

    platform::headless::HeadlessToolkit toolkit;
    std::vector<std::string> unexpected;
};

TEST_F(HeadlessFontDialogTest, ScriptSeesThePreselectionAndItsChoiceComesBack) {
    FontChoice choice{"Arial", 120, 400, false, false, false};
    toolkit.ExpectFontDialog([](FontChoice& shown) {
        shown = {"ＭＳ Ｐゴシック", 90, 700, true, true, true};
        return true;
    });
    ASSERT_TRUE(platform::ChooseFont(nullptr, choice));
    EXPECT_EQ(choice.face, "ＭＳ Ｐゴシック");
    EXPECT_EQ(choice.sizeTenths, 90);
    EXPECT_EQ(choice.weight, 700);
    EXPECT_TRUE(choice.italic && choice.underline && choice.strikeOut);
    ASSERT_EQ(toolkit.FontDialogs().size(), 1u);
    // The record holds the choice as the dialog opened with it, not as the script changed it.
    EXPECT_EQ(toolkit.FontDialogs()[0].face, "Arial");
    EXPECT_EQ(toolkit.FontDialogs()[0].sizeTenths, 120);
    EXPECT_TRUE(unexpected.empty());
}

TEST_F(HeadlessFontDialogTest, CancelLeavesTheChoiceAsItWas) {
    FontChoice choice{"Arial", 120, 400, false, false, false};
    // The script changes the face before cancelling, so the unchanged result shows that edits are
    // taken over on acceptance.
    toolkit.ExpectFontDialog([](FontChoice& shown) {
        shown.face = "System";
        return false;
    });
    EXPECT_FALSE(platform::ChooseFont(nullptr, choice));
    EXPECT_EQ(choice.face, "Arial");
    EXPECT_TRUE(unexpected.empty());
}

TEST_F(HeadlessFontDialogTest, UnexpectedDialogIsReportedAndCancelled) {
    FontChoice choice;
    EXPECT_FALSE(platform::ChooseFont(nullptr, choice));
    EXPECT_EQ(unexpected.size(), 1u);
}

TEST_F(HeadlessFontDialogTest, FacesAreAvailableUnlessTheTestSaysOtherwise) {
    // Availability is set per face: "Arial" is never mentioned to the toolkit and counts as
    // present.
    toolkit.SetFontFaceAvailable("System", false);
    EXPECT_FALSE(platform::IsFontFaceAvailable("System"));
    EXPECT_TRUE(platform::IsFontFaceAvailable("Arial"));
    toolkit.SetFontFaceAvailable("System", true);
    EXPECT_TRUE(platform::IsFontFaceAvailable("System"));
}

}  // namespace
