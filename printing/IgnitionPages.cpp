// The ignition settings pages: small ruled tables of the ignition-setting
// block, one description per layout.

#include <span>
#include <vector>

#include "document/QVCOMDoc.h"
#include "platform/text.h"
#include "printing/SettingPages.h"
#include "resources/PrintIgnitionTexts.h"

namespace {

namespace text = printignitiontext;

// Positions in twelfths of a cell.
constexpr int C(int whole, int twelfths = 0) {
    // Whole cells plus a remainder become one integer, so C(16, kSixth) is 12 * 16 + 2 = 194. The
    // fractions below are already in twelfths and go in the second argument or are added to a
    // finished position.
    return 12 * whole + twelfths;
}
constexpr int kSixth = 2;
constexpr int kQuarter = 3;
constexpr int kThird = 4;
constexpr int kHalf = 6;
constexpr int kTwoThirds = 8;
constexpr int kThreeQuarters = 9;

// Which bytes a column prints and how: bytes first, first + step, ...
struct ByteColumn {
    // In twelfths of a cell, like the other positions here except labelX.
    int x;
    int first;
    // Row k prints block[first + step * k]. A step of 2 serves blocks that store temperature and
    // timing as alternating bytes.
    int step;
    std::string (*convert)(int raw);
};

// A column of fixed texts instead of values.
struct FixedColumn {
    int x;
    // A view that owns nothing, so the texts must outlive the section. DrawSection indexes it by
    // row, so it needs at least as many entries as the section has rows; an empty view means no
    // fixed column.
    std::span<const LocalText> texts;
};

// A table of the left (x 12 to 20 1/2, divider 16) or right column (36 to
// 44 1/2, divider 40), rows one and a half cells high.
struct IgnitionSection {
    LocalText label;
    // Whole cells, while labelY is in twelfths: DrawSection multiplies this one by page.cx
    // directly.
    int labelX;
    int labelY;
    bool right;
    // Top and bottom of the frame in twelfths. Rows are 18 high, so the distance to y1 should be a
    // multiple of 18 that covers the heading row, if there is one, plus the value rows.
    int y0;
    int y1;
    int headingY;  // 0: no heading row
    // An empty list is what leaves out the headings; DrawSection does not test headingY.
    std::vector<std::pair<int, LocalText>> headings;
    int firstRowY;
    int rows;
    FixedColumn fixed;
    std::vector<ByteColumn> values;
};

std::string Int(const char* format, int value) {
    return platform::Format(format, value);
}
std::string Times10(int raw) {
    return Int("%3d", raw * 10);
}
std::string Byte2(int raw) {
    return Int("%2d", raw);
}
std::string Byte3(int raw) {
    return Int("%3d", raw);
}
std::string Byte4(int raw) {
    return Int("%4d", raw);
}
std::string Temperature2(int raw) {
    // The byte is stored with an offset of 80 so that temperatures below zero fit: 70 prints as
    // -10 and 100 as 20.
    return Int("%2d", raw - 80);
}
std::string Temperature3(int raw) {
    return Int("%3d", raw - 80);
}
std::string Pressure(int raw) {
    // The byte counts steps of 256, so 3 prints as 768 and the largest value, 255, gives 65280,
    // which fills the five places.
    return Int("%5d", raw * 256);
}
std::string Deviation(int raw) {
    return Int("%4d", raw * 4);
}
std::string Correction128(int raw) {
    // 128 stands for no correction; 118 prints as -10 and 138 as 10.
    return Int("%3d", raw - 128);
}
std::string VoltageFiftieths(int raw) {
    // One step is 0.020. For 123 the whole part is 123 / 50 = 2 and the thousandths are 2460 %
    // 1000 = 460, giving 2.460. The %03d keeps leading zeros, without which 2.060 would read as
    // 2.60.
    return platform::Format("%2d.%03d", raw / 50, raw * 20 % 1000);
}
std::string Voltage256(int raw) {
    // The full byte range spans 5 volts, worked out in thousandths and rounded down: 100 gives
    // 500000 / 256 = 1953, printed as 1.953. Multiplying before dividing keeps the fraction.
    const int t = raw * 5000 / 256;
    return platform::Format("%2d.%03d", t / 1000, t % 1000);
}
std::string DwellCoefficient(int raw) {
    // 64 stands for 1.000. A byte of 80 gives 80000 / 64 = 1250, printed as 1.250.
    const int t = raw * 1000 / 64;
    return platform::Format("%d.%03d", t / 1000, t % 1000);
}

// The x positions lie in the left table, so this list suits sections with right set to false.
const std::vector<std::pair<int, LocalText>> kTimingHeadings = {{C(13), text::kTemperature},
                                                                {C(16, kSixth), text::kTiming}};

// Takes y in whole cells but headingY and temperatureX in twelfths. The frame is 4 1/2 cells high,
// three rows of 18: the headings and two value rows, with temperatures from bytes 9 and 10 and
// timings from bytes 12 and 13.
IgnitionSection HighWater(int y, int headingY, int temperatureX) {
    return {text::kHighWater,
            3,
            C(y),
            false,
            C(y),
            C(y + 4, kHalf),
            headingY,
            kTimingHeadings,
            C(y + 1, kThreeQuarters),
            2,
            {},
            {{temperatureX, 9, 1, Temperature3}, {C(18), 12, 1, Byte2}}};
}

// The four corrections follow directly after the four voltages, so first = 25 reads voltages from
// 25 to 28 and corrections from 29 to 32. The converters are passed in because layout 0 scales
// both columns differently from the other layouts. As in HighWater, y is in whole cells.
IgnitionSection Throttle(int y, int headingY, int voltageX, int first, std::string (*voltage)(int),
                         std::string (*correction)(int)) {
    return {text::kThrottle,
            3,
            C(y),
            false,
            C(y),
            C(y + 7, kHalf),
            headingY,
            {{C(13), text::kVoltage}, {C(16, kSixth), text::kTiming}},
            C(y + 1, kThreeQuarters),
            4,
            {},
            {{voltageX, first, 1, voltage}, {C(17, kHalf), first + 4, 1, correction}}};
}

// The vertical place is fixed because this table heads the right column in each layout; just the
// two value columns shift. Temperatures come from bytes 33 to 35 and corrections from bytes 37 to
// 39.
IgnitionSection Intake(int temperatureX, int correctionX) {
    return {text::kIntake,
            23,
            C(3),
            true,
            C(3),
            C(9),
            C(3, kThird),
            {{C(37), text::kTemperature}, {C(40, kSixth), text::kTiming}},
            C(4, kTwoThirds),
            3,
            {},
            {{temperatureX, 33, 1, Temperature3}, {correctionX, 37, 1, Byte3}}};
}

// Here y is already in twelfths, unlike in HighWater and Throttle; a plain cell count would put
// the table near the top of the page. Six bytes from first are printed beside the fixed speeds, so
// kDwellSpeeds must supply six texts.
IgnitionSection Dwell(const LocalText& label, int y, int first) {
    return {label,
            23,
            y,
            true,
            y,
            y + C(10, kHalf),
            y + kThird,
            {{C(37), text::kSpeed}, {C(40, kSixth), text::kAngle}},
            y + C(1, kThreeQuarters),
            6,
            {C(36, kThreeQuarters), text::kDwellSpeeds},
            {{C(41), first, 1, Byte4}}};
}

// Has the same frame as Dwell and also takes y in twelfths, so the two can be stacked. The rows
// pair the fixed voltages with bytes 55 to 60.
IgnitionSection Coefficient(const LocalText& label, int y, int valueX) {
    return {label,
            23,
            y,
            true,
            y,
            y + C(10, kHalf),
            y + kThird,
            {{C(37), text::kVoltage}, {C(40, kSixth), text::kCoefficient}},
            y + C(1, kThreeQuarters),
            6,
            {C(37, kHalf), text::kDwellVoltages},
            {{valueX, 55, 1, DwellCoefficient}}};
}

// Low water is stored here as pairs, temperatures in bytes 4 and 6 and timings in 5 and 7, hence
// the step of 2. The idle target label stands a cell above its frame, so labelY and y0 differ. Its
// pressures end at byte 65, the highest index this page reads. Two dwell tables push the
// coefficients down to 31 1/2.
std::vector<IgnitionSection> Layout3() {
    return {
        {text::kLowWater,
         3,
         C(3),
         false,
         C(3),
         C(7, kHalf),
         C(3, kQuarter),
         kTimingHeadings,
         C(4, kThreeQuarters),
         2,
         {},
         {{C(13, kQuarter), 4, 2, Temperature2}, {C(17, kThreeQuarters), 5, 2, Byte2}}},
        {text::kIdleTarget,
         3,
         C(9),
         false,
         C(10),
         C(14, kHalf),
         C(10, kQuarter),
         {{C(12), text::kSpeedDeviation}, {C(16, kThird), text::kPressure}},
         C(11, kThreeQuarters),
         2,
         {},
         {{C(13), 62, 1, Deviation}, {C(17, kHalf), 64, 1, Pressure}}},
        HighWater(16, C(16, kQuarter), C(13, kQuarter)),
        {text::kRetardPressure,
         3,
         C(22),
         false,
         C(22),
         C(23, kHalf),
         0,
         {},
         C(22, kQuarter),
         1,
         {},
         {{C(12, kThreeQuarters), 15, 1, Pressure}, {C(17, kQuarter), 16, 1, Pressure}}},
        Throttle(25, C(25, kQuarter), C(12, kQuarter), 25, Voltage256, Correction128),
        Intake(C(37, kQuarter), C(41, kHalf)),
        Dwell(text::kDwellLd, C(9, kHalf), 41),
        Dwell(text::kDwellTr, C(20, kHalf), 48),
        Coefficient(text::kDwellCoefficient, C(31, kHalf), C(41)),
    };
}

// Bytes 4 to 7, which Layout3 reads as temperature and timing pairs, are four timings here, with
// fixed texts naming the rows. The layout must therefore match the block, or plausible but wrong
// values are printed. The flag changes the wording of the coefficient label and leaves the
// geometry alone.
std::vector<IgnitionSection> Layout1(bool wideLabel) {
    return {
        {text::kLowWater,
         3,
         C(3),
         false,
         C(3),
         C(10, kHalf),
         C(3, kQuarter),
         kTimingHeadings,
         C(4, kThreeQuarters),
         4,
         {C(13, kQuarter), text::kLowWaterRows},
         {{C(17, kThreeQuarters), 4, 1, Byte2}}},
        HighWater(13, C(13, kQuarter), C(13, kQuarter)),
        {text::kRetardPressure,
         3,
         C(19),
         false,
         C(19),
         C(20, kHalf),
         0,
         {},
         C(19, kQuarter),
         1,
         {},
         {{C(12, kThreeQuarters), 15, 1, Pressure}, {C(17, kQuarter), 16, 1, Pressure}}},
        Throttle(22, C(22, kQuarter), C(12, kQuarter), 25, Voltage256, Correction128),
        Intake(C(37, kQuarter), C(41, kHalf)),
        Dwell(text::kDwell, C(9, kHalf), 41),
        Coefficient(wideLabel ? text::kDwellCoefficientWide : text::kDwellCoefficient, C(20, kHalf),
                    C(41)),
    };
}

// This layout alone prints bytes 0 to 3, two speeds in tens followed by two timings. Its throttle
// group starts at byte 17 instead of 25, with voltages in fiftieths and corrections without an
// offset.
std::vector<IgnitionSection> Layout0() {
    return {
        {text::kStartTiming,
         3,
         C(3),
         false,
         C(3),
         C(7, kHalf),
         C(3, kThird),
         {{C(13), text::kSpeed}, {C(16, kSixth), text::kTiming}},
         C(4, kTwoThirds),
         2,
         {},
         {{C(13), 0, 1, Times10}, {C(18), 2, 1, Byte2}}},
        {text::kLowWater,
         3,
         C(8),
         false,
         C(8),
         C(15, kHalf),
         C(8, kThird),
         kTimingHeadings,
         C(9, kThreeQuarters),
         4,
         {C(13), text::kLowWaterRows},
         {{C(18), 4, 1, Byte2}}},
        HighWater(16, C(16, kThird), C(13)),
        {text::kRetardLoad,
         3,
         C(20),
         false,
         C(21),
         C(22, kHalf),
         0,
         {},
         C(21, kQuarter),
         1,
         {},
         {{C(12, kHalf), 15, 1, Pressure}, {C(17), 16, 1, Pressure}}},
        Throttle(23, C(23, kThird), C(12, kQuarter), 17, VoltageFiftieths, Byte3),
        Intake(C(37), C(41)),
        Dwell(text::kDwell, C(9, kHalf), 41),
        Coefficient(text::kDwellCoefficient, C(20, kHalf), C(41, kQuarter)),
    };
}

void DrawSection(const PrintPage& page, const IgnitionSection& s) {
    // Both converters take twelfths, so a section value given in whole cells would come out twelve
    // times too small.
    const auto x = [&page](int twelfths) { return PrintPage::Scale(twelfths, page.cx, 1, 12); };
    const auto y = [&page](int twelfths) { return PrintPage::Scale(twelfths, page.cy, 1, 12); };
    // The raw pointer carries no length, so the column definitions must keep first + step * (rows
    // - 1) inside the block.
    const std::uint8_t* block = page.doc.m_abIgnitionSetting.data();
    const int x0 = s.right ? C(36) : C(12);
    const int x1 = s.right ? C(44, kHalf) : C(20, kHalf);
    const int xd = s.right ? C(40) : C(16);
    page.TextAt(s.labelX * page.cx, y(s.labelY), InCurrentLanguage(s.label));
    page.Line(x(x0), y(s.y0), x(x1), y(s.y0));
    page.Line(x(x1), y(s.y0), x(x1), y(s.y1));
    page.Line(x(x1), y(s.y1), x(x0), y(s.y1));
    page.Line(x(x0), y(s.y1), x(x0), y(s.y0));
    page.Line(x(xd), y(s.y0), x(xd), y(s.y1));
    // Starts one row below the top and stops short of y1, where the border is already drawn. With
    // y0 = 156 and y1 = 210 it rules at 174 and 192; a one-row section gets no rule.
    for (int rule = s.y0 + 18; rule < s.y1; rule += 18)
        page.Line(x(x0), y(rule), x(x1), y(rule));
    for (const auto& [headingX, heading] : s.headings)
        page.TextAt(x(headingX), y(s.headingY), InCurrentLanguage(heading));
    for (int k = 0; k < s.rows; ++k) {
        const int rowY = y(s.firstRowY + 18 * k);
        if (!s.fixed.texts.empty())
            page.TextAt(x(s.fixed.x), rowY,
                        InCurrentLanguage(s.fixed.texts[static_cast<std::size_t>(k)]));
        // Several columns share a row height but read different bytes: in Layout3's low water
        // table, row 1 takes the temperature from 4 + 2 * 1 = 6 and the timing from 5 + 2 * 1 = 7.
        for (const ByteColumn& column : s.values)
            page.TextAt(x(column.x), rowY, column.convert(block[column.first + column.step * k]));
    }
}

void DrawIgnitionPage(const PrintPage& page, int titleX,
                      const std::vector<IgnitionSection>& sections) {
    // These pages' titles are three units smaller than the page font.
    page.Title(titleX * page.cx, page.cy, InCurrentLanguage(text::kTitle), -3);
    for (const IgnitionSection& section : sections)
        DrawSection(page, section);
}

}  // namespace

// Returns false for a layout without an ignition page, before anything has been drawn, so the
// caller can tell that the page is still blank.
bool PrintIgnitionSettings(const PrintPage& page, int layout) {
    switch (layout) {
        case 0:
        case 6:
            DrawIgnitionPage(page, 21, Layout0());
            return true;
        case 1:
        case 2:
            // Layouts 1 and 2 share their tables; the comparison gives layout 1 the wide
            // coefficient label.
            DrawIgnitionPage(page, 20, Layout1(layout == 1));
            return true;
        case 3:
            DrawIgnitionPage(page, 20, Layout3());
            return true;
        default:
            return false;
    }
}
