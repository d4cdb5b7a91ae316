// The rev setting: each rev layout moves one block whose words are a
// permutation of the ten image words.

#include "document/QVCOMDoc.h"
#include "document/blocks/BlockLayout.h"
#include "document/blocks/SetupReadSteps.h"

namespace {

using P = Presence;
constexpr int kRevLayout = 17;  // m_aVariant index

using namespace revblocks;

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
