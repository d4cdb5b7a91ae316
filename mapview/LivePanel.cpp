// The frame of the live value panel above the table (online only): 4
// columns x 3 rows of channel names, each column as wide as its longest
// name and unit need. The live values themselves are written into it after
// each monitor sample.

#include <algorithm>

#include "document/QVCOMDoc.h"
#include "mapview/FmapView.h"
#include "mapview/MapColours.h"
#include "platform/text.h"

namespace {

constexpr std::size_t kPanelColumns = 4;
constexpr int kPanelRows = 3;
constexpr int kNameBytes = 31;               // a panel text holds 32 bytes with its terminator
constexpr char kLastPanelChannel[] = "AN1";  // the analog inputs are not shown

}  // namespace

void CFmapView::MeasureLivePanel(std::array<int, 8>& widths,
                                 std::array<LivePanelEntry, 12>& entries) {
    widths.fill(0);
    entries.fill({});
    const CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    std::size_t count = 0;
    while (count < doc->m_aChannel.size() &&
           doc->m_aChannel[count].m_astrName[3] != kLastPanelChannel)
        ++count;
    for (std::size_t i = 0; i < count; ++i) {
        const ChannelDef& channel = doc->m_aChannel[i];
        // Channels without a panel place (-1) are not shown.
        if (channel.m_nPanel < 0 || static_cast<std::size_t>(channel.m_nPanel) >= entries.size())
            continue;
        const std::size_t panel = static_cast<std::size_t>(channel.m_nPanel);
        const std::size_t k = panel % kPanelColumns;
        const int unitBytes = platform::Cp932Width(channel.m_strUnit);
        LivePanelEntry& entry = entries[panel];
        entry.text = platform::CutToCp932Width(channel.m_strShortName, kNameBytes);
        entry.valueChars = 7;
        entry.unitChars = unitBytes + 2;
        widths[2 * k] = std::max(widths[2 * k], platform::Cp932Width(entry.text) + 1);
        widths[2 * k + 1] = std::max(widths[2 * k + 1], unitBytes + 9);
    }
}

void CFmapView::DrawLivePanelFrame(platform::Canvas& dc) {
    MeasureLivePanel(m_anLivePanelWidth, m_aLivePanel);
    const int cx = m_cxCell;
    const int cy = m_cyRow;
    int total = 0;
    for (int width : m_anLivePanelWidth)
        total += width;
    const int step = cy + cy / 3;
    const int top = 2 * cy + cy / 2;
    const int bottom = top + kPanelRows * step;
    const int left = cx;
    const int right = cx + cx * total / 2;

    // Left edge of each column, and of each column's value part.
    std::array<int, kPanelColumns> columnLeft{};
    std::array<int, kPanelColumns> valueLeft{};
    int x = left;
    for (std::size_t k = 0; k < kPanelColumns; ++k) {
        columnLeft[k] = x;
        x += cx * m_anLivePanelWidth[2 * k] / 2;
        valueLeft[k] = x;
        x += cx * m_anLivePanelWidth[2 * k + 1] / 2;
    }

    platform::Pen previous = dc.SelectPen(SolidPen(2, mapcolour::kBlack));
    DrawLine(dc, left, top, right, top);
    DrawLine(dc, right, top, right, bottom);
    DrawLine(dc, right, bottom, left, bottom);
    DrawLine(dc, left, bottom, left, top);
    DrawLine(dc, left, top + step, right, top + step);
    DrawLine(dc, left, top + 2 * step, right, top + 2 * step);
    for (std::size_t k = 1; k < kPanelColumns; ++k)
        DrawLine(dc, columnLeft[k], top, columnLeft[k], bottom);
    dc.SelectPen(previous);

    for (std::size_t k = 0; k < kPanelColumns; ++k)
        DrawLine(dc, valueLeft[k], top, valueLeft[k], bottom);
    for (std::size_t p = 0; p < m_aLivePanel.size(); ++p) {
        const int row = static_cast<int>(p / kPanelColumns);
        dc.TextOut(columnLeft[p % kPanelColumns] + cx / 4, top + cy / 4 + row * step,
                   m_aLivePanel[p].text);
    }
}
