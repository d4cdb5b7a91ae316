// The three value dialogs: their templates in both languages, and the text
// they carry between the caller and the edit control.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mapview/ValueDialogs.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "resources/ProgramResources.h"

namespace {

using platform::ControlKind;
using platform::Language;
using platform::Rect;

// A control at (x, y) of w x h dialog units, as the templates hold them.
struct ControlExpectation {
    ControlKind kind;
    // The static hint texts have the id -1, so a hint is matched by its place in the list and not
    // by its id.
    int id;
    std::string text;
    // Position and size, not edges: the test adds w to x and h to y before it compares with a
    // Rect.
    int x, y, w, h;
};

// One dialog in one language. The ids 142, 161 and 215 have two rows each, because the layout
// differs between the languages as well as the texts.
struct TemplateCase {
    const char* name;
    Language language;
    int id;
    const char* caption;
    const char* font;
    int width, height;
    std::vector<ControlExpectation> controls;
};

// The hints must stay above kTemplates: objects at namespace scope are built in the order they are
// written, and the table copies these strings while it is built.
const std::string kAddHintJa = "＋：加算，－：減算， 無：ダイレクト入力";
const std::string kMulHintJa = "*：乗算， 無：ダイレクト入力";

// The controls of a row stand in the order of the template, since the test pairs them by index.
// The font's size is not in the rows because the test expects 9 points for all of them.
const TemplateCase kTemplates[] = {
    {"EditJapanese",
     Language::Japanese,
     142,
     "エディット",
     "ＭＳ Ｐゴシック",
     187,
     45,
     {{ControlKind::Edit, 1004, "", 21, 15, 94, 13},
      {ControlKind::DefPushButton, 1, "OK", 144, 4, 31, 14},
      {ControlKind::PushButton, 2, "ｷｬﾝｾﾙ", 144, 24, 31, 14}}},
    {"EditEnglish",
     Language::English,
     142,
     "EDIT",
     "Arial",
     187,
     45,
     {{ControlKind::Edit, 1004, "", 21, 15, 94, 13},
      {ControlKind::DefPushButton, 1, "OK", 144, 7, 33, 14},
      {ControlKind::PushButton, 2, "CANCEL", 144, 24, 33, 14}}},
    {"AddJapanese",
     Language::Japanese,
     161,
     "エディット",
     "ＭＳ Ｐゴシック",
     200,
     64,
     {{ControlKind::Static, -1, kAddHintJa, 7, 13, 124, 16},
      {ControlKind::Edit, 1004, "", 19, 35, 73, 12},
      {ControlKind::DefPushButton, 1, "OK", 142, 7, 44, 16},
      {ControlKind::PushButton, 2, "ｷｬﾝｾﾙ", 142, 30, 44, 16}}},
    {"AddEnglish",
     Language::English,
     161,
     "EDIT",
     "Arial",
     213,
     52,
     {{ControlKind::Static, -1, "ADDING(+), DEPUCTING(-), DIRECT INPUT", 8, 7, 138, 16},
      {ControlKind::Edit, 1004, "", 35, 27, 73, 12},
      {ControlKind::DefPushButton, 1, "OK", 161, 11, 44, 13},
      {ControlKind::PushButton, 2, "CANCEL", 161, 28, 44, 13}}},
    {"MulJapanese",
     Language::Japanese,
     215,
     "エディット",
     "ＭＳ Ｐゴシック",
     187,
     55,
     {{ControlKind::Static, -1, kMulHintJa, 7, 13, 122, 8},
      {ControlKind::Edit, 1004, "", 20, 28, 73, 12},
      {ControlKind::DefPushButton, 1, "OK", 132, 8, 44, 16},
      {ControlKind::PushButton, 2, "ｷｬﾝｾﾙ", 132, 32, 44, 16}}},
    {"MulEnglish",
     Language::English,
     215,
     "EDIT",
     "Arial",
     187,
     55,
     {{ControlKind::Static, -1, "MULTIPLY(*), DIRECT INPUT", 7, 13, 96, 8},
      {ControlKind::Edit, 1004, "", 20, 28, 73, 12},
      {ControlKind::DefPushButton, 1, "OK", 132, 8, 44, 16},
      {ControlKind::PushButton, 2, "CANCEL", 132, 32, 44, 16}}},
};

class ValueTemplateTest : public ::testing::TestWithParam<TemplateCase> {
protected:
    // The language is a setting of the whole process and outlives the test. Without this reset, a
    // test that runs after an English row would start in English.
    ~ValueTemplateTest() override { platform::SetLanguage(Language::Japanese); }
};

TEST_P(ValueTemplateTest, TheTemplateIsAsGiven) {
    const TemplateCase& c = GetParam();
    platform::SetResources(&ProgramResources());
    // The language has to be set before the lookup below, because the same id gives a different
    // template in each language.
    platform::SetLanguage(c.language);
    const platform::DialogTemplate* dialog = platform::Resources().Dialog(c.id);
    // A missing template ends the test here, before the pointer is used.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, c.caption);
    EXPECT_EQ(dialog->fontFace, c.font);
    EXPECT_EQ(dialog->fontPointSize, 9);
    EXPECT_EQ(dialog->rect.Width(), c.width);
    EXPECT_EQ(dialog->rect.Height(), c.height);
    // The counts must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(dialog->controls.size(), c.controls.size());
    for (std::size_t k = 0; k < c.controls.size(); ++k) {
        const ControlExpectation& want = c.controls[k];
        const platform::ControlTemplate& got = dialog->controls[k];
        EXPECT_EQ(got.kind, want.kind) << k;
        EXPECT_EQ(got.id, want.id) << k;
        EXPECT_EQ(got.text, want.text) << k;
        // For example, the OK button of EditJapanese at (144, 4), 31 x 14, has to come out as the
        // edges 144, 4, 175, 18.
        EXPECT_EQ(got.rect, (Rect{want.x, want.y, want.x + want.w, want.y + want.h})) << k;
        EXPECT_FALSE(got.disabled || got.hidden || got.password) << k;
    }
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Templates, ValueTemplateTest, ::testing::ValuesIn(kTemplates),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The text the dialogs carry ----------------------------------------------

struct DialogKind {
    const char* name;
    int templateId;
    // A function and not an object, so that each test builds a fresh dialog. It returns the base
    // type, which lets one test body serve the three classes.
    std::function<std::unique_ptr<CValueDialog>()> make;
};

const DialogKind kDialogKinds[] = {
    {"Edit", 142, [] { return std::make_unique<CValueEditDlg>(); }},
    {"Add", 161, [] { return std::make_unique<CValueAddDlg>(); }},
    {"Mul", 215, [] { return std::make_unique<CValueMulDlg>(); }},
};

class ValueDialogTest : public ::testing::TestWithParam<DialogKind> {
protected:
    ValueDialogTest() {
        // A dialog or message that no test announced is reported as a failure of the running test.
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetLanguage(Language::Japanese);
        platform::SetResources(&ProgramResources());
    }

    // Runs the dialog preset with preset; the user types text (unless null)
    // and presses the button.
    int Run(CValueDialog& dialog, const std::string& preset, const char* typed, int button) {
        // The preset must be in place before DoModal, since the edit control takes its first text
        // from it.
        dialog.m_strValue = preset;
        // The script is only registered here and runs later, inside DoModal. It captures by value
        // what it needs from the arguments.
        toolkit.ExpectDialog(GetParam().templateId, [this, typed, button](platform::Dialog& d) {
            // Read before anything is typed, so that shown holds the preset and not the user's
            // text.
            shown = d.GetItemText(1004);
            if (typed)
                d.SetItemText(1004, typed);
            // The tests expect DoModal to return the id of this button, so the result has to come
            // from the click and not from the 0 returned below.
            d.OnControl(button, platform::notify::kClicked);
            return 0;
        });
        return dialog.DoModal();
    }

    platform::headless::HeadlessToolkit toolkit;
    // What the edit control held when the dialog opened, kept for checks after DoModal has
    // returned.
    std::string shown;
};

TEST_P(ValueDialogTest, ANewDialogHasItsTemplateAndAnEmptyText) {
    const std::unique_ptr<CValueDialog> dialog = GetParam().make();
    EXPECT_EQ(dialog->TemplateId(), GetParam().templateId);
    EXPECT_EQ(dialog->m_strValue, "");
}

TEST_P(ValueDialogTest, OkReturnsTheEditedText) {
    const std::unique_ptr<CValueDialog> dialog = GetParam().make();
    EXPECT_EQ(Run(*dialog, "1.000", "*1.1", platform::kIdOk), platform::kIdOk);
    EXPECT_EQ(shown, "1.000") << "the preset is in the edit";
    EXPECT_EQ(dialog->m_strValue, "*1.1");
}

// An emptied edit is a valid answer and must not fall back to the preset 35. The caller has to
// handle the empty text itself.
TEST_P(ValueDialogTest, OkWithAnEmptyEditReturnsAnEmptyText) {
    const std::unique_ptr<CValueDialog> dialog = GetParam().make();
    EXPECT_EQ(Run(*dialog, "35", "", platform::kIdOk), platform::kIdOk);
    EXPECT_EQ(dialog->m_strValue, "");
}

// The edit's text may reach m_strValue only through OK. A caller can thus leave the value alone
// after Cancel.
TEST_P(ValueDialogTest, CancelKeepsThePresetThoughTheTextWasEdited) {
    const std::unique_ptr<CValueDialog> dialog = GetParam().make();
    EXPECT_EQ(Run(*dialog, "5-", "+60", platform::kIdCancel), platform::kIdCancel);
    EXPECT_EQ(dialog->m_strValue, "5-");
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ValueDialogTest, ::testing::ValuesIn(kDialogKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
