// The rev setting: each rev layout moves one block whose words are a
// permutation of the ten image words.

#include "document/BlockLayout.h"
#include "document/SetupReadSteps.h"

namespace {

using P = Presence;
constexpr int kRevLayout = 17;  // m_aVariant index

constexpr BlockLayout kLayout10{
    UnitBlock::RevSetting,
    {RevWord(0), RevWord(3), RevWord(1), RevWord(5), RevWord(4), RevWord(2), RevWord(6)}};
constexpr BlockLayout kLayout0{
    UnitBlock::RevSetting0,
    {RevWord(0), RevWord(3), RevWord(5), RevWord(4), RevWord(6), RevWord(7)}};
constexpr BlockLayout kLayout40{UnitBlock::RevSetting40,
                                {RevWord(0), RevWord(1), RevWord(2), RevWord(3), RevWord(5),
                                 RevWord(4), RevWord(6), RevWord(7)}};
constexpr BlockLayout kLayout21{
    UnitBlock::RevSetting,
    {RevWord(0), RevWord(1), RevWord(2), RevWord(3), RevWord(5), RevWord(4), RevWord(6)}};
constexpr BlockLayout kLayout90{UnitBlock::RevSetting90,
                                {RevWord(0), RevWord(3), RevWord(1), RevWord(5), RevWord(4),
                                 RevWord(2), RevWord(6), RevWord(7)}};
// Words 8 and 9 exist only here.
constexpr BlockLayout kLayout100{UnitBlock::RevSetting100,
                                 {RevWord(0), RevWord(8), RevWord(3), RevWord(1), RevWord(5),
                                  RevWord(9), RevWord(4), RevWord(2), RevWord(6)}};

static_assert(FitsImages(kLayout10) && FitsImages(kLayout0) && FitsImages(kLayout40) &&
              FitsImages(kLayout21) && FitsImages(kLayout90) && FitsImages(kLayout100));

// One row per rev layout: the block it reads and sends, and the image words
// it lacks, which hold 0 on such a unit.
constexpr ReadStep kRevLayouts[] = {
    {&kLayout10, P::Variant(kRevLayout, {10}), false, "失敗。回転系データ(0001)", {RevWord(7)}},
    {&kLayout0, P::Variant(kRevLayout, {0}), false, "失敗。回転系データ(0002)", {RevWord(1, 2)}},
    {&kLayout40, P::Variant(kRevLayout, {40}), false, "失敗。回転系データ(0003)"},
    {&kLayout21, P::Variant(kRevLayout, {21}), false, "失敗。回転系データ(0004)"},
    {&kLayout90, P::Variant(kRevLayout, {90}), false, "失敗。回転系データ読込(0005)"},
    {&kLayout100, P::Variant(kRevLayout, {100}), false, "失敗。回転系データ読込(0006)"},
};

}  // namespace

void CQVCOMDoc::ReadRevSetting() {
    if (OperatingMode() != ModeOnline)
        return;
    RunReadSteps(*this, kRevLayouts);
    PurgeLink(*this);
}

void CQVCOMDoc::SendRevSetting() {
    // A layout outside the table has no frame the unit would understand.
    const UnitCodes unit{m_aVariant, m_aExtVariant, m_nUnitModel};
    const BlockLayout* layout = nullptr;
    for (const ReadStep& row : kRevLayouts) {
        if (row.when.Holds(unit))
            layout = row.layout;
    }
    SendSetupBlock(*this, layout, 0, "回転系設定送信エラー：接続の確認をしてください。");
}
