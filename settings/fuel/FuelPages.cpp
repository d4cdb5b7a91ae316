/*
 * Turns a tab of the fuel screen into what is needed to edit it: a page, the rules of its cells,
 * the document bytes behind them and the history record that guards those bytes. The unit's layout
 * picks a set, set and tab pick a page, and the page keys the other lookups. Tables hold the
 * facts; the functions choose among them and cut a table short where a unit lacks cells. The
 * tables rely on one another by position, so tab order, page order and cell numbers have to change
 * together.
 */
#include "settings/fuel/FuelPages.h"

#include <array>
#include <cstddef>

#include "document/QVCOMDoc.h"
#include "document/blocks/FuelBlockFields.h"
#include "resources/FuelTexts.h"
#include "resources/SettingTexts.h"

namespace {

using namespace fueltext;
using P = FuelPage;

constexpr TabEntry Tab(int row, int column, int left, int right, LocalText caption) {
    return {row, column, left, right, caption};
}

// A tab's index is its place in the list, counted on through the second row: in set 1 the tab at
// row 1, column 0 is index 6. kPagesBySet is read with the same index, so a tab added, moved or
// dropped here needs the same change there. The second number of each set must equal the entries
// listed, since OnTabKey wraps to tab 0 on reaching it.
const TabSet kFuelPageTabs[] = {
    // 0: fuel layout 0, one row of eight.
    {1,
     8,
     {Tab(0, 0, 8, 28, kTabInjection), Tab(0, 1, 28, 50, kTabStartInjection),
      Tab(0, 2, 50, 72, kTabLowWaterTemp), Tab(0, 3, 72, 94, kTabHighWaterTemp),
      Tab(0, 4, 94, 112, kTabIntake), Tab(0, 5, 112, 130, kTabDeadTimeShort),
      Tab(0, 6, 130, 148, kTabAccelEnrichment), Tab(0, 7, 148, 166, kTabAccelFactor)}},
    // 1: layout 30, two rows of six.
    {2,
     12,
     {Tab(0, 0, 8, 40, kTabInjector), Tab(0, 1, 40, 72, kTabStartInjection),
      Tab(0, 2, 72, 104, kTabLowWaterTemp), Tab(0, 3, 104, 136, kTabHighWaterTemp),
      Tab(0, 4, 136, 168, kTabHighIntakeTemp), Tab(0, 5, 168, 200, kTabIntakeTemp),
      Tab(1, 0, 8, 40, kTabThrottle), Tab(1, 1, 40, 72, kTabDeadTime),
      Tab(1, 2, 72, 104, kTabAccelEnrichment), Tab(1, 3, 104, 136, kTabAccelCorrection),
      Tab(1, 4, 136, 168, kTabFuelTemp), Tab(1, 5, 168, 200, kTabMop)}},
    // 2: the other layouts, two rows of five.
    {2,
     10,
     {Tab(0, 0, 8, 40, kTabInjector), Tab(0, 1, 40, 72, kTabStartInjection),
      Tab(0, 2, 72, 104, kTabLowWaterTemp), Tab(0, 3, 104, 136, kTabHighWaterTemp),
      Tab(0, 4, 136, 168, kTabHighIntakeTemp), Tab(1, 0, 8, 40, kTabIntakeTemp),
      Tab(1, 1, 40, 72, kTabThrottle), Tab(1, 2, 72, 104, kTabDeadTime),
      Tab(1, 3, 104, 136, kTabAccelEnrichment), Tab(1, 4, 136, 168, kTabAccelCorrection)}},
    // 3: the extended set.
    {1, 2, {Tab(0, 0, 8, 40, kTabDecel), Tab(0, 1, 40, 72, kTabFuelCutRecovery)}},
};

// The page behind each tab index, by set.
constexpr std::array<std::array<FuelPage, kMaxTabs>, 4> kPagesBySet = {{
    {P::Injector, P::StartInjection, P::LowWaterTemp, P::HighWaterTemp, P::HighIntakeTemp,
     P::DeadTime, P::AccelEnrichment, P::AccelCorrection, P::None, P::None, P::None, P::None},
    {P::Injector30, P::StartInjection, P::LowWaterTemp, P::HighWaterTemp, P::HighIntakeTemp,
     P::IntakeTemp, P::Throttle, P::DeadTime, P::AccelEnrichment, P::AccelCorrection, P::FuelTemp,
     P::MopHighWaterTemp},
    {P::Injector, P::StartInjection, P::LowWaterTemp, P::HighWaterTemp, P::HighIntakeTemp,
     P::IntakeTemp, P::Throttle, P::DeadTime, P::AccelEnrichment, P::AccelCorrection, P::None,
     P::None},
    {P::DecelReduction, P::FuelCutRecovery, P::None, P::None, P::None, P::None, P::None, P::None,
     P::None, P::None, P::None, P::None},
}};

// ---- Cell rules --------------------------------------------------------------

namespace f = fuelfield;
using I = FuelImage;
using C = Conversion;
using E = EntryRule;
// Goes with Order::None in Run: without an order to break there is no message to give.
constexpr const LocalText* kNoMessage = nullptr;
constexpr const LocalText* kInvalid = &settingtext::kInvalidEntry;
constexpr const LocalText* kWrong = &settingtext::kWrongValue;
constexpr const LocalText* kWrongShort = &settingtext::kWrongValueShort;

// A run of cells without an order rule.
constexpr FuelCellRule Run(int first, int last, I image, int position, int stride, bool word,
                           int step, int shiftStep, RawLimits stepLimits, EntryForm entry,
                           RawLimits entryLimits, bool range = false, E rule = E::Plain) {
    // Steps and typed entries get separate limits here, and the two often differ in the tables
    // below.
    return {{first, last, step, shiftStep, stepLimits, range, Order::None, kNoMessage, entry,
             entryLimits, rule},
            image,
            position,
            stride,
            word};
}
// A breakpoint series: steps and entries must keep it strictly in order.
constexpr FuelCellRule Series(int first, int last, I image, int position, int stride,
                              RawLimits limits, Order order, const LocalText* message,
                              EntryForm entry, E rule = E::Plain) {
    // One pair of limits serves both steps and entries, and the step is fixed at 1, or 2 with
    // Shift. The values are taken as single bytes, so a series of words can't be described with
    // this helper.
    return {{first, last, 1, 2, limits, false, order, message, entry, limits, rule},
            image,
            position,
            stride,
            false};
}

// The same for the cells of a field of the fuel-setting block, from its first value.
constexpr FuelCellRule Run(int first, int last, const FuelField& field, int step, int shiftStep,
                           RawLimits stepLimits, EntryForm entry, RawLimits entryLimits,
                           bool range = false, E rule = E::Plain) {
    // The field supplies offset, stride and word flag, so a run may go on past the field's own
    // values as long as what follows has the same width.
    return Run(first, last, I::FuelSetting, field.offset, field.width, field.IsWord(), step,
               shiftStep, stepLimits, entry, entryLimits, range, rule);
}
constexpr FuelCellRule Series(int first, int last, const FuelField& field, RawLimits limits,
                              Order order, const LocalText* message, EntryForm entry,
                              E rule = E::Plain) {
    // Only offset and width come from the field; its word flag is not passed on, so the field has
    // to be one of bytes.
    return Series(first, last, I::FuelSetting, field.offset, field.width, limits, order, message,
                  entry, rule);
}

// As the upper limit of a pair starting at 0 it rules out no 16-bit value.
constexpr int kFullWord = 65535;
// Admits each value a byte can hold, so a series with these limits is held back only by its order
// rule.
constexpr RawLimits kByte{0, 255};

// For units without the extra cell. The limits 30268 and 35268 lie 2500 to either side of 32768,
// so in steps of 5 it takes 500 steps from the middle to either end.
const FuelCellRule kInjector12[] = {
    Run(0, 5, f::kInjectorCoefficients, 400, 800, {0, 65503}, {C::Coefficient32768}, {0, 65503},
        true),
    Run(6, 11, f::kInjectorTimes, 5, 10, {30268, 35268}, {C::SignedOffset}, {30268, 35268}, true),
};
// The conversion factor takes cell 0 and pushes the coefficients and times up by one: the first
// time is cell 7 here but cell 6 in kInjector12. Apart from that shift the two tables carry the
// same rules, so a changed limit belongs in both.
const FuelCellRule kInjector13[] = {
    Run(0, 0, f::kConversionFactor, 1, 2, {0, kFullWord}, {C::Plain}, {0, kFullWord}),
    Run(1, 6, f::kInjectorCoefficients, 400, 800, {0, 65503}, {C::Coefficient32768}, {0, 65503},
        true),
    Run(7, 12, f::kInjectorTimes, 5, 10, {30268, 35268}, {C::SignedOffset}, {30268, 35268}, true),
};
// The primary/secondary form of layout 30.
const FuelCellRule kInjector30[] = {
    Run(0, 1, f::kFrontRearCoefficients, 400, 800, {0, kFullWord}, {C::Coefficient32768},
        {0, 65503}),
    Run(2, 5, f::kFrontRearTimes, 10, 20, {0, kFullWord}, {C::SignedOffset}, {30268, 35268}),
    Run(6, 7, f::kInjectorFlows, 10, 20, {0, 4999}, {C::Plain, true, " %d"}, {0, 5000}, false,
        E::MinusKeeps),
    Run(8, 8, f::kSecondaryMinTime, 1, 2, {0, 4999}, {C::Time4By250}, {0, 5000}),
    Run(9, 9, f::kPrimaryOpenRatio, 1, 2, {100, 899}, {C::Tenths}, {100, 900}),
    Run(10, 12, f::kReductionWaitLoads, 1, 2, kByte, {C::Times256, true, "%3d"}, kByte),
    Run(13, 15, f::kReductionWaitCounts, 1, 2, kByte, {C::Plain, true, "%3d"}, kByte),
    Run(16, 16, I::PrimaryInjMinTime, 0, 0, true, 1, 250, {0, kFullWord}, {C::Times4, true, "%3d"},
        {0, kFullWord}),
};
// Six values, while the page's history record covers 14 bytes from the same field.
const FuelCellRule kStartInjection[] = {
    Run(0, 5, f::kStartInjection, 25, 50, {0, 62500}, {C::Time4}, {0, 62500}),
};
// The two coefficient series lie back to back: cells 0-11 step through both.
const FuelCellRule kLowWaterTemp[] = {
    Run(0, 11, f::kLowWaterCoefficients1, 1, 2, {64, 254}, {C::Ratio64}, {64, 255}),
    Series(12, 13, f::kLowWaterLimits, kByte, Order::Rising, kInvalid, {C::Times256}),
};
// Falling order binds neighbours within a series, not across runs: with cell 0 at 180, cell 1 can
// be 179 at most, while cells 2 and 3 are free of each other. The coefficients have a step limit
// of 255 but an entry limit of 192.
const FuelCellRule kHighWaterTemp[] = {
    Series(0, 1, f::kHighWaterTemps, {140, 220}, Order::Falling, kWrong, {C::Temperature}),
    Run(2, 3, f::kHighWaterCoefficients, 1, 2, {128, 255}, {C::Ratio128}, {128, 192}),
    Series(4, 5, f::kHighWaterLimits, kByte, Order::Falling, kInvalid, {C::Times256}),
};
// Unit model 6 takes breakpoints down to 30 (-50 °C).
const FuelCellRule kHighIntakeTempModel6[] = {
    Series(0, 2, f::kHighIntakeTemps, {30, 220}, Order::Falling, kWrong, {C::Temperature}),
    Run(3, 5, f::kHighIntakeCoefficients, 1, 2, {64, 255}, {C::Ratio128}, {64, 255}),
    Series(6, 7, f::kHighIntakeLimits, kByte, Order::Falling, kInvalid, {C::Times256}),
};
// Differs from the model 6 table only in the lowest breakpoint, 100 instead of 30. Cell numbers
// must stay the same in both, as the page is otherwise handled alike.
const FuelCellRule kHighIntakeTemp[] = {
    Series(0, 2, f::kHighIntakeTemps, {100, 220}, Order::Falling, kWrong, {C::Temperature}),
    Run(3, 5, f::kHighIntakeCoefficients, 1, 2, {64, 255}, {C::Ratio128}, {64, 255}),
    Series(6, 7, f::kHighIntakeLimits, kByte, Order::Falling, kInvalid, {C::Times256}),
};
// The limit of 512 doesn't fit a byte, so these values rely on the field being one of words.
const FuelCellRule kIntakeTemp[] = {
    Run(0, 5, f::kIntakeCorrections, 1, 2, {0, 512}, {C::Ratio256, false}, {0, 512}),
};
// The voltages may use the whole byte range, but their entry rule differs from the plain one of
// the other series in these tables.
const FuelCellRule kThrottle[] = {
    Series(0, 5, f::kThrottleVoltages, kByte, Order::Falling, kInvalid, {C::Volts256},
           E::RefusedZero),
    Run(6, 11, f::kThrottleCoefficients, 1, 2, kByte, {C::Ratio128, false}, kByte),
};
// The order of the two runs matters: FuelCellRules hands out only the first one when the layout is
// not 30, which leaves cells 0-5. Both runs use the same conversion, and DrawDeadTimePage counts
// on that by formatting both columns with the conversion of kDeadTimes.
const FuelCellRule kDeadTime[] = {
    Run(0, 5, f::kDeadTimes, 1, 2, {0, 1250}, {C::Time4}, {0, 1250}, true),
    Run(6, 11, f::kSecondaryDeadTimes, 1, 2, {0, 1250}, {C::Time4}, {0, 1250}, true),
};
// Cell numbers don't follow the columns on screen. The speeds stand in the leftmost column but are
// cells 10-14, after the enrichment (0-4) and the subtraction (5-9); DrawAccelEnrichmentPage
// places them by these numbers.
const FuelCellRule kAccelEnrichment[] = {
    Run(0, 4, f::kAccelEnrichment, 5, 10, {0, 12500}, {C::Time4}, {0, 12500}),
    Run(5, 9, f::kAccelDecrement, 5, 10, {0, 12500}, {C::Time4}, {0, 12500}),
    Series(10, 14, f::kAccelSpeeds, {0, 250}, Order::Falling, kWrong, {C::Times40}),
};
// Cells 0-2 are the points and 3-5 their coefficients, so point k belongs to cell 3 + k. The
// deceleration reduction page is drawn by the same painter and keeps the same numbering.
const FuelCellRule kAccelCorrection[] = {
    Series(0, 2, f::kAccelVoltages, kByte, Order::Falling, kWrongShort, {C::Volts1024}),
    Run(3, 5, f::kAccelCoefficients, 1, 2, {0, 256}, {C::Ratio256}, {0, 256}),
};
// Steps may run through the whole word, whereas a typed coefficient is limited to 510.
const FuelCellRule kFuelTemp[] = {
    Series(0, 2, f::kFuelTemps, {100, 220}, Order::Falling, kWrong, {C::Temperature}),
    Run(3, 5, f::kFuelTempCoefficients, 1, 2, {0, kFullWord}, {C::Ratio256}, {0, 510}),
};
// Laid out like the fuel temperature page, except that its coefficients are limited to a byte's
// range for steps and entries alike.
const FuelCellRule kMopHighWaterTemp[] = {
    Series(0, 2, f::kMopTemps, {100, 220}, Order::Falling, kWrong, {C::Temperature}),
    Run(3, 5, f::kMopCoefficients, 1, 2, kByte, {C::Ratio128}, kByte),
};
// Three single bytes come first, then three words, so the words start at byte 3 and lie at 3, 5
// and 7. The conversions have to match those of kAccelCorrection's fields, because the shared
// painter formats this page with them.
const FuelCellRule kDecelReduction[] = {
    Series(0, 2, I::DecelReduction, 0, 1, kByte, Order::Falling, kWrongShort, {C::Volts1024}),
    Run(3, 5, I::DecelReduction, 3, 2, true, 1, 2, {0, 256}, {C::Ratio256}, {0, 256}),
};
// Position and stride are 0 because the value is a document word of its own, which FuelCellValue
// returns without using an offset.
const FuelCellRule kFuelCutRecovery[] = {
    Run(0, 0, I::FuelCutRecovery, 0, 0, true, 1, 2, {0, kFullWord}, {C::Quarter}, {0, kFullWord},
        false, E::OutsideRefused),
};

// Compared with m_nUnitModel to choose between the two intake temperature tables.
constexpr int kUnitModelWideIntake = 6;
constexpr int kInjectorExtraCell = 16;  // m_aVariant index: the 0x8C cell
// Index into m_aExtVariant, not m_aVariant. A value of -1 there means the unit has no cell 16 on
// the layout 30 injector page.
constexpr int kPrimaryInjMinTimeExt = 6;

// Decides between 12 and 13 injector cells. FuelCellRules and CountInjectorCells both ask here,
// which keeps the table and the count in agreement.
bool HasExtraCell(const CQVCOMDoc& doc) {
    return doc.m_aVariant[kInjectorExtraCell] != -1;
}

// ---- History records -----------------------------------------------------------

// A group of the fuel-setting block from a field's first byte on: the
// field's values and any spare bytes the record keeps after them.
std::span<std::byte> Group(CQVCOMDoc& doc, const FuelField& field, std::size_t bytes) {
    // The length is the caller's and isn't checked against the field, so offset plus bytes must
    // stay inside the block. The result is a view of the document's own bytes, not a copy:
    // whatever is written through it changes the setting.
    return std::as_writable_bytes(std::span(doc.m_abFuelSetting))
        .subspan(static_cast<std::size_t>(field.offset), bytes);
}

}  // namespace

// Layouts 0 and 30 have sets of their own, and any other number, negative ones included, shares
// set 2. The extended set never comes from here, since it is chosen by the set selector and not by
// the layout.
int FuelPageSetOf(int layout) {
    return layout == 0 ? 0 : layout == 30 ? 1 : 2;
}

// A set out of range falls back to set 0, so the caller gets a valid reference in each case.
// FuelPageAt treats the same input differently and answers None.
const TabSet& FuelTabSet(int set) {
    return kFuelPageTabs[set >= 0 && set <= kExtendedSet ? set : 0];
}

// The bounds are tested before the casts, as a negative index would otherwise become a huge
// unsigned one. Tabs between a set's count and kMaxTabs are filled with None: set 3, tab 2 passes
// the test and still gives None.
FuelPage FuelPageAt(int set, int tab) {
    if (set < 0 || set > kExtendedSet || tab < 0 || tab >= kMaxTabs)
        return FuelPage::None;
    return kPagesBySet[static_cast<std::size_t>(set)][static_cast<std::size_t>(tab)];
}

// Extended pages have an array of their own, and the rest share m_fuelHistory. A page found in
// neither place gives null, which WithFuelPageData takes as nothing to do.
PageHistory* FuelPageHistory(CQVCOMDoc& doc, FuelPage page) {
    switch (page) {
        case P::None:
            return nullptr;
        case P::DecelReduction:
            return &doc.m_fuelExtHistory[0];
        case P::FuelCutRecovery:
            return &doc.m_fuelExtHistory[1];
        default:
            break;
    }
    // The record number can't be computed from the enum, because the orders part after
    // HighIntakeTemp: DeadTime is listed after Throttle in the enum but has record 6, while
    // IntakeTemp has 7 and Throttle 9. A new page needs a line here to get a history.
    constexpr std::pair<FuelPage, std::size_t> kRecords[] = {
        {P::Injector, 0},         {P::Injector30, 1},       {P::StartInjection, 2},
        {P::LowWaterTemp, 3},     {P::HighWaterTemp, 4},    {P::HighIntakeTemp, 5},
        {P::DeadTime, 6},         {P::IntakeTemp, 7},       {P::AccelEnrichment, 8},
        {P::Throttle, 9},         {P::AccelCorrection, 10}, {P::FuelTemp, 11},
        {P::MopHighWaterTemp, 12}};
    for (const auto& [kind, record] : kRecords) {
        if (kind == page)
            return &doc.m_fuelHistory[record];
    }
    return nullptr;
}

// The groups of each record: runs of the fuel block image (spare elements
// after a series included) or the document words the page shows.
void WithFuelPageData(CQVCOMDoc& doc, FuelPage page,
                      const std::function<void(PageHistory&, PageData)>& step) {
    // Pages without a record end here, before step is called, so step can rely on a valid history.
    PageHistory* history = FuelPageHistory(doc, page);
    if (!history)
        return;
    PageHistory& h = *history;
    switch (page) {
        // The conversion factor is part of the record whether or not the unit shows a cell for it,
        // so the 12-cell and 13-cell forms share one shape of record.
        case P::Injector:
            return step(
                h, {Group(doc, f::kConversionFactor, 2), Group(doc, f::kInjectorCoefficients, 20),
                    Group(doc, f::kInjectorTimes, 20)});
        // The last group is a document word outside the fuel block, and it is included even on
        // units where cell 16 is absent.
        case P::Injector30:
            return step(
                h, {Group(doc, f::kFrontRearCoefficients, 20), Group(doc, f::kFrontRearTimes, 20),
                    Group(doc, f::kReductionWaitLoads, 5), Group(doc, f::kReductionWaitCounts, 5),
                    PageBytes(doc.m_wPrimaryInjMinTime)});
        case P::StartInjection:
            return step(h, {Group(doc, f::kStartInjection, 14)});
        // The rules treat the twelve coefficients as one run, but the record takes them as two
        // groups of six. The limits are saved as three bytes though only two of them are cells.
        case P::LowWaterTemp:
            return step(
                h, {Group(doc, f::kLowWaterCoefficients1, 6),
                    Group(doc, f::kLowWaterCoefficients2, 6), Group(doc, f::kLowWaterLimits, 3)});
        case P::HighWaterTemp:
            return step(
                h, {Group(doc, f::kHighWaterTemps, 2), Group(doc, f::kHighWaterCoefficients, 2),
                    Group(doc, f::kHighWaterLimits, 2)});
        case P::HighIntakeTemp:
            return step(
                h, {Group(doc, f::kHighIntakeTemps, 4), Group(doc, f::kHighIntakeCoefficients, 4),
                    Group(doc, f::kHighIntakeLimits, 3)});
        // Both series are recorded on each layout, also where only the first is shown. Six words
        // take 12 bytes, so each group of 14 holds one spare word.
        case P::DeadTime:
            return step(h, {Group(doc, f::kDeadTimes, 14), Group(doc, f::kSecondaryDeadTimes, 14)});
        case P::IntakeTemp:
            return step(h, {Group(doc, f::kIntakeCorrections, 14)});
        // The speeds lead the record although they are the last cells of the page. Group order and
        // cell order are independent, so neither can be worked out from the other.
        case P::AccelEnrichment:
            return step(h, {Group(doc, f::kAccelSpeeds, 6), Group(doc, f::kAccelEnrichment, 12),
                            Group(doc, f::kAccelDecrement, 12)});
        case P::Throttle:
            return step(
                h, {Group(doc, f::kThrottleVoltages, 7), Group(doc, f::kThrottleCoefficients, 7)});
        case P::AccelCorrection:
            return step(h,
                        {Group(doc, f::kAccelVoltages, 4), Group(doc, f::kAccelCoefficients, 8)});
        case P::FuelTemp:
            return step(h, {Group(doc, f::kFuelTemps, 3), Group(doc, f::kFuelTempCoefficients, 6)});
        case P::MopHighWaterTemp:
            return step(h, {Group(doc, f::kMopTemps, 3), Group(doc, f::kMopCoefficients, 3)});
        // The split at byte 3 is the one kDecelReduction uses: three bytes of points, then 6 bytes
        // for three words, 9 in total.
        case P::DecelReduction: {
            const auto image = std::as_writable_bytes(std::span(doc.m_abDecelReduction));
            return step(h, {image.subspan(0, 3), image.subspan(3, 6)});
        }
        case P::FuelCutRecovery:
            return step(h, {PageBytes(doc.m_wFuelCutRecovery)});
        // Already turned away by the null history above; the case keeps the switch complete over
        // the enum.
        case P::None:
            return;
    }
}

// The spans refer to tables of static lifetime, so they stay valid after the call. Each table
// numbers its cells from 0 without gaps and in ascending order; FuelLastCell depends on that when
// it reads the end of the last rule.
std::span<const FuelCellRule> FuelCellRules(FuelPage page, const CQVCOMDoc& doc) {
    switch (page) {
        case P::Injector:
            return HasExtraCell(doc) ? std::span<const FuelCellRule>(kInjector13)
                                     : std::span<const FuelCellRule>(kInjector12);
        case P::Injector30:
            // The first seven rules end at cell 15, so leaving out the eighth removes exactly cell
            // 16. A rule inserted into the table means changing this 7 as well.
            return doc.m_aExtVariant[kPrimaryInjMinTimeExt] != -1
                       ? std::span<const FuelCellRule>(kInjector30)
                       : std::span<const FuelCellRule>(kInjector30).first(7);
        case P::StartInjection:
            return kStartInjection;
        case P::LowWaterTemp:
            return kLowWaterTemp;
        case P::HighWaterTemp:
            return kHighWaterTemp;
        case P::HighIntakeTemp:
            return doc.m_nUnitModel == kUnitModelWideIntake
                       ? std::span<const FuelCellRule>(kHighIntakeTempModel6)
                       : std::span<const FuelCellRule>(kHighIntakeTemp);
        case P::IntakeTemp:
            return kIntakeTemp;
        case P::Throttle:
            return kThrottle;
        // Layout 30 alone has the secondary times. The painter makes the same choice through page
        // set 1, so the two tests must go on agreeing.
        case P::DeadTime:
            return doc.m_aVariant[kFuelLayout] == 30
                       ? std::span<const FuelCellRule>(kDeadTime)
                       : std::span<const FuelCellRule>(kDeadTime).first(1);
        case P::AccelEnrichment:
            return kAccelEnrichment;
        case P::AccelCorrection:
            return kAccelCorrection;
        case P::FuelTemp:
            return kFuelTemp;
        case P::MopHighWaterTemp:
            return kMopHighWaterTemp;
        case P::DecelReduction:
            return kDecelReduction;
        case P::FuelCutRecovery:
            return kFuelCutRecovery;
        case P::None:
            break;
    }
    return {};
}

// The rule must be the one whose first to last range holds the cell, as neither is checked. Cell 4
// of the deceleration page falls under the rule starting at cell 3, so its offset is 3 + (4 - 3) *
// 2 = 5. The two images that are single document words ignore the offset and return the word
// itself. The reference points into the document and can't outlive it.
RawRef FuelCellValue(CQVCOMDoc& doc, const FuelCellRule& rule, int cell) {
    const auto offset = static_cast<std::size_t>(rule.position + (cell - rule.first) * rule.stride);
    switch (rule.image) {
        case I::FuelSetting:
            return {&doc.m_abFuelSetting[offset], rule.word};
        case I::DecelReduction:
            return {&doc.m_abDecelReduction[offset], rule.word};
        case I::FuelCutRecovery:
            return {nullptr, true, &doc.m_wFuelCutRecovery};
        case I::PrimaryInjMinTime:
            return {nullptr, true, &doc.m_wPrimaryInjMinTime};
    }
    return {};
}

// These counts repeat what the rule tables say and must be changed along with them: kInjector30
// ends at cell 16, hence 17, or at 15 without its last rule, hence 16. Other pages get 0, which
// here means not an injector page rather than an empty one.
int CountInjectorCells(FuelPage page, const CQVCOMDoc& doc) {
    if (page == P::Injector30)
        return doc.m_aExtVariant[kPrimaryInjMinTimeExt] != -1 ? 17 : 16;
    if (page == P::Injector)
        return HasExtraCell(doc) ? 13 : 12;
    return 0;
}

// A page without rules answers 0, so a cursor clamped to the result still has a valid index of 0.
int FuelLastCell(FuelPage page, const CQVCOMDoc& doc) {
    if (page == P::Injector || page == P::Injector30)
        return CountInjectorCells(page, doc) - 1;
    const std::span<const FuelCellRule> rules = FuelCellRules(page, doc);
    return rules.empty() ? 0 : rules.back().last;
}

// Each number is a cell that stands for one frame: on the layout 30 injector page, 0 is a
// coefficient, 10 a wait load and 16 the primary minimum time. The lists depend on the page alone
// and are static, so the returned span stays valid.
std::span<const int> FuelPageSendCells(FuelPage page) {
    static constexpr int kFirstCell[] = {0};
    // The 0x8C cell and the 0x8D words; layouts without the cell send 0x8D for both.
    static constexpr int kInjector[] = {0, 12};
    // 0x8D, 0x7B and 0x39.
    static constexpr int kInjector30[] = {0, 10, 16};
    // 0x92 and 0x9F.
    static constexpr int kDeadTime[] = {0, 6};
    switch (page) {
        case P::Injector:
            return kInjector;
        case P::Injector30:
            return kInjector30;
        case P::DeadTime:
            return kDeadTime;
        // Covers the pages whose values travel in a single frame, where the first cell stands for
        // them all.
        default:
            return kFirstCell;
    }
}
