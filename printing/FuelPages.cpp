// The fuel setting pages: ruled tables of the fuel-setting block, each
// described once as data, with its values placed and read by the block's fields.

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "document/QVCOMDoc.h"
#include "document/blocks/FuelBlockFields.h"
#include "printing/PrintJobList.h"
#include "printing/SettingPages.h"
#include "resources/PrintFuelTexts.h"

namespace {

namespace text = printfueltext;
namespace f = fuelfield;
using enum FuelConversion;

// Positions in twelfths of a cell: whole cells and their quarters, thirds
// and sixths.
constexpr int C(int whole, int twelfths = 0) {
    // C(15, kHalf) is 12 * 15 + 6 = 186, fifteen and a half cells. Positions stay whole numbers
    // until they are scaled to the page's cell size.
    return 12 * whole + twelfths;
}
constexpr int kQuarter = 3;
constexpr int kThird = 4;
constexpr int kHalf = 6;
constexpr int kThreeQuarters = 9;
constexpr int kSixth = 2;

// One column of values: where, which values of the block, how they read.
struct ValueColumn {
    // The left edge of the text in twelfths, not the edge of the table's column.
    int x;
    FuelField field;
    int element;  // the field's value in the first row (or in a box)
    FuelConversion conversion;
};

// The conversion comes from the field itself. An int as third argument is the element of the first
// row; a FuelConversion there selects the other overload.
ValueColumn Values(int x, const FuelField& field, int element = 0) {
    return {x, field, element, field.conversion};
}
// The values in a printed form of their own.
ValueColumn Values(int x, const FuelField& field, FuelConversion conversion) {
    // Such a column starts at the field's element 0.
    return {x, field, 0, conversion};
}

struct Heading {
    int x;
    LocalText text;
};

// A section: its label at (labelX, y0) and its ruled table from x0 to x1.
// rows > 0: a heading row over that many value rows; kLimitBox: two values
// in one row; kConversionBox: one value, no divider.
constexpr int kLimitBox = 0;
// Both constants draw a single row without headings. They differ in the dividers and values that
// the section lists, not in how DrawSection treats them.
constexpr int kConversionBox = -1;

// Mind the units: labelX counts whole cells, while y0, x0, x1, the dividers and the x of headings
// and values are twelfths. A width given in the wrong unit is off by a factor of twelve.
struct FuelSection {
    LocalText label;
    int labelX;
    int y0;
    int x0;
    int x1;
    // May stand in any order, since the end of a cell is found by searching all of them.
    std::vector<int> dividers;
    int rows;
    std::vector<Heading> headings;
    // A view, not a copy: the texts must outlive the section. Unless it is empty it needs at least
    // as many entries as there are rows. When it is empty, the first column's entries come from
    // the block as values.
    std::span<const LocalText> rowHeadings;
    int rowHeadingX;
    std::vector<ValueColumn> values;
};

struct FuelPageDef {
    LocalText title;
    // In whole cells, as labelX.
    int titleX;
    std::vector<FuelSection> sections;
};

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
            {Values(coefficientX, f::kInjectorCoefficients),
             Values(C(21, kThreeQuarters), f::kInjectorTimes)}};
}

// Both columns are printed as Coefficient64Hundredths in place of the conversion their fields
// carry.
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
            {Values(C(18, kHalf), f::kLowWaterCoefficients1, Coefficient64Hundredths),
             Values(C(21, kHalf), f::kLowWaterCoefficients2, Coefficient64Hundredths)}};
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

// The two pressure variants differ only in the label of the low-water limit.
constexpr WaterIntakeVariant kPressureLimits1{text::kTitle1, true, text::kLowWaterPressure1,
                                              text::kHighWaterPressure, text::kHighIntakePressure};
constexpr WaterIntakeVariant kPressureLimits2{text::kTitle1, true, text::kLowWaterPressure2,
                                              text::kHighWaterPressure, text::kHighIntakePressure};
constexpr WaterIntakeVariant kLoadLimits3{text::kTitle2, false, text::kLowWaterLoad,
                                          text::kHighWaterLoad3, text::kHighIntakeLoad};

// The left-hand sections hang from top, each at a fixed distance below it, while the right-hand
// column stands at the same lines in every variant. Only labels and positions vary; the block's
// fields and their conversions are the same for all three variants.
FuelPageDef WaterIntakePage(const WaterIntakeVariant& variant) {
    const int top = variant.injector ? 15 : 3;
    std::vector<FuelSection> sections;
    if (variant.injector)
        sections.push_back(Injector(3, C(22, kHalf), C(17, kHalf)));
    // A limit box reads one field twice, elements 0 and 1, and sets the two values side by side.
    // The start-injection times are printed as MillisTenths, whatever conversion the field has.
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
          {Values(C(18, kQuarter), f::kStartInjection, MillisTenths)}},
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
          {Values(C(15, kQuarter), f::kLowWaterLimits),
           Values(C(18, kQuarter), f::kLowWaterLimits, 1)}},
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
          {Values(C(42, kQuarter), f::kHighWaterTemps), Values(C(46), f::kHighWaterCoefficients)}},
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
          {Values(C(41, kThreeQuarters), f::kHighWaterLimits),
           Values(C(45, kThreeQuarters), f::kHighWaterLimits, 1)}},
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
          {Values(C(42, kQuarter), f::kHighIntakeTemps),
           Values(C(45, kThreeQuarters), f::kHighIntakeCoefficients)}},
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
          {Values(C(41, kThreeQuarters), f::kHighIntakeLimits),
           Values(C(45, kThreeQuarters), f::kHighIntakeLimits, 1)}},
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
          {Values(C(45, kThreeQuarters), f::kIntakeCorrections)}}});
    return {variant.title, 28, std::move(sections)};
}

// The two layouts share the whole page except for the acceleration voltages, which layout 2 reads
// with Volts200 and the other with Volts1024. A wrong flag would therefore leave the page looking
// right but print other voltages.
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
              {Values(C(13, kQuarter), f::kThrottleVoltages),
               Values(C(16, kQuarter), f::kThrottleCoefficients)}},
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
              {Values(C(16, kThreeQuarters), f::kDeadTimes)}},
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
              {Values(C(32, kQuarter), f::kAccelSpeeds), Values(C(37), f::kAccelEnrichment),
               Values(C(42), f::kAccelDecrement)}},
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
              {Values(C(32), f::kAccelVoltages, layout2 ? Volts200 : Volts1024),
               Values(C(37), f::kAccelCoefficients)}}}};
}

FuelPageDef OnePage() {
    return {text::kTitle,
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
              {Values(C(16, kHalf), f::kConversionFactor, Plain)}},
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
              {Values(C(18, kThreeQuarters), f::kStartInjection, MillisTenthsNarrow)}},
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
              {Values(C(15, kQuarter), f::kLowWaterLimits),
               Values(C(18, kQuarter), f::kLowWaterLimits, 1)}},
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
              {Values(C(39, kQuarter), f::kHighWaterTemps),
               Values(C(42, kThreeQuarters), f::kHighWaterCoefficients)}},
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
              {Values(C(38, kThreeQuarters), f::kHighWaterLimits),
               Values(C(42, kThreeQuarters), f::kHighWaterLimits, 1)}},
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
              {Values(C(39, kQuarter), f::kHighIntakeTemps),
               Values(C(42, kThreeQuarters), f::kHighIntakeCoefficients)}},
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
              {Values(C(42, kThreeQuarters), f::kDeadTimes)}},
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
              {Values(C(38, kThreeQuarters), f::kAccelSpeeds),
               Values(C(42, kThreeQuarters), f::kAccelEnrichment),
               Values(C(47, kQuarter), f::kAccelDecrement)}},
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
              {Values(C(38, kThreeQuarters), f::kAccelVoltages),
               Values(C(42, kThreeQuarters), f::kAccelCoefficients)}}}};
}

// The throttle and acceleration tables stand as on the second page of the other layouts. The dead
// times get a second value column for the secondary injectors, which shifts the table's right edge
// from 20 to 24, and the voltages are read with Volts200 without a choice.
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
          {Values(C(13, kQuarter), f::kThrottleVoltages),
           Values(C(16, kQuarter), f::kThrottleCoefficients)}},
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
          {Values(C(16, kThreeQuarters), f::kDeadTimes),
           Values(C(20, kThreeQuarters), f::kSecondaryDeadTimes)}},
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
          {Values(C(13, kQuarter), f::kFuelTemps),
           Values(C(16, kThreeQuarters), f::kFuelTempCoefficients)}},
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
          {Values(C(32, kQuarter), f::kAccelSpeeds), Values(C(37), f::kAccelEnrichment),
           Values(C(42), f::kAccelDecrement)}},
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
          {Values(C(37), f::kAccelVoltages, Volts200), Values(C(42), f::kAccelCoefficients)}},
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
          {Values(C(37, kHalf), f::kMopTemps), Values(C(42), f::kMopCoefficients)}}}};
}

// The column's value in row k.
std::string ValueText(const std::uint8_t* block, const ValueColumn& column, int k) {
    // Rows count on from the column's first element: in a limit box k is 0 and the element alone
    // tells the two values apart.
    return FuelValueText(column.conversion,
                         FuelFieldValue(block, column.field, column.element + k));
}

// Draws the label, the frame, the dividers and row rules, and then the texts. Each position is
// scaled from its own twelfths instead of being added up in page units, so rounding does not build
// up down the table and lines that share a position meet exactly.
void DrawSection(const PrintPage& page, const FuelSection& section) {
    const auto x = [&page](int twelfths) { return PrintPage::Scale(twelfths, page.cx, 1, 12); };
    const auto y = [&page](int twelfths) { return PrintPage::Scale(twelfths, page.cy, 1, 12); };
    const std::uint8_t* block = page.doc.m_abFuelSetting.data();
    // kConversionBox is -1 and would give the frame below a height of 18 * 0; as zero rows it gets
    // one row like a limit box.
    const int rows = std::max(section.rows, 0);
    const int top = section.y0;
    // A row is 18 twelfths, one and a half cells, and the heading row counts too: six rows give 18
    // * 7 = 126, ten and a half cells.
    const int bottom = top + 18 * (rows + 1);
    // Multiplied by the cell width directly, because labelX is already in whole cells.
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
        // Starts from the table's edge and moves left to the nearest divider beyond the text. In
        // the low-water table a value at 222 passes over the divider at 216 and ends at 252; one
        // at 258 has no divider to its right and ends at 288.
        int right = section.x1;
        for (int divider : section.dividers) {
            if (divider > columnX && divider < right)
                right = divider;
        }
        return x(right);
    };
    // A box has no heading row, so its values take the place of the headings, a quarter cell below
    // the top. Headings listed for such a section would not be drawn.
    if (rows == 0) {
        for (const ValueColumn& column : section.values)
            page.TextWithin(x(column.x), cellRight(column.x), y(top + kQuarter),
                            ValueText(block, column, 0));
        return;
    }
    for (const Heading& heading : section.headings)
        page.TextAt(x(heading.x), y(top + kQuarter), InCurrentLanguage(heading.text));
    for (int k = 0; k < rows; ++k) {
        // 21 is the heading row's 18 plus the quarter cell above the text: the rows start 21, 39,
        // 57 twelfths below the top.
        const int rowY = y(top + 21 + 18 * k);
        if (!section.rowHeadings.empty())
            page.TextAt(x(section.rowHeadingX), rowY,
                        InCurrentLanguage(section.rowHeadings[static_cast<std::size_t>(k)]));
        for (const ValueColumn& column : section.values)
            page.TextWithin(x(column.x), cellRight(column.x), rowY, ValueText(block, column, k));
    }
}

// The definition is read only during the call, so callers can pass one built on the spot.
void DrawFuelPage(const PrintPage& page, const FuelPageDef& def) {
    page.Title(def.titleX * page.cx, page.cy, InCurrentLanguage(def.title), 3);
    for (const FuelSection& section : def.sections)
        DrawSection(page, section);
}

// The first page of layout 3: the Front and Rear injector correction, the
// secondary injectors' staging and the injector flows.
void DrawFirstPageV3(const PrintPage& page) {
    // Drawn by hand, since some rules here cross only part of a table while DrawSection rules its
    // whole width. The helpers below all take twelfths, for x and y alike, and scale them as
    // DrawSection does.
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
    // Reads the fuel-setting block with the field's own conversion; k is the element in the field,
    // not a row on the page.
    const auto value = [block = doc.m_abFuelSetting.data()](const FuelField& field, int k) {
        return FuelValueText(field.conversion, FuelFieldValue(block, field, k));
    };
    // Decides on both the heading and the box at the end of the page, so that neither is printed
    // without the other.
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

    // A heading row of one and a half cells and then three cells each for Front and Rear. Up to x
    // 16 these are single tall rows; from there on the rules at 10 and 13 split each into primary
    // and secondary.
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
    // The one coefficient of a tall row stands a cell below the row's top, level with its Front or
    // Rear label.
    put(C(11, kHalf), C(9, kHalf), value(f::kFrontRearCoefficients, 0));
    put(C(11, kHalf), C(12, kHalf), value(f::kFrontRearCoefficients, 1));
    // The order must follow the field's elements: Front primary, Front secondary, Rear primary,
    // Rear secondary. Each line lies a quarter cell below its rule and level with the matching
    // label.
    const int timeRows[] = {C(8, kThreeQuarters), C(10, kQuarter), C(11, kThreeQuarters),
                            C(13, kQuarter)};
    for (int k = 0; k < 4; ++k)
        put(C(24, kHalf), timeRows[k], value(f::kFrontRearTimes, k));

    // One value in a box, with its unit to the right of the frame.
    box(C(6), C(18), C(11), C(19, kHalf));
    putText(C(12), C(18, kQuarter), text::kMsec);
    put(C(7), C(18, kQuarter), value(f::kSecondaryMinTime, 0));

    // Four rows of one and a half cells: the headings and three pairs of values.
    box(C(20), C(18), C(32), C(24));
    line(C(26), C(18), C(26), C(24));
    for (int rule : {C(19, kHalf), C(21), C(22, kHalf)})
        line(C(20), rule, C(32), rule);
    putText(C(21, kHalf), C(18, kQuarter), text::kLoad);
    putText(C(28), C(18, kQuarter), text::kCount);
    for (int k = 0; k < 3; ++k) {
        // The first value row starts at 19.5, so the texts stand at 19.75, 21.25 and 22.75. Load
        // and count of one step share the index k.
        const int rowY = C(19, kThreeQuarters) + 18 * k;
        put(C(22), rowY, value(f::kReductionWaitLoads, k));
        put(C(28, kHalf), rowY, value(f::kReductionWaitCounts, k));
    }

    box(C(6), C(23), C(11), C(24, kHalf));
    putText(C(12), C(23, kQuarter), text::kOpenRatioRange);
    put(C(7), C(23, kQuarter), value(f::kPrimaryOpenRatio, 0));

    // Element 0 of the flows is the primary injector, element 1 the secondary, as the labels
    // beside them say.
    box(C(4), C(28), C(16), C(32, kHalf));
    line(C(10), C(28), C(10), C(32, kHalf));
    for (int rule : {C(29, kHalf), C(31)})
        line(C(4), rule, C(16), rule);
    putText(C(11), C(28, kQuarter), text::kFlowUnit);
    putText(C(4, kHalf), C(29, kThreeQuarters), text::kPrimary);
    putText(C(4, kHalf), C(31, kQuarter), text::kSecondary);
    put(C(11, kHalf), C(29, kThreeQuarters), value(f::kInjectorFlows, 0));
    put(C(11, kHalf), C(31, kQuarter), value(f::kInjectorFlows, 1));

    if (primaryMinimum) {
        box(C(22), C(28), C(27), C(29, kHalf));
        putText(C(28), C(28, kQuarter), text::kUsec);
        // This word is a member of the document and not part of the fuel-setting block, so it
        // cannot go through the value helper. The extended settings page prints the same word as
        // counts of four microseconds, but asks for one more variant code before it does.
        put(C(23), C(28, kQuarter), FuelValueText(f::kPrimaryInjMinTime, doc.m_wPrimaryInjMinTime));
    }
}

}  // namespace

// Goes through the same conversion routine as the table cells, so a change of the TimeOffset form
// shows in both wherever it is used.
std::string CorrectionTimeText(int raw) {
    return FuelValueText(FuelConversion::TimeOffset, raw);
}

void PrintFuelSettingsV0(const PrintPage& page) {
    DrawFuelPage(page, OnePage());
}

// Any layout other than 2 gets the labels of layout 1; layouts 0 and 3 have functions of their
// own.
void PrintFuelSettings1(const PrintPage& page, int layout) {
    DrawFuelPage(page, WaterIntakePage(layout == 2 ? kPressureLimits2 : kPressureLimits1));
}

// Here too only layout 2 is told apart, by its voltage scale.
void PrintFuelSettings2(const PrintPage& page, int layout) {
    DrawFuelPage(page, SecondPage(layout == 2));
}

// Three page kinds share this entry. The first is drawn by hand, the second reuses the water and
// intake page with load limits, and any other kind ends up as the third page, so a new kind needs
// a branch of its own.
void PrintFuelSettingsV3(const PrintPage& page, int kind) {
    if (kind == PageFuelSettings1)
        DrawFirstPageV3(page);
    else
        DrawFuelPage(page,
                     kind == PageFuelSettings2 ? WaterIntakePage(kLoadLimits3) : ThirdPageV3());
}
