/*
 * Runs a view's pages through PrintView and PrintPreviewView on the headless toolkit, which keeps
 * what was drawn for each run. PagesView states its number of pages, writes the page number on
 * each and collects the commands sent to it. A test first registers the answer the dialog or
 * preview is to give, then starts the run and reads the recorded pages. A print chosen in the
 * preview reaches the view only when the event loop runs, so those tests call RunUntilIdle before
 * looking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/command.h"
#include "platform/frame.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/print_job.h"
#include "platform/view.h"

namespace {

using platform::Canvas;
using platform::PreviewEnd;
using platform::PrintInfo;
using platform::headless::HeadlessToolkit;

// A view of a fixed number of pages that writes each page's number.
class PagesView : public platform::View {
public:
    void OnDraw(Canvas&) override {}
    // Returning false refuses the whole run. Otherwise maxPage bounds the range that the dialog
    // offers.
    bool OnPreparePrinting(PrintInfo& info) override {
        if (pages == 0)
            return false;
        info.maxPage = pages;
        return true;
    }
    void OnPrint(Canvas& canvas, PrintInfo& info) override {
        EXPECT_TRUE(canvas.IsPrinting());
        EXPECT_EQ(canvas.DeviceSize(),
                  (platform::Size{info.drawRect.Width(), info.drawRect.Height()}));
        // The suffix tells the two kinds of run apart: page 2 gives "2" on paper and "2p" in the
        // preview.
        canvas.TextOut(0, 0, std::to_string(info.currentPage) + (info.preview ? "p" : ""));
        if (reach.cx > 0) {
            canvas.MoveTo(0, 0);
            canvas.LineTo(reach.cx, reach.cy);
        }
    }
    bool OnCommand(int id) override {
        commands.push_back(id);
        return true;
    }

    int pages = 3;
    platform::Size reach;  // where a line from the origin ends, when set
    std::vector<int> commands;
};

class PrintJobTest : public ::testing::Test {
protected:
    PrintJobTest() {
        // Anything the toolkit reports as unexpected fails the test, so a test that registers no
        // dialog also checks that none appears.
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        view = std::make_unique<PagesView>();
        EXPECT_TRUE(view->Create(nullptr, frame));
    }

    std::vector<std::string> PageTexts(std::size_t run) const {
        std::vector<std::string> texts;
        for (const auto& page : toolkit.PrintRuns().at(run).pages) {
            for (const std::string& text : page.Texts())
                texts.push_back(text);
        }
        return texts;
    }

    // Members are destroyed from the last to the first, so the view goes before the frame it was
    // created in, and the toolkit goes last.
    HeadlessToolkit toolkit;
    platform::FrameWindow frame;
    std::unique_ptr<PagesView> view;
};

TEST_F(PrintJobTest, TheDialogOffersEveryPageAndTheRunDrawsTheChosenOnes) {
    toolkit.SetPrintableArea({4800, 6600});
    toolkit.ExpectPrintDialog([](PrintInfo& info) {
        EXPECT_EQ(info.minPage, 1);
        EXPECT_EQ(info.maxPage, 3);
        EXPECT_EQ(info.fromPage, 1);
        EXPECT_EQ(info.toPage, 3);
        // The dialog's answer comes back through the same PrintInfo: raising fromPage to 2 with
        // toPage left at 3 prints pages 2 and 3.
        info.fromPage = 2;
        return true;
    });
    EXPECT_TRUE(platform::PrintView(*view));
    EXPECT_EQ(PageTexts(0), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(toolkit.PrintRuns()[0].pages[0].drawRect, (platform::Rect{0, 0, 4800, 6600}));
}

TEST_F(PrintJobTest, ARefusedRunShowsNeitherDialogNorPreview) {
    view->pages = 0;
    EXPECT_FALSE(platform::PrintView(*view));
    platform::PrintPreviewView(*view);
    // Gives a command that was wrongly queued the chance to arrive before the checks.
    toolkit.RunUntilIdle();
    EXPECT_TRUE(toolkit.PrintRuns().empty());
    EXPECT_TRUE(view->commands.empty());
}

TEST_F(PrintJobTest, CancellingThePrintDialogDrawsNothing) {
    toolkit.ExpectPrintDialog([](PrintInfo&) { return false; });
    EXPECT_FALSE(platform::PrintView(*view));
    // A cancelled dialog still leaves a run on record, with no pages in it.
    EXPECT_TRUE(toolkit.PrintRuns()[0].pages.empty());
}

TEST_F(PrintJobTest, ThePreviewsPrintButtonSendsPrintAfterThePreviewReturned) {
    toolkit.ExpectPrintPreview([this](const platform::headless::PrintRun& run) {
        EXPECT_EQ(run.pages.size(), 3u);
        EXPECT_TRUE(view->commands.empty());
        return PreviewEnd::Print;
    });
    // The second argument asks for landscape, which the run's info must show.
    platform::PrintPreviewView(*view, true);
    EXPECT_TRUE(view->commands.empty()) << "not while the preview command runs";
    EXPECT_TRUE(toolkit.PrintRuns()[0].info.landscape);
    EXPECT_EQ(PageTexts(0), (std::vector<std::string>{"1p", "2p", "3p"}));
    toolkit.RunUntilIdle();
    EXPECT_EQ(view->commands, std::vector<int>{platform::cmd::kFilePrint});
}

TEST_F(PrintJobTest, APrintForAViewThatWentAwayIsDropped) {
    toolkit.ExpectPrintPreview([](const auto&) { return PreviewEnd::Print; });
    platform::PrintPreviewView(*view);
    // The print is already queued when the view goes. Delivering it must neither reach the
    // destroyed view nor open a print dialog, which would be reported as unexpected.
    view.reset();
    toolkit.RunUntilIdle();
}

// A page that runs off the printable area is drawn once, shrunk as a whole
// by the factor that brings its farthest edge onto the paper; a page that
// fits is drawn as it stands.
TEST_F(PrintJobTest, APageLargerThanThePaperIsShrunkUniformlyToFitIt) {
    // The factors fit an area of 4800 by 6600. A line to 13199 needs 13200 pixels, and 6600 /
    // 13200 = 0.5; one to 9599 gives 4800 / 9600 = 0.5. For 6399 by 8799 both directions give
    // 0.75. The first case fits and is not enlarged.
    struct Case {
        platform::Size reach;
        double scale;
    };
    // A 1-pixel line reaches one pixel beyond its end point.
    for (const Case& c : {Case{{4000, 6000}, 1.0}, Case{{4000, 13199}, 0.5},
                          Case{{9599, 6000}, 0.5}, Case{{6399, 8799}, 0.75}}) {
        view->reach = c.reach;
        toolkit.ExpectPrintDialog([](PrintInfo&) { return true; });
        ASSERT_TRUE(platform::PrintView(*view));
        // Runs add up over the loop, so the current case is the last one.
        const auto& pages = toolkit.PrintRuns().back().pages;
        ASSERT_EQ(pages.size(), 3u);
        EXPECT_NEAR(pages[0].scale, c.scale, 1e-9) << c.reach.cx << "x" << c.reach.cy;
        // Finding the page's extent must not leave a second copy of its text in the output.
        EXPECT_EQ(pages[0].Texts(), std::vector<std::string>{"1"}) << "drawn once";
    }
}

TEST_F(PrintJobTest, ClosingThePreviewSendsNothing) {
    // Ends the preview without the print button, so even after the loop has run no print command
    // may arrive.
    toolkit.ExpectPrintPreview([](const auto&) { return PreviewEnd::Closed; });
    platform::PrintPreviewView(*view);
    toolkit.RunUntilIdle();
    EXPECT_TRUE(view->commands.empty());
}

}  // namespace
