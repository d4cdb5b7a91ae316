/*
 * Drives platform::RunFileDialog through a real QFileDialog and through a scripted answer, and
 * checks what comes back. The fixture builds a temporary directory tree and a save request; a test
 * adjusts the request, registers the user's actions with WhenModalShows, and only then calls
 * RunFileDialog, which returns once the dialog has ended. The request is both input and output:
 * path and filterIndex are read from it after the call.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "platform/file_dialog.h"
#include "qt_modal_script.h"
#include "qt_test_environment.h"

namespace {

namespace fs = std::filesystem;
using platform::FileDialogRequest;

// What the user sees in the name field and the type list.
QString NameShown(QFileDialog& dialog) {
    // Found by the object name Qt gives the edit in its own widget dialog; if it is missing, the
    // empty string makes the comparison fail instead of crashing the test.
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return edit ? edit->text() : QString();
}

QString FilterShown(QFileDialog& dialog) {
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    return types ? types->currentText() : QString();
}

// Typing a name as the list's selection follows it.
void Type(QFileDialog& dialog, const QString& name) {
    dialog.selectFile(name);
}

void PressOk(QFileDialog& dialog) {
    // accept() is protected in QFileDialog but public in QDialog; being virtual, the call through
    // the base still runs the file dialog's own handling of OK.
    static_cast<QDialog&>(dialog).accept();
}

class QtFileDialogTest : public ::testing::Test {
protected:
    QtFileDialogTest() {
        TestToolkit();
        // The process id keeps test processes running at the same time out of each other's files.
        root = fs::temp_directory_path() / ("qvqt-files-" + std::to_string(getpid()));
        fs::create_directories(root / "logs");
        fs::create_directories(root / "other");
        request.save = true;
        request.initialDirectory = (root / "logs").string();
        // Description and pattern alternate, so this gives three filters, which filterIndex counts
        // from 1: 2 is the *.hd1 entry.
        request.filters = platform::ParseFileFilters(
            "ﾛｸﾞﾌｧｲﾙ(*.hl1)|*.hl1|ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)|*.hd1|全てのﾌｧｲﾙ(*.*)|*.*||");
        request.defaultExtension = ".hl1";
    }
    ~QtFileDialogTest() override {
        // The toolkit outlives the test, while a script may hold references to the test's locals
        // and to this fixture.
        TestToolkit().SetFileDialogScript(nullptr);
        // With an error code, remove_all reports a failed clean-up here instead of throwing out of
        // the destructor.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    fs::path root;
    FileDialogRequest request;
};

TEST_F(QtFileDialogTest, TypedNameGetsTheDefaultExtensionAndTheFilterComesBack) {
    request.filterIndex = 2;
    QString shownFilter;
    WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
        shownFilter = FilterShown(dialog);
        // Qt's list counts from 0 and filterIndex from 1: at(2) is the third filter and comes back
        // as 3. The extension still comes from defaultExtension, so "drive" becomes "drive.hl1"
        // under the catch-all filter.
        dialog.selectNameFilter(dialog.nameFilters().at(2));
        Type(dialog, QStringLiteral("drive"));
        PressOk(dialog);
    });
    ASSERT_TRUE(platform::RunFileDialog(nullptr, request));
    EXPECT_EQ(request.path, (root / "logs" / "drive.hl1").string());
    EXPECT_EQ(request.filterIndex, 3);
    EXPECT_EQ(shownFilter.toStdString(), "ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)")
        << "the description as the program gave it";
}

TEST_F(QtFileDialogTest, TypedExtensionStaysAndOutOfRangeFilterShowsTheFirst) {
    // Filters count from 1, so 0 names none of them; the first is shown and its index, 1, is
    // written back.
    request.filterIndex = 0;
    QString shownFilter;
    WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
        shownFilter = FilterShown(dialog);
        Type(dialog, QStringLiteral("drive.hd1"));
        PressOk(dialog);
    });
    ASSERT_TRUE(platform::RunFileDialog(nullptr, request));
    EXPECT_EQ(request.path, (root / "logs" / "drive.hd1").string());
    EXPECT_EQ(shownFilter.toStdString(), "ﾛｸﾞﾌｧｲﾙ(*.hl1)");
    EXPECT_EQ(request.filterIndex, 1);
}

TEST_F(QtFileDialogTest, VetoKeepsTheDialogOpenForAnotherName) {
    const fs::path existing = root / "logs" / "old.hl1";
    std::ofstream(existing).put('x');
    std::vector<std::string> offered;
    // Returning false vetoes the name. The callback gets the full path with the extension already
    // added: "old" arrives as logs/old.hl1.
    request.accept = [&](const std::string& path) {
        offered.push_back(path);
        return path != existing.string();
    };
    bool openAfterVeto = false;
    WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
        Type(dialog, QStringLiteral("old"));
        PressOk(dialog);
        // Read between the two presses of OK, because the dialog is closed in any case by the time
        // RunFileDialog returns.
        openAfterVeto = dialog.isVisible();
        Type(dialog, QStringLiteral("new"));
        PressOk(dialog);
    });
    ASSERT_TRUE(platform::RunFileDialog(nullptr, request));
    EXPECT_TRUE(openAfterVeto);
    EXPECT_EQ(offered,
              (std::vector<std::string>{existing.string(), (root / "logs" / "new.hl1").string()}));
    EXPECT_EQ(request.path, (root / "logs" / "new.hl1").string());
}

TEST_F(QtFileDialogTest, ProposedNameWithItsDirectoryIsShown) {
    // With no initial directory, the one shown can only come from the proposed name, which is
    // split into directory "other" and name "drive".
    request.initialDirectory.clear();
    request.initialName = (root / "other" / "drive").string();
    QString directory;
    QString name;
    WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
        directory = dialog.directory().absolutePath();
        name = NameShown(dialog);
        PressOk(dialog);
    });
    ASSERT_TRUE(platform::RunFileDialog(nullptr, request));
    EXPECT_EQ(directory.toStdString(), (root / "other").string());
    EXPECT_EQ(name.toStdString(), "drive");
    EXPECT_EQ(request.path, (root / "other" / "drive.hl1").string());
}

TEST_F(QtFileDialogTest, CancelReturnsFalse) {
    WhenModalShows<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(platform::RunFileDialog(nullptr, request));
}

// Program tests on this backend answer file dialogs without showing them.
TEST_F(QtFileDialogTest, ScriptAnswersWithoutShowingAndAVetoCancels) {
    request.initialName = "drive";
    std::string proposed;
    TestToolkit().SetFileDialogScript([&](FileDialogRequest& dialog) {
        // The script finds the proposal in path, directory and name joined but without an
        // extension; the default extension is added to its answer afterwards, so "run" becomes
        // "run.hl1".
        proposed = dialog.path;
        dialog.path = (root / "logs" / "run").string();
        return true;
    });
    ASSERT_TRUE(platform::RunFileDialog(nullptr, request));
    EXPECT_EQ(proposed, (root / "logs" / "drive").string());
    EXPECT_EQ(request.path, (root / "logs" / "run.hl1").string());

    // The script above is still installed and answers again. No dialog stays open for another name
    // here, so the veto ends the call with false.
    request.accept = [](const std::string&) { return false; };
    EXPECT_FALSE(platform::RunFileDialog(nullptr, request));
}

// The program restarts in the directory it started in: a dialog in which the
// user went elsewhere must leave the current directory alone.
TEST_F(QtFileDialogTest, CurrentDirectoryStaysWhereItWas) {
    const fs::path before = fs::current_path();
    // This is an open request, so the file is created before the dialog is asked for it.
    request.save = false;
    const fs::path target = root / "other" / "run.hl1";
    std::ofstream(target).put('x');
    WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
        dialog.setDirectory(QString::fromStdString((root / "other").string()));
        Type(dialog, QStringLiteral("run.hl1"));
        PressOk(dialog);
    });
    ASSERT_TRUE(platform::RunFileDialog(nullptr, request));
    EXPECT_EQ(request.path, target.string());
    EXPECT_EQ(fs::current_path(), before);
}

}  // namespace
