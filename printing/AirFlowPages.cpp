// The air-flow pages: the axis and each data set as a 32-point table, and
// each data set as a curve over the axis (voltage, or frequency on unit
// model 6).

#include <algorithm>
#include <optional>
#include <vector>

#include "document/QVCOMDoc.h"
#include "platform/text.h"
#include "printing/SettingPages.h"
#include "resources/PrintTexts.h"

namespace {

constexpr int kPoints = 32;
constexpr int kFrequencyModel = 6;

// The top of table row j: one and a half cells a row, the half truncated.
int RowOffset(const PrintPage& page, int j) {
    return (j * 3 / 2) * page.cy + (j % 2 == 1 ? page.cy / 2 : 0);
}

void DrawAirFlowTableFrame(const PrintPage& page) {
    const int cx = page.cx;
    const int cy = page.cy;
    const int top = 8 * cy;
    const int bottom = 20 * cy;
    page.Line(6 * cx, top, 38 * cx, top);
    page.Line(38 * cx, top, 38 * cx, bottom);
    page.Line(38 * cx, bottom, 6 * cx, bottom);
    page.Line(6 * cx, bottom, 6 * cx, top);
    for (int x : {8, 14, 16, 22, 24, 30, 32})
        page.Line(x * cx, top, x * cx, bottom);
    for (int i = 1; i < 8; ++i) {
        const int y = top + i * (cy + cy / 2);
        page.Line(6 * cx, y, 38 * cx, y);
    }
    for (int g = 0; g < 4; ++g) {
        for (int j = 0; j < 8; ++j) {
            page.TextAt(6 * cx + cx / 2 + 8 * g * cx, top + RowOffset(page, j) + cy / 4,
                        platform::Format("%d", 8 * g + j + 1));
        }
    }
}

void DrawTitle(const PrintPage& page, const LocalText& title) {
    // The title's height is measured in cell widths, as its x.
    page.TextAt(20 * page.cx, 4 * page.cx, InCurrentLanguage(title));
}

// The frequency axis' maximum: the largest point rounded up to a hundred.
int FrequencyMaximum(const CQVCOMDoc& doc) {
    const int largest =
        *std::max_element(doc.m_awAirFlowAxis.begin(), doc.m_awAirFlowAxis.begin() + kPoints);
    return (largest + 99) / 100 * 100;
}

// The label positions and grid lines stand every 6.25 cells.
int LabelStep(const PrintPage& page, int k) {
    return PrintPage::Scale(k, page.cx, 32000, 5120);
}

void DrawAirFlowGraphFrame(const PrintPage& page, AirFlowScale& scale) {
    const int cx = page.cx;
    const int cy = page.cy;
    page.Line(5 * cx, 8 * cy, 5 * cx, 23 * cy);
    page.Line(5 * cx, 23 * cy, 37 * cx, 23 * cy);
    const bool frequency = page.doc.m_nUnitModel == kFrequencyModel;
    if (frequency)
        scale.freqMax = FrequencyMaximum(page.doc);
    const int labelY = 23 * cy + cy / 2;
    for (int k = 0; k <= 5; ++k) {
        const int label = frequency ? k * scale.freqMax / 5 : k * 1000;
        const int x = k == 0 ? 5 * cx : 5 * cx + LabelStep(page, k) - cx;
        page.TextAt(x, labelY, platform::Format("%d", label));
    }
    const platform::Pen previous =
        page.dc.SelectPen({platform::PenStyle::Solid, 1, platform::Rgb(200, 200, 250)});
    for (int k = 1; k <= 5; ++k) {
        const int x = 5 * cx + LabelStep(page, k);
        page.Line(x, 23 * cy, x, 8 * cy);
    }
    page.dc.SelectPen(previous);
}

void DrawAirFlowCurve(const PrintPage& page, const LocalText& title,
                      const std::array<std::uint16_t, 33>& data, AirFlowScale& scale) {
    const CQVCOMDoc& doc = page.doc;
    const int cx = page.cx;
    const int cy = page.cy;
    DrawTitle(page, title);
    const int largest = *std::max_element(data.begin(), data.begin() + kPoints);
    scale.yScale = 0;
    if (largest != 0) {
        // A largest value below 100 scales as one from 100 on.
        const int k = std::max(1, largest / 100);
        scale.yScale = 15 * cy / k;
        const int step = k / 5;
        for (int i = 0; i <= 5; ++i) {
            const long long y = 23LL * cy - static_cast<long long>(scale.yScale) * step * i;
            page.TextAt(2 * cx + cx / 2, static_cast<int>(y),
                        platform::Format("%4d", i * step * 100));
        }
    }
    const bool frequency = doc.m_nUnitModel == kFrequencyModel;
    std::vector<platform::Point> points{{5 * cx, 23 * cy}};
    for (int p = 0; p < kPoints; ++p) {
        const long long axis = doc.m_awAirFlowAxis[static_cast<std::size_t>(p)];
        long long x = 5LL * cx;
        if (!frequency)
            x += axis * cx * 160 / 5120;
        else if (scale.freqMax != 0)
            x += axis * cx * 32 / scale.freqMax;
        const long long y = 23LL * cy - static_cast<long long>(data[static_cast<std::size_t>(p)]) *
                                            scale.yScale / 100;
        points.push_back({static_cast<int>(x), static_cast<int>(y)});
    }
    // The curve stays in the frame: an axis value beyond the scale ends at
    // its right edge instead of running off the page.
    const std::optional<platform::Rect> previous =
        page.dc.SelectClip(platform::Rect{5 * cx, 8 * cy, 37 * cx + 1, 23 * cy + 1});
    page.dc.Polyline(points);
    page.dc.SelectClip(previous);
}

}  // namespace

void PrintAirFlowTablePage(const PrintPage& page, int set) {
    const CQVCOMDoc& doc = page.doc;
    DrawAirFlowTableFrame(page);
    const bool frequency = doc.m_nUnitModel == kFrequencyModel;
    if (set == 0)
        DrawTitle(page,
                  frequency ? printtext::kAirFlowFrequencyTitle : printtext::kAirFlowVoltageTitle);
    else
        DrawTitle(page, printtext::kAirFlowDataTitles[set - 1]);
    for (int p = 0; p < kPoints; ++p) {
        const auto index = static_cast<std::size_t>(p);
        long long value = 0;
        if (set == 0)
            value = doc.m_awAirFlowAxis[index] * (frequency ? 1LL : 5LL);
        else
            value = doc.m_awAirFlowData[static_cast<std::size_t>(set - 1)][index];
        const int group = p / 8;
        const int row = p % 8;
        page.TextAt(9 * page.cx + 8 * group * page.cx,
                    8 * page.cy + page.cy / 4 + row * (page.cy + page.cy / 2),
                    platform::Format("%lld", value));
    }
}

void PrintAirFlowGraphPage(const PrintPage& page, int set, AirFlowScale& scale) {
    DrawAirFlowGraphFrame(page, scale);
    DrawAirFlowCurve(page, printtext::kAirFlowDataTitles[set - 1],
                     page.doc.m_awAirFlowData[static_cast<std::size_t>(set - 1)], scale);
}
