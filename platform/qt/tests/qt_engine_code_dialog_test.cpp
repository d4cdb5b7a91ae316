// The engine-code dialog as Qt realises it: an editable drop-down of the
// table's codes whose edit field starts with the current code, no entry
// chosen, and gives back what is typed.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QWidget>

#include "document/files/EngineCodeDlg.h"
#include "platform/message_box.h"
#include "platform/qt/qt_dialog.h"
#include "qt_test_environment.h"

namespace {

TEST(QtEngineCodeDialogTest, StartsWithTheCodeAndNoEntryChosen) {
    std::string title;
    std::string editText;
    int selected = 0;
    int items = 0;
    bool editable = false;
    TestToolkit().SetDialogScript(CEngineCodeDlg::kTemplate, [&](platform::Dialog& dialog) {
        auto* peer = dynamic_cast<platform::qt::QtDialogPeer*>(dialog.GetDialogPeer());
        QWidget* window = peer ? peer->Widget() : nullptr;
        if (window == nullptr)
            return platform::kIdCancel;
        title = window->windowTitle().toStdString();
        auto* combo = window->findChild<QComboBox*>();
        if (combo != nullptr) {
            editText = combo->currentText().toStdString();
            selected = combo->currentIndex();
            items = combo->count();
            editable = combo->isEditable();
        }
        dialog.SetItemText(CEngineCodeDlg::kCodeCombo, "T01-0");
        return platform::kIdOk;
    });
    CEngineCodeDlg dialog({"T00-0", "T01-0", "T02-0"});
    dialog.m_strCode = "OLD-1   ";
    const int result = dialog.DoModal();
    TestToolkit().SetDialogScript(CEngineCodeDlg::kTemplate, nullptr);

    EXPECT_EQ(title, "エンジン型式変更");
    EXPECT_TRUE(editable);
    EXPECT_EQ(editText, "OLD-1   ");
    EXPECT_EQ(selected, -1);
    EXPECT_EQ(items, 3);
    EXPECT_EQ(result, platform::kIdOk);
    EXPECT_EQ(dialog.m_strCode, "T01-0");
}

}  // namespace
