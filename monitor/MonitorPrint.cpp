// Printing of the log stretch on the screen: page 1 the graph of the four
// pens' channels, then the table of their values, 40 samples a page. Sizes
// follow the printer's page: the font is a share of the page's height, the
// graph as wide as whole multiples of the screen's 500 pixels allow.

#include <cstddef>

#include "document/DisplayFont.h"
#include "document/QVCOMDoc.h"
#include "document/channels/ChannelKinds.h"
#include "monitor/MonitorGraph.h"
#include "monitor/PenDialogs.h"
#include "monitor/PrintedLog.h"
#include "monitor/QVCOMView.h"
#include "monitor/TimeScale.h"
#include "platform/message_box.h"
#include "resources/MonitorTexts.h"

using namespace monitorgraph;

namespace {

// The four print pens, extra thin to extra thick, in printer pixels.
const platform::Pen kPrintPens[] = {
    {platform::PenStyle::Solid, 2, platform::Rgb(255, 0, 0)},
    {platform::PenStyle::Solid, 6, platform::Rgb(0, 255, 0)},
    {platform::PenStyle::Solid, 9, platform::Rgb(0, 0, 255)},
    {platform::PenStyle::Solid, 12, platform::Rgb(255, 255, 0)},
};
// Pen widths here are printer pixels, so they look much finer on paper than the same numbers would
// on the screen.
const platform::Pen kAxisPen{platform::PenStyle::Solid, 12, platform::Rgb(0, 0, 0)};
const platform::Pen kTableOutlinePen{platform::PenStyle::Solid, 2, platform::Rgb(0, 0, 0)};

constexpr int kGraphLines = 32;  // page 1's font: a 32nd of the page's height
constexpr int kTableLines = 50;  // table pages: a 50th of the height ...
constexpr int kTableChars = 40;  // ... or a 40th of the width
constexpr int kMargin = 10;      // printer pixels kept off the page's sizes
constexpr int kTableCells = 40;  // the table is 40 cells wide,
constexpr int kColumnCells = 8;  // time and four pens 8 cells each
constexpr int kTableTopCells = 3;
constexpr const char* kBlankValue = "     ";

void Line(platform::Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

}  // namespace

// A Print that the preview's own Print button sends arrives after the
// preview has returned, so the pens are chosen again.
void CQVCOMView::OnMonitorPrint(int) {
    // ChoosePrintPens also sets the page count that OnPreparePrinting passes on, so it has to run
    // before PrintView.
    if (m_bPrintPreview == 0)
        ChoosePrintPens();
    platform::PrintView(*this, kPrintsLandscape);
}

void CQVCOMView::OnMonitorPrintPreview(int) {
    ChoosePrintPens();
    // The flag is set only while the preview call runs; a print command handled in that time keeps
    // the pens chosen just above instead of asking again.
    m_bPrintPreview = 1;
    platform::PrintPreviewView(*this, kPrintsLandscape);
    m_bPrintPreview = 0;
}

void CQVCOMView::ChoosePrintPens() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    // The page count is set before the dialog opens, so it is up to date even when the dialog is
    // cancelled. Without playback it is worked out from 0 points.
    const int points = HasPlayback() ? static_cast<int>(TimeScale(m_fSpan, m_fSampling).points) : 0;
    m_nPrintPageCount = printedlog::PageCount(points);

    CPrintChannelDlg dialog(doc->m_aChannel, doc->m_wExtInput != 0, GetParentFrame());
    // The dialog works with channel names: the pens' channel numbers become names here and are
    // looked up again after OK. Cancelling leaves the pens as they were.
    for (std::size_t k = 0; k < m_anPenChannel.size(); ++k)
        dialog.m_astrPen[k] = doc->ChannelName(doc->m_nUnitModel, m_anPenChannel[k]);
    if (dialog.DoModal() != platform::kIdOk)
        return;
    for (std::size_t k = 0; k < m_anPenChannel.size(); ++k)
        m_anPenChannel[k] = doc->FindChannelByName(dialog.m_astrPen[k]);
}

bool CQVCOMView::OnPreparePrinting(platform::PrintInfo& info) {
    if (!GetDocument())
        return false;
    info.maxPage = m_nPrintPageCount;
    return true;
}

// PlotTrace and the other drawing steps take their geometry from m_sizeCell, so the printer's cell
// is put there for the length of the page. The screen's values come back at the end; a return
// added between the two would leave the view with printer sizes.
void CQVCOMView::OnPrint(platform::Canvas& canvas, platform::PrintInfo& info) {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    // The screen's cell and font stay for the mouse handlers between draws.
    const platform::Size screenCell = m_sizeCell;
    const int screenFontHeight = m_nFontHeight;

    m_nPrintPageWidth = info.drawRect.Width();
    m_nPrintPageHeight = info.drawRect.Height();
    m_nPrintPage = info.currentPage;
    const int width = m_nPrintPageWidth;
    const int height = m_nPrintPageHeight;
    if (m_nPrintPage == 1) {
        // A page 3210 pixels high gives (3210 - 10) / 32 = 100.
        m_nFontHeight = (height - kMargin) / kGraphLines;
    } else {
        // Both limits are worked out and the smaller one decides. On a page of 4810 by 3410 pixels
        // the height allows 3400 / 50 = 68 and the width 4800 / 40 = 120, so the font height is 68
        // - 2 = 66.
        const int byHeight = (height - kMargin) / kTableLines;
        const int byWidth = (width - kMargin) / kTableChars;
        m_nFontHeight = byHeight < byWidth ? byHeight - 2 : byWidth;
    }
    const platform::Font previousFont = canvas.SelectFont(DisplayFont(m_nFontHeight));
    // The cell is measured in the selected font, so this must come after SelectFont and before
    // anything is placed by cells.
    m_sizeCell = CharCell(canvas);
    const int cx = m_sizeCell.cx;
    const int cy = m_sizeCell.cy;

    if (m_nPrintPage == 1) {
        const platform::Font pageFont = canvas.SelectFont(DisplayFont(m_nFontHeight / 2));
        canvas.TextOut(cx, cy / 2, doc->m_strDataFile);
        canvas.SelectFont(pageFont);
        PrintGraphFrame(canvas);
        PrintGraphPage(canvas);
    } else {
        canvas.TextOut(cx, cy / 2, doc->m_strDataFile);
        PrintTableFrame(canvas);
        PrintTableRows(canvas, m_nPrintPage);
    }

    canvas.SelectFont(previousFont);
    m_sizeCell = screenCell;
    m_nFontHeight = screenFontHeight;
}

void CQVCOMView::PrintGraphFrame(platform::Canvas& canvas) {
    const int cx = m_sizeCell.cx;
    const int cy = m_sizeCell.cy;
    // The integer division rounds down to a multiple of 500: a page 4810 pixels wide with cx = 50
    // leaves 4410 between the margins, which becomes 4000.
    const int graphWidth = (m_nPrintPageWidth - 2 * kLeftCells * cx) / kWidth * kWidth;
    const int left = kLeftCells * cx;
    const int bottom = kBottomCells * cy + 1;
    const int top = bottom - kHeightCells * cy;

    const platform::Pen previousPen = canvas.SelectPen(kAxisPen);
    Line(canvas, left, bottom, left + graphWidth, bottom);
    Line(canvas, left, bottom, left, top);
    canvas.SelectPen(previousPen);
    // Six lines at fifths of the width, the first on the vertical axis, drawn with the pen the
    // canvas had before the axes.
    for (int k = 0; k < kLabelCount; ++k)
        Line(canvas, left + k * (graphWidth / 5), bottom, left + k * (graphWidth / 5), top);
}

void CQVCOMView::PrintGraphPage(platform::Canvas& canvas) {
    const int cx = m_sizeCell.cx;
    const int cy = m_sizeCell.cy;
    // Only the text gets smaller, to a third of the page font. m_sizeCell is not measured again,
    // so positions still count in cells of the page font.
    const platform::Font previousFont =
        canvas.SelectFont(DisplayFont((m_nPrintPageHeight - kMargin) / kGraphLines / 3));
    DrawScaleTexts(canvas, 0, 0);

    if (HasPlayback()) {
        const TimeScaleSteps steps = TimeScale(m_fSpan, m_fSampling);
        // Printer pixels per screen pixel of the graph.
        const double scale = (m_nPrintPageWidth - 2 * kLeftCells * cx) * 0.002;
        const int labelWidth = static_cast<int>(scale * kWidth);
        for (int i = 0; i < kLabelCount; ++i)
            canvas.TextOut(kLeftCells * cx + i * (labelWidth / 5), kBottomCells * cy + cy / 2,
                           TimeLabelText(m_fSpan, m_fStartTime, i));
        // The traces start at the first sample of the last log draw and use the screen's number of
        // points and samples per point; only the distance between points is scaled up.
        for (int k = 0; k < 4; ++k)
            PrintTrace(canvas, steps.points, steps.samplesPerPixel,
                       static_cast<float>(steps.pixelsPerSample * scale), m_nFirstSample,
                       m_anPenChannel[static_cast<std::size_t>(k)], k);
    }
    canvas.SelectFont(previousFont);
}

// Hands the trace to the same PlotTrace as the screen, with the left edge and zero line taken from
// the printer's cell. The number of points is cut to a whole number.
void CQVCOMView::PrintTrace(platform::Canvas& canvas, float points, float step, float pixelStep,
                            int first, int channel, int pen) {
    PlotTrace(canvas, channel, kPrintPens[pen],
              {first, step, pixelStep, static_cast<int>(points), kLeftCells * m_sizeCell.cx,
               kBottomCells * m_sizeCell.cy});
}

void CQVCOMView::PrintTableFrame(platform::Canvas& canvas) {
    const CQVCOMDoc* doc = GetDocument();
    const int cx = m_sizeCell.cx;
    const int cy = m_sizeCell.cy;
    // A row is a sixth of a cell higher than the text: 66 + 11 = 77 pixels at cy = 66.
    // PrintTableRows repeats this and the left edge below, so both methods must change together or
    // the values leave their boxes.
    const int row = cy + cy / 6;
    // Centres the table in whole cells: a page 4810 pixels wide with cx = 33 holds 145 cells, so
    // the table starts at cell 52, pixel 1716.
    const int left = cx * ((m_nPrintPageWidth / cx - kTableCells) / 2);
    const int right = left + kTableCells * cx;
    const int top = kTableTopCells * cy;
    // One row more than the samples on a page, for the heading.
    const int bottom = top + (printedlog::kRowsPerPage + 1) * row;

    const platform::Pen previousPen = canvas.SelectPen(kTableOutlinePen);
    Line(canvas, left, top, right, top);
    Line(canvas, right, top, right, bottom);
    Line(canvas, right, bottom, left, bottom);
    Line(canvas, left, bottom, left, top);
    Line(canvas, left, top + row, right, top + row);
    canvas.SelectPen(previousPen);
    for (int column = 1; column < kTableCells / kColumnCells; ++column)
        Line(canvas, left + column * kColumnCells * cx, top, left + column * kColumnCells * cx,
             bottom);
    // The line under the heading is already drawn with the outline pen, so these start one row
    // further down and stop before the bottom edge.
    for (int k = 0; k < printedlog::kRowsPerPage - 1; ++k)
        Line(canvas, left, top + (k + 2) * row, right, top + (k + 2) * row);

    // A twelfth of a cell is half of the row's extra height, which leaves about equal space above
    // and below the text.
    const int headingY = top + cy / 12;
    canvas.TextOut(left + cx, headingY, InCurrentLanguage(monitortext::kPrintTimeHeading));
    for (std::size_t k = 0; k < m_anPenChannel.size(); ++k) {
        const int channel = m_anPenChannel[k];
        // A pen without a valid channel gets an empty heading, and its column stays in place.
        const std::string name =
            channel >= 0 && channel < kNoTrace
                ? doc->m_aChannel[static_cast<std::size_t>(channel)].m_astrName[2]
                : std::string();
        canvas.TextOut(left + cx / 2 + kColumnCells * cx * static_cast<int>(k + 1), headingY, name);
    }
}

void CQVCOMView::PrintTableRows(platform::Canvas& canvas, int page) {
    CQVCOMDoc* doc = GetDocument();
    if (!HasPlayback())
        return;
    const int cx = m_sizeCell.cx;
    const int cy = m_sizeCell.cy;
    const int row = cy + cy / 6;
    const int left = cx * ((m_nPrintPageWidth / cx - kTableCells) / 2);
    const TimeScaleSteps steps = TimeScale(m_fSpan, m_fSampling);
    const int rows = printedlog::RowCount(steps.points, page);
    // Page 1 is the graph, so page 2 starts at the first sample and each later page 40 rows
    // further on: from sample 400 at 2.5 samples per row, page 3 starts at 400 + 2.5 * 40 = 500.
    float t = static_cast<float>(m_nFirstSample) +
              steps.samplesPerPixel * static_cast<float>(printedlog::kRowsPerPage * (page - 2));

    for (int i = 0; i < rows; ++i) {
        const int y = kTableTopCells * cy + cy / 12 + (i + 1) * row;
        // The sum stays a float and only the index is cut, so fractional steps add up correctly
        // from row to row.
        const int sample = static_cast<int>(t);
        // The log's last sample and anything after it have no values, as on
        // the graph, where they lie on the axis.
        const bool inLog = sample < doc->m_nSampleCount - 1;
        // Fills the document's value texts that PenValueText reads below, so it must come first.
        // It also shows the sample in the channel list, if that view is open.
        if (inLog)
            doc->ShowSample(sample);
        // The time comes from the uncut position, in milliseconds: position 500 at 20 ms gives
        // 10000.
        canvas.TextOut(
            left + cx / 2, y,
            printedlog::TimeText(static_cast<int>(static_cast<double>(t) * m_fSampling)));
        for (std::size_t k = 0; k < m_anPenChannel.size(); ++k)
            canvas.TextOut(left + cx / 2 + kColumnCells * cx * static_cast<int>(k + 1), y,
                           inLog ? PenValueText(m_anPenChannel[k]) : std::string(kBlankValue));
        t += steps.samplesPerPixel;
    }
}

std::string CQVCOMView::PenValueText(int channel) {
    return ChannelValueText(channel);
}

// Returns the text stored by the last BuildValueTextsAt call and formats nothing itself, so the
// wanted sample has to be shown first. The lookup mirrors that method: analog texts are stored by
// kind, the others by channel number.
std::string CQVCOMView::ChannelValueText(int channel) {
    const CQVCOMDoc* doc = GetDocument();
    if (channel < 0 || channel >= kNoTrace)
        return kBlankValue;
    const int kind = doc->m_aChannel[static_cast<std::size_t>(channel)].m_nKind;
    if (channelkind::IsAnalog(kind))
        return doc->m_astrAnalogValue[static_cast<std::size_t>(kind - channelkind::kAnalog1)];
    if (kind < 0)
        return kBlankValue;
    return doc->m_astrValue[static_cast<std::size_t>(channel)];
}
