// The painters of the air-flow view: tabs, the selected-set mark, the page
// frame and title, the table with its live point and memo, the graph with
// its scales, the table/graph button and the live value line. Positions are
// in quarter cells (PageCanvas) except where a rule is given in pixels.

#include <vector>

#include "document/QVCOMDoc.h"
#include "platform/text.h"
#include "resources/AirFlowTexts.h"
#include "settings/air/AirValues.h"
#include "settings/air/AirView.h"
#include "settings/kit/SettingPage.h"

namespace {

using platform::Point;
using platform::Rgb;

constexpr platform::Color kSetMark = Rgb(250, 50, 100);
constexpr platform::Color kTabGrey = Rgb(200, 200, 200);
constexpr platform::Color kRed = Rgb(255, 0, 0);
constexpr platform::Color kMagenta = Rgb(255, 0, 255);
constexpr platform::Color kBevelLight = Rgb(200, 200, 200);
constexpr platform::Color kBevelMid = Rgb(150, 150, 150);
constexpr platform::Color kBevelDark = Rgb(100, 100, 100);

// Quarter cells: x 2-42, y 5-25 the page frame; the tabs stand in y 4-5.
constexpr int kFrameLeft = 8;
constexpr int kFrameRight = 168;
constexpr int kFrameTop = 20;
constexpr int kFrameBottom = 100;
constexpr int kTabTop = 16;

// Left edge of the tab of a page (1 axis, 2-6 data sets), quarter cells.
constexpr int TabLeft(int page) {
    // A data tab's outline runs from left + 1 to left + 25, so neighbours share an upright: page 2
    // has left 32 and uprights at 33 and 57, page 3 has left 56 and starts at 57. Page 6 ends at
    // 153, short of the frame's right side at 168.
    return page == 1 ? 8 : 8 + 24 * (page - 1);
}

void Polyline(PageCanvas& pc, std::initializer_list<std::pair<int, int>> quarters) {
    std::vector<Point> points;
    for (auto [x, y] : quarters)
        points.push_back({pc.X(x), pc.Y(y)});
    pc.Dc().Polyline(points);
}

// The outline of a data-set tab with left edge L (quarter cells): its top
// corners cut by a quarter cell.
void DataTabOutline(PageCanvas& pc, int left) {
    Polyline(pc, {{left + 1, kFrameTop},
                  {left + 1, kTabTop + 1},
                  {left + 2, kTabTop},
                  {left + 24, kTabTop},
                  {left + 25, kTabTop + 1},
                  {left + 25, kFrameTop}});
}

// A line of the given colour between two pixel points.
void PixelLine(platform::Canvas& dc, platform::Color colour, Point from, Point to) {
    const platform::Pen pen = dc.SelectPen({platform::PenStyle::Solid, 1, colour});
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
    dc.SelectPen(pen);
}

}  // namespace

// Runs first in a draw pass, so that the coloured mark and the current tab go over the grey
// outlines. It draws only the left, bottom and right sides of the frame; the top is left to
// DrawPage, which keeps it open under the tab on show.
void CAirView::DrawTabs(PageCanvas& pc) {
    const CQVCOMDoc* doc = GetDocument();
    pc.Line(kFrameLeft, kFrameTop, kFrameLeft, kFrameBottom);
    pc.Line(kFrameLeft, kFrameBottom, kFrameRight, kFrameBottom);
    pc.Line(kFrameRight, kFrameBottom, kFrameRight, kFrameTop);

    platform::Canvas& dc = pc.Dc();
    const platform::Pen pen = dc.SelectPen({platform::PenStyle::Solid, 1, kTabGrey});
    Polyline(pc, {{8, kFrameTop}, {8, 17}, {9, kTabTop}, {32, kTabTop}, {33, 17}, {33, kFrameTop}});
    for (int page = 2; page <= 6; ++page)
        DataTabOutline(pc, TabLeft(page));
    pc.Line(TabLeft(6) + 25, kFrameTop, kFrameRight, kFrameTop);
    dc.SelectPen(pen);

    const bool frequency = doc && doc->m_nUnitModel == airflow::kFrequencyModel;
    const int y = pc.Y(kTabTop) + 2;
    settingpage::DrawTextCentred(
        dc, pc.X(8), pc.X(32), y,
        InCurrentLanguage(frequency ? airflowtext::kTabFrequency : airflowtext::kTabVoltage));
    for (int set = 0; set < 5; ++set) {
        const int left = TabLeft(set + 2);
        settingpage::DrawTextCentred(
            dc, pc.X(left), pc.X(left + 24), y,
            InCurrentLanguage(airflowtext::kTabData[static_cast<std::size_t>(set)]));
    }
}

// Must follow DrawTabs, because it retraces one grey tab with a thicker coloured pen. Set 2, for
// example, belongs to page 4 and so to the tab with left edge 80.
void CAirView::DrawSelectedSetMark(PageCanvas& pc) {
    // A choice the unit did not give, or one that names no data set, marks none.
    const int set = SetInUse();
    if (set < 0)
        return;
    platform::Canvas& dc = pc.Dc();
    const platform::Pen pen = dc.SelectPen({platform::PenStyle::Solid, 2, kSetMark});
    const int left = TabLeft(set + 2);
    Polyline(pc, {{left + 1, kFrameTop},
                  {left + 1, kTabTop + 1},
                  {left + 2, kTabTop},
                  {left + 24, kTabTop},
                  {left + 25, kTabTop + 1},
                  {left + 25, kFrameTop}});
    dc.SelectPen(pen);
}

// Paints the fixed words and units only and leaves gaps at x 56 and 128 for the numbers. A live
// refresh repaints the numbers through DrawLiveValue without coming here, so the positions in both
// methods have to agree.
void CAirView::DrawLiveCaptions(PageCanvas& pc) {
    const CQVCOMDoc* doc = GetDocument();
    constexpr int y = 84;
    if (TwoSensors()) {
        pc.Text(24, y, InCurrentLanguage(airflowtext::kLiveVoltage1));
        pc.Text(68, y, InCurrentLanguage(airflowtext::kMillivolts));
        pc.Text(96, y, InCurrentLanguage(airflowtext::kLiveVoltage2));
        pc.Text(140, y, InCurrentLanguage(airflowtext::kMillivolts));
    } else if (doc && doc->m_nUnitModel == airflow::kFrequencyModel) {
        pc.Text(24, y, InCurrentLanguage(airflowtext::kLiveFrequency));
        pc.Text(68, y, InCurrentLanguage(airflowtext::kHertz));
    } else {
        pc.Text(24, y, InCurrentLanguage(airflowtext::kLiveVoltage));
        pc.Text(68, y, InCurrentLanguage(airflowtext::kMillivolts));
    }
}

void CAirView::DrawLiveValue(PageCanvas& pc) {
    const std::array<int, 2> channels = LiveChannels();
    // Leading zeros keep the number four digits wide: a reading of 73 is written as 0073.
    pc.Text(56, 84, platform::Format("%04d ", channels[0]));
    if (TwoSensors())
        pc.Text(128, 84, platform::Format("%04d ", channels[1]));
}

// Retraces the tab of the page on show together with the top side of the frame as one line, then
// adds title and body. DrawTabs has to come before it, or the grey outlines would cover the
// current tab.
void CAirView::DrawPage(PageCanvas& pc, bool historyStep) {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    const int set = m_nPage - 2;  // data set 0-4, -1 on the axis page
    // The test for set >= 0 is needed because SetInUse returns -1 for an unknown choice, which
    // would otherwise equal the -1 of the axis page and mark that page as in use.
    const bool inUse = set >= 0 && SetInUse() == set;
    platform::Canvas& dc = pc.Dc();
    // With no mark to draw, the current pen is kept as the one to put back, so the SelectPen after
    // the outlines is right in both cases.
    const platform::Pen pen =
        inUse ? dc.SelectPen({platform::PenStyle::Solid, 2, kSetMark}) : dc.CurrentPen();
    if (set < 0) {
        Polyline(pc, {{8, kFrameTop},
                      {8, 17},
                      {9, kTabTop},
                      {32, kTabTop},
                      {33, 17},
                      {33, kFrameTop},
                      {kFrameRight, kFrameTop}});
    } else {
        // The line climbs around the tab and comes down again without closing its foot, which
        // joins the tab to the page. For page 3 the top side is broken between 57 and 81.
        const int left = TabLeft(m_nPage);
        Polyline(pc, {{kFrameLeft, kFrameTop},
                      {left + 1, kFrameTop},
                      {left + 1, kTabTop + 1},
                      {left + 2, kTabTop},
                      {left + 24, kTabTop},
                      {left + 25, kTabTop + 1},
                      {left + 25, kFrameTop},
                      {kFrameRight, kFrameTop}});
    }
    // The page of the set in use has its whole border in the mark colour, so the three sides
    // DrawTabs drew are drawn over here.
    if (inUse) {
        Polyline(pc, {{kFrameLeft, kFrameTop},
                      {kFrameLeft, kFrameBottom},
                      {kFrameRight, kFrameBottom},
                      {kFrameRight, kFrameTop}});
    }
    dc.SelectPen(pen);

    const bool frequency = doc->m_nUnitModel == airflow::kFrequencyModel;
    const LocalText& title =
        set < 0 ? (frequency ? airflowtext::kTitleFrequency : airflowtext::kTitleVoltage)
                : airflowtext::kTitleData[static_cast<std::size_t>(set)];
    pc.TextCentredIn(settingpage::DisplayFont(*doc, 3, true), kFrameLeft, kFrameRight, 24,
                     InCurrentLanguage(title));
    // The history step comes before the body, so that the body paints the values the step leaves
    // behind.
    if (historyStep)
        PageHistoryStep();
    DrawPageBody(pc);
}

void CAirView::DrawPageBody(PageCanvas& pc) {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    // The graph form ends here and shows no memo. The axis page does not take this way in a normal
    // draw pass, since OnDraw sets it back to table form first.
    if (m_bTable == 0) {
        DrawGraph(pc);
        return;
    }
    DrawTableValues(pc);
    if (m_nPage >= 2) {
        pc.Outline(60, 88, 140, 94);
        pc.Text(40, 89, InCurrentLanguage(airflowtext::kMemo));
        pc.Text(64, 89, doc->m_astrAirFlowMemo[static_cast<std::size_t>(m_nPage - 2)]);
    }
}

// Points run down the columns, eight to each, in rows one and a half cells high. With cells of 8
// by 16 pixels, point 9 is column 1, row 1 and gives left 129, top 153, right 176, bottom 176. The
// extra pixel at left and top keeps the fill off the rules.
platform::Rect CAirView::CellRect(int point) const {
    const int c = point / 8;
    const int r = point % 8;
    const int w = m_cxCell;
    const int h = m_cyCell;
    // Multiplying by the row before halving keeps odd cell heights from adding up rounding errors,
    // and DrawTableFrame places its rules with the same expression. At height 15, rows 1 and 2
    // start 22 and 45 pixels down.
    return {(8 * c + 8) * w + 1, 8 * h + r * h * 3 / 2 + 1, (8 * c + 14) * w,
            8 * h + (r + 1) * h * 3 / 2};
}

// Called from the page body and also on its own from the live refresh, where the old page is still
// on the surface. Each cell is therefore filled before its number is written, which also clears
// the previous live point's colour.
void CAirView::DrawTableValues(PageCanvas& pc) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    platform::Canvas& dc = pc.Dc();
    const platform::BackgroundMode mode =
        dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
    const std::span<const std::uint16_t, 33> words = PageWords();
    const bool unread = PageUnread();
    for (int i = 0; i < airflow::kPoints; ++i) {
        // The live point counts from 1 while i counts from 0; a live point of 0 means none and
        // matches no cell.
        const bool live = i + 1 == m_wLivePoint;
        const bool selected = i == m_nSel;
        const platform::Color fill = live ? (selected ? kMagenta : kRed)
                                          : (selected ? settingpage::kBlue : settingpage::kWhite);
        const platform::Rect cell = CellRect(i);
        const Point offset = pc.Offset();
        // The pen takes the fill colour too, so the rectangle shows no border of its own.
        const platform::Pen pen = dc.SelectPen({platform::PenStyle::Solid, 1, fill});
        const platform::Brush brush = dc.SelectBrush({false, fill});
        dc.Rectangle(cell.Offset(-offset.x, -offset.y));
        dc.SelectPen(pen);
        dc.SelectBrush(brush);
        dc.SetTextColor(live || selected ? settingpage::kWhite : settingpage::kBlack);
        // The words hold raw counts. On a voltage axis a stored 200 is shown as 1000, while data
        // pages show the word unchanged.
        const int value =
            airflow::ShownValue(m_nPage, doc->m_nUnitModel, words[static_cast<std::size_t>(i)]);
        const int c = i / 8;
        const int r = i % 8;
        dc.TextOut((9 + 8 * c) * m_cxCell - offset.x,
                   8 * m_cyCell + (1 + 6 * r) * m_cyCell / 4 - offset.y,
                   ValueOrUnread(unread, platform::Format("%5d", value)));
        dc.SetTextColor(settingpage::kBlack);
    }
    dc.SetBackgroundMode(mode);
}

void CAirView::DrawTableFrame(PageCanvas& pc) {
    platform::Canvas& dc = pc.Dc();
    const Point offset = pc.Offset();
    const int w = m_cxCell;
    const int h = m_cyCell;
    const platform::Pen pen = dc.SelectPen({platform::PenStyle::Solid, 2, settingpage::kBlack});
    const std::vector<Point> box = {{6 * w - offset.x, 8 * h - offset.y},
                                    {38 * w + 1 - offset.x, 8 * h - offset.y},
                                    {38 * w + 1 - offset.x, 20 * h + 1 - offset.y},
                                    {6 * w - offset.x, 20 * h + 1 - offset.y},
                                    {6 * w - offset.x, 8 * h - offset.y}};
    dc.Polyline(box);
    // Each of the four column groups is 32 quarter cells wide, 8 for the point number and 24 for
    // the value. The first has its value column at 32 to 56, the same span that CellRect fills.
    pc.VLines({32, 56, 64, 88, 96, 120, 128}, 32, 80);
    for (int r = 0; r <= 7; ++r) {
        const int y = 8 * h + r * h * 3 / 2 - offset.y;
        dc.MoveTo(6 * w - offset.x, y);
        dc.LineTo(38 * w - offset.x, y);
    }
    dc.SelectPen(pen);
    for (int i = 0; i < airflow::kPoints; ++i) {
        const int c = i / 8;
        const int r = i % 8;
        dc.TextOut(pc.X(26 + 32 * c), 8 * h + r * h * 3 / 2 + h / 4 - offset.y,
                   platform::Format("%2d", i + 1));
    }
    // Only data sets have a graph, so the axis page gets no button to switch form.
    if (m_nPage >= 2)
        DrawButton(pc, false);
}

// Must run before DrawGraph on a frequency unit: it works out m_nFreqMax, by which GraphPoint
// divides the axis values.
void CAirView::DrawGraphFrame(PageCanvas& pc) {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    platform::Canvas& dc = pc.Dc();
    const Point offset = pc.Offset();
    const int w = m_cxCell;
    const int h = m_cyCell;
    const platform::Pen pen = dc.SelectPen({platform::PenStyle::Solid, 2, settingpage::kBlack});
    const std::vector<Point> axes = {
        {pc.X(20), pc.Y(32)}, {pc.X(20), pc.Y(92) + 2}, {pc.X(148), pc.Y(92) + 2}};
    pc.SetPlotArea({pc.X(20), pc.Y(32), pc.X(148), pc.Y(92) + 2});
    dc.Polyline(axes);
    dc.SelectPen(pen);

    const bool frequency = doc->m_nUnitModel == airflow::kFrequencyModel;
    if (frequency)
        m_nFreqMax =
            airflow::FrequencyMax(std::span(doc->m_awAirFlowAxis).first<airflow::kPoints>());
    for (int i = 0; i <= 5; ++i) {
        const int label = frequency ? i * m_nFreqMax / 5 : i * 1000;
        // The plot is 32 cells wide for 5120 mV, so 1000 mV is 6.25 cells, or 50 pixels with cells
        // 8 wide. The label starts one cell left of the grid line drawn below for the same step.
        dc.TextOut(w * i * 32000 / 5120 + 4 * w - offset.x, 23 * h + h / 2 - offset.y,
                   platform::Format("%d", label));
    }
    if (m_nPage >= 2)
        DrawButton(pc, false);
    const platform::Pen grid = dc.SelectPen({platform::PenStyle::Solid, 1, kGridLilac});
    // Starts at 1 because the line for 0 is the vertical axis itself.
    for (int i = 1; i <= 5; ++i) {
        const int x = 5 * w + w * i * 32000 / 5120 - offset.x;
        dc.MoveTo(x, pc.Y(92));
        dc.LineTo(x, pc.Y(32));
    }
    dc.SelectPen(grid);
}

// Takes x from the axis in the document but y from m_awPageBuf, so the buffer must hold the page
// on show. The result is in document pixels, with no canvas offset taken off.
platform::Point CAirView::GraphPoint(int point) const {
    const CQVCOMDoc* doc = GetDocument();
    const std::int64_t w = m_cxCell;
    const std::int64_t h = m_cyCell;
    const std::int64_t a = doc ? doc->m_awAirFlowAxis[static_cast<std::size_t>(point)] : 0;
    const std::int64_t span =
        doc && doc->m_nUnitModel == airflow::kFrequencyModel ? m_nFreqMax : 1024;
    const std::int64_t v = m_awPageBuf[static_cast<std::size_t>(point)];
    // The plot is 15 cells high and y grows downwards from row 23. At full scale 2000 and cell
    // height 16, a value of 500 lies 60 pixels above the base line, at 308. The scale must be set
    // first and is at least 1000, so it cannot divide by zero.
    return {static_cast<int>(5 * w + a * w * 32 / span),
            static_cast<int>(23 * h - v * 15 * h / m_nScaleMax)};
}

Curve CAirView::BuildCurve() const {
    Curve curve;
    curve.markerRadius = 2;
    // The line begins at the origin of the plot, which gets no marker: it has 33 points, the
    // markers 32.
    curve.line.push_back({5 * m_cxCell, 23 * m_cyCell});
    for (int i = 0; i < airflow::kPoints; ++i) {
        curve.line.push_back(GraphPoint(i));
        curve.points.push_back(GraphPoint(i));
    }
    return curve;
}

void CAirView::DrawGraph(PageCanvas& pc) {
    // Has to come first, as both the labels and GraphPoint use the scale.
    m_nScaleMax = airflow::ScaleMax(m_awPageBuf);
    platform::Canvas& dc = pc.Dc();
    for (int j = 0; j <= 5; ++j) {
        // Labels are three cells apart and sit half a cell above the height they name. A full
        // scale of 7500 gives 0, 1500, 3000 and so on up to 7500.
        dc.TextOut(18 * m_cxCell / 8 - pc.Offset().x,
                   45 * m_cyCell / 2 - j * 15 * m_cyCell / 5 - pc.Offset().y,
                   platform::Format("%5d", j * m_nScaleMax / 5));
    }
    const Curve curves[] = {BuildCurve()};
    DrawCurves(pc, curves);
    DrawCursorMarker(pc, GraphPoint(m_nSel), curves[0].markerRadius);
}

// The bevel is two pixels deep. Pressing turns the light round: the outer top and left go from
// white to dark, the outer bottom and right from dark to white.
void CAirView::DrawButton(PageCanvas& pc, bool down) {
    platform::Canvas& dc = pc.Dc();
    const int left = pc.X(154);
    const int right = pc.X(166);
    const int top = pc.Y(22);
    const int bottom = pc.Y(28);
    const platform::Color topLeft = down ? kBevelMid : kBevelLight;
    const platform::Color topLeftOut = down ? kBevelDark : settingpage::kWhite;
    const platform::Color bottomRightOut = down ? settingpage::kWhite : kBevelDark;
    PixelLine(dc, topLeft, {left, bottom}, {left, top});
    PixelLine(dc, topLeft, {left, top}, {right, top});
    PixelLine(dc, topLeftOut, {left - 1, bottom + 1}, {left - 1, top - 1});
    PixelLine(dc, topLeftOut, {left - 1, top - 1}, {right + 1, top - 1});
    PixelLine(dc, kBevelMid, {right, top}, {right, bottom});
    PixelLine(dc, kBevelMid, {right, bottom}, {left, bottom});
    PixelLine(dc, bottomRightOut, {right + 1, top - 1}, {right + 1, bottom + 1});
    PixelLine(dc, bottomRightOut, {right + 1, bottom + 1}, {left - 1, bottom + 1});
    // The caption names the form a press leads to, not the one on show.
    const LocalText& caption =
        m_bTable == 1 ? airflowtext::kButtonGraph : airflowtext::kButtonTable;
    settingpage::DrawTextCentred(dc, pc.X(152), pc.X(168), 23 * m_cyCell / 4 - pc.Offset().y,
                                 InCurrentLanguage(caption));
}
