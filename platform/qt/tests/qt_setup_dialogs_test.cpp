// The map view's setup dialogs as Qt realises them, in Japanese and English:
// every label, check box and button stands whole inside the window and wide
// enough for its text, the Kerrol dialog after laying out the item names.

#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <string>

#include "mapview/SetupDialog.h"
#include "mapview/SetupLayoutDialogs.h"
#include "platform/message_box.h"
#include "platform/qt/qt_dialog.h"
#include "platform/resources.h"
#include "qt_test_environment.h"
#include "qt_text_fit.h"
#include "resources/SetupDialogTable.h"

namespace {

using platform::Language;

// Sizes the value list from the highest slot in the table, not from the number of fields: fields
// in slots 0 and 3 give four values, all zero. Several fields may share a slot, and a table
// without fields gives an empty list.
std::vector<std::uint32_t> SlotsFor(const setupdlg::Dialog& table) {
    int values = 0;
    for (const setupdlg::Field& field : table.fields)
        values = std::max(values, field.slot + 1);
    return std::vector<std::uint32_t>(static_cast<std::size_t>(values), 0);
}

class QtSetupDialogsTest : public ::testing::TestWithParam<Language> {
protected:
    // The language is set for the whole process, so it goes back to the Japanese that the
    // environment starts with; otherwise later tests would run in English.
    ~QtSetupDialogsTest() override { platform::SetLanguage(Language::Japanese); }
};

TEST_P(QtSetupDialogsTest, EveryTemplateShowsItsTextsWhole) {
    platform::SetLanguage(GetParam());
    for (const setupdlg::Dialog& table : setupdlg::SetupDialogTables()) {
        if (table.templateId == 489)
            continue;  // laid out when it opens, below
        bool ran = false;
        // The script runs inside DoModal, so it has to be installed first. It holds references to
        // locals of this loop, which is why it is cleared before they go out of scope.
        TestToolkit().SetDialogScript(table.templateId, [&](platform::Dialog& dialog) {
            ran = true;
            ExpectNothingCut(WindowOf(dialog), std::to_string(table.templateId));
            return platform::kIdCancel;
        });
        CSetupDlg dialog(table, SlotsFor(table), nullptr);
        dialog.DoModal();
        TestToolkit().SetDialogScript(table.templateId, nullptr);
        // Without this check a script that was never called would pass, since its expectations
        // would not have run.
        EXPECT_TRUE(ran) << table.templateId;
    }
}

TEST_P(QtSetupDialogsTest, TheKerrolNamesFitTheirColumns) {
    platform::SetLanguage(GetParam());
    const setupdlg::Dialog* table = setupdlg::FindSetupDialog(489);
    ASSERT_NE(table, nullptr);
    for (const int variant : {0, 20, 50, 100}) {
        TestToolkit().SetDialogScript(489, [&](platform::Dialog& dialog) {
            ExpectNothingCut(WindowOf(dialog), "489");
            return platform::kIdCancel;
        });
        // The labels are made after SetLanguage, once for each variant.
        CKerrolLockDlg dialog(*table, SlotsFor(*table), setupdlg::KerrolItemLabels(variant),
                              nullptr);
        dialog.DoModal();
        TestToolkit().SetDialogScript(489, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, QtSetupDialogsTest,
                         ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) {
                             return info.param == Language::Japanese ? "Japanese" : "English";
                         });

}  // namespace
