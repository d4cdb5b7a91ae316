// Every dialog template of the program and Sweepit's window, as Qt realises
// them in Japanese and in English: no label, check box, button or group title
// is cut or stands outside its window.

#include <gtest/gtest.h>

#include <string>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/qt/qt_dialog.h"
#include "platform/resources.h"
#include "qt_test_environment.h"
#include "qt_text_fit.h"
#include "resources/ControlIds.h"
#include "resources/ProgramResources.h"
#include "resources/SweepitResources.h"

namespace {

using platform::Language;

std::string Name(Language language) {
    return language == Language::Japanese ? "Japanese" : "English";
}

class QtDialogTextsTest : public ::testing::TestWithParam<Language> {
protected:
    QtDialogTextsTest() {
        TestToolkit();
        platform::SetLanguage(GetParam());
    }
    ~QtDialogTextsTest() override {
        platform::SetResources(&ProgramResources());
        platform::SetLanguage(Language::Japanese);
    }

    // Realises the template and checks it as it opens.
    static void Check(int templateId, const std::function<void(platform::Dialog&)>& fill = {}) {
        bool ran = false;
        TestToolkit().SetDialogScript(templateId, [&](platform::Dialog& dialog) {
            ran = true;
            if (fill)
                fill(dialog);
            ExpectNothingCut(WindowOf(dialog), std::to_string(templateId));
            return platform::kIdCancel;
        });
        platform::Dialog dialog(templateId);
        dialog.DoModal();
        TestToolkit().SetDialogScript(templateId, nullptr);
        EXPECT_TRUE(ran) << templateId;
    }
};

TEST_P(QtDialogTextsTest, EveryProgramTemplateShowsItsTextsWhole) {
    const std::vector<int> ids = ProgramDialogIds();
    ASSERT_GT(ids.size(), 50u);
    for (const int id : ids) {
        SCOPED_TRACE(id);
        Check(id);
    }
}

// The header texts and the device name come from the list file: texts of
// the length a driver disk gives them, in the language of the run.
TEST_P(QtDialogTextsTest, SweepitShowsItsHeaderTextsWhole) {
    namespace id = ctlid::sweepit;
    platform::SetResources(&SweepitResources());
    const bool japanese = GetParam() == Language::Japanese;
    const std::vector<std::string> header =
        japanese
            ? std::vector<std::string>{"Torvik USB シリアル",
                                       "ドライバ削除ユーティリティ",
                                       "USBシリアルケーブルの",
                                       "ドライバを削除します。",
                                       "ケーブルを抜いてから",
                                       "削除するデバイスにチェックを入れ",
                                       "Uninstallを押してください。"}
            : std::vector<std::string>{"Torvik USB Serial",           "Driver removal utility",
                                       "This removes the driver of",  "the USB serial cable.",
                                       "Unplug the cable, then tick", "the device to remove below",
                                       "and press Uninstall."};
    Check(kSweepitDialog, [&](platform::Dialog& dialog) {
        for (int k = 0; k < 7; ++k)
            dialog.SetItemText(id::kLabel1 + k, header[static_cast<std::size_t>(k)]);
        dialog.SetItemText(id::kCheck1, japanese ? "USBシリアルケーブル" : "USB Serial Cable");
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, QtDialogTextsTest,
                         ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
