/*
 * Prints the map view's pages to PDF files and checks them through outside tools: the number of
 * pages, the place of each word, and whether the preview shows the same words as the printout. The
 * fixture answers the selection dialogs with scripts, and each test adds the print or preview
 * script it needs before sending the view a command. UseUnit must come before that command, as it
 * sets the unit the document describes. The tests without the fixture cover cell heights, line
 * widths, the print dialog's properties and the layout of the selection dialogs.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/QVCOMApp.h"
#include "document/QVCOMDoc.h"
#include "document/link/EngineRecords.h"
#include "platform/command.h"
#include "platform/frame.h"
#include "platform/message_box.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_print.h"
#include "platform/qt/qt_print_preview.h"
#include "platform/resources.h"
#include "printing/FmapPrintView.h"
#include "printing/PrintSelection.h"
#include "qt_modal_script.h"
#include "qt_pdf_words.h"
#include "qt_preview_pages.h"
#include "qt_test_environment.h"

namespace {

using platform::PreviewEnd;
using platform::qt::QtPrintPreviewWindow;

// The pages of a PDF file: its page objects.
int PdfPageCount(const QString& path) {
    // Each pattern includes the character after "/Page", which leaves out the "/Type /Pages" tree
    // nodes. An unreadable file gives -1 and so fails any comparison with a real count.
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
        // Fuel cells run from 64 to 191 and ignition cells from 0 to 55, so neighbouring cells
        // differ.
        for (int cell = 0; cell < 400; ++cell) {
            doc.m_mapFuel[cell] = static_cast<std::uint16_t>(64 + cell % 128);
            doc.m_mapIgnition[cell] = static_cast<std::uint16_t>(cell % 56);
        }
        // The axis rises from 0 to 930 and the first data row from 0 to 3100.
        for (int p = 0; p < 32; ++p) {
            doc.m_awAirFlowAxis[static_cast<std::size_t>(p)] = static_cast<std::uint16_t>(30 * p);
            doc.m_awAirFlowData[0][static_cast<std::size_t>(p)] =
                static_cast<std::uint16_t>(100 * p);
        }
        EXPECT_TRUE(view.Create(&doc, frame));
        view.OnInitialUpdate();
        // All 44 combinations of model, variant and newer get a script here, so a test may switch
        // units freely. The lookup is used unchecked: each combination needs an entry.
        for (int model = 0; model <= 10; ++model) {
            for (int variant : {0, 1}) {
                for (bool newer : {false, true}) {
                    const SelectRoutine* routine = FindSelectRoutine(model, variant, newer);
                    // The lambda keeps the pointer only, so the routine it points to must outlive
                    // the script.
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
        // These are the same 22 template ids that the QtPrintSelection test walks through. A
        // template added to the selection routines belongs in both lists, or its script would stay
        // set after this fixture is gone.
        for (int id : {263, 484, 348, 479, 264, 485, 317, 480, 301, 483, 148,
                       481, 370, 475, 351, 477, 406, 476, 324, 478, 401, 482})
            toolkit.SetDialogScript(id, nullptr);
    }

    // Every byte of the setup images at one value: 0xFF prints the widest
    // values most formats give.
    void FillSettings(std::uint8_t byte) {
        // Spans bring arrays of different lengths into one list, and writing through them changes
        // the document itself.
        for (std::span<std::uint8_t> image : {std::span<std::uint8_t>(doc.m_abRevSetting),
                                              std::span<std::uint8_t>(doc.m_abFuelSetting),
                                              std::span<std::uint8_t>(doc.m_abShiftMapUp),
                                              std::span<std::uint8_t>(doc.m_abShiftMapDown),
                                              std::span<std::uint8_t>(doc.m_abLockUpFull),
                                              std::span<std::uint8_t>(doc.m_abLockUpFlex),
                                              std::span<std::uint8_t>(doc.m_abIgnitionSetting),
                                              std::span<std::uint8_t>(doc.m_abIgnitionExt),
                                              std::span<std::uint8_t>(doc.m_abSltDuty),
                                              std::span<std::uint8_t>(doc.m_abBoostSetting),
                                              std::span<std::uint8_t>(doc.m_abSequential),
                                              std::span<std::uint8_t>(doc.m_abFanSetting),
                                              std::span<std::uint8_t>(doc.m_abLowRevLoadLimit),
                                              std::span<std::uint8_t>(doc.m_abLoadFuelCut),
                                              std::span<std::uint8_t>(doc.m_abPredictedLoad),
                                              std::span<std::uint8_t>(doc.m_abWaterTempRev),
                                              std::span<std::uint8_t>(doc.m_abDecelReduction),
                                              std::span<std::uint8_t>(doc.m_abFanTemperatures)})
            std::fill(image.begin(), image.end(), byte);
        // Multiplying by 0x101 puts the byte into both halves of the word: 0xFF becomes 0xFFFF.
        doc.m_wPrimaryInjMinTime = static_cast<std::uint16_t>(byte * 0x101);
        doc.m_wFuelCutRecovery = static_cast<std::uint16_t>(byte * 0x101);
    }

    // Sets the document to one of the combinations the constructor prepared scripts for. The
    // engine record is dereferenced directly, so model and variant must have one.
    void UseUnit(int model, int variant, bool newer) {
        doc.m_nUnitModel = model;
        doc.m_nModelVariant = variant;
        doc.m_aVariant = *FindEngineRecord(model, variant);
        doc.m_byExtSettings = newer ? 1 : 0;
    }

    // Members are destroyed in reverse order, so the view goes before the frame and the document
    // it was created with, and the directory goes last.
    QTemporaryDir dir;
    CQVCOMApp app;
    CQVCOMDoc doc;
    platform::FrameWindow frame;
    CFmapPrintView view;
};

// Every word stands on the paper with room to spare, and no word runs into
// another (a value over its neighbour, the header over a page's title). A
// word written over another in its place ("on " over "off") is meant.
void ExpectWordsWholeAndApart(const QString& path) {
    constexpr double kSpare = 10.0;  // points to each edge of the paper
    constexpr double kTouch = 1.0;   // points two words' boxes may share
    const std::optional<std::vector<PdfPageWords>> pages = ReadPdfWords(path);
    // A fatal failure here leaves this helper only; the calling test carries on.
    ASSERT_TRUE(pages) << "pdftotext -bbox could not read " << path.toStdString();
    for (std::size_t n = 0; n < pages->size(); ++n) {
        const PdfPageWords& page = (*pages)[n];
        // On a page of 595 by 842 points a word must lie between 10 and 585 across and between 10
        // and 832 down.
        const QRectF inside(kSpare, kSpare, page.size.width() - 2 * kSpare,
                            page.size.height() - 2 * kSpare);
        EXPECT_FALSE(page.words.empty()) << "page " << n + 1;
        for (std::size_t i = 0; i < page.words.size(); ++i) {
            const PdfWord& word = page.words[i];
            EXPECT_TRUE(inside.contains(word.box))
                << "page " << n + 1 << ": \"" << word.text.toStdString() << "\" at "
                << word.box.left() << "," << word.box.top() << "-" << word.box.right() << ","
                << word.box.bottom();
            // Starting after i compares each pair once and no word with itself.
            for (std::size_t j = i + 1; j < page.words.size(); ++j) {
                const QRectF& other = page.words[j].box;
                const QPointF offset = other.topLeft() - word.box.topLeft();
                // Two boxes whose top-left corners differ by less than a point in total count as
                // written in the same place.
                if (offset.manhattanLength() < kTouch)
                    continue;
                const QRectF shared = word.box.intersected(other);
                // Both directions must overlap by more than a point: a shared area of 5 by 0.5
                // passes, one of 5 by 2 fails.
                EXPECT_FALSE(shared.width() > kTouch && shared.height() > kTouch)
                    << "page " << n + 1 << ": \"" << word.text.toStdString() << "\" over \""
                    << page.words[j].text.toStdString() << "\"";
            }
        }
    }
}

// Three runs over 44 units make 132 files, all in one directory.
TEST_F(QtPrintTest, EveryPageOfEveryUnitModelPrintsToPdfWithinThePaper) {
    ASSERT_TRUE(dir.isValid());
    // In setting mode the header is the file's path, online the date; the
    // settings at zero and at their widest.
    struct Run {
        int mode;
        std::uint8_t byte;
        const char* suffix;
    };
    for (const Run& run : {Run{ModeSettingFile, 0x00, ""}, Run{ModeOnline, 0x00, "-date"},
                           Run{ModeSettingFile, 0xFF, "-ff"}}) {
        app.m_nOperatingMode = run.mode;
        FillSettings(run.byte);
        for (int model = 0; model <= 10; ++model) {
            for (int variant : {0, 1}) {
                for (bool newer : {false, true}) {
                    UseUnit(model, variant, newer);
                    // The name carries the whole combination, so no file overwrites another: model
                    // 3, variant 1, older, with the widest settings gives unit3-1-0-ff.pdf.
                    const QString path = dir.filePath(QString("unit%1-%2-%3%4.pdf")
                                                          .arg(model)
                                                          .arg(variant)
                                                          .arg(newer ? 1 : 0)
                                                          .arg(run.suffix));
                    SCOPED_TRACE(path.toStdString());
                    // The script refers to this turn's path, so it is set anew before each print.
                    TestToolkit().SetPrintScript(
                        [&path](platform::PrintInfo&) { return path.toStdString(); });
                    view.OnCommand(platform::cmd::kFilePrint);
                    ASSERT_GT(view.m_nPrintPageCount, 0);
                    // The view's count is checked against the file, so a page announced but not
                    // written is noticed.
                    EXPECT_EQ(PdfPageCount(path), view.m_nPrintPageCount);
                    ExpectWordsWholeAndApart(path);
                }
            }
        }
    }
    // Pages to look at: QV_PRINT_KEEP=dir keeps them.
    if (const QByteArray keep = qgetenv("QV_PRINT_KEEP"); !keep.isEmpty()) {
        for (const QString& name : QDir(dir.path()).entryList({"*.pdf"})) {
            // QFile::copy does not overwrite, so a file left by an earlier run has to go first.
            QFile::remove(QString::fromUtf8(keep) + "/" + name);
            QFile::copy(dir.filePath(name), QString::fromUtf8(keep) + "/" + name);
        }
    }
}

TEST_F(QtPrintTest, PreviewShowsThePagesAndItsPrintButtonPrintsAfterANewSelection) {
    UseUnit(0, 0, true);
    int previewPages = 0;
    // This starts at a mode other than the expected one, so a preview script that did not run
    // would be noticed.
    QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::CustomZoom;
    TestToolkit().SetPreviewScript([&](QtPrintPreviewWindow& window) {
        // Pending events are handled first, so that zoom and page count are read from a window
        // that has settled.
        QCoreApplication::processEvents();
        zoom = window.Preview().zoomMode();
        previewPages = window.Preview().pageCount();
        if (const QByteArray keep = qgetenv("QV_PRINT_KEEP"); !keep.isEmpty())
            window.grab().save(QString::fromUtf8(keep) + "/preview.png");
        window.Press(platform::cmd::kPreviewPrint);
        // The window's result is read after the button was pressed, and it decides how the preview
        // is reported to have ended.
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
    EXPECT_EQ(zoom, QPrintPreviewWidget::FitInView) << "a whole page shows when it opens";
    // The print does not run inside the preview command: the count is still 0 when the command
    // returns and reaches 1 once the event loop has turned.
    EXPECT_EQ(printRuns, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(printRuns, 1);
    // The second selection ticks all boxes again, hence the same 19 pages as in the preview.
    EXPECT_EQ(PdfPageCount(path), 19);
}

// A word's box on a page image: the box in points on a page of the given
// size in points, widened by a pixel.
QRect BoxOnImage(const QRectF& box, const QSizeF& page, const QImage& image) {
    // Each direction has its own scale. With 1700 pixels across 850 points the scale is 2: a left
    // edge at 100.3 becomes 200 and is widened to 199, a right edge at 120 becomes 240 and is
    // widened to 241.
    const double sx = image.width() / page.width();
    const double sy = image.height() / page.height();
    return QRect(
        QPoint(static_cast<int>(box.left() * sx) - 1, static_cast<int>(box.top() * sy) - 1),
        QPoint(static_cast<int>(box.right() * sx) + 1, static_cast<int>(box.bottom() * sy) + 1));
}

// The preview shows what prints: for every item of the unit's selection as
// many pages as the printout, and each word of a printed page inked in its
// place on the previewed page. A table page leaves a cell's clip behind; the
// graph and setting pages after it must lose none of their texts to it.
TEST_F(QtPrintTest, EveryPreviewedPageShowsTheWordsOfItsPrintedPage) {
    ASSERT_TRUE(dir.isValid());
    constexpr int kWidth = 1700;  // pixels across the paper: about two a point
    for (int model : {0, 3, 10}) {
        SCOPED_TRACE(model);
        UseUnit(model, 0, true);
        // The printout is made first, as the view's page count and the PDF are what the preview is
        // measured against.
        const QString printed = dir.filePath(QString("printed%1.pdf").arg(model));
        TestToolkit().SetPrintScript([&](platform::PrintInfo&) { return printed.toStdString(); });
        view.OnCommand(platform::cmd::kFilePrint);
        // No page count is negative, so a script that did not run cannot pass for a match.
        int previewPages = -1;
        std::vector<QImage> shown;
        TestToolkit().SetPreviewScript([&](QtPrintPreviewWindow& window) {
            QCoreApplication::processEvents();
            previewPages = window.Preview().pageCount();
            // The pages are painted inside the script, while the preview window still exists.
            shown = PreviewPageImages(window.Preview(), kWidth);
            window.Press(platform::cmd::kPreviewClose);
            return PreviewEnd::Closed;
        });
        view.OnCommand(platform::cmd::kFilePrintPreview);
        // The script refers to variables of this turn and is removed before they go out of scope.
        TestToolkit().SetPreviewScript(nullptr);

        const std::optional<std::vector<PdfPageWords>> words = ReadPdfWords(printed);
        const std::vector<QImage> paper = PdfPageImages(printed, kWidth);
        ASSERT_TRUE(words);
        ASSERT_GT(view.m_nPrintPageCount, 0);
        // These size checks are fatal because the loop below uses one index for the words and for
        // both sets of images.
        ASSERT_EQ(static_cast<int>(words->size()), view.m_nPrintPageCount);
        ASSERT_EQ(paper.size(), words->size());
        EXPECT_EQ(previewPages, view.m_nPrintPageCount);
        ASSERT_EQ(shown.size(), words->size());
        for (std::size_t n = 0; n < words->size(); ++n) {
            const PdfPageWords& page = (*words)[n];
            EXPECT_FALSE(page.words.empty()) << "printed page " << n + 1;
            QStringList missing;
            QStringList unplaced;  // words the printed page's picture lacks: a wrong scale
            for (const PdfWord& word : page.words) {
                // The same box in points is mapped onto both pictures, so the two ink counts cover
                // the same spot on the paper.
                const int printedInk = InkIn(paper[n], BoxOnImage(word.box, page.size, paper[n]));
                const int shownInk = InkIn(shown[n], BoxOnImage(word.box, page.size, shown[n]));
                if (printedInk == 0)
                    unplaced << word.text;
                // Half the ink is enough, as two renderers do not draw a glyph alike: of 40
                // printed pixels 20 shown pass and 19 do not. A word without printed ink cannot
                // land here.
                if (2 * shownInk < printedInk)
                    missing << word.text;
            }
            EXPECT_TRUE(unplaced.isEmpty())
                << "page " << n + 1 << ": " << unplaced.join(" ").left(300).toStdString();
            EXPECT_TRUE(missing.isEmpty())
                << "page " << n + 1 << " of " << words->size() << " lacks " << missing.size()
                << " of " << page.words.size()
                << " words: " << missing.join(" ").left(300).toStdString();
            if (const QByteArray keep = qgetenv("QV_PRINT_KEEP"); !keep.isEmpty()) {
                const QString name = QString("/model%1-page%2").arg(model).arg(n + 1);
                shown[n].save(QString::fromUtf8(keep) + name + "-preview.png");
                paper[n].save(QString::fromUtf8(keep) + name + "-printed.png");
            }
        }
    }
}

// On paper a font of character height d lays text out in cells exactly d
// high, and its glyphs stay inside them: rows one cell apart keep apart.
TEST(QtPrinterCells, ACharacterHeightIsTheCellAndRowsOneCellApartKeepApart) {
    TestToolkit();
    QTemporaryDir dir;
    const QString path = dir.filePath("cells.pdf");
    constexpr int kRows = 12;
    platform::PrintInfo info;
    info.landscape = true;
    info.fromPage = info.toPage = 1;
    std::vector<int> cellHeights;
    int d = 0;
    ASSERT_TRUE(platform::qt::PrintToPdf(
        path.toStdString(), "cells", info, [&](platform::Surface& surface, platform::PrintInfo& i) {
            platform::Canvas canvas(surface);
            // The division rounds down, so twelve rows fit the page: a height of 4700 gives 391 a
            // row and 4692 in all.
            d = i.drawRect.Height() / kRows;
            for (const char* face : {"ＭＳ Ｐゴシック", "Arial"}) {
                // The minus sign marks d as the character height, as in a Windows LOGFONT.
                canvas.SelectFont({face, -d});
                cellHeights.push_back(canvas.GetTextExtent("あ").cy);
            }
            for (int row = 0; row < kRows; ++row) {
                // The faces alternate, so each row borders on rows of the other face, and the
                // letters g and y reach below the baseline, where a row could run into the next.
                canvas.SelectFont({row % 2 ? "Arial" : "ＭＳ Ｐゴシック", -d});
                canvas.TextOut(0, row * d, "gyあ漢" + std::to_string(row));
            }
        }));
    // One height was recorded for each of the two faces, and both must equal d exactly.
    EXPECT_EQ(cellHeights, (std::vector<int>{d, d}));
    ExpectWordsWholeAndApart(path);
}

// A line of one printer pixel is 0.02 mm at 1200 dpi and vanishes on paper:
// printed lines are at least 0.2 mm wide (4.7 pixels at 600 dpi).
TEST(QtPrinterLines, APrintedLineIsAtLeastAFifthOfAMillimetreWide) {
    TestToolkit();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("line.pdf");
    platform::PrintInfo info;
    info.fromPage = info.toPage = 1;
    ASSERT_TRUE(platform::qt::PrintToPdf(
        pdf.toStdString(), "line", info, [](platform::Surface& surface, platform::PrintInfo& i) {
            platform::Canvas canvas(surface);
            // The pen asks for a width of 1; the minimum width has to come from the printing code.
            canvas.SelectPen({platform::PenStyle::Solid, 1, platform::Rgb(0, 0, 0)});
            canvas.MoveTo(0, i.drawRect.Height() / 2);
            canvas.LineTo(i.drawRect.Width(), i.drawRect.Height() / 2);
        }));
    QProcess render;
    // A strip across the line, from the middle of the page.
    render.start("pdftoppm", {"-r", "600", "-gray", "-png", "-singlefile", "-x", "3000", "-y", "0",
                              "-W", "8", "-H", "7100", pdf, dir.filePath("line")});
    ASSERT_TRUE(render.waitForFinished(60000) && render.exitCode() == 0) << "pdftoppm";
    const QImage image(dir.filePath("line.png"));
    ASSERT_FALSE(image.isNull());
    int dark = 0;
    // One column through the strip crosses the horizontal line at a right angle, so the dark
    // pixels counted in it are the line's thickness.
    const int x = image.width() / 2;
    ASSERT_GT(image.height(), 4000);
    for (int y = 0; y < image.height(); ++y)
        dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    // At 600 dpi 4 to 6 pixels are about 0.17 to 0.25 mm, which leaves room for how the line's
    // edges fall on the pixel grid.
    EXPECT_GE(dark, 4);
    EXPECT_LE(dark, 6);
}

// The print dialog's Properties show the orientation the run's pages are
// laid out in and offer no other: a choice there would not be what prints.
TEST(QtPrintDialog, PropertiesShowTheRunsOrientationAndOfferNoOther) {
    TestToolkit();
    for (const bool landscape : {true, false}) {
        platform::PrintInfo info;
        info.maxPage = 1;
        info.landscape = landscape;
        bool shown = false;
        // The two scripts are nested because the dialogs are: this one runs in the print dialog's
        // event loop and queues the inner one before it clicks.
        WhenModalShows<QPrintDialog>([&shown, landscape](QPrintDialog& dialog) {
            auto* properties = dialog.findChild<QPushButton*>("properties");
            ASSERT_NE(properties, nullptr);
            WhenModalShows<QDialog>([&shown, landscape](QDialog& page) {
                auto* portrait = page.findChild<QRadioButton*>(platform::qt::kPortraitButton);
                auto* across = page.findChild<QRadioButton*>(platform::qt::kLandscapeButton);
                ASSERT_TRUE(portrait && across);
                // Set once both buttons are found, this tells a checked page from a script that
                // did not get that far.
                shown = true;
                EXPECT_EQ(across->isChecked(), landscape);
                EXPECT_EQ(portrait->isChecked(), !landscape);
                EXPECT_FALSE(portrait->isEnabled());
                EXPECT_FALSE(across->isEnabled());
                // Rejecting the page lets click() return, and rejecting the print dialog after it
                // lets RunQtPrint return.
                page.reject();
            });
            properties->click();
            dialog.reject();
        });
        // The dialog was rejected, so the run must report that nothing was printed.
        EXPECT_FALSE(platform::qt::RunQtPrint(nullptr, "properties", info, {}, {}));
        EXPECT_TRUE(shown) << landscape;
    }
}

// Every selection dialog, in both languages, shows each box whole inside
// the window and wide enough for its text.
TEST(QtPrintSelection, EveryDialogShowsItsBoxesWhole) {
    for (platform::Language language :
         {platform::Language::Japanese, platform::Language::English}) {
        // The language is set before the dialog is made, so that its texts are laid out in that
        // language.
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
                    // geometry() is in the parent's coordinates, so this holds for boxes placed
                    // directly in the window.
                    EXPECT_TRUE(window->rect().contains(check->geometry()));
                    // The size hint is the width the box needs for its indicator and its text in
                    // the current font.
                    EXPECT_GE(check->width(), check->sizeHint().width())
                        << check->text().toStdString();
                }
                if (const QByteArray keep = qgetenv("QV_PRINT_KEEP"); !keep.isEmpty())
                    window->grab().save(QString::fromUtf8(keep) + QString("/select%1.png").arg(id));
                // Cancelling closes the dialog once it has been measured; no selection is wanted.
                return platform::kIdCancel;
            });
            platform::Dialog dialog(id);
            dialog.DoModal();
            // The script refers to this turn's counter, so it is removed before the counter goes.
            TestToolkit().SetDialogScript(id, nullptr);
            // This demands at least eleven boxes, and it also fails when the script did not run
            // and the count stayed 0.
            EXPECT_GT(boxes, 10);
        }
    }
    // The language outlasts the test, so later tests in the same process get Japanese again.
    platform::SetLanguage(platform::Language::Japanese);
}

}  // namespace
