// The painters of the shift map view: the page frame with both rows of tab
// captions, and the page: title, table of the current line, and the graph
// of the lines the page shows. Positions in quarter cells unless in pixels.

#include <vector>

#include "document/QVCOMDoc.h"
#include "platform/text.h"
#include "resources/ShiftTexts.h"
#include "settings/kit/CurvePanel.h"
#include "settings/kit/SettingPage.h"
#include "settings/kit/TabStrip.h"
#include "settings/shift/ATGraph.h"
#include "settings/shift/ATPages.h"
#include "settings/shift/ATView.h"

namespace {

// Table of a line: speed column 25-30, throttle column 30-35, rows of 1.5
// cells from 10.5, texts a quarter cell lower.
constexpr int kTableLeft = 100;
constexpr int kTableMiddle = 120;
constexpr int kTableRight = 140;
constexpr int kTableTop = 36;
constexpr int kHeaderText = 37;
constexpr int kSpeedText = 104;
constexpr int kThrottleText = 124;

constexpr int RowTop(int r) {
    return 42 + 6 * r;
}
constexpr int RowText(int r) {
    return 43 + 6 * r;
}

constexpr int kTitleY = 24;
constexpr int kGraphRightQ = 84;
constexpr int kScaleLabelX = 20;
constexpr int kSpeedLabelY = 86;

// The speed labels 0, 50, ..., 250 km/h: x = a quarter-cell start plus
// sevenths of a cell (the axis is 14 cells for 250 km/h; the labels stand a
// little left of their speed).
struct SpeedLabel {
    int value;
    int startQ;
    int sevenths;
};
constexpr SpeedLabel kSpeedLabels[] = {{0, 24, 0},    {50, 24, 20},  {100, 26, 40},
                                       {150, 26, 60}, {200, 26, 80}, {250, 26, 100}};

}  // namespace

void CATView::DrawPageFrame(PageCanvas& pc) {
    platform::Canvas& dc = pc.Dc();
    const std::vector<platform::Point> frame = {
        {pc.X(8), pc.Y(20)}, {pc.X(8), pc.Y(112)}, {pc.X(200), pc.Y(112)}, {pc.X(200), pc.Y(20)}};
    dc.Polyline(frame);
    const TabSet& tabs = ATTabSet();
    for (int page = 0; page < kATPageCount; ++page) {
        const char* caption = InCurrentLanguage(ATPageAt(page).caption);
        if (*caption == '\0')
            continue;
        const int band = TabBand(tabs, page, m_nPage);
        dc.TextOut(pc.X(ATPageAt(page).captionX), band * pc.H() + 2 - pc.Offset().y, caption);
    }
    DrawTabOutlines(pc, tabs);
}

void CATView::DrawPage(PageCanvas& pc) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || m_nPage == kATEmptyPage)
        return;
    platform::Canvas& dc = pc.Dc();
    const bool line = IsATLinePage(m_nPage);
    const int points = ATCellCount(m_nPage) / 2;

    if (line) {
        const int bottom = RowTop(points);
        pc.Outline(kTableLeft, kTableTop, kTableRight, bottom);
        pc.Line(kTableMiddle, kTableTop, kTableMiddle, bottom);
        for (int r = 0; r < points; ++r)
            pc.Line(kTableLeft, RowTop(r), kTableRight, RowTop(r));
        pc.Text(kTableLeft + 2, kHeaderText, InCurrentLanguage(shifttext::kSpeedColumn));
        pc.Text(kTableMiddle + 2, kHeaderText, InCurrentLanguage(shifttext::kThrottleColumn));
    }

    pc.Text(24, 24, InCurrentLanguage(shifttext::kThrottleAxis));
    pc.Text(52, 92, InCurrentLanguage(shifttext::kSpeedAxis));
    DrawGraphAxes(pc, kGraphRightQ);
    for (const SpeedLabel& label : kSpeedLabels) {
        const int x = label.startQ * pc.W() / 4 + label.sevenths * pc.W() / 7;
        dc.TextOut(x - pc.Offset().x, pc.Y(kSpeedLabelY), platform::Format("%3d", label.value));
    }
    DrawGraphGrid(pc, {36, 44, 52, 60, 68, 76, 84}, kGridCyan);

    const ATPageInfo& info = ATPageAt(m_nPage);
    pc.TextIn(settingpage::DisplayFont(*doc, 3, true), info.titleX, kTitleY,
              InCurrentLanguage(*info.title));

    if (line) {
        LimitCursor();
        const platform::BackgroundMode mode = dc.State().backgroundMode;
        const int row = m_nCursor / 2;
        if (m_nCursor % 2 == 0)
            pc.SelectionBox(kTableMiddle, RowTop(row), kTableRight, RowTop(row + 1));
        else
            pc.SelectionBox(kTableLeft, RowTop(row), kTableMiddle, RowTop(row + 1));
        const std::span<const std::uint8_t> bytes = ATPageBytes(*doc, m_nPage);
        const bool unread = PageUnread();
        for (int r = 0; r < points; ++r) {
            const int throttle = 2 * r;
            const int speed = 2 * r + 1;
            pc.Value(kSpeedText, RowText(r),
                     ValueOrUnread(unread, platform::Format("%d", bytes[speed])),
                     m_nCursor == speed);
            pc.Value(kThrottleText, RowText(r),
                     ValueOrUnread(unread, platform::Format("%d", bytes[throttle])),
                     m_nCursor == throttle);
        }
        dc.SetBackgroundMode(mode);
    }

    m_nGraphMax = GraphScale(100);
    const platform::Size cell{pc.W(), pc.H()};
    DrawScaleLabels(pc, GraphGeometry{cell, m_nGraphMax}, kScaleLabelX,
                    [](int k) { return platform::Format("%3d", 20 * k); });

    // Shift pages show the six shift lines, lock-up pages the four lock-up
    // lines, the page of all lines all ten.
    const int first = line && !IsATShiftPage(m_nPage) ? kATShiftPages : 0;
    const int last = IsATShiftPage(m_nPage) ? kATShiftPages : kATLinePages;
    std::vector<ATLine> lines;
    for (int k = first; k < last; ++k) {
        const auto& bytes = m_abLines[static_cast<std::size_t>(k)];
        const std::size_t size = static_cast<std::size_t>(ATPageAt(k).bytes);
        lines.push_back({k, ATLineCurve(std::span(bytes).first(size), cell, m_nGraphMax)});
    }
    DrawATLines(pc, lines);
    if (line) {
        const Curve& current = lines[static_cast<std::size_t>(m_nPage - first)].curve;
        DrawCursorMarker(pc, current.points[static_cast<std::size_t>(m_nCursor / 2)]);
    }
}
