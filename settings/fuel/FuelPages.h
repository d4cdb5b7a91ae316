#pragma once

#include <functional>
#include <span>

#include "document/PageHistory.h"
#include "resources/LocalText.h"
#include "settings/kit/CellRules.h"
#include "settings/kit/TabStrip.h"

class CQVCOMDoc;

// The pages of the fuel setting screen as data: the tab sets, the page
// behind each tab, the document values each page's cells stand for with the
// rules that step and enter them, and the history record of each page.

enum class FuelPage {
    None,
    Injector,    // 12 or 13 cells (fuel layouts other than 30)
    Injector30,  // primary/secondary form (layout 30)
    StartInjection,
    LowWaterTemp,
    HighWaterTemp,
    HighIntakeTemp,
    IntakeTemp,
    Throttle,
    DeadTime,
    AccelEnrichment,
    AccelCorrection,
    FuelTemp,
    MopHighWaterTemp,
    DecelReduction,   // extended set, tab 0
    FuelCutRecovery,  // extended set, tab 1
};

inline constexpr int kFuelLayout = 15;  // m_aVariant index of the fuel layout
inline constexpr int kExtendedSet = 3;  // the page set behind 拡張設定

// The normal page set of a fuel layout: 0 (layout 0), 1 (layout 30) or 2.
int FuelPageSetOf(int layout);
// Set 0-2 or kExtendedSet.
const TabSet& FuelTabSet(int set);
// The page behind a tab of a set; None past the set's pages.
FuelPage FuelPageAt(int set, int tab);

// The history record of a page; null for None.
PageHistory* FuelPageHistory(CQVCOMDoc& doc, FuelPage page);
// Runs step(history, data) with the page's history and the data it guards.
void WithFuelPageData(CQVCOMDoc& doc, FuelPage page,
                      const std::function<void(PageHistory&, PageData)>& step);

// Where the values of a page's cells live.
enum class FuelImage { FuelSetting, DecelReduction, FuelCutRecovery, PrimaryInjMinTime };

// A run of cells and where its values lie in the document.
struct FuelCellRule : CellRule {
    FuelImage image;
    int position;  // of the first cell's value in the image
    int stride;    // bytes from one cell's value to the next
    bool word;
};

// The rules of a page as the unit has it; empty for None.
std::span<const FuelCellRule> FuelCellRules(FuelPage page, const CQVCOMDoc& doc);
// The value of a cell under its rule.
RawRef FuelCellValue(CQVCOMDoc& doc, const FuelCellRule& rule, int cell);

// The last cell of a page (the cursor's clamp).
int FuelLastCell(FuelPage page, const CQVCOMDoc& doc);
// The number of cells of the injector pages.
int CountInjectorCells(FuelPage page, const CQVCOMDoc& doc);

// The cells whose frames together make up the whole page: sending each
// sends every frame the page has on this unit.
std::span<const int> FuelPageSendCells(FuelPage page);
