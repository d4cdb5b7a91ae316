#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "document/PageHistory.h"
#include "settings/kit/CellRules.h"
#include "settings/kit/TabStrip.h"

class CQVCOMDoc;

// The pages of the ignition setting screen as data: the tab sets, the page
// behind each tab, the byte each cell of a page stands for, the rules that
// step and enter the cells, the history record of each page with the bytes
// it guards, the points of each page's graph and the frames a page sends.

enum class IgnitionPage {
    None,
    StartTiming,
    ColdIdleTarget,
    LowWaterTemp,  // two points on layout 30, four fixed temperatures otherwise
    HighWaterTemp,
    ThrottleRetard,
    ThrottleCorrection,
    IntakeTemp,
    CoilDwell,    // bytes 41-46 (the Ld coil on layout 30)
    CoilDwellTr,  // bytes 48-53, layout 30 only
    CoilDwellCorrection,
    FuelCutRetard,  // the extended side's page
};

inline constexpr int kIgnitionLayout = 14;       // m_aVariant index of the ignition layout
inline constexpr int kIgnitionExtendedSet = 3;   // the page set behind 拡張設定
inline constexpr int kIgnitionPointLayout = 30;  // the layout with cold idle target and Ld/Tr coils

// The standard page set of an ignition layout: 0 (layout 0), 1 (layout 30) or 2.
int IgnitionPageSetOf(int layout);
// Set 0-2 or kIgnitionExtendedSet.
const TabSet& IgnitionTabSet(int set);
// The page behind a tab of a set; None past the set's pages.
IgnitionPage IgnitionPageAt(int set, int tab);

// The history record of a page (the two coil dwell forms share one); null for None.
PageHistory* IgnitionPageHistory(CQVCOMDoc& doc, IgnitionPage page);
// Runs step(history, data) with the page's history and the bytes it guards.
void WithIgnitionPageData(CQVCOMDoc& doc, IgnitionPage page,
                          const std::function<void(PageHistory&, PageData)>& step);

// The byte each cell stands for, in cell order (positions in
// m_abIgnitionSetting, or in m_abIgnitionExt on the fuel-cut page); the
// last cell of a page is the cursor's clamp.
std::span<const int> IgnitionCellBytes(IgnitionPage page, const CQVCOMDoc& doc);
int IgnitionLastCell(IgnitionPage page, const CQVCOMDoc& doc);
std::uint8_t& IgnitionCellByte(CQVCOMDoc& doc, IgnitionPage page, int cell);

// What a typed value does beyond its limits and order.
enum class IgnitionEntry {
    Plain,
    PushPast,    // a temperature at or past the other point's goes one beyond it
    CountsDone,  // a value its order refuses stays, and the entry still counts as done
};

// A run of cells: steps by 1 (twice with Shift), each held within the step
// limits; the order of the series seriesFirst..seriesLast is kept strictly
// falling where the rule has an order. Without a message a step that would
// break the order is simply not taken.
struct IgnitionCellRule : CellRule {
    int seriesFirst;
    int seriesLast;
    IgnitionEntry entryKind;
};

// The rules of a page as the unit has it; empty for None.
std::span<const IgnitionCellRule> IgnitionCellRules(IgnitionPage page, const CQVCOMDoc& doc);

// The cells whose frames together hold the bytes of the page's history
// record, with the page index each is sent as: sending each sends every
// frame of the record.
struct PageSend {
    int page;
    int cell;
};
std::vector<PageSend> IgnitionRecordSends(IgnitionPage page, int tab, const CQVCOMDoc& doc);

// The graph points of a page as the view keeps them: pages with x values
// keep them in bytes 0-6 and the y values from byte 7 on; pages at fixed x
// positions keep their y values from byte 0.
using PageBuffer = std::array<std::uint8_t, 14>;
PageBuffer LoadIgnitionPageBuffer(IgnitionPage page, const CQVCOMDoc& doc);

// The slot of m_anGraphScale of a page; -1 for a page without a graph.
int IgnitionGraphSlot(IgnitionPage page);
