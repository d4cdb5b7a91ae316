// The fuel setting pages: the order the read asks for the blocks (where each
// lies: BlockLayout.h) and which frame each page and cell sends.

#include "document/QVCOMDoc.h"
#include "document/blocks/BlockLayout.h"
#include "document/blocks/SetupPages.h"
#include "document/blocks/SetupReadSteps.h"
#include "document/link/TransferRun.h"
#include "platform/text.h"
#include "resources/BlockTexts.h"

namespace {

using enum BlockImage;
using P = Presence;
constexpr int kFuelLayout = 15;  // m_aVariant index
constexpr int kPrimaryInjMinTimeExt = 6;
constexpr int kDeadTime2Model = 3;  // only this unit model takes the second dead-time row

using namespace fuelblocks;

constexpr P kPagesFiveAndSix = P::Variant(kFuelLayout, {10, 20, 21, 30, 40, 50});
constexpr P kLayout30 = P::Variant(kFuelLayout, {30});

// The items of the read in order; a layout without the extra cell or without
// pages 5 and 6 holds 0 there.
constexpr ReadStep kReadSteps[] = {
    {&kExtraCell, P::Variant(kFuelLayout, {0, 20}), true},
    {&kInjectorCorrection30, kLayout30},
    {&kInjectorCorrection, P::VariantNot(kFuelLayout, {30})},
    {&kStartInjection},
    {&kLowWaterTemp},
    {&kHighWaterTemp},
    {&kHighIntakeTemp},
    {&kIntakeTemp, kPagesFiveAndSix, true},
    {&kThrottle, kPagesFiveAndSix, true},
    {&kDeadTime},
    {&kDeadTime2, kLayout30},
    {&kAccelEnrichment},
    {&kAccelCorrection},
    {&kSecondaryInjection, kLayout30},
    {&kTempCorrection, kLayout30},
    {&kMopHighWaterTemp, kLayout30},
    {&kPrimaryInjMinTime, kLayout30.AndExt(kPrimaryInjMinTimeExt)},
};

// Cells of each page and the frame that carries them.
constexpr CellFrame kInjectorCorrection0Page[] = {Cells(0, 0, kExtraCell),
                                                  Cells(1, 12, kInjectorCorrection)};
constexpr CellFrame kInjectorCorrection10Page[] = {Cells(0, 11, kInjectorCorrection)};
constexpr CellFrame kInjectorCorrection30Page[] = {
    Cells(0, 9, kInjectorCorrection30), Cells(10, 15, kSecondaryInjection),
    AnyCell(kPrimaryInjMinTime, P::Ext(kPrimaryInjMinTimeExt))};
constexpr CellFrame kStartInjectionPage[] = {Cells(0, 5, kStartInjection)};
constexpr CellFrame kLowWaterTempPage[] = {Cells(0, 13, kLowWaterTemp)};
constexpr CellFrame kHighWaterTempPage[] = {Cells(0, 5, kHighWaterTemp)};
constexpr CellFrame kHighIntakeTempPage[] = {Cells(0, 7, kHighIntakeTemp)};
constexpr CellFrame kIntakeTempPage[] = {Cells(0, 5, kIntakeTemp)};
constexpr CellFrame kThrottlePage[] = {Cells(0, 11, kThrottle)};
constexpr CellFrame kDeadTimePage[] = {Cells(0, 5, kDeadTime),
                                       Cells(6, 11, kDeadTime2, P::Model(kDeadTime2Model))};
constexpr CellFrame kAccelEnrichmentPage[] = {Cells(0, 14, kAccelEnrichment)};
constexpr CellFrame kAccelCorrectionPage[] = {Cells(0, 5, kAccelCorrection)};
constexpr CellFrame kTempCorrectionPage[] = {AnyCell(kTempCorrection)};
constexpr CellFrame kMopHighWaterTempPage[] = {AnyCell(kMopHighWaterTemp)};

// The pages of the fuel view by fuel layout.
constexpr PageColumn kPages[] = {
    {P::Variant(kFuelLayout, {0}),
     {kInjectorCorrection0Page, kStartInjectionPage, kLowWaterTempPage, kHighWaterTempPage,
      kHighIntakeTempPage, kDeadTimePage, kAccelEnrichmentPage, kAccelCorrectionPage}},
    {P::Variant(kFuelLayout, {20}),
     {kInjectorCorrection0Page, kStartInjectionPage, kLowWaterTempPage, kHighWaterTempPage,
      kHighIntakeTempPage, kIntakeTempPage, kThrottlePage, kDeadTimePage, kAccelEnrichmentPage,
      kAccelCorrectionPage}},
    {P::Variant(kFuelLayout, {10, 21, 40, 50}),
     {kInjectorCorrection10Page, kStartInjectionPage, kLowWaterTempPage, kHighWaterTempPage,
      kHighIntakeTempPage, kIntakeTempPage, kThrottlePage, kDeadTimePage, kAccelEnrichmentPage,
      kAccelCorrectionPage}},
    {kLayout30,
     {kInjectorCorrection30Page, kStartInjectionPage, kLowWaterTempPage, kHighWaterTempPage,
      kHighIntakeTempPage, kIntakeTempPage, kThrottlePage, kDeadTimePage, kAccelEnrichmentPage,
      kAccelCorrectionPage, kTempCorrectionPage, kMopHighWaterTempPage}},
};

}  // namespace

void CQVCOMDoc::ReadFuelSetting() {
    if (OperatingMode() != ModeOnline)
        return;
    const BlockLayout* failed = RunReadSteps(*this, kReadSteps);
    PurgeLink(*this);
    // One message for the whole read, naming the first block that failed.
    if (failed != nullptr) {
        ShowBlockFailure(*this,
                         platform::Format(InCurrentLanguage(blocktext::kFuelSettingReadFailed),
                                          CommandDef(failed->block).command));
    }
}

void CQVCOMDoc::SendFuelSetting(int page, int cell) {
    if (m_bSendInhibit != 0)
        return;
    SendSetupBlock(*this, FrameForCell(*this, kPages, page, cell), 0,
                   InCurrentLanguage(blocktext::kFuelSettingSendFailed));
}
