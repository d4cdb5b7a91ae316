// The fuel setting pages of layouts 0 to 2: ruled tables of the fuel-setting
// block, each described once as data.

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "document/QVCOMDoc.h"
#include "platform/text.h"
#include "printing/PrintJobList.h"
#include "printing/SettingPages.h"
#include "resources/PrintFuelTexts.h"

namespace {

namespace text = printfueltext;

// Positions in twelfths of a cell: whole cells and their quarters, thirds
// and sixths.
constexpr int C(int whole, int twelfths = 0) {
    return 12 * whole + twelfths;
}
constexpr int kQuarter = 3;
constexpr int kThird = 4;
constexpr int kHalf = 6;
constexpr int kThreeQuarters = 9;
constexpr int kSixth = 2;

// One column of values: where, which items of the block, how they read.
struct ValueColumn {
    int x;
    int first;  // index of item 0
    bool word;  // words at first + 2k, else bytes at first + k
    std::string (*convert)(int raw);
};

struct Heading {
    int x;
    LocalText text;
};

// A section: its label at (labelX, y0) and its ruled table from x0 to x1.
// rows > 0: a heading row over that many value rows; kLimitBox: two values
// in one row; kConversionBox: one value, no divider.
constexpr int kLimitBox = 0;
constexpr int kConversionBox = -1;

struct FuelSection {
    LocalText label;
    int labelX;
    int y0;
    int x0;
    int x1;
    std::vector<int> dividers;
    int rows;
    std::vector<Heading> headings;
    std::span<const LocalText> rowHeadings;
    int rowHeadingX;
    std::vector<ValueColumn> values;
};

struct FuelPageDef {
    LocalText title;
    int titleX;
    std::vector<FuelSection> sections;
};

std::string Thousandths(const char* format, long long t) {
    return platform::Format(format, static_cast<int>(t / 1000), static_cast<int>(t % 1000));
}

std::string Plain(int raw) {
    return platform::Format("%d", raw);
}
std::string InjectorCoefficient(int raw) {
    return Thousandths("%2d.%03d", raw * 1000LL / 32768);
}
std::string StartInjectionNarrow(int raw) {
    return platform::Format("%2d.%d", raw / 25 / 10, raw / 25 % 10);
}
std::string StartInjection(int raw) {
    return platform::Format("%3d.%d", raw / 25 / 10, raw / 25 % 10);
}
std::string LowWaterCoefficient(int raw) {
    const int t = raw * 100 / 64;
    return platform::Format("%d.%02d", t / 100, t % 100);
}
std::string Limit(int raw) {
    return platform::Format("%5d", raw * 256);
}
std::string Temperature(int raw) {
    return platform::Format("%3d", raw - 80);
}
std::string Coefficient128(int raw) {
    return Thousandths("%d.%03d", raw * 1000LL / 128);
}
std::string IntakeCorrection(int raw) {
    return Thousandths("%2d.%03d", raw * 1000LL / 256);
}
std::string ThrottleVoltage(int raw) {
    return Thousandths("%d.%03d", raw * 5000LL / 256);
}
std::string DeadTime(int raw) {
    return Thousandths("%d.%03d", raw * 4LL);
}
std::string Enrichment(int raw) {
    return Thousandths("%2d.%03d", raw * 4LL);
}
std::string EngineSpeed(int raw) {
    return platform::Format("%5d", raw * 40);
}
std::string AccelVoltage(int raw) {
    return Thousandths("%d.%03d", raw * 5000LL / 1024);
}
std::string AccelVoltageFine(int raw) {
    return Thousandths("%d.%03d", raw * 5LL);
}
std::string Coefficient256(int raw) {
    return Thousandths("%d.%03d", raw * 1000LL / 256);
}

// The sections the layouts share, at their own positions.
FuelSection Injector(int y0, int coefficientHeading, int coefficientX) {
    return {text::kInjector,
            3,
            C(y0),
            C(15),
            C(26),
            {C(17), C(21)},
            6,
            {{C(18), text::kCoefficient}, {coefficientHeading, text::kTime}},
            text::kInjectorRows,
            C(15, kHalf),
            {{coefficientX, 2, true, InjectorCoefficient},
             {C(21, kThreeQuarters), 22, true, CorrectionTimeText}}};
}

FuelSection LowWater(int y0) {
    return {text::kLowWater,
            3,
            C(y0),
            C(15),
            C(24),
            {C(18), C(21)},
            6,
            {{C(15, kHalf), text::kTemperature},
             {C(18, kThird), text::kCoefficient1},
             {C(21, kThird), text::kCoefficient2}},
            text::kWaterTemperatures,
            C(15, kThreeQuarters),
            {{C(18, kHalf), 56, false, LowWaterCoefficient},
             {C(21, kHalf), 62, false, LowWaterCoefficient}}};
}

// The page of the water and intake corrections and their limits: the first
// page of layouts 1 and 2, under the injector table and with the limits as
// pressures, and the second page of layout 3, with the limits as loads.
struct WaterIntakeVariant {
    LocalText title;
    bool injector;  // the injector table heads the page, the rest below it
    LocalText lowWaterLimit;
    LocalText highWaterLimit;
    LocalText highIntakeLimit;
};

constexpr WaterIntakeVariant kPressureLimits1{text::kTitle1, true, text::kLowWaterPressure1,
                                              text::kHighWaterPressure, text::kHighIntakePressure};
constexpr WaterIntakeVariant kPressureLimits2{text::kTitle1, true, text::kLowWaterPressure2,
                                              text::kHighWaterPressure, text::kHighIntakePressure};
constexpr WaterIntakeVariant kLoadLimits3{text::kTitle2, false, text::kLowWaterLoad,
                                          text::kHighWaterLoad3, text::kHighIntakeLoad};

FuelPageDef WaterIntakePage(const WaterIntakeVariant& variant) {
    const int top = variant.injector ? 15 : 3;
    std::vector<FuelSection> sections;
    if (variant.injector)
        sections.push_back(Injector(3, C(22, kHalf), C(17, kHalf)));
    sections.insert(
        sections.end(),
        {{text::kStartInjection,
          3,
          C(top),
          C(15),
          C(21),
          {C(18)},
          6,
          {{C(15, kQuarter), text::kTemperature}, {C(18, kQuarter), text::kTime}},
          text::kWaterTemperatures,
          C(15, kThreeQuarters),
          {{C(18, kQuarter), 42, true, StartInjection}}},
         LowWater(top + 12),
         {variant.lowWaterLimit,
          3,
          C(top + 24),
          C(15),
          C(21),
          {C(18)},
          kLimitBox,
          {},
          {},
          0,
          {{C(15, kQuarter), 68, false, Limit}, {C(18, kQuarter), 69, false, Limit}}},
         {text::kHighWater,
          30,
          C(3),
          C(41),
          C(49),
          {C(45)},
          2,
          {{C(42), text::kTemperature}, {C(46), text::kCoefficient}},
          {},
          0,
          {{C(42, kQuarter), 71, false, Temperature}, {C(46), 73, false, Coefficient128}}},
         {variant.highWaterLimit,
          30,
          C(9),
          C(41),
          C(49),
          {C(45)},
          kLimitBox,
          {},
          {},
          0,
          {{C(41, kThreeQuarters), 75, false, Limit}, {C(45, kThreeQuarters), 76, false, Limit}}},
         {text::kHighIntake,
          30,
          C(13, kHalf),
          C(41),
          C(49),
          {C(45)},
          3,
          {{C(42), text::kTemperature}, {C(46), text::kCoefficient}},
          {},
          0,
          {{C(42, kQuarter), 77, false, Temperature},
           {C(45, kThreeQuarters), 81, false, Coefficient128}}},
         {variant.highIntakeLimit,
          30,
          C(21),
          C(41),
          C(49),
          {C(45)},
          kLimitBox,
          {},
          {},
          0,
          {{C(41, kThreeQuarters), 85, false, Limit}, {C(45, kThreeQuarters), 86, false, Limit}}},
         {text::kIntakeTemp,
          30,
          C(25, kHalf),
          C(41),
          C(49),
          {C(45)},
          6,
          {{C(42), text::kTemperature}, {C(46), text::kTime}},
          text::kIntakeTemperatures,
          C(42, kQuarter),
          {{C(45, kThreeQuarters), 88, true, IntakeCorrection}}}});
    return {variant.title, 28, std::move(sections)};
}

FuelPageDef SecondPage(bool layout2) {
    return {text::kTitle2,
            22,
            {{text::kThrottle,
              1,
              C(5),
              C(12),
              C(20),
              {C(16)},
              6,
              {{C(13), text::kVoltage}, {C(17), text::kCoefficient}},
              {},
              0,
              {{C(13, kQuarter), 102, false, ThrottleVoltage},
               {C(16, kQuarter), 109, false, Coefficient128}}},
             {text::kDeadTime,
              1,
              C(17),
              C(12),
              C(20),
              {C(16)},
              6,
              {{C(13), text::kVoltage}, {C(17), text::kCoefficient}},
              text::kVoltages,
              C(13, kHalf),
              {{C(16, kThreeQuarters), 116, true, DeadTime}}},
             {text::kAccel,
              21,
              C(5),
              C(31),
              C(46),
              {C(36), C(41)},
              5,
              {{C(32), text::kSpeed}, {C(36, kHalf), text::kEnrichment}, {C(42), text::kDecrement}},
              {},
              0,
              {{C(32, kQuarter), 144, false, EngineSpeed},
               {C(37), 150, true, Enrichment},
               {C(42), 162, true, Enrichment}}},
             {text::kAccelCorrection,
              21,
              C(17),
              C(31),
              C(41),
              {C(35, kHalf)},
              3,
              {{C(32, kHalf), text::kVoltage}, {C(36, kHalf), text::kCoefficient}},
              {},
              0,
              {{C(32), 174, false, layout2 ? AccelVoltageFine : AccelVoltage},
               {C(37), 178, true, Coefficient256}}}}};
}

FuelPageDef OnePage() {
    return {
        text::kTitle,
        25,
        {{text::kConversion,
          3,
          C(3),
          C(15),
          C(21),
          {},
          kConversionBox,
          {},
          {},
          0,
          {{C(16, kHalf), 0, true, Plain}}},
         Injector(6, C(22, kThreeQuarters), C(17, kQuarter)),
         {text::kStartInjection,
          3,
          C(18),
          C(15),
          C(21),
          {C(18)},
          6,
          {{C(15, kHalf), text::kTemperature}, {C(18, kHalf), text::kTime}},
          text::kWaterTemperatures,
          C(15, kThreeQuarters),
          {{C(18, kThreeQuarters), 42, true, StartInjectionNarrow}}},
         LowWater(30),
         {text::kLowWaterLoad,
          3,
          C(41, kHalf),
          C(15),
          C(21),
          {C(18)},
          kLimitBox,
          {},
          {},
          0,
          {{C(15, kQuarter), 68, false, Limit}, {C(18, kQuarter), 69, false, Limit}}},
         {text::kHighWater0,
          27,
          C(3),
          C(38),
          C(46),
          {C(42)},
          2,
          {{C(39), text::kTemperature}, {C(43), text::kCoefficient}},
          {},
          0,
          {{C(39, kQuarter), 71, false, Temperature},
           {C(42, kThreeQuarters), 73, false, Coefficient128}}},
         {text::kHighWaterLoad,
          27,
          C(8),
          C(38),
          C(46),
          {C(42)},
          kLimitBox,
          {},
          {},
          0,
          {{C(38, kThreeQuarters), 75, false, Limit}, {C(42, kThreeQuarters), 76, false, Limit}}},
         {text::kIntakeTemp0,
          27,
          C(10),
          C(38),
          C(46),
          {C(42)},
          3,
          {{C(39), text::kTemperature}, {C(43), text::kCoefficient}},
          {},
          0,
          {{C(39, kQuarter), 77, false, Temperature},
           {C(42, kThreeQuarters), 81, false, Coefficient128}}},
         {text::kDeadTime0,
          27,
          C(16, kHalf),
          C(38),
          C(46),
          {C(42)},
          6,
          {{C(39), text::kVoltage}, {C(43), text::kTime}},
          text::kVoltages,
          C(39, kThreeQuarters),
          {{C(42, kThreeQuarters), 116, true, DeadTime}}},
         {text::kAccel0,
          27,
          C(27, kHalf),
          C(38),
          C(51),
          {C(42), C(46, kHalf)},
          5,
          {{C(38, kThird), text::kSpeed},
           {C(42, kSixth), text::kEnrichment},
           {C(47, kThird), text::kDecrement}},
          {},
          0,
          {{C(38, kThreeQuarters), 144, false, EngineSpeed},
           {C(42, kThreeQuarters), 150, true, Enrichment},
           {C(47, kQuarter), 162, true, Enrichment}}},
         {text::kAccelCorrection0,
          27,
          C(37),
          C(38),
          C(46),
          {C(42)},
          3,
          {{C(39), text::kVoltage}, {C(43), text::kCoefficient}},
          {},
          0,
          {{C(38, kThreeQuarters), 174, false, AccelVoltage},
           {C(42, kThreeQuarters), 178, true, Coefficient256}}}}};
}

std::string Tenth(int raw) {
    return platform::Format("%2d.%1d", raw / 10, raw % 10);
}

FuelPageDef ThirdPageV3() {
    return {
        text::kTitle3,
        22,
        {{text::kThrottle,
          1,
          C(5),
          C(12),
          C(20),
          {C(16)},
          6,
          {{C(13), text::kVoltage}, {C(17), text::kCoefficient}},
          {},
          0,
          {{C(13, kQuarter), 102, false, ThrottleVoltage},
           {C(16, kQuarter), 109, false, Coefficient128}}},
         {text::kDeadTime,
          1,
          C(17),
          C(12),
          C(24),
          {C(16), C(20)},
          6,
          {{C(13), text::kVoltage}, {C(17), text::kPrimaryColumn}, {C(21), text::kSecondaryColumn}},
          text::kVoltages,
          C(13, kHalf),
          {{C(16, kThreeQuarters), 116, true, DeadTime},
           {C(20, kThreeQuarters), 130, true, DeadTime}}},
         {text::kFuelTemperature,
          1,
          C(29),
          C(12),
          C(20),
          {C(16)},
          3,
          {{C(13), text::kTemperature}, {C(17), text::kCoefficient}},
          {},
          0,
          {{C(13, kQuarter), 196, false, Temperature},
           {C(16, kThreeQuarters), 200, true, Coefficient256}}},
         {text::kAccel,
          21,
          C(5),
          C(31),
          C(46),
          {C(36), C(41)},
          5,
          {{C(32), text::kSpeed}, {C(36, kHalf), text::kEnrichment}, {C(42), text::kDecrement}},
          {},
          0,
          {{C(32, kQuarter), 144, false, EngineSpeed},
           {C(37), 150, true, Enrichment},
           {C(42), 162, true, Enrichment}}},
         {text::kAccelCorrection,
          26,
          C(17),
          C(36),
          C(46),
          {C(41)},
          3,
          {{C(36, kHalf), text::kVoltageIndented}, {C(42), text::kCoefficientIndented}},
          {},
          0,
          {{C(37), 174, false, AccelVoltageFine}, {C(42), 178, true, Coefficient256}}},
         {text::kMopHighWater,
          26,
          C(29),
          C(36),
          C(46),
          {C(40, kHalf)},
          3,
          {{C(36, kHalf), text::kTemperatureIndented}, {C(42), text::kCoefficient}},
          {},
          0,
          {{C(37, kHalf), 206, false, Temperature}, {C(42), 209, false, Coefficient128}}}}};
}

void DrawSection(const PrintPage& page, const FuelSection& section) {
    const auto x = [&page](int twelfths) { return PrintPage::Scale(twelfths, page.cx, 1, 12); };
    const auto y = [&page](int twelfths) { return PrintPage::Scale(twelfths, page.cy, 1, 12); };
    const std::uint8_t* block = page.doc.m_abFuelSetting.data();
    const int rows = std::max(section.rows, 0);
    const int top = section.y0;
    const int bottom = top + 18 * (rows + 1);
    page.TextAt(section.labelX * page.cx, y(top), InCurrentLanguage(section.label));
    page.Line(x(section.x0), y(top), x(section.x1), y(top));
    page.Line(x(section.x1), y(top), x(section.x1), y(bottom));
    page.Line(x(section.x1), y(bottom), x(section.x0), y(bottom));
    page.Line(x(section.x0), y(bottom), x(section.x0), y(top));
    for (int divider : section.dividers)
        page.Line(x(divider), y(top), x(divider), y(bottom));
    for (int j = 1; j <= rows; ++j)
        page.Line(x(section.x0), y(top + 18 * j), x(section.x1), y(top + 18 * j));
    // A value's cell ends at the first rule to its right.
    const auto cellRight = [&](int columnX) {
        int right = section.x1;
        for (int divider : section.dividers) {
            if (divider > columnX && divider < right)
                right = divider;
        }
        return x(right);
    };
    if (rows == 0) {
        for (const ValueColumn& column : section.values)
            page.TextWithin(
                x(column.x), cellRight(column.x), y(top + kQuarter),
                column.convert(column.word ? WordAt(block, column.first) : block[column.first]));
        return;
    }
    for (const Heading& heading : section.headings)
        page.TextAt(x(heading.x), y(top + kQuarter), InCurrentLanguage(heading.text));
    for (int k = 0; k < rows; ++k) {
        const int rowY = y(top + 21 + 18 * k);
        if (!section.rowHeadings.empty())
            page.TextAt(x(section.rowHeadingX), rowY,
                        InCurrentLanguage(section.rowHeadings[static_cast<std::size_t>(k)]));
        for (const ValueColumn& column : section.values) {
            const int raw =
                column.word ? WordAt(block, column.first + 2 * k) : block[column.first + k];
            page.TextWithin(x(column.x), cellRight(column.x), rowY, column.convert(raw));
        }
    }
}

void DrawFuelPage(const PrintPage& page, const FuelPageDef& def) {
    page.Title(def.titleX * page.cx, page.cy, InCurrentLanguage(def.title), 3);
    for (const FuelSection& section : def.sections)
        DrawSection(page, section);
}

// The first page of layout 3: the Front and Rear injector correction, the
// secondary injectors' staging and the injector flows.
void DrawFirstPageV3(const PrintPage& page) {
    const auto x = [&page](int twelfths) { return PrintPage::Scale(twelfths, page.cx, 1, 12); };
    const auto y = [&page](int twelfths) { return PrintPage::Scale(twelfths, page.cy, 1, 12); };
    const auto put = [&](int tx, int ty, std::string_view s) { page.TextAt(x(tx), y(ty), s); };
    const auto putText = [&](int tx, int ty, const LocalText& s) {
        put(tx, ty, InCurrentLanguage(s));
    };
    const auto line = [&](int x1, int y1, int x2, int y2) {
        page.Line(x(x1), y(y1), x(x2), y(y2));
    };
    const auto box = [&](int x1, int y1, int x2, int y2) {
        line(x1, y1, x2, y1);
        line(x2, y1, x2, y2);
        line(x2, y2, x1, y2);
        line(x1, y2, x1, y1);
    };
    const CQVCOMDoc& doc = page.doc;
    const std::uint8_t* block = doc.m_abFuelSetting.data();
    const bool primaryMinimum = doc.m_aExtVariant[6] != -1;
    page.Title(28 * page.cx, page.cy, InCurrentLanguage(text::kTitle1), 3);

    putText(C(4), C(5), text::kInjectorCorrection3);
    putText(C(4), C(16), text::kSecondaryMinimum);
    putText(C(20), C(16), text::kPrimaryReductionWait);
    putText(C(4), C(20), text::kSecondaryStart);
    putText(C(10), C(21, kQuarter), text::kPrimaryOpenRatio);
    putText(C(4), C(26), text::kInjectorFlow);
    if (primaryMinimum)
        putText(C(20), C(26), text::kPrimaryInjMinimum);

    box(C(4), C(7), C(30), C(14, kHalf));
    for (int divider : {C(10), C(16), C(23)})
        line(divider, C(7), divider, C(14, kHalf));
    for (int rule : {C(8, kHalf), C(11, kHalf)})
        line(C(4), rule, C(30), rule);
    for (int rule : {C(10), C(13)})
        line(C(16), rule, C(30), rule);
    putText(C(12), C(7, kQuarter), text::kCoefficient);
    putText(C(24, kHalf), C(7, kQuarter), text::kTimeMs);
    putText(C(6), C(9, kHalf), text::kFront);
    putText(C(6), C(12, kHalf), text::kRear);
    putText(C(16, kHalf), C(8, kThreeQuarters), text::kPrimary);
    putText(C(16, kHalf), C(11, kThreeQuarters), text::kPrimary);
    putText(C(16, kHalf), C(10, kQuarter), text::kSecondary);
    putText(C(16, kHalf), C(13, kQuarter), text::kSecondary);
    put(C(11, kHalf), C(9, kHalf), InjectorCoefficient(WordAt(block, 2)));
    put(C(11, kHalf), C(12, kHalf), InjectorCoefficient(WordAt(block, 4)));
    const int timeRows[] = {C(8, kThreeQuarters), C(10, kQuarter), C(11, kThreeQuarters),
                            C(13, kQuarter)};
    for (int k = 0; k < 4; ++k)
        put(C(24, kHalf), timeRows[k], CorrectionTimeText(WordAt(block, 22 + 2 * k)));

    box(C(6), C(18), C(11), C(19, kHalf));
    putText(C(12), C(18, kQuarter), text::kMsec);
    put(C(7), C(18, kQuarter), Enrichment(WordAt(block, 36)));

    box(C(20), C(18), C(32), C(24));
    line(C(26), C(18), C(26), C(24));
    for (int rule : {C(19, kHalf), C(21), C(22, kHalf)})
        line(C(20), rule, C(32), rule);
    putText(C(21, kHalf), C(18, kQuarter), text::kLoad);
    putText(C(28), C(18, kQuarter), text::kCount);
    for (int k = 0; k < 3; ++k) {
        const int rowY = C(19, kThreeQuarters) + 18 * k;
        put(C(22), rowY, Limit(block[186 + k]));
        put(C(28, kHalf), rowY, platform::Format("%3d", block[191 + k]));
    }

    box(C(6), C(23), C(11), C(24, kHalf));
    putText(C(12), C(23, kQuarter), text::kOpenRatioRange);
    put(C(7), C(23, kQuarter), Tenth(WordAt(block, 34)));

    box(C(4), C(28), C(16), C(32, kHalf));
    line(C(10), C(28), C(10), C(32, kHalf));
    for (int rule : {C(29, kHalf), C(31)})
        line(C(4), rule, C(16), rule);
    putText(C(11), C(28, kQuarter), text::kFlowUnit);
    putText(C(4, kHalf), C(29, kThreeQuarters), text::kPrimary);
    putText(C(4, kHalf), C(31, kQuarter), text::kSecondary);
    put(C(11, kHalf), C(29, kThreeQuarters), platform::Format("%3d", WordAt(block, 30)));
    put(C(11, kHalf), C(31, kQuarter), platform::Format("%3d", WordAt(block, 32)));

    if (primaryMinimum) {
        box(C(22), C(28), C(27), C(29, kHalf));
        putText(C(28), C(28, kQuarter), text::kUsec);
        put(C(23), C(28, kQuarter), platform::Format("%5d", doc.m_wPrimaryInjMinTime * 4));
    }
}

}  // namespace

std::string CorrectionTimeText(int raw) {
    if (raw >= 32768)
        return Thousandths(" %2d.%03d", (raw - 32768) * 4LL);
    return Thousandths("-%2d.%03d", (32768 - raw) * 4LL);
}

void PrintFuelSettingsV0(const PrintPage& page) {
    DrawFuelPage(page, OnePage());
}

void PrintFuelSettings1(const PrintPage& page, int layout) {
    DrawFuelPage(page, WaterIntakePage(layout == 2 ? kPressureLimits2 : kPressureLimits1));
}

void PrintFuelSettings2(const PrintPage& page, int layout) {
    DrawFuelPage(page, SecondPage(layout == 2));
}

void PrintFuelSettingsV3(const PrintPage& page, int kind) {
    if (kind == PageFuelSettings1)
        DrawFirstPageV3(page);
    else
        DrawFuelPage(page,
                     kind == PageFuelSettings2 ? WaterIntakePage(kLoadLimits3) : ThirdPageV3());
}
