#pragma once

#include <array>
#include <cstdint>

// Which page a print job draws (the high byte of its code).
enum PrintPageKind : int {
    PageIgnitionGraph = 0,
    PageIgnitionTable = 1,
    PageIgnition2Graph = 2,
    PageIgnition2Table = 3,
    PageVvtInGraph = 4,
    PageVvtInTable = 5,
    PageVvtExGraph = 6,
    PageVvtExTable = 7,
    PageInjectionGraph = 8,
    PageInjectionTable = 9,
    PageInjectionHiGraph = 10,
    PageInjectionHiTable = 11,
    PageFuelGraph = 12,
    PageFuelTable = 13,
    PageAirFlowAxis = 17,
    PageAirFlow1Graph = 18,
    PageAirFlow1Table = 19,
    PageAirFlow2Graph = 20,
    PageAirFlow2Table = 21,
    PageAirFlow3Graph = 22,
    PageAirFlow3Table = 23,
    PageAirFlow4Graph = 24,
    PageAirFlow4Table = 25,
    PageAirFlow5Graph = 26,
    PageAirFlow5Table = 27,
    PageIgnitionSettings = 28,
    PageFuelSettings1 = 31,
    PageFuelSettings2 = 32,
    PageFuelSettings3 = 33,
    PageOtherSettings1 = 37,
    PageOtherSettings2 = 38,
    PageSltDuty = 41,
    PageShiftMap = 42,
    PageLockUp = 43,
    PageExtendedSettings = 44,
};

// One printed page: its kind and layout (code = kind × 256 + layout) and how
// its page font is fitted: the printable height (byHeight non-zero) or width,
// less margin, divided into lines.
struct PrintJob {
    std::int32_t code = 0;
    std::int32_t byHeight = 1;
    std::int32_t margin = 0;
    std::int32_t lines = 35;

    int Kind() const { return (code >> 8) & 0xFF; }
    int Layout() const { return code & 0xFF; }
    friend bool operator==(const PrintJob&, const PrintJob&) = default;
};

inline constexpr int kMaxPrintJobs = 40;
using PrintJobList = std::array<PrintJob, kMaxPrintJobs>;

// The ticks of the selection dialogs, kept for the view's life: one flag
// per box role, shared by every unit model's dialog that has that box.
struct PrintSelectionFlags {
    std::array<int, 34> m_aPrintSel{};
    std::array<int, 25> m_aPrintSel10{};
};
