#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/QVCOMApp.h"
#include "platform/file_dialog.h"
#include "tests/document/logs/log_fixture.h"

// Open and Save of a document in an operating mode, under an application
// whose recent-file list is loaded, in the log fixture's directory.
class FileCommandTest : public logtest::LogFileTest {
protected:
    template <class Doc = CQVCOMDoc>
    void UseMode(int mode) {
        doc.reset();
        app = std::make_unique<CQVCOMApp>();
        app->m_nOperatingMode = mode;
        app->LoadStdProfileSettings(4);
        MakeDocument<Doc>();
    }

    // The user confirms name (the dialog adds its default extension), or cancels.
    void Choose(const std::string& path, int filterIndex = 0) {
        toolkit.ExpectFileDialog([path, filterIndex](platform::FileDialogRequest& request) {
            request.path = path;
            if (filterIndex != 0)
                request.filterIndex = filterIndex;
            return true;
        });
    }
    void Cancel() {
        toolkit.ExpectFileDialog([](platform::FileDialogRequest&) { return false; });
    }
    const platform::FileDialogRequest& LastRequest() const {
        return toolkit.FileDialogs().back().request;
    }
    const std::vector<std::string>& Recent() const { return app->GetRecentFiles()->Entries(); }

    static constexpr char kBadExtension[] = "拡張子が不正です。";
    static constexpr char kOverwriteQuestion[] = "ファイルを上書きしてもよいですか？";
    static std::string CannotWrite(const std::string& path) {
        return "ファイルが書き込めません。【" + path + "】";
    }

    std::unique_ptr<CQVCOMApp> app;
};
