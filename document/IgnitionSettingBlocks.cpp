// The ignition setting pages: where each block lies in m_abIgnitionSetting,
// the order the read asks for them, and which frame each page sends.

#include "document/BlockLayout.h"
#include "document/SetupPages.h"
#include "document/SetupReadSteps.h"

namespace {

using enum BlockImage;
using P = Presence;
// Selects the read steps and the column of kPages, as the fuel layout does for the fuel pages, but
// from its own entry.
constexpr int kIgnitionLayout = 14;  // m_aVariant index
// Used in two ways that must agree: as the presence condition of the read step and as the index
// into m_aExtVariant when sending.
constexpr int kIgnitionExtensionExt = 3;

// The image holds two rows of two bytes, 0-1 and 2-3; the frame takes one from each in turn: 0, 2,
// 1, 3.
constexpr BlockLayout kStartTiming{UnitBlock::IgnitionStartTiming,
                                   {Bytes(IgnitionSetting, 0), Bytes(IgnitionSetting, 2),
                                    Bytes(IgnitionSetting, 1), Bytes(IgnitionSetting, 3)}};
constexpr BlockLayout kLowWaterTemp{UnitBlock::IgnitionLowWaterTemp,
                                    {Bytes(IgnitionSetting, 4, 4)}};
// Rows 9-10 and 12-13 interleaved as 9, 12, 10, 13. Byte 11 is in no frame.
constexpr BlockLayout kHighWaterTemp{UnitBlock::IgnitionHighWaterTemp,
                                     {Bytes(IgnitionSetting, 9), Bytes(IgnitionSetting, 12),
                                      Bytes(IgnitionSetting, 10), Bytes(IgnitionSetting, 13)}};
// Has a frame of its own but no page: its two values are shown as the last cells of the high water
// temperature page.
constexpr BlockLayout kRetardLoad{UnitBlock::IgnitionRetardLoad, {Bytes(IgnitionSetting, 15, 2)}};
// Two rows of four bytes, sent interleaved; layout 0 keeps its own rows.
constexpr BlockLayout kThrottle0{
    UnitBlock::IgnitionThrottle0,
    {Bytes(IgnitionSetting, 17), Bytes(IgnitionSetting, 21), Bytes(IgnitionSetting, 18),
     Bytes(IgnitionSetting, 22), Bytes(IgnitionSetting, 19), Bytes(IgnitionSetting, 23),
     Bytes(IgnitionSetting, 20), Bytes(IgnitionSetting, 24)}};
// Lies right behind the rows of layout 0, bytes 25 to 32 after 17 to 24, so filling one set with 0
// leaves the other untouched.
constexpr BlockLayout kThrottle{
    UnitBlock::IgnitionThrottle,
    {Bytes(IgnitionSetting, 25), Bytes(IgnitionSetting, 29), Bytes(IgnitionSetting, 26),
     Bytes(IgnitionSetting, 30), Bytes(IgnitionSetting, 27), Bytes(IgnitionSetting, 31),
     Bytes(IgnitionSetting, 28), Bytes(IgnitionSetting, 32)}};
// Three bytes to a row, 33-35 and 37-39, interleaved; byte 36 between them is in no frame.
constexpr BlockLayout kIntakeTemp{
    UnitBlock::IgnitionIntakeTemp,
    {Bytes(IgnitionSetting, 33), Bytes(IgnitionSetting, 37), Bytes(IgnitionSetting, 34),
     Bytes(IgnitionSetting, 38), Bytes(IgnitionSetting, 35), Bytes(IgnitionSetting, 39)}};
constexpr BlockLayout kCoilDwell{UnitBlock::IgnitionCoilDwell, {Bytes(IgnitionSetting, 41, 6)}};
constexpr BlockLayout kCoilDwellTr{UnitBlock::IgnitionCoilDwellTr, {Bytes(IgnitionSetting, 48, 6)}};
constexpr BlockLayout kCoilDwellCorrection{UnitBlock::IgnitionCoilDwellCorrection,
                                           {Bytes(IgnitionSetting, 55, 6)}};
constexpr BlockLayout kColdIdleTarget{UnitBlock::IgnitionColdIdleTarget,
                                      {Bytes(IgnitionSetting, 62, 4)}};
// Taken from the IgnitionExt image, so its position 0 has nothing to do with byte 0 of the start
// timing.
constexpr BlockLayout kFuelCutRecoveryRetard{UnitBlock::FuelCutRecoveryRetard,
                                             {Bytes(IgnitionExt, 0, 2)}};

// A block added above is checked against its image only once it is named here too.
static_assert(FitsImages(kStartTiming) && FitsImages(kLowWaterTemp) && FitsImages(kHighWaterTemp) &&
              FitsImages(kRetardLoad) && FitsImages(kThrottle0) && FitsImages(kThrottle) &&
              FitsImages(kIntakeTemp) && FitsImages(kCoilDwell) && FitsImages(kCoilDwellTr) &&
              FitsImages(kCoilDwellCorrection) && FitsImages(kColdIdleTarget) &&
              FitsImages(kFuelCutRecoveryRetard));

// Guards the start timing and kThrottle0 in the read and selects the one column that shows them;
// both uses have to stay in step.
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
// Cells 0 to 3 match the four bytes of the first block; cell 4 is the first that sends kRetardLoad
// instead.
constexpr CellFrame kHighWaterTempPage[] = {Cells(0, 3, kHighWaterTemp), Cells(4, 5, kRetardLoad)};
constexpr CellFrame kThrottle0Page[] = {AnyCell(kThrottle0)};
// No column holds both throttle pages: layout 0 lists kThrottle0Page, the others this one. That
// matches the read, which asks for one of the two blocks by layout.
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
    // The returned block is not used: each step in the table carries its own failure text, whereas
    // the fuel read builds a single message from the block returned.
    RunReadSteps(*this, kReadSteps);
}

// With extension 0 the page counts within the column of the current ignition layout: page 0 is the
// start timing in layout 0, the low water temperature in layouts 10 and 20, and the cold idle
// target in layout 30.
void CQVCOMDoc::SendIgnitionSetting(int extension, int page, int cell) {
    if (m_bSendInhibit != 0)
        return;
    // Stays null when an extension page is asked for that is not page 0, or whose extension is
    // absent; SendSetupBlock is then called with that null.
    const BlockLayout* layout = nullptr;
    if (extension == 0) {
        // For example, layout 10 with page 1 and cell 5 reaches the high water temperature page
        // and picks kRetardLoad.
        layout = FrameForCell(*this, kPages, page, cell);
    } else if (page == 0 && m_aExtVariant[kIgnitionExtensionExt] != -1) {
        // Reached for any nonzero extension, whatever the cell, since the extension has a single
        // page with a single block. The value -1 in m_aExtVariant marks it as absent.
        layout = &kFuelCutRecoveryRetard;
    }
    SendSetupBlock(*this, layout, 0, "点火系設定送信エラー：接続の確認をしてください。");
}
