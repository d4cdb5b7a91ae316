// The ignition setting pages: the order the read asks for the blocks (where
// each lies: BlockLayout.h) and which frame each page sends.

#include "document/QVCOMDoc.h"
#include "document/blocks/BlockLayout.h"
#include "document/blocks/SetupPages.h"
#include "document/blocks/SetupReadSteps.h"

namespace {

using enum BlockImage;
using P = Presence;
constexpr int kIgnitionLayout = 14;  // m_aVariant index
constexpr int kIgnitionExtensionExt = 3;

using namespace ignitionblocks;

constexpr P kLayout0 = P::Variant(kIgnitionLayout, {0});
constexpr P kLayout30 = P::Variant(kIgnitionLayout, {30});

// The items of the read in order. Only the throttle row of the unit's own
// layout holds values; a layout without start timing or the cold idle target
// holds 0 there.
constexpr ReadStep kReadSteps[] = {
    {&kStartTiming, kLayout0, true, "失敗。点火系データ読込(0001)"},
    {&kLowWaterTemp, P::Always(), false, "失敗。低水温補正読込(0001)"},
    {&kRetardLoad, P::Always(), false, "失敗。リタード負荷読込(0001)"},
    {&kHighWaterTemp, P::Always(), false, "失敗。高水温補正読込(0001)"},
    {&kThrottle, P::Variant(kIgnitionLayout, {10, 20, 30}), true, "失敗。スロットル補正読込(0001)"},
    {&kThrottle0, kLayout0, true, "失敗。スロットル補正読込(0002)"},
    {&kIntakeTemp, P::Always(), false, "失敗。吸気温読込(0001)"},
    {&kCoilDwell, P::Always(), false, "失敗。IGNコイル通電角度読込(0001)"},
    {&kCoilDwellTr, kLayout30, false, "失敗。IGNコイル通電角度読込(0002)"},
    {&kCoilDwellCorrection, P::Always(), false, "失敗。IGNコイル通電角度補正読込(0001)"},
    {&kColdIdleTarget, kLayout30, true, "失敗。低水温リタード用アイドル目標回転偏差／絶対圧(0001)"},
    {&kFuelCutRecoveryRetard, P::Ext(kIgnitionExtensionExt), false,
     "失敗。F/C復帰加速リタード(0001)"},
};

// Every page sends its one frame whatever the cell, except the high water
// temperature page, whose last two cells are the retard load.
constexpr CellFrame kStartTimingPage[] = {AnyCell(kStartTiming)};
constexpr CellFrame kLowWaterTempPage[] = {AnyCell(kLowWaterTemp)};
constexpr CellFrame kHighWaterTempPage[] = {Cells(0, 3, kHighWaterTemp), Cells(4, 5, kRetardLoad)};
constexpr CellFrame kThrottle0Page[] = {AnyCell(kThrottle0)};
constexpr CellFrame kThrottlePage[] = {AnyCell(kThrottle)};
constexpr CellFrame kIntakeTempPage[] = {AnyCell(kIntakeTemp)};
constexpr CellFrame kCoilDwellPage[] = {AnyCell(kCoilDwell)};
constexpr CellFrame kCoilDwellTrPage[] = {AnyCell(kCoilDwellTr)};
constexpr CellFrame kCoilDwellCorrectionPage[] = {AnyCell(kCoilDwellCorrection)};
constexpr CellFrame kColdIdleTargetPage[] = {AnyCell(kColdIdleTarget)};

// The pages of the ignition view by ignition layout.
constexpr PageColumn kPages[] = {
    {kLayout0,
     {kStartTimingPage, kLowWaterTempPage, kHighWaterTempPage, kThrottle0Page, kIntakeTempPage,
      kCoilDwellPage, kCoilDwellCorrectionPage}},
    {P::Variant(kIgnitionLayout, {10, 20}),
     {kLowWaterTempPage, kHighWaterTempPage, kThrottlePage, kIntakeTempPage, kCoilDwellPage,
      kCoilDwellCorrectionPage}},
    {kLayout30,
     {kColdIdleTargetPage, kLowWaterTempPage, kHighWaterTempPage, kThrottlePage, kIntakeTempPage,
      kCoilDwellPage, kCoilDwellTrPage, kCoilDwellCorrectionPage}},
};

}  // namespace

void CQVCOMDoc::ReadIgnitionSetting() {
    if (OperatingMode() != ModeOnline)
        return;
    RunReadSteps(*this, kReadSteps);
}

void CQVCOMDoc::SendIgnitionSetting(int extension, int page, int cell) {
    if (m_bSendInhibit != 0)
        return;
    const BlockLayout* layout = nullptr;
    if (extension == 0) {
        layout = FrameForCell(*this, kPages, page, cell);
    } else if (page == 0 && m_aExtVariant[kIgnitionExtensionExt] != -1) {
        layout = &kFuelCutRecoveryRetard;
    }
    SendSetupBlock(*this, layout, 0, "点火系設定送信エラー：接続の確認をしてください。");
}
