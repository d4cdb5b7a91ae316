#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

#include <string>

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "document/link/EngineRecords.h"
#include "platform/command.h"
#include "platform/frame.h"
#include "platform/message_box.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_print_preview.h"
#include "platform/resources.h"
#include "printing/FmapPrintView.h"
#include "printing/PrintSelection.h"
#include "qt_test_environment.h"

namespace {

using platform::PreviewEnd;
using platform::qt::QtPrintPreviewWindow;

// The pages of a PDF file: its page objects.
int PdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = file.readAll();
    return static_cast<int>(data.count("/Type /Page\n") + data.count("/Type /Page\r") +
                            data.count("/Type /Page/") + data.count("/Type /Page "));
}

// A settings-file map view with its printing, on the offscreen Qt backend;
// every selection dialog ticks all its boxes.
class QtPrintTest : public ::testing::Test {
protected:
    QtPrintTest() {
        platform::qt::QtToolkit& toolkit = TestToolkit();
        app.m_nOperatingMode = ModeSettingFile;
        doc.m_nFontSize = 120;
        doc.m_strFontFace = "ＭＳ Ｐゴシック";
        doc.m_strDataFile = "/data/unit.hd1";
        for (int cell = 0; cell < 400; ++cell) {
            doc.m_mapFuel[cell] = static_cast<std::uint16_t>(64 + cell % 128);
            doc.m_mapIgnition[cell] = static_cast<std::uint16_t>(cell % 56);
        }
        for (int p = 0; p < 32; ++p) {
            doc.m_awAirFlowAxis[static_cast<std::size_t>(p)] = static_cast<std::uint16_t>(30 * p);
            doc.m_awAirFlowData[0][static_cast<std::size_t>(p)] =
                static_cast<std::uint16_t>(100 * p);
        }
        EXPECT_TRUE(view.Create(&doc, frame));
        view.OnInitialUpdate();
        for (int model = 0; model <= 10; ++model) {
            for (int variant : {0, 1}) {
                for (bool newer : {false, true}) {
                    const SelectRoutine* routine = FindSelectRoutine(model, variant, newer);
                    toolkit.SetDialogScript(routine->templateId, [routine](platform::Dialog& d) {
                        for (const PageRow& row : routine->rows)
                            d.SetCheck(row.box, 1);
                        return platform::kIdOk;
                    });
                }
            }
        }
    }
    ~QtPrintTest() override {
        platform::qt::QtToolkit& toolkit = TestToolkit();
        toolkit.SetPrintScript(nullptr);
        toolkit.SetPreviewScript(nullptr);
        for (int id : {263, 484, 348, 479, 264, 485, 317, 480, 301, 483, 148,
                       481, 370, 475, 351, 477, 406, 476, 324, 478, 401, 482})
            toolkit.SetDialogScript(id, nullptr);
    }

    void UseUnit(int model, int variant, bool newer) {
        doc.m_nUnitModel = model;
        doc.m_nModelVariant = variant;
        doc.m_aVariant = *FindEngineRecord(model, variant);
        doc.m_byExtSettings = newer ? 1 : 0;
    }

    QTemporaryDir dir;
    CQVCOMApp app;
    CQVCOMDoc doc;
    platform::FrameWindow frame;
    CFmapPrintView view;
};

TEST_F(QtPrintTest, EveryPageOfEveryUnitModelPrintsToPdf) {
    ASSERT_TRUE(dir.isValid());
    for (int model = 0; model <= 10; ++model) {
        for (int variant : {0, 1}) {
            for (bool newer : {false, true}) {
                UseUnit(model, variant, newer);
                const QString path = dir.filePath(
                    QString("unit%1-%2-%3.pdf").arg(model).arg(variant).arg(newer ? 1 : 0));
                TestToolkit().SetPrintScript(
                    [&path](platform::PrintInfo&) { return path.toStdString(); });
                view.OnCommand(platform::cmd::kFilePrint);
                ASSERT_GT(view.m_nPrintPageCount, 0);
                EXPECT_EQ(PdfPageCount(path), view.m_nPrintPageCount)
                    << model << "/" << variant << "/" << newer;
            }
        }
    }
    // A page to look at: QV_PRINT_KEEP=dir keeps one of them.
    if (const QByteArray keep = qgetenv("QV_PRINT_KEEP"); !keep.isEmpty()) {
        for (const QString& name : QDir(dir.path()).entryList({"*.pdf"}))
            QFile::copy(dir.filePath(name), QString::fromUtf8(keep) + "/" + name);
    }
}

TEST_F(QtPrintTest, PreviewShowsThePagesAndItsPrintButtonPrintsAfterANewSelection) {
    UseUnit(0, 0, true);
    int previewPages = 0;
    TestToolkit().SetPreviewScript([&](QtPrintPreviewWindow& window) {
        previewPages = window.Preview().pageCount();
        if (const QByteArray keep = qgetenv("QV_PRINT_KEEP"); !keep.isEmpty())
            window.grab().save(QString::fromUtf8(keep) + "/preview.png");
        window.Press(platform::cmd::kPreviewPrint);
        return window.result() == QtPrintPreviewWindow::kPrintResult ? PreviewEnd::Print
                                                                     : PreviewEnd::Closed;
    });
    const QString path = dir.filePath("after-preview.pdf");
    int printRuns = 0;
    TestToolkit().SetPrintScript([&](platform::PrintInfo&) {
        ++printRuns;
        return path.toStdString();
    });
    view.OnCommand(platform::cmd::kFilePrintPreview);
    EXPECT_EQ(previewPages, 19);
    EXPECT_EQ(printRuns, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(printRuns, 1);
    EXPECT_EQ(PdfPageCount(path), 19);
}

// Every selection dialog, in both languages, shows each box whole inside
// the window and wide enough for its text.
TEST(QtPrintSelection, EveryDialogShowsItsBoxesWhole) {
    for (platform::Language language :
         {platform::Language::Japanese, platform::Language::English}) {
        platform::SetLanguage(language);
        for (int id : {263, 484, 348, 479, 264, 485, 317, 480, 301, 483, 148,
                       481, 370, 475, 351, 477, 406, 476, 324, 478, 401, 482}) {
            SCOPED_TRACE(id);
            int boxes = 0;
            TestToolkit().SetDialogScript(id, [&](platform::Dialog& dialog) {
                auto* peer = dynamic_cast<platform::qt::QtDialogPeer*>(dialog.GetDialogPeer());
                QWidget* window = peer->Widget();
                for (QCheckBox* check : window->findChildren<QCheckBox*>()) {
                    ++boxes;
                    EXPECT_TRUE(window->rect().contains(check->geometry()));
                    EXPECT_GE(check->width(), check->sizeHint().width())
                        << check->text().toStdString();
                }
                if (const QByteArray keep = qgetenv("QV_PRINT_KEEP"); !keep.isEmpty())
                    window->grab().save(QString::fromUtf8(keep) + QString("/select%1.png").arg(id));
                return platform::kIdCancel;
            });
            platform::Dialog dialog(id);
            dialog.DoModal();
            TestToolkit().SetDialogScript(id, nullptr);
            EXPECT_GT(boxes, 10);
        }
    }
    platform::SetLanguage(platform::Language::Japanese);
}

}  // namespace
