/*
 * Builds a synthetic log in a temporary directory, loads it into a document, and prints it through
 * the monitor view's ordinary print command into a PDF. Scripts set on the toolkit answer the
 * channel dialog and supply the output path, so they must be in place before the command is sent.
 * The result is checked twice, by the view's own page count and by the page objects in the written
 * file.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "monitor/QVCOMView.h"
#include "platform/command.h"
#include "platform/dialog.h"
#include "platform/frame.h"
#include "platform/message_box.h"
#include "platform/print_job.h"
#include "qt_test_environment.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/document/logs/log_fixture.h"

namespace {

// The page objects of a PDF file.
int PdfPageCount(const std::string& path) {
    // The character after "/Page" is part of each pattern, so the "/Type /Pages" nodes of the page
    // tree are not counted. A file that cannot be opened gives -1, which no real count equals.
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = file.readAll();
    return static_cast<int>(data.count("/Type /Page\n") + data.count("/Type /Page\r") +
                            data.count("/Type /Page/") + data.count("/Type /Page "));
}

// A recorded log of 3000 samples opened in log mode, printed whole to a PDF
// file: the graph page and 13 table pages.
TEST(QtMonitorPrintTest, AShownLogPrintsToPdf) {
    platform::qt::QtToolkit& toolkit = TestToolkit();
    // The process id keeps test processes that run side by side out of each other's directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qvqt-monprint-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // This is the same code that HeaderContent writes into the log below.
    std::ofstream(dir / "engine_codes.txt") << "LOGM00 0 0\n";
    const logtest::Bytes log =
        logtest::BuildHl1(logtest::Layout::Basic, logtest::HeaderContent("LOGM00"), 3000);
    std::ofstream(dir / "run.hl1", std::ios::binary)
        .write(reinterpret_cast<const char*>(log.data()), static_cast<std::streamsize>(log.size()));

    CQVCOMApp app;
    app.m_nOperatingMode = ModeLogFile;
    CQVCOMDoc doc;
    doc.m_strProgramDir = dir.string();
    doc.m_nFontSize = 120;
    doc.m_strFontFace = "ＭＳ Ｐゴシック";
    doc.SetFilePath((dir / "run.hl1").string());
    ASSERT_EQ(doc.LoadLogHD1(), 1);
    doc.m_nTraceNameState = 1;

    platform::FrameWindow frame;
    CQVCOMView view;
    ASSERT_TRUE(view.Create(&doc, frame));
    view.OnInitialUpdate();
    view.RunDrawPass();

    // Every pen on the first channel the dialog offers.
    int pensChosen = 0;
    const auto pens = [&pensChosen](platform::Dialog& dialog) {
        ++pensChosen;
        for (const int combo : ctlid::printchannel::kPenCombos)
            dialog.ComboSetSel(combo, 0);
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    };
    // One script serves both dialog templates; the count of 1 checked below shows that just one
    // dialog came up.
    toolkit.SetDialogScript(318, pens);
    toolkit.SetDialogScript(319, pens);
    const std::string path = (dir / "run.pdf").string();
    toolkit.SetPrintScript([&path](platform::PrintInfo&) { return path; });
    view.OnCommand(platform::cmd::kFilePrint);
    // The scripts refer to locals of this test, so they are removed before those locals go.
    toolkit.SetPrintScript(nullptr);
    toolkit.SetDialogScript(318, nullptr);
    toolkit.SetDialogScript(319, nullptr);

    EXPECT_EQ(pensChosen, 1);
    EXPECT_EQ(view.m_anPenChannel[0], 0);
    EXPECT_EQ(view.m_nPrintPageCount, 14);
    EXPECT_EQ(PdfPageCount(path), 14);
    // A printout to look at: QV_PRINT_KEEP=dir keeps it.
    if (const QByteArray keep = qgetenv("QV_PRINT_KEEP"); !keep.isEmpty())
        QFile::copy(QString::fromStdString(path), QString::fromUtf8(keep) + "/monitor-log.pdf");
    std::filesystem::remove_all(dir);
}

}  // namespace
