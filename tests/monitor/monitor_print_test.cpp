// Printing of the shown log stretch: the pen dialogs, the page count, the
// graph page and the table pages, through the headless print job (printable
// area 4800 × 6600 printer pixels).

#include <array>
#include <map>
#include <regex>

#include "monitor/PrintedLog.h"
#include "monitor/TimeScale.h"
#include "platform/command.h"
#include "platform/message_box.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "tests/monitor/graph_fixture.h"

namespace graphtest {
namespace {

using platform::PreviewEnd;
using platform::PrintInfo;
using platform::headless::PrintedPage;

// Page 1's font is (6600 − 10) / 32 = 205 pixels high, so its cell is 205 ×
// 205 on the recording surface; the table pages take the smaller of
// (6600 − 10) / 50 − 2 and (4800 − 10) / 40: 119.
constexpr int kGraphCell = 205;
constexpr int kTableCell = 119;
// The table is 40 cells of 119 on a page 4800 wide: it starts at x 0; the
// pens' columns follow the time column 8 cells apart.
constexpr int kTimeX = kTableCell / 2;
constexpr int PenColumnX(int k) {
    return kTimeX + 8 * kTableCell * (k + 1);
}
constexpr const char* kBlank = "     ";

bool PrintAll(PrintInfo&) {
    return true;
}

bool IsTimeText(const std::string& text) {
    static const std::regex time(R"(\d+:\d\d:\d\d\.\d\d)");
    return std::regex_match(text, time);
}

std::vector<std::string> TextsOnRow(const PrintedPage& page, int y) {
    std::vector<std::string> texts;
    for (const DrawCall& call : page.calls) {
        if (call.kind == DrawKind::Text && call.points.front().y == y)
            texts.push_back(call.text);
    }
    return texts;
}

// A table row as printed: its time and the four pens' texts.
struct Row {
    std::string time;
    std::array<std::string, 4> pens;
};

std::vector<Row> RowsOf(const PrintedPage& page) {
    std::vector<Row> rows;
    std::map<int, Row> byY;
    for (const DrawCall& call : page.calls) {
        if (call.kind != DrawKind::Text)
            continue;
        const platform::Point at = call.points.front();
        if (at.x == kTimeX && IsTimeText(call.text))
            byY[at.y].time = call.text;
        for (int k = 0; k < 4; ++k) {
            if (at.x == PenColumnX(k) && byY.count(at.y) != 0)
                byY[at.y].pens[static_cast<std::size_t>(k)] = call.text;
        }
    }
    for (const auto& [y, row] : byY)
        rows.push_back(row);
    return rows;
}

// The pen dialog answered with OK, each pen's list set to the text given
// (an empty text leaves the list without a selection).
platform::headless::HeadlessToolkit::DialogScript ChoosePens(std::array<std::string, 4> names) {
    return [names](platform::Dialog& dialog) {
        for (std::size_t k = 0; k < 4; ++k) {
            const int combo = ctlid::printchannel::kPenCombos[k];
            int found = -1;
            for (int i = 0; i < dialog.ComboCount(combo); ++i) {
                if (dialog.ComboItem(combo, i) == names[k])
                    found = i;
            }
            dialog.ComboSetSel(combo, found);
        }
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    };
}

int CancelDialog(platform::Dialog&) {
    return platform::kIdCancel;
}

class MonitorPrintTest : public GraphTest {
protected:
    MonitorPrintTest() { doc->m_strDataFile = "/logs/run.hl1"; }

    // A log of the samples at 100 ms, opened and drawn whole.
    void OpenLog(int samples) {
        UseLog(samples);
        Open();
        Draw();
    }

    // Zoom In until the graph spans one second.
    void ZoomToOneSecond() {
        for (int i = 0; i < 10; ++i) {
            view->OnZoomIn(cmdid::kZoomIn);
            Draw();
        }
        Draw();
    }

    // Print with the pen dialog answered by the script; every page.
    std::vector<PrintedPage> Print(platform::headless::HeadlessToolkit::DialogScript pens,
                                   int dialog = 319) {
        toolkit.ExpectDialog(dialog, std::move(pens));
        toolkit.ExpectPrintDialog(PrintAll);
        view->OnCommand(platform::cmd::kFilePrint);
        toolkit.RunUntilIdle();
        if (toolkit.PrintRuns().empty())
            return {};
        return toolkit.PrintRuns().back().pages;
    }
};

TEST(PrintedLogTime, HoursMinutesSecondsAndHundredths) {
    struct Case {
        int milliseconds;
        const char* text;
    };
    const Case cases[] = {{3725130, "1:02:05.13"},
                          {0, "0:00:00.00"},
                          {20000, "0:00:20.00"},
                          {59999, "0:00:59.99"},
                          {36000000, "10:00:00.00"}};
    for (const Case& c : cases)
        EXPECT_EQ(printedlog::TimeText(c.milliseconds), c.text) << c.milliseconds;
}

// Page count and rows: page 1 is the graph, each table page 40 samples, the
// last also the sample at the graph's right edge.
TEST_F(MonitorPrintTest, PagesAndRowsFollowThePointsOnTheGraph) {
    struct Case {
        int samples;
        bool zoomToOneSecond;
        int points;
        int pages;
        int lastRows;
    };
    const Case cases[] = {
        {3000, false, 500, 14, 21}, {480, false, 480, 13, 40}, {3000, true, 10, 2, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.samples);
        OpenLog(c.samples);
        if (c.zoomToOneSecond)
            ZoomToOneSecond();
        ASSERT_EQ(static_cast<int>(TimeScale(view->m_fSpan, view->m_fSampling).points), c.points);
        toolkit.ExpectDialog(319, CancelDialog);
        toolkit.ExpectPrintDialog([&](PrintInfo& info) {
            EXPECT_EQ(info.minPage, 1);
            EXPECT_EQ(info.maxPage, c.pages);
            return true;
        });
        view->OnCommand(platform::cmd::kFilePrint);
        const std::vector<PrintedPage> pages = toolkit.PrintRuns().back().pages;
        ASSERT_EQ(static_cast<int>(pages.size()), c.pages);
        EXPECT_TRUE(RowsOf(pages[0]).empty());
        for (int p = 2; p < c.pages; ++p)
            EXPECT_EQ(RowsOf(pages[static_cast<std::size_t>(p - 1)]).size(), 40u) << p;
        EXPECT_EQ(static_cast<int>(RowsOf(pages.back()).size()), c.lastRows);
    }
}

TEST_F(MonitorPrintTest, TableRowsShowTheTimeAndThePensValuesOfEachSample) {
    OpenLog(3000);
    const std::vector<PrintedPage> pages =
        Print(ChoosePens({"エンジン回転数", "水温", "エンジン回転数", "エンジン回転数"}));
    ASSERT_EQ(pages.size(), 14u);
    // Six samples a row (X = 6): page 2 starts at sample 0, page 3 at 240.
    const std::vector<Row> second = RowsOf(pages[1]);
    ASSERT_EQ(second.size(), 40u);
    EXPECT_EQ(second[0].time, "0:00:00.00");
    EXPECT_EQ(second[1].time, "0:00:00.60");
    EXPECT_EQ(second[1].pens[0], "   12 ");  // 2 × sample 6 rpm
    EXPECT_EQ(second[39].time, "0:00:23.40");
    EXPECT_EQ(RowsOf(pages[2])[0].time, "0:00:24.00");
    EXPECT_EQ(RowsOf(pages[2])[0].pens[0], "  480 ");
    // The heading names the pens' channels by their third name.
    const std::vector<std::string> heading = TextsOnRow(pages[1], 3 * kTableCell + kTableCell / 12);
    EXPECT_EQ(heading, (std::vector<std::string>{"時　間", "エンジン回転数", "水温",
                                                 "エンジン回転数", "エンジン回転数"}));
}

TEST_F(MonitorPrintTest, RowsAtOrBeyondTheLastSamplePrintTheirTimeWithBlankValues) {
    OpenLog(3000);
    const std::vector<PrintedPage> pages =
        Print(ChoosePens({"エンジン回転数", "エンジン回転数", "エンジン回転数", "エンジン回転数"}));
    const std::vector<Row> last = RowsOf(pages.back());
    ASSERT_EQ(last.size(), 21u);
    // Sample 2994 is in the log; 3000 lies beyond its last sample 2999.
    EXPECT_EQ(last[19].time, "0:04:59.40");
    EXPECT_EQ(last[19].pens[0], " 5988 ");
    EXPECT_EQ(last[20].time, "0:05:00.00");
    EXPECT_EQ(last[20].pens, (std::array<std::string, 4>{kBlank, kBlank, kBlank, kBlank}));
    // Each printed row in the log was shown: the channel list ends on the last one.
    EXPECT_EQ(doc->m_astrValue[0], " 5988 ");
}

TEST_F(MonitorPrintTest, FirstRowStartsAtTheLeftEdgeOfTheShownStretch) {
    OpenLog(3000);
    doc->m_strDisplayRange = "50";
    view->ApplyDisplayRange();
    doc->UpdateAllViews(nullptr, 0);
    Draw();
    Draw();
    toolkit.ExpectDialog(resid::kDisplayPositionDialog, [](platform::Dialog& dialog) {
        dialog.SetItemText(ctlid::displaypos::kStartEdit, "20");
        dialog.OnControl(platform::kIdOk, platform::notify::kClicked);
        return platform::kIdOk;
    });
    view->OnDisplayPosition(cmdid::kDisplayPosition);
    Draw();
    Draw();
    ASSERT_EQ(view->m_nFirstSample, 200);
    const std::vector<PrintedPage> pages = Print(CancelDialog);
    ASSERT_EQ(pages.size(), 14u);
    EXPECT_EQ(RowsOf(pages[1])[0].time, "0:00:20.00");
    EXPECT_EQ(RowsOf(pages[1])[0].pens[0], "  400 ");
}

TEST_F(MonitorPrintTest, GraphPageDrawsEachPenWithItsWidthAndColourAcrossThePage) {
    OpenLog(3000);
    const std::vector<PrintedPage> pages =
        Print(ChoosePens({"エンジン回転数", "", "エンジン回転数", ""}));
    const PrintedPage& graph = pages[0];
    std::vector<const DrawCall*> traces;
    for (const DrawCall& call : graph.calls) {
        if (call.kind == DrawKind::Polyline)
            traces.push_back(&call);
    }
    // Pens 1 and 3 have no channel.
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_EQ(traces[0]->state.pen, (platform::Pen{platform::PenStyle::Solid, 2, kRed}));
    EXPECT_EQ(traces[1]->state.pen,
              (platform::Pen{platform::PenStyle::Solid, 9, platform::Rgb(0, 0, 255)}));
    // 500 points; a screen pixel is (4800 − 8 · 205) × 0.002 = 6.32 printer
    // pixels; the time axis at 25 cells, the graph 20 cells high.
    const std::vector<platform::Point>& points = traces[0]->points;
    ASSERT_EQ(points.size(), 500u);
    const int left = 4 * kGraphCell;
    const int bottom = 25 * kGraphCell;
    EXPECT_EQ(points[0], (platform::Point{left, bottom}));
    EXPECT_EQ(points[1].x, left + 6);
    // Point 250 is sample 1500: 3000 rpm of a 10000 rpm scale.
    EXPECT_EQ(points[250], (platform::Point{left + 1580, bottom - 3000 * 20 * kGraphCell / 10000}));
    EXPECT_EQ(points[499].x, left + 3153);
    // The log's file name heads the page at half the page font's height.
    bool header = false;
    for (const DrawCall& call : graph.calls) {
        if (call.kind == DrawKind::Text && call.text == "/logs/run.hl1") {
            header = true;
            EXPECT_EQ(call.points.front(), (platform::Point{kGraphCell, kGraphCell / 2}));
            EXPECT_EQ(call.state.font.height, -(kGraphCell / 2));
        }
    }
    EXPECT_TRUE(header);
    // Time labels under the axis, 3160 / 5 printer pixels apart.
    EXPECT_EQ(TextsOnRow(graph, bottom + kGraphCell / 2),
              (std::vector<std::string>{"0", "60", "120", "180", "240", "300"}));
}

TEST_F(MonitorPrintTest, PenDialogOffersTheNamesOfItsTemplateAndKeepsThePensOnCancel) {
    OpenLog(3000);
    std::vector<std::string> offered;
    std::string preset;
    Print([&](platform::Dialog& dialog) {
        const int combo = ctlid::printchannel::kPenCombos[0];
        for (int i = 0; i < dialog.ComboCount(combo); ++i)
            offered.push_back(dialog.ComboItem(combo, i));
        preset = dialog.GetItemText(combo);
        return ChoosePens({"水温", "車速", "", "エンジン負荷"})(dialog);
    });
    // Without external inputs: name 2 of channels 0-21; the inputs and the
    // blank slots have none.
    ASSERT_EQ(offered.size(), 22u);
    EXPECT_EQ(offered.front(), "エンジン回転数");
    EXPECT_EQ(offered.back(), "ＡＡＣ開度");
    EXPECT_EQ(preset, "エンジン回転数");  // channel 0 at first
    EXPECT_EQ(view->m_anPenChannel, (std::array<int, 4>{12, 15, 40, 1}));

    // Cancel keeps them and still prints; the next dialog opens on them.
    std::array<std::string, 4> presets;
    const std::vector<PrintedPage> pages = Print([&](platform::Dialog& dialog) {
        for (std::size_t k = 0; k < 4; ++k)
            presets[k] = dialog.GetItemText(ctlid::printchannel::kPenCombos[k]);
        return platform::kIdCancel;
    });
    EXPECT_EQ(pages.size(), 14u);
    EXPECT_EQ(presets, (std::array<std::string, 4>{"水温", "車速", "", "エンジン負荷"}));
    EXPECT_EQ(view->m_anPenChannel, (std::array<int, 4>{12, 15, 40, 1}));
    // The pen without a channel: empty heading, blank column.
    EXPECT_EQ(RowsOf(pages[1])[5].pens[2], kBlank);
}

TEST_F(MonitorPrintTest, WithExternalInputsTheDialogOffersNameOneWithTheInputs) {
    doc->m_wExtInput = 1;
    OpenLog(3000);
    std::vector<std::string> offered;
    Print(
        [&](platform::Dialog& dialog) {
            const int combo = ctlid::printchannel::kPenCombos[3];
            for (int i = 0; i < dialog.ComboCount(combo); ++i)
                offered.push_back(dialog.ComboItem(combo, i));
            return ChoosePens({"AN2", "", "", ""})(dialog);
        },
        318);
    ASSERT_EQ(offered.size(), 26u);
    EXPECT_EQ(offered[22], "AN1");
    EXPECT_EQ(offered.back(), "AN4");
    EXPECT_EQ(view->m_anPenChannel[0], 23);
}

// The preview's Print button prints once the preview has returned, so the
// pen dialog shows again, on the pens chosen for the preview, and the pages
// print with the pens chosen then.
TEST_F(MonitorPrintTest, PreviewsPrintButtonChoosesThePensAgain) {
    OpenLog(3000);
    toolkit.ExpectDialog(319, ChoosePens({"水温", "", "", ""}));
    toolkit.ExpectPrintPreview([this](const platform::headless::PrintRun& run) {
        EXPECT_TRUE(run.info.preview);
        EXPECT_EQ(run.pages.size(), 14u);
        EXPECT_EQ(view->m_bPrintPreview, 1);
        return PreviewEnd::Print;
    });
    view->OnCommand(platform::cmd::kFilePrintPreview);
    EXPECT_EQ(view->m_bPrintPreview, 0);
    EXPECT_EQ(view->m_anPenChannel[0], 12);

    std::string preset;
    toolkit.ExpectDialog(319, [&preset](platform::Dialog& dialog) {
        preset = dialog.GetItemText(ctlid::printchannel::kPenCombos[0]);
        return ChoosePens({"車速", "", "", ""})(dialog);
    });
    toolkit.ExpectPrintDialog(PrintAll);
    toolkit.RunUntilIdle();
    EXPECT_EQ(toolkit.DialogIds(), (std::vector<int>{319, 319}));
    EXPECT_EQ(preset, "水温");
    ASSERT_EQ(toolkit.PrintRuns().size(), 2u);
    EXPECT_TRUE(toolkit.PrintRuns()[1].printed);
    EXPECT_EQ(toolkit.PrintRuns()[1].pages.size(), 14u);
    EXPECT_EQ(view->m_anPenChannel[0], 15);
}

TEST_F(MonitorPrintTest, PrintingLeavesTheScreensCellForTheMouse) {
    OpenLog(3000);
    Print(CancelDialog);
    EXPECT_EQ(view->m_sizeCell, (platform::Size{kCx, kCy}));
}

TEST_F(MonitorPrintTest, PrintCommandsAreEnabledWithALogAndDisabledOnline) {
    for (const int mode : {ModeLogFile, ModeOnline}) {
        app.m_nOperatingMode = mode;
        if (!view)
            Open();
        for (const int id : {platform::cmd::kFilePrint, platform::cmd::kFilePrintPreview}) {
            platform::CommandUi ui(id);
            EXPECT_TRUE(view->OnUpdateCommand(ui));
            EXPECT_EQ(ui.Enabled(), mode == ModeLogFile) << id;
        }
    }
}

}  // namespace
}  // namespace graphtest
