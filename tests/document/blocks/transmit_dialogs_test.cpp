// The transmit dialogs realise from their table in Japanese and English:
// window captions, the boxes with their ids and captions (English only where
// the program has an English form), OK and Cancel, and boxes that do not
// overlap.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "document/blocks/SendDlg.h"
#include "document/blocks/SendSelDlg.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "resources/ProgramResources.h"
#include "tests/document/blocks/transmit_selection_reference.h"

namespace {

using platform::ControlKind;
using platform::Language;
using platform::headless::ControlState;
using platform::headless::HeadlessToolkit;

// A copy of the title and the controls by id, taken while the dialog runs, so that the tests can
// examine it after the dialog has closed.
struct Realised {
    std::string title;
    std::map<int, ControlState> controls;
};

class TransmitDialogsTest : public ::testing::Test {
protected:
    TransmitDialogsTest() {
        // A dialog or message that no test scripted becomes a test failure with its description.
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetResources(&ProgramResources());
    }
    // The language outlives the fixture, so a test that switched to English must not leave it so
    // for the next.
    ~TransmitDialogsTest() override { platform::SetLanguage(Language::Japanese); }

    // The script has to be queued before DoModal, which runs it once the controls exist. It takes
    // the copy and cancels, so the dialog's OK handling plays no part in these tests.
    Realised Run(platform::Dialog& dialog) {
        Realised realised;
        toolkit.ExpectDialog(dialog.TemplateId(), [&realised](platform::Dialog& running) {
            const auto& peer = HeadlessToolkit::PeerOf(running);
            realised.title = peer.Title();
            realised.controls = peer.Controls();
            return platform::kIdCancel;
        });
        dialog.DoModal();
        return realised;
    }

    // Counts the boxes that were really made. A lookup by id finds a missing box but not a surplus
    // one; this count finds both.
    static int CheckBoxes(const Realised& realised) {
        int count = 0;
        for (const auto& [id, control] : realised.controls)
            count += control.kind == ControlKind::CheckBox ? 1 : 0;
        return count;
    }

    // Edges that only touch do not count: boxes from 0 to 10 and from 10 to 20 lie side by side,
    // since 10 < 10 is false.
    static bool Overlap(const platform::Rect& a, const platform::Rect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }

    HeadlessToolkit toolkit;
};

struct TransmitTexts {
    Language language;
    const char* caption;
    const char* all;
    const char* select;
    const char* cancel;
    friend void PrintTo(const TransmitTexts& t, std::ostream* os) { *os << t.caption; }
};

class TransmitChoiceTest : public TransmitDialogsTest,
                           public ::testing::WithParamInterface<TransmitTexts> {};

TEST_P(TransmitChoiceTest, TwoRadioButtonsOfOneGroupWithOkAndCancel) {
    const TransmitTexts& t = GetParam();
    platform::SetLanguage(t.language);
    CSendDlg dialog;
    // Choice 0 has to come up as the first radio button, 1042, checked and 1030 clear.
    dialog.m_nChoice = 0;
    const Realised realised = Run(dialog);
    EXPECT_EQ(realised.title, t.caption);
    // Checked first because at() throws on an id that is not there.
    ASSERT_EQ(realised.controls.count(1042), 1u);
    ASSERT_EQ(realised.controls.count(1030), 1u);
    EXPECT_EQ(realised.controls.at(1042).kind, ControlKind::RadioButton);
    EXPECT_EQ(realised.controls.at(1042).text, t.all);
    EXPECT_EQ(realised.controls.at(1042).check, 1);
    EXPECT_EQ(realised.controls.at(1030).kind, ControlKind::RadioButton);
    EXPECT_EQ(realised.controls.at(1030).text, t.select);
    EXPECT_EQ(realised.controls.at(1030).check, 0);
    EXPECT_EQ(realised.controls.at(platform::kIdOk).text, "OK");
    EXPECT_EQ(realised.controls.at(platform::kIdCancel).text, t.cancel);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TransmitChoiceTest,
    ::testing::Values(TransmitTexts{Language::Japanese, "送信", "一括送信", "選択送信", "ｷｬﾝｾﾙ"},
                      TransmitTexts{Language::English, "TRANSMIT", "TRANSMIT ALL",
                                    "SELECT TRANSMIT", "Cancel"}),
    [](const auto& info) {
        // GoogleTest allows only ASCII letters, digits and underscores in these names, so the
        // Japanese caption cannot serve as one.
        return std::string(info.param.language == Language::English ? "English" : "Japanese");
    });

struct ListCase {
    int templateId;
    const char* japaneseCaption;
    bool english;  // the list has an English form
    std::vector<selref::Box> boxes;
    Language language;
    friend void PrintTo(const ListCase& c, std::ostream* os) { *os << c.templateId; }
};

// A variant gives four cases: its middle list and its full list, in both languages.
std::vector<ListCase> EveryListInBothLanguages() {
    std::vector<ListCase> cases;
    for (Language language : {Language::Japanese, Language::English}) {
        for (const selref::Variant& v : selref::Variants()) {
            cases.push_back(
                {v.middleTemplate, v.middleCaption, v.middleEnglish, v.boxes, language});
            // The full lists have no English form, hence the false: under English they must still
            // show the Japanese caption, boxes and cancel button.
            cases.push_back({v.fullTemplate, "送信選択", false, selref::FullBoxes(v), language});
        }
    }
    return cases;
}

class SelectionListRealiseTest : public TransmitDialogsTest,
                                 public ::testing::WithParamInterface<ListCase> {};

TEST_P(SelectionListRealiseTest, TheListShowsItsBoxesInItsLanguage) {
    const ListCase& c = GetParam();
    platform::SetLanguage(c.language);
    const SelectionDialogDef* def = FindSelectionDialog(c.templateId);
    ASSERT_NE(def, nullptr);
    CSendSelDlg dialog(*def);
    const Realised realised = Run(dialog);

    // English texts need both the language and a list that has them; otherwise the list falls back
    // to Japanese as a whole, the cancel button included.
    const bool english = c.language == Language::English && c.english;
    // Template 300 has no English caption: it keeps the Japanese one.
    const std::string caption =
        english && c.templateId != 300 ? "TRANSMIT SELECTION" : c.japaneseCaption;
    EXPECT_EQ(realised.title, caption);
    // Together with the lookup of the reference boxes below, the equal count rules out a box that
    // the reference does not know.
    EXPECT_EQ(CheckBoxes(realised), static_cast<int>(c.boxes.size()));
    for (const selref::Box& box : c.boxes) {
        SCOPED_TRACE(box.id);
        ASSERT_EQ(realised.controls.count(box.id), 1u);
        const ControlState& control = realised.controls.at(box.id);
        EXPECT_EQ(control.kind, ControlKind::CheckBox);
        EXPECT_EQ(control.text, english ? box.english : box.japanese);
        // The list opens with nothing chosen, so a block goes to the unit only if the user ticks
        // it.
        EXPECT_EQ(control.check, 0);
        EXPECT_TRUE(control.visible);
        EXPECT_TRUE(control.enabled);
        for (const selref::Box& other : c.boxes) {
            if (other.id != box.id) {
                // Compares the places as realised in the current language, so both languages are
                // covered by their own cases.
                EXPECT_FALSE(Overlap(control.rect, realised.controls.at(other.id).rect))
                    << "overlaps " << other.id;
            }
        }
    }
    EXPECT_EQ(realised.controls.at(platform::kIdOk).text, "OK");
    EXPECT_EQ(realised.controls.at(platform::kIdCancel).text, english ? "Cancel" : "ｷｬﾝｾﾙ");
}

INSTANTIATE_TEST_SUITE_P(Lists, SelectionListRealiseTest,
                         ::testing::ValuesIn(EveryListInBothLanguages()), [](const auto& info) {
                             // The template id alone would occur once per language, and GoogleTest
                             // needs distinct names within a suite.
                             return std::string(info.param.language == Language::English
                                                    ? "English"
                                                    : "Japanese") +
                                    std::to_string(info.param.templateId);
                         });

// The table holds the 20 lists and no other.
TEST_F(TransmitDialogsTest, TheTableHoldsTheTwentyLists) {
    std::vector<int> ids;
    for (const SelectionDialogDef& def : SelectionDialogs())
        ids.push_back(def.templateId);
    std::vector<int> expected;
    for (const selref::Variant& v : selref::Variants()) {
        expected.push_back(v.middleTemplate);
        expected.push_back(v.fullTemplate);
    }
    // Sorted because the order of the table does not matter here. Repeated ids stay in, so a list
    // entered twice fails just as a missing one does.
    std::sort(ids.begin(), ids.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ids, expected);
}

}  // namespace
