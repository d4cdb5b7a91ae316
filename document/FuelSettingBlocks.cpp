// The fuel setting pages: where each block lies in m_abFuelSetting, the order
// the read asks for them, and which frame each page and cell sends.

#include "document/AppMessage.h"
#include "document/BlockLayout.h"
#include "document/SetupPages.h"
#include "document/SetupReadSteps.h"
#include "platform/text.h"

namespace {

using enum BlockImage;
using P = Presence;
// The value at this index selects both the blocks the read asks for and the column of kPages, so a
// new layout value has to be entered in both places.
constexpr int kFuelLayout = 15;  // m_aVariant index
constexpr int kPrimaryInjMinTimeExt = 6;
constexpr int kDeadTime2Model = 3;  // only this unit model takes the second dead-time row

// Positions count bytes even for words, as the neighbours 178, 180 and 182 further down show; this
// single word fills bytes 0 and 1.
constexpr BlockLayout kExtraCell{UnitBlock::FuelExtraCell, {Words(FuelSetting, 0)}};
// Twelve words in two runs, bytes 2 to 13 and 22 to 33. The layout 30 form below uses the same
// unit block but fills bytes 2 to 5 and 22 to 41. The two overlap, so the read steps admit only
// one of them for a given layout.
constexpr BlockLayout kInjectorCorrection{UnitBlock::FuelInjectorCorrection,
                                          {Words(FuelSetting, 2, 6), Words(FuelSetting, 22, 6)}};
// Layout 30 keeps two words up front and ten after position 22.
constexpr BlockLayout kInjectorCorrection30{UnitBlock::FuelInjectorCorrection,
                                            {Words(FuelSetting, 2, 2), Words(FuelSetting, 22, 10)}};
constexpr BlockLayout kStartInjection{UnitBlock::FuelStartInjection, {Words(FuelSetting, 42, 6)}};
constexpr BlockLayout kLowWaterTemp{UnitBlock::FuelLowWaterTemp, {Bytes(FuelSetting, 56, 14)}};
// The order here is the order in the frame, not in the image: rows 71-72 and 73-74 go out
// interleaved as 71, 73, 72, 74, then 75 and 76 follow.
constexpr BlockLayout kHighWaterTemp{UnitBlock::FuelHighWaterTemp,
                                     {Bytes(FuelSetting, 71), Bytes(FuelSetting, 73),
                                      Bytes(FuelSetting, 72), Bytes(FuelSetting, 74, 3)}};
// Rows 77-79 and 81-83 interleaved, then the pair 85-86. Bytes 80 and 84 are in no frame.
constexpr BlockLayout kHighIntakeTemp{
    UnitBlock::FuelHighIntakeTemp,
    {Bytes(FuelSetting, 77), Bytes(FuelSetting, 81), Bytes(FuelSetting, 78), Bytes(FuelSetting, 82),
     Bytes(FuelSetting, 79), Bytes(FuelSetting, 83), Bytes(FuelSetting, 85, 2)}};
constexpr BlockLayout kIntakeTemp{UnitBlock::FuelIntakeTemp, {Words(FuelSetting, 88, 6)}};
// Two rows of six bytes, sent interleaved.
constexpr BlockLayout kThrottle{
    UnitBlock::FuelThrottle,
    {Bytes(FuelSetting, 102), Bytes(FuelSetting, 109), Bytes(FuelSetting, 103),
     Bytes(FuelSetting, 110), Bytes(FuelSetting, 104), Bytes(FuelSetting, 111),
     Bytes(FuelSetting, 105), Bytes(FuelSetting, 112), Bytes(FuelSetting, 106),
     Bytes(FuelSetting, 113), Bytes(FuelSetting, 107), Bytes(FuelSetting, 114)}};
constexpr BlockLayout kDeadTime{UnitBlock::FuelDeadTime, {Words(FuelSetting, 116, 6)}};
constexpr BlockLayout kDeadTime2{UnitBlock::FuelDeadTime2, {Words(FuelSetting, 130, 6)}};
// Fifteen values of mixed width: five bytes from 144, five words from 150 and five words from 162.
// They match cells 0 to 14 of the page.
constexpr BlockLayout kAccelEnrichment{
    UnitBlock::FuelAccelEnrichment,
    {Bytes(FuelSetting, 144, 5), Words(FuelSetting, 150, 5), Words(FuelSetting, 162, 5)}};
// Three pairs of a byte and a word. The image keeps the bytes together at 174 to 176 and the words
// at 178 to 183, while the frame alternates them.
constexpr BlockLayout kAccelCorrection{
    UnitBlock::FuelAccelCorrection,
    {Bytes(FuelSetting, 174), Words(FuelSetting, 178), Bytes(FuelSetting, 175),
     Words(FuelSetting, 180), Bytes(FuelSetting, 176), Words(FuelSetting, 182)}};
constexpr BlockLayout kSecondaryInjection{
    UnitBlock::FuelSecondaryInjection,
    {Bytes(FuelSetting, 186), Bytes(FuelSetting, 191), Bytes(FuelSetting, 187),
     Bytes(FuelSetting, 192), Bytes(FuelSetting, 188), Bytes(FuelSetting, 193)}};
constexpr BlockLayout kTempCorrection{
    UnitBlock::FuelTempCorrection,
    {Bytes(FuelSetting, 196), Words(FuelSetting, 200), Bytes(FuelSetting, 197),
     Words(FuelSetting, 202), Bytes(FuelSetting, 198), Words(FuelSetting, 204)}};
constexpr BlockLayout kMopHighWaterTemp{
    UnitBlock::FuelMopHighWaterTemp,
    {Bytes(FuelSetting, 206), Bytes(FuelSetting, 209), Bytes(FuelSetting, 207),
     Bytes(FuelSetting, 210), Bytes(FuelSetting, 208), Bytes(FuelSetting, 211)}};
// The one block of the fuel pages that lives in an image of its own instead of in the fuel setting
// image.
constexpr BlockLayout kPrimaryInjMinTime{UnitBlock::PrimaryInjMinTime,
                                         {Words(PrimaryInjMinTime, 0)}};

// Checked when compiling, but only for the blocks listed here; a new block has to be added to the
// list by hand.
static_assert(FitsImages(kExtraCell) && FitsImages(kInjectorCorrection) &&
              FitsImages(kInjectorCorrection30) && FitsImages(kStartInjection) &&
              FitsImages(kLowWaterTemp) && FitsImages(kHighWaterTemp) &&
              FitsImages(kHighIntakeTemp) && FitsImages(kIntakeTemp) && FitsImages(kThrottle) &&
              FitsImages(kDeadTime) && FitsImages(kDeadTime2) && FitsImages(kAccelEnrichment) &&
              FitsImages(kAccelCorrection) && FitsImages(kSecondaryInjection) &&
              FitsImages(kTempCorrection) && FitsImages(kMopHighWaterTemp) &&
              FitsImages(kPrimaryInjMinTime));

// Every layout in kPages except 0. These are the columns that hold the intake temperature and
// throttle pages, at positions 5 and 6 counted from 0, so this list and those columns must change
// together.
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
// Without the extra cell the correction starts at cell 0; in the page above, the extra cell takes
// cell 0 and moves the twelve words to cells 1 to 12.
constexpr CellFrame kInjectorCorrection10Page[] = {Cells(0, 11, kInjectorCorrection)};
// Two blocks share this page's numbered cells: cell 9 sends the injector correction, cell 10 the
// secondary injection. The last row names no cell and counts only with the extension present.
constexpr CellFrame kInjectorCorrection30Page[] = {
    Cells(0, 9, kInjectorCorrection30), Cells(10, 15, kSecondaryInjection),
    AnyCell(kPrimaryInjMinTime, P::Ext(kPrimaryInjMinTimeExt))};
constexpr CellFrame kStartInjectionPage[] = {Cells(0, 5, kStartInjection)};
constexpr CellFrame kLowWaterTempPage[] = {Cells(0, 13, kLowWaterTemp)};
constexpr CellFrame kHighWaterTempPage[] = {Cells(0, 5, kHighWaterTemp)};
constexpr CellFrame kHighIntakeTempPage[] = {Cells(0, 7, kHighIntakeTemp)};
constexpr CellFrame kIntakeTempPage[] = {Cells(0, 5, kIntakeTemp)};
constexpr CellFrame kThrottlePage[] = {Cells(0, 11, kThrottle)};
// The second row of the page starts at cell 6, so cell 8 belongs to kDeadTime2, and only on the
// model named above.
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
    // Runs after success and failure alike, and before the message box can hold up the thread.
    PurgeLink(*this);
    // One message for the whole read, naming the first block that failed.
    if (failed != nullptr) {
        // The block's command code is printed as four hexadecimal digits; a code of 0x12 would
        // appear as 0012.
        ShowAppMessage(
            platform::Format("失敗。燃料系設定読込(%04X)", CommandDef(failed->block).command));
    }
}

// The page number counts within the column of the current fuel layout, so the same number can mean
// different pages: page 5 is the dead time in layout 0 but the intake temperature in layout 20.
void CQVCOMDoc::SendFuelSetting(int page, int cell) {
    // Any nonzero value stops the send, without a message.
    if (m_bSendInhibit != 0)
        return;
    // A cell is not sent alone but with the whole block that carries it. In layout 20, page 0,
    // cell 0 picks kExtraCell and cell 1 picks kInjectorCorrection with all its twelve words.
    SendSetupBlock(*this, FrameForCell(*this, kPages, page, cell), 0,
                   "燃料系設定送信エラー：接続の確認をしてください。");
}
