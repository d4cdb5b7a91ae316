/*
 * Holds the tables and lookups that tie an ignition page to its tab, its cells, its bytes in the
 * document and its editing rules. The document's layout picks a page set, the set and the tab give
 * an IgnitionPage, and that page is the key for everything else. Cell numbers lead through a
 * position table to one byte, which the painters, the step and entry code and the graph buffer all
 * rely on. Nothing is stored here: the functions return constant tables or references into the
 * document. A new page or a moved byte therefore has to be entered in several of the tables and
 * switches together.
 */
#include "settings/ignition/IgnitionPages.h"

#include <cstddef>

#include "document/QVCOMDoc.h"
#include "resources/IgnitionTexts.h"
#include "resources/SettingTexts.h"

namespace {

using namespace ignitiontext;
using P = IgnitionPage;

constexpr TabEntry Tab(int row, int column, int left, int right, LocalText caption) {
    return {row, column, left, right, caption};
}

// The index is the page set. Tabs are listed row by row, and their places must match those in
// kPagesBySet: in set 1 the second tab of the lower row is place 5 there.
const TabSet kIgnitionPageTabs[] = {
    // 0: ignition layout 0, one row of seven.
    {1,
     7,
     {Tab(0, 0, 8, 28, kTabStartTiming), Tab(0, 1, 28, 52, kTabLowWaterTemp),
      Tab(0, 2, 52, 76, kTabHighWaterTemp), Tab(0, 3, 76, 100, kTabThrottle),
      Tab(0, 4, 100, 124, kTabIntakeTemp), Tab(0, 5, 124, 144, kTabCoilDwell),
      Tab(0, 6, 144, 164, kTabVoltageCorrection)}},
    // 1: layout 30, two rows of four.
    {2,
     8,
     {Tab(0, 0, 8, 40, kTabIdleTarget), Tab(0, 1, 40, 72, kTabLowWaterRetard),
      Tab(0, 2, 72, 104, kTabHighWaterRetard), Tab(0, 3, 104, 136, kTabThrottle),
      Tab(1, 0, 8, 40, kTabHighIntakeRetard), Tab(1, 1, 40, 72, kTabCoilDwellLd),
      Tab(1, 2, 72, 104, kTabCoilDwellTr), Tab(1, 3, 104, 136, kTabVoltageCorrection)}},
    // 2: the other layouts, one row of six.
    {1,
     6,
     {Tab(0, 0, 8, 32, kTabLowWaterTemp), Tab(0, 1, 32, 56, kTabHighWaterTemp),
      Tab(0, 2, 56, 80, kTabThrottle), Tab(0, 3, 80, 104, kTabIntakeTemp),
      Tab(0, 4, 104, 128, kTabCoilDwell), Tab(0, 5, 128, 152, kTabVoltageCorrection)}},
    // 3: the extended side.
    {1, 1, {Tab(0, 0, 8, 40, kTabAccelRetard)}},
};

// Places without a tab are filled with None, so that all sets have eight and IgnitionPageAt can
// check against one bound.
constexpr std::array<std::array<IgnitionPage, 8>, 4> kPagesBySet = {{
    {P::StartTiming, P::LowWaterTemp, P::HighWaterTemp, P::ThrottleRetard, P::IntakeTemp,
     P::CoilDwell, P::CoilDwellCorrection, P::None},
    {P::ColdIdleTarget, P::LowWaterTemp, P::HighWaterTemp, P::ThrottleCorrection, P::IntakeTemp,
     P::CoilDwell, P::CoilDwellTr, P::CoilDwellCorrection},
    {P::LowWaterTemp, P::HighWaterTemp, P::ThrottleCorrection, P::IntakeTemp, P::CoilDwell,
     P::CoilDwellCorrection, P::None, P::None},
    {P::FuelCutRetard, P::None, P::None, P::None, P::None, P::None, P::None, P::None},
}};

bool PointLayout(const CQVCOMDoc& doc) {
    return doc.m_aVariant[kIgnitionLayout] == kIgnitionPointLayout;
}

// ---- Cells -----------------------------------------------------------------

constexpr int kStartTimingBytes[] = {0, 1, 2, 3};
// In these tables the index is the cell and the value its position in the block. Cell 2, at the
// top of the right column, is byte 64 here.
constexpr int kColdIdleTargetBytes[] = {62, 63, 64, 65};
// The block stores each point as a pair while the page numbers down the columns, so the middle two
// change places: cell 1 is byte 6 and cell 2 is byte 5.
constexpr int kLowWaterPointBytes[] = {4, 6, 5, 7};
constexpr int kLowWaterFixedBytes[] = {4, 5, 6, 7};
// Bytes 11 and 14 are skipped as spare; the last two entries are the load row.
constexpr int kHighWaterTempBytes[] = {9, 10, 12, 13, 15, 16};
constexpr int kThrottleRetardBytes[] = {17, 18, 19, 20, 21, 22, 23, 24};
constexpr int kThrottleCorrectionBytes[] = {25, 26, 27, 28, 29, 30, 31, 32};
constexpr int kIntakeTempBytes[] = {33, 34, 35, 37, 38, 39};
constexpr int kCoilDwellBytes[] = {41, 42, 43, 44, 45, 46};
constexpr int kCoilDwellTrBytes[] = {48, 49, 50, 51, 52, 53};
constexpr int kCoilDwellCorrectionBytes[] = {55, 56, 57, 58, 59, 60};
// Positions in m_abIgnitionExt, not in m_abIgnitionSetting; IgnitionCellByte makes that choice.
constexpr int kFuelCutRetardBytes[] = {0, 1};

// ---- Cell rules --------------------------------------------------------------

using C = Conversion;
using E = IgnitionEntry;
// The rules hold pointers because null has a meaning: a step that would break the order then stops
// without a message.
constexpr const LocalText* kWrong = &settingtext::kWrongValue;
constexpr const LocalText* kInvalid = &settingtext::kInvalidEntry;
constexpr RawLimits kByte{0, 255};

// Cells without an order rule.
constexpr IgnitionCellRule Run(int first, int last, RawLimits stepLimits, EntryForm entry,
                               RawLimits entryLimits) {
    // Step and entry limits are given separately since they can differ. The missing message goes
    // with Order::None; EnterIgnitionCell dereferences the message whenever a plain entry breaks
    // its order.
    return {{first, last, 1, 2, stepLimits, false, Order::None, nullptr, entry, entryLimits,
             EntryRule::Plain},
            first,
            last,
            E::Plain};
}
// A breakpoint series falling from its first cell; a step or entry that
// breaks it is refused with the message.
constexpr IgnitionCellRule Series(int first, int last, RawLimits limits, const LocalText* message,
                                  EntryForm entry, E kind = E::Plain) {
    // The cells of the rule are the whole series, and one pair of limits serves both steps and
    // entries. A message is required here, since a refused entry shows it.
    return {{first, last, 1, 2, limits, false, Order::Falling, message, entry, limits,
             EntryRule::Plain},
            first,
            last,
            kind};
}
// One point of the two-point temperature series of layout 30: its steps stop
// short of the other point silently; an entry is pushed past it.
constexpr IgnitionCellRule PushedPoint(int cell, RawLimits limits) {
    // The rule covers one cell but its series is always 0-1, so each point can have limits of its
    // own and still be checked against the other. The null message is allowed because PushPast
    // entries never reach the code that shows it: with the other point at 100, typing 100 for cell
    // 0 stores 101.
    return {{cell,
             cell,
             1,
             2,
             limits,
             false,
             Order::Falling,
             nullptr,
             {C::Temperature},
             limits,
             EntryRule::Plain},
            0,
            1,
            E::PushPast};
}

const IgnitionCellRule kStartTiming[] = {
    Series(0, 1, {0, 80}, kWrong, {C::Times10}),
    Run(2, 3, {0, 50}, {C::Plain}, {0, 50}),
};
// Steps stop at 1 and 254, but a typed value may reach 0 or 255.
const IgnitionCellRule kColdIdleTarget[] = {
    Run(0, 1, {1, 254}, {C::Times4}, kByte),
    Run(2, 3, {1, 254}, {C::Times256}, kByte),
};
// Temperatures -29..100 °C for point 0 and -30..99 °C for point 1.
const IgnitionCellRule kLowWaterPoints[] = {
    PushedPoint(0, {51, 180}),
    PushedPoint(1, {50, 179}),
    Run(2, 3, kByte, {C::Plain}, kByte),
};
// Steps run over the whole byte, while typed values are limited to 100.
const IgnitionCellRule kLowWaterFixed[] = {
    Run(0, 3, kByte, {C::Plain}, {0, 100}),
};
// The load row uses CountsDone: a refused entry still returns 1 and a refused step returns
// RefusedDrawn, so the page is handled as after a change.
const IgnitionCellRule kHighWaterTemp[] = {
    Series(0, 1, {160, 220}, kWrong, {C::Temperature}),
    Run(2, 3, {0, 100}, {C::Plain}, {0, 100}),
    Series(4, 5, kByte, kInvalid, {C::Times256}, E::CountsDone),
};
// The voltage conversion differs from the throttle correction page below, whose bytes divide 5 V
// into 256 parts; the two tables cannot be shared.
const IgnitionCellRule kThrottleRetard[] = {
    Series(0, 3, kByte, kWrong, {C::Volts50}),
    Run(4, 7, {0, 100}, {C::Plain}, {0, 100}),
};
const IgnitionCellRule kThrottleCorrection[] = {
    Series(0, 3, kByte, kWrong, {C::Volts5000}),
    Run(4, 7, kByte, {C::Offset128}, kByte),
};
// Bytes 120 to 220 are 40 to 140 °C, exactly the ends of this page's graph axis.
const IgnitionCellRule kIntakeTemp[] = {
    Series(0, 2, {120, 220}, kWrong, {C::Temperature}),
    Run(3, 5, {0, 100}, {C::Plain}, {0, 100}),
};
// Used by both coil dwell pages, since rules count cells within the page and not bytes in the
// block.
const IgnitionCellRule kCoilDwell[] = {
    Run(0, 5, {0, 250}, {C::Plain}, {0, 250}),
};
const IgnitionCellRule kCoilDwellCorrection[] = {
    Run(0, 5, kByte, {C::Ratio64, false}, kByte),
};
const IgnitionCellRule kFuelCutRetard[] = {
    Run(0, 1, kByte, {C::Plain, true, "%3d"}, kByte),
};

// ---- History records ---------------------------------------------------------

std::span<std::byte> Bytes(CQVCOMDoc& doc, std::size_t first, std::size_t count) {
    // A view and not a copy, so writing through it changes the document. subspan does not check
    // its range: first + count must stay within the block.
    return std::as_writable_bytes(std::span(doc.m_abIgnitionSetting)).subspan(first, count);
}

}  // namespace

// Layout 30 has a set of its own and any other layout except 0 falls to set 2. The extended set is
// never returned, so a caller has to ask for it by its constant.
int IgnitionPageSetOf(int layout) {
    return layout == 0 ? 0 : layout == kIgnitionPointLayout ? 1 : 2;
}

const TabSet& IgnitionTabSet(int set) {
    // An unknown set falls back to set 0, so the reference is valid for any argument.
    return kIgnitionPageTabs[set >= 0 && set <= kIgnitionExtendedSet ? set : 0];
}

IgnitionPage IgnitionPageAt(int set, int tab) {
    // Unlike IgnitionTabSet, this answers an unknown set or tab with None, for which the other
    // lookups give an empty or null result or a default.
    if (set < 0 || set > kIgnitionExtendedSet || tab < 0 || tab >= 8)
        return P::None;
    return kPagesBySet[static_cast<std::size_t>(set)][static_cast<std::size_t>(tab)];
}

// The pointer refers into the document and is null only for None. The two coil dwell pages get the
// same record, so their changes share one history.
PageHistory* IgnitionPageHistory(CQVCOMDoc& doc, IgnitionPage page) {
    // The records in the order of the document's nine, then the extension's.
    switch (page) {
        case P::StartTiming:
            return &doc.m_ignitionHistory[0];
        case P::LowWaterTemp:
            return &doc.m_ignitionHistory[1];
        case P::HighWaterTemp:
            return &doc.m_ignitionHistory[2];
        case P::ColdIdleTarget:
            return &doc.m_ignitionHistory[3];
        case P::ThrottleRetard:
            return &doc.m_ignitionHistory[4];
        case P::ThrottleCorrection:
            return &doc.m_ignitionHistory[5];
        case P::IntakeTemp:
            return &doc.m_ignitionHistory[6];
        case P::CoilDwell:
        case P::CoilDwellTr:
            return &doc.m_ignitionHistory[7];
        case P::CoilDwellCorrection:
            return &doc.m_ignitionHistory[8];
        case P::FuelCutRetard:
            return &doc.m_ignitionExtHistory;
        case P::None:
            break;
    }
    return nullptr;
}

// Each record guards its runs of the block, spare bytes after a series
// included; bytes 15-16 (the high water page's load row) belong to none.
void WithIgnitionPageData(CQVCOMDoc& doc, IgnitionPage page,
                          const std::function<void(PageHistory&, PageData)>& step) {
    // Picks the record and its byte runs together and hands both to step, which runs at most once
    // and not at all for None.
    PageHistory* history = IgnitionPageHistory(doc, page);
    if (!history)
        return;
    PageHistory& h = *history;
    switch (page) {
        case P::StartTiming:
            return step(h, {Bytes(doc, 0, 2), Bytes(doc, 2, 2)});
        case P::LowWaterTemp:
            // Five bytes from 4, so byte 8 is included although no cell shows it. The run is the
            // same for both layouts, which only number the bytes differently.
            return step(h, {Bytes(doc, 4, 5)});
        case P::HighWaterTemp:
            return step(h, {Bytes(doc, 9, 3), Bytes(doc, 12, 3)});
        case P::ColdIdleTarget:
            return step(h, {Bytes(doc, 62, 2), Bytes(doc, 64, 2)});
        case P::ThrottleRetard:
            return step(h, {Bytes(doc, 17, 4), Bytes(doc, 21, 4)});
        case P::ThrottleCorrection:
            return step(h, {Bytes(doc, 25, 4), Bytes(doc, 29, 4)});
        case P::IntakeTemp:
            return step(h, {Bytes(doc, 33, 4), Bytes(doc, 37, 4)});
        case P::CoilDwell:
        case P::CoilDwellTr:
            // Both pages pass the runs of both, 41-47 and 48-54, because they share the record;
            // passing only one's own run would leave the two pages at odds over what it holds.
            return step(h, {Bytes(doc, 41, 7), Bytes(doc, 48, 7)});
        case P::CoilDwellCorrection:
            return step(h, {Bytes(doc, 55, 7)});
        case P::FuelCutRetard:
            // The extension's bytes lie in an array of their own, and all of it is guarded.
            return step(h, {PageBytes(doc.m_abIgnitionExt)});
        case P::None:
            return;
    }
}

// The span's length is also the page's cell count, on which IgnitionLastCell relies. It points to
// constant tables and stays valid after the call.
std::span<const int> IgnitionCellBytes(IgnitionPage page, const CQVCOMDoc& doc) {
    switch (page) {
        case P::StartTiming:
            return kStartTimingBytes;
        case P::ColdIdleTarget:
            return kColdIdleTargetBytes;
        case P::LowWaterTemp:
            return PointLayout(doc) ? std::span<const int>(kLowWaterPointBytes)
                                    : std::span<const int>(kLowWaterFixedBytes);
        case P::HighWaterTemp:
            return kHighWaterTempBytes;
        case P::ThrottleRetard:
            return kThrottleRetardBytes;
        case P::ThrottleCorrection:
            return kThrottleCorrectionBytes;
        case P::IntakeTemp:
            return kIntakeTempBytes;
        case P::CoilDwell:
            return kCoilDwellBytes;
        case P::CoilDwellTr:
            return kCoilDwellTrBytes;
        case P::CoilDwellCorrection:
            return kCoilDwellCorrectionBytes;
        case P::FuelCutRetard:
            return kFuelCutRetardBytes;
        case P::None:
            break;
    }
    return {};
}

int IgnitionLastCell(IgnitionPage page, const CQVCOMDoc& doc) {
    const auto count = static_cast<int>(IgnitionCellBytes(page, doc).size());
    // A page without cells gives 0 and not -1, so the result alone does not prove that cell 0
    // exists.
    return count > 0 ? count - 1 : 0;
}

// Returns the byte itself, so an assignment by the caller changes the document at once. The cell
// must be between 0 and IgnitionLastCell on a page that has cells, as the span is indexed without
// a check. On layout 30, cell 1 of the low water page leads to byte 6.
std::uint8_t& IgnitionCellByte(CQVCOMDoc& doc, IgnitionPage page, int cell) {
    const auto position =
        static_cast<std::size_t>(IgnitionCellBytes(page, doc)[static_cast<std::size_t>(cell)]);
    return page == P::FuelCutRetard ? doc.m_abIgnitionExt[position]
                                    : doc.m_abIgnitionSetting[position];
}

std::span<const IgnitionCellRule> IgnitionCellRules(IgnitionPage page, const CQVCOMDoc& doc) {
    switch (page) {
        case P::StartTiming:
            return kStartTiming;
        case P::ColdIdleTarget:
            return kColdIdleTarget;
        case P::LowWaterTemp:
            // The two tables differ in length, so without the explicit spans the conditional would
            // reduce both to pointers and lose their sizes.
            return PointLayout(doc) ? std::span<const IgnitionCellRule>(kLowWaterPoints)
                                    : std::span<const IgnitionCellRule>(kLowWaterFixed);
        case P::HighWaterTemp:
            return kHighWaterTemp;
        case P::ThrottleRetard:
            return kThrottleRetard;
        case P::ThrottleCorrection:
            return kThrottleCorrection;
        case P::IntakeTemp:
            return kIntakeTemp;
        case P::CoilDwell:
        case P::CoilDwellTr:
            return kCoilDwell;
        case P::CoilDwellCorrection:
            return kCoilDwellCorrection;
        case P::FuelCutRetard:
            return kFuelCutRetard;
        case P::None:
            break;
    }
    return {};
}

std::vector<PageSend> IgnitionRecordSends(IgnitionPage page, int tab, const CQVCOMDoc& doc) {
    // The high water record spans the point frame and the load row's frame;
    // on layout 30 the two coil dwell pages share a record over two frames.
    constexpr int kLoadRowCell = 4;
    // These are places in page set 1 and must follow its tab order.
    constexpr int kLdTab = 5;
    constexpr int kTrTab = 6;
    if (page == P::HighWaterTemp)
        return {{tab, 0}, {tab, kLoadRowCell}};
    // Both frames are listed whichever of the two tabs is open, so the tab argument is not used
    // here. On other layouts coil dwell takes the single entry below.
    if ((page == P::CoilDwell || page == P::CoilDwellTr) && PointLayout(doc))
        return {{kLdTab, 0}, {kTrTab, 0}};
    return {{tab, 0}};
}

// Lays the bytes out for the graph: x values from index 0 and y values from index 7, or y values
// alone from 0 where the x positions are fixed. TakeGraphScale and BuildGraph read by these
// indexes. Unused places stay 0.
PageBuffer LoadIgnitionPageBuffer(IgnitionPage page, const CQVCOMDoc& doc) {
    PageBuffer buffer{};
    // Positions are given in point order and land side by side from index to, so gaps in the block
    // disappear: 33, 34, 35 fill 0-2 and 37, 38, 39 fill 7-9.
    const auto copy = [&](std::size_t to, std::initializer_list<int> positions) {
        for (int position : positions)
            buffer[to++] = doc.m_abIgnitionSetting[static_cast<std::size_t>(position)];
    };
    switch (page) {
        case P::StartTiming:
            copy(0, {0, 1});
            copy(7, {2, 3});
            break;
        case P::ColdIdleTarget:
            copy(0, {62, 63});
            copy(7, {64, 65});
            break;
        case P::LowWaterTemp:
            if (PointLayout(doc)) {
                // Separates the stored pairs into temperatures and their values.
                copy(0, {4, 6});
                copy(7, {5, 7});
            } else {
                copy(0, {4, 5, 6, 7});
            }
            break;
        // Only the point table is loaded; bytes 15 and 16 of the load row are no part of the
        // curve.
        case P::HighWaterTemp:
            copy(0, {9, 10});
            copy(7, {12, 13});
            break;
        case P::ThrottleRetard:
            copy(0, {17, 18, 19, 20});
            copy(7, {21, 22, 23, 24});
            break;
        case P::ThrottleCorrection:
            copy(0, {25, 26, 27, 28});
            copy(7, {29, 30, 31, 32});
            break;
        case P::IntakeTemp:
            copy(0, {33, 34, 35});
            copy(7, {37, 38, 39});
            break;
        case P::CoilDwell:
            copy(0, {41, 42, 43, 44, 45, 46});
            break;
        case P::CoilDwellTr:
            copy(0, {48, 49, 50, 51, 52, 53});
            break;
        case P::CoilDwellCorrection:
            copy(0, {55, 56, 57, 58, 59, 60});
            break;
        case P::FuelCutRetard:
        case P::None:
            break;
    }
    return buffer;
}

// The index into the view's stored full scales, or -1 for a page without a graph. Pages that share
// a slot overwrite each other's scale, so it has to be taken again when one of them is drawn. The
// painters use these numbers directly, for example slot 4 for the intake page, and must be changed
// along with them.
int IgnitionGraphSlot(IgnitionPage page) {
    switch (page) {
        case P::StartTiming:
            return 0;
        case P::LowWaterTemp:
            return 1;
        case P::HighWaterTemp:
            return 2;
        case P::ThrottleRetard:
        case P::ThrottleCorrection:
            return 3;
        case P::IntakeTemp:
            return 4;
        case P::CoilDwell:
        case P::CoilDwellTr:
            return 5;
        case P::CoilDwellCorrection:
            return 6;
        default:
            return -1;
    }
}
