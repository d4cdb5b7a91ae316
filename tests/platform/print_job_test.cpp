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
        canvas.TextOut(0, 0, std::to_string(info.currentPage) + (info.preview ? "p" : ""));
    }
    bool OnCommand(int id) override {
        commands.push_back(id);
        return true;
    }

    int pages = 3;
    std::vector<int> commands;
};

class PrintJobTest : public ::testing::Test {
protected:
    PrintJobTest() {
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
    toolkit.RunUntilIdle();
    EXPECT_TRUE(toolkit.PrintRuns().empty());
    EXPECT_TRUE(view->commands.empty());
}

TEST_F(PrintJobTest, CancellingThePrintDialogDrawsNothing) {
    toolkit.ExpectPrintDialog([](PrintInfo&) { return false; });
    EXPECT_FALSE(platform::PrintView(*view));
    EXPECT_TRUE(toolkit.PrintRuns()[0].pages.empty());
}

TEST_F(PrintJobTest, ThePreviewsPrintButtonSendsPrintAfterThePreviewReturned) {
    toolkit.ExpectPrintPreview([this](const platform::headless::PrintRun& run) {
        EXPECT_EQ(run.pages.size(), 3u);
        EXPECT_TRUE(view->commands.empty());
        return PreviewEnd::Print;
    });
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
    view.reset();
    toolkit.RunUntilIdle();
}

TEST_F(PrintJobTest, ClosingThePreviewSendsNothing) {
    toolkit.ExpectPrintPreview([](const auto&) { return PreviewEnd::Closed; });
    platform::PrintPreviewView(*view);
    toolkit.RunUntilIdle();
    EXPECT_TRUE(view->commands.empty());
}

}  // namespace
