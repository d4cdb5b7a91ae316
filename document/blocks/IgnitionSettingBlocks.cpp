// The ignition setting pages: the order the read asks for the blocks (where
// each lies: BlockLayout.h) and which frame each page sends.

#include "document/QVCOMDoc.h"
#include "document/blocks/BlockLayout.h"
#include "document/blocks/SetupPages.h"
#include "document/blocks/SetupReadSteps.h"
#include "resources/BlockTexts.h"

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
    {&kStartTiming, kLayout0, true, &blocktext::kStartTimingReadFailed},
    {&kLowWaterTemp, P::Always(), false, &blocktext::kLowWaterTempReadFailed},
    {&kRetardLoad, P::Always(), false, &blocktext::kRetardLoadReadFailed},
    {&kHighWaterTemp, P::Always(), false, &blocktext::kHighWaterTempReadFailed},
    {&kThrottle, P::Variant(kIgnitionLayout, {10, 20, 30}), true, &blocktext::kThrottleReadFailed},
    {&kThrottle0, kLayout0, true, &blocktext::kThrottle0ReadFailed},
    {&kIntakeTemp, P::Always(), false, &blocktext::kIntakeTempReadFailed},
    {&kCoilDwell, P::Always(), false, &blocktext::kCoilDwellReadFailed},
    {&kCoilDwellTr, kLayout30, false, &blocktext::kCoilDwellTrReadFailed},
    {&kCoilDwellCorrection, P::Always(), false, &blocktext::kCoilDwellCorrectionReadFailed},
    {&kColdIdleTarget, kLayout30, true, &blocktext::kColdIdleTargetReadFailed},
    {&kFuelCutRecoveryRetard, P::Ext(kIgnitionExtensionExt), false,
     &blocktext::kFuelCutRecoveryRetardReadFailed},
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
    SendSetupBlock(*this, layout, 0, InCurrentLanguage(blocktext::kIgnitionSettingSendFailed));
}
