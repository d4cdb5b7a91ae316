/*
 * Drives the print and preview commands from the selection dialog to the drawn pages. Command
 * tests script the selection, then the print dialog or preview, and check what ran and which view
 * flags remain. Drawing tests skip the selection: SetJobs writes the job list straight into the
 * view, and PrintJobs prints it and returns the pages. They check the page header, the font size,
 * jobs that draw nothing else, and the map kind that is switched while a page is drawn.
 */
#include "platform/command.h"
#include "print_fixture.h"

namespace printtest {
namespace {

using platform::PreviewEnd;
using platform::PrintInfo;

constexpr const char* kNothingChosen = "項目が選択されていません";

// The texts of a page with where they stand and their font height.
struct PlacedText {
    std::string text;
    platform::Point at;
    int fontHeight;
    // Lets a text, its position and its font height be checked in one comparison; all three must
    // agree.
    bool operator==(const PlacedText&) const = default;
};

// The texts keep their drawing order, so element 0 is the page header.
std::vector<PlacedText> PlacedTexts(const PrintedPage& page) {
    std::vector<PlacedText> texts;
    for (const DrawCall& call : page.calls) {
        if (call.kind == DrawKind::Text)
            texts.push_back({call.text, call.points.front(), call.state.font.height});
    }
    return texts;
}

bool PrintAll(PrintInfo&) {
    return true;
}

class PrintRunTest : public PrintTest {
protected:
    // Chooses the jobs as the selection would have.
    void SetJobs(const std::vector<PrintJob>& jobs) {
        // The list must fit the view's array. Older entries behind it stay in place and are cut
        // off by the count.
        std::copy(jobs.begin(), jobs.end(), view->m_aPrintJob.begin());
        view->m_nPrintPageCount = static_cast<int>(jobs.size());
    }
    // Prints the jobs set, every page, and returns the pages drawn.
    std::vector<PrintedPage> PrintJobs(const std::vector<PrintJob>& jobs) {
        SetJobs(jobs);
        // The answer has to be queued before PrintView asks for it. PrintAll accepts without
        // narrowing the range, so every job is drawn.
        toolkit.ExpectPrintDialog(PrintAll);
        EXPECT_TRUE(platform::PrintView(*view));
        return toolkit.PrintRuns().back().pages;
    }
};

TEST_F(PrintRunTest, PrintWithNothingChosenIsRefusedBeforeThePrintDialog) {
    // 484 is the selection dialog of unit model 0 with newer settings, the unit that the fixture
    // starts with.
    toolkit.ExpectDialog(484, Cancel);
    toolkit.ExpectMessageBox(platform::kIdOk, kNothingChosen);
    view->OnCommand(platform::cmd::kFilePrint);
    EXPECT_TRUE(toolkit.PrintRuns().empty());
    EXPECT_EQ(toolkit.MessageBoxes().size(), 1u);
}

TEST_F(PrintRunTest, PreviewWithNothingChosenShowsNoPreview) {
    // Here the dialog is accepted with no box ticked, which must end in the same message as
    // cancelling it.
    toolkit.ExpectDialog(484, Tick({}));
    toolkit.ExpectMessageBox(platform::kIdOk, kNothingChosen);
    view->OnCommand(platform::cmd::kFilePrintPreview);
    EXPECT_TRUE(toolkit.PrintRuns().empty());
    EXPECT_EQ(view->m_bPrintPreview, 0);
}

TEST_F(PrintRunTest, PrintOffersThePagesOfTheSelectionAndDrawsTheChosenRange) {
    toolkit.ExpectDialog(484, Tick({1013, 1014, 1015, 1018, 1021}));
    // Five ticked boxes give pages 1 to 5. The script narrows the range to page 3, so a single
    // page is drawn and it keeps its number 3 instead of being renumbered to 1.
    toolkit.ExpectPrintDialog([](PrintInfo& info) {
        EXPECT_EQ(info.minPage, 1);
        EXPECT_EQ(info.maxPage, 5);
        EXPECT_FALSE(info.preview);
        EXPECT_TRUE(info.landscape);
        info.fromPage = 3;
        info.toPage = 3;
        return true;
    });
    view->OnCommand(platform::cmd::kFilePrint);
    ASSERT_EQ(toolkit.PrintRuns().size(), 1u);
    const auto& run = toolkit.PrintRuns().front();
    ASSERT_EQ(run.pages.size(), 1u);
    EXPECT_EQ(run.pages[0].page, 3);
    EXPECT_EQ(view->m_nPrintPage, 3);
    // Element 2 is the ignition graph: its title.
    const std::vector<std::string> texts = run.pages[0].Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "点火マップ"), texts.end());
}

TEST_F(PrintRunTest, PreviewThenItsPrintButtonShowsTheSelectionAgain) {
    toolkit.ExpectDialog(484, Tick({1013}));
    // The callback runs while the preview is open, the only time at which m_bPrintPreview is
    // expected to be 1.
    toolkit.ExpectPrintPreview([this](const platform::headless::PrintRun& run) {
        EXPECT_TRUE(run.info.preview);
        EXPECT_EQ(run.pages.size(), 1u);
        EXPECT_EQ(view->m_bPrintPreview, 1);
        return PreviewEnd::Print;
    });
    view->OnCommand(platform::cmd::kFilePrintPreview);
    EXPECT_EQ(view->m_bPrintPreview, 0);
    // Still one dialog: the preview's Print button has only queued its command, and RunUntilIdle
    // below carries it out.
    EXPECT_EQ(toolkit.DialogRuns().size(), 1u);

    // The Print command arrives once the preview command has returned.
    toolkit.ExpectDialog(484, Tick({1014}));
    toolkit.ExpectPrintDialog(PrintAll);
    toolkit.RunUntilIdle();
    EXPECT_EQ(toolkit.DialogIds(), (std::vector<int>{484, 484}));
    ASSERT_EQ(toolkit.PrintRuns().size(), 2u);
    EXPECT_TRUE(toolkit.PrintRuns()[1].printed);
    // Box 1013 stays ticked from the preview's selection, so adding 1014 gives two pages.
    EXPECT_EQ(toolkit.PrintRuns()[1].pages.size(), 2u);
}

TEST_F(PrintRunTest, ClosingThePreviewPrintsNothing) {
    toolkit.ExpectDialog(484, Tick({1013}));
    toolkit.ExpectPrintPreview([](const auto&) { return PreviewEnd::Closed; });
    view->OnCommand(platform::cmd::kFilePrintPreview);
    toolkit.RunUntilIdle();
    // The preview itself is recorded as one run, so a count of 1 means that no print followed it.
    EXPECT_EQ(toolkit.PrintRuns().size(), 1u);
    EXPECT_EQ(toolkit.DialogRuns().size(), 1u);
}

TEST_F(PrintRunTest, PrintCommandFollowsTheMapTrace) {
    platform::CommandUi ui(platform::cmd::kFilePrint);
    // Set before the update call, because the enabled state is worked out during that call.
    app.m_bMapTrace = 1;
    view->OnUpdateCommand(ui);
    EXPECT_FALSE(ui.Enabled());
    EXPECT_TRUE(view->HasCommandHandler(platform::cmd::kFilePrintPreview));
}

// The page font's character height d = (extent − margin) / lines, the
// extent being the printable height or width; on the recording printer
// "あ" is d × d, so the header stands at (d, d / 2).
struct FontCase {
    PrintJob job;
    int d;
};

TEST_F(PrintRunTest, PageFontFollowsTheJobsExtentMarginAndLines) {
    // The remainder is dropped: 6590 / 45 = 146.4 gives 146 and 6600 / 35 = 188.6 gives 188. The
    // first job is fitted to the width of 4800, the others to the height of 6600, from which the
    // second takes its margin of 10. No printable area is set here, so the toolkit's initial one
    // applies.
    const FontCase cases[] = {
        {{37 * 256 + 1, 0, 0, 50}, 96},    // 4800 / 50
        {{31 * 256 + 1, 1, 10, 45}, 146},  // 6590 / 45
        {{12 * 256, 1, 0, 35}, 188},       // 6600 / 35
    };
    for (const FontCase& c : cases) {
        const std::vector<PrintedPage> pages = PrintJobs({c.job});
        ASSERT_EQ(pages.size(), 1u);
        const std::vector<PlacedText> texts = PlacedTexts(pages[0]);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0], (PlacedText{"/data/unit.hd1", {c.d, c.d / 2}, -c.d})) << c.d;
        EXPECT_EQ(view->m_nFontHeight, c.d);
    }
}

TEST_F(PrintRunTest, OnlineHeaderIsTheDateBetweenTabsAsOneText) {
    app.m_nOperatingMode = ModeOnline;
    // The date prints month first with a two-digit year: 9 March 2026 becomes 03/09/26.
    toolkit.Clock().SetToday({2026, 3, 9});
    // Kind 99 draws no content of its own, which leaves the header as the only text to compare.
    const std::vector<PrintedPage> pages = PrintJobs({{99 * 256, 1, 0, 35}});
    EXPECT_EQ(pages[0].Texts(), std::vector<std::string>{"\t\t\t\t03/09/26\n"});
}

TEST_F(PrintRunTest, UnlistedKindsLayoutsAndAbsentBlocksPrintTheHeaderOnly) {
    doc->m_aVariant[30] = -1;
    doc->m_aVariant[32] = -1;
    const std::vector<PrintJob> jobs = {
        {28 * 256 + 4, 1, 0, 35}, {37 * 256 + 5, 1, 0, 35}, {41 * 256, 1, 0, 35},
        {42 * 256, 1, 0, 35},     {43 * 256, 1, 0, 35},     {99 * 256, 1, 0, 35},
        {6 * 256 + 2, 1, 0, 35},  {14 * 256, 1, 0, 35},
    };
    for (const PrintedPage& page : PrintJobs(jobs)) {
        // The calls include lines as well as texts, so a count of 1 also rules out an empty frame
        // or grid.
        EXPECT_EQ(page.calls.size(), 1u) << page.page;
        EXPECT_EQ(page.Texts(), std::vector<std::string>{"/data/unit.hd1"}) << page.page;
    }
}

// Each map page shows its map kind while it is drawn, and the view shows
// the kind it showed before.
TEST_F(PrintRunTest, MapPagesDrawTheirKindAndRestoreTheViewsKind) {
    // A known starting kind, so that the check after printing can tell that the view got its own
    // kind back and not that of the last page.
    view->m_nMapKind = 10;
    // The same font size as in the font cases: 6600 / 35, rounded down.
    constexpr int d = 188;
    const std::vector<PrintedPage> pages =
        PrintJobs({{2 * 256 + 8, 1, 0, 35}, {8 * 256 + 4, 1, 0, 35}, {9 * 256 + 1, 1, 0, 35}});
    EXPECT_EQ(view->m_nMapKind, 10);
    // Looks for the title four characters in and four down, at (752, 752). With no text there the
    // result is empty, which fails the comparison with the title.
    const auto titleAt = [](const PrintedPage& page) {
        for (const PlacedText& text : PlacedTexts(page)) {
            if (text.at == platform::Point{4 * d, 4 * d})
                return text.text;
        }
        return std::string();
    };
    EXPECT_EQ(titleAt(pages[0]), "点火マップ (Rg)");
    EXPECT_EQ(titleAt(pages[1]), "噴射時間マップ (Lo-V/T)");
    // The table's caption stands in the corner cell, a third of a cell in.
    const std::vector<std::string> texts = pages[2].Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Tinj"), texts.end());
}

}  // namespace
}  // namespace printtest
