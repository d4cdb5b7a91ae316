// The transmit dialogs as Qt realises them, in Japanese and English: every
// check list shows its template's caption and boxes, each box whole inside
// the window and wide enough for its text.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>

#include <string>

#include "document/blocks/SendDlg.h"
#include "document/blocks/SendSelDlg.h"
#include "platform/message_box.h"
#include "platform/qt/qt_dialog.h"
#include "platform/resources.h"
#include "qt_test_environment.h"
#include "resources/TransmitSelectionTable.h"

namespace {

using platform::Language;

// Whole inside the window, and wide enough for its text.
void ExpectShownWhole(QWidget* window, QWidget* control) {
    // A control's geometry is in its parent's coordinates, so the comparison holds for a control
    // placed directly in the window.
    const QRect inside = window->rect();
    EXPECT_TRUE(inside.contains(control->geometry())) << control->objectName().toStdString();
    // The size hint covers the indicator as well as the text, so a box just as wide as its text
    // would still fail.
    EXPECT_GE(control->width(), control->sizeHint().width())
        << "cut: " << control->property("text").toString().toStdString();
}

class QtTransmitDialogsTest : public ::testing::TestWithParam<Language> {
protected:
    // Puts back the language the test program starts with, also when an assertion ended the test
    // early, since the setting is shared by the whole process.
    ~QtTransmitDialogsTest() override { platform::SetLanguage(Language::Japanese); }
};

TEST_P(QtTransmitDialogsTest, TheChoiceShowsTwoRadioButtons) {
    platform::SetLanguage(GetParam());
    int radios = 0;
    std::string title;
    // Installed before DoModal, which calls it with the open dialog. The count and the title are
    // gathered here and compared after the dialog has closed; they start at zero and empty, so a
    // script that never ran fails both checks.
    TestToolkit().SetDialogScript(CSendDlg::kTemplate, [&](platform::Dialog& dialog) {
        QWidget* window = WindowOf(dialog);
        title = window->windowTitle().toStdString();
        for (QRadioButton* radio : window->findChildren<QRadioButton*>()) {
            ++radios;
            ExpectShownWhole(window, radio);
        }
        return platform::kIdCancel;
    });
    CSendDlg dialog;
    dialog.m_nChoice = 0;
    dialog.DoModal();
    // The script refers to locals of this test, so it must not outlive them.
    TestToolkit().SetDialogScript(CSendDlg::kTemplate, nullptr);
    EXPECT_EQ(radios, 2);
    EXPECT_EQ(title, GetParam() == Language::English ? "TRANSMIT" : "送信");
}

TEST_P(QtTransmitDialogsTest, EveryCheckListShowsItsBoxesWhole) {
    platform::SetLanguage(GetParam());
    for (const SelectionDialogDef& def : SelectionDialogs()) {
        // Adds the template's number to any failure in this round, including those in
        // ExpectShownWhole, which does not know which dialog it looks at.
        SCOPED_TRACE(def.templateId);
        // Looked up after SetLanguage, so the expected texts and the dialog's own are taken under
        // the same language. A missing template ends the test here, before the script would use
        // the pointer.
        const platform::DialogTemplate* resource = platform::Resources().Dialog(def.templateId);
        ASSERT_NE(resource, nullptr);
        std::string title;
        int boxes = 0;
        TestToolkit().SetDialogScript(def.templateId, [&](platform::Dialog& dialog) {
            QWidget* window = WindowOf(dialog);
            title = window->windowTitle().toStdString();
            // Compares by control number, going from the template to the dialog. Controls of other
            // kinds are passed over.
            for (const platform::ControlTemplate& control : resource->controls) {
                if (control.kind == platform::ControlKind::CheckBox) {
                    EXPECT_EQ(dialog.GetItemText(control.id), control.text);
                }
            }
            // Goes the other way, from the widgets that exist, so a box that the template does not
            // list is counted too. The total has to match the boxes in the selection table, which
            // ties table, template and window together.
            for (QCheckBox* check : window->findChildren<QCheckBox*>()) {
                ++boxes;
                // A newly opened list starts with nothing chosen.
                EXPECT_FALSE(check->isChecked());
                ExpectShownWhole(window, check);
            }
            return platform::kIdCancel;
        });
        CSendSelDlg dialog(def);
        dialog.DoModal();
        TestToolkit().SetDialogScript(def.templateId, nullptr);
        EXPECT_EQ(title, resource->caption);
        EXPECT_EQ(boxes, static_cast<int>(def.boxes.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, QtTransmitDialogsTest,
                         ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) {
                             // Becomes the suffix of the test's name, so it has to differ between
                             // the languages and consist of letters, digits or underscores.
                             return std::string(info.param == Language::English ? "English"
                                                                                : "Japanese");
                         });

}  // namespace
