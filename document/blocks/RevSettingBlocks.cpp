// The rev setting: each rev layout moves one block whose words are a
// permutation of the ten image words.

#include "document/QVCOMDoc.h"
#include "document/blocks/BlockLayout.h"
#include "document/blocks/SetupReadSteps.h"
#include "resources/BlockTexts.h"

namespace {

using P = Presence;
constexpr int kRevLayout = 17;  // m_aVariant index

using namespace revblocks;

// One row per rev layout: the block it reads and sends, and the image words
// it lacks, which hold 0 on such a unit.
constexpr ReadStep kRevLayouts[] = {
    {&kLayout10,
     P::Variant(kRevLayout, {10}),
     false,
     &blocktext::kRevLayout10ReadFailed,
     {RevWord(7)}},
    {&kLayout0,
     P::Variant(kRevLayout, {0}),
     false,
     &blocktext::kRevLayout0ReadFailed,
     {RevWord(1, 2)}},
    {&kLayout40, P::Variant(kRevLayout, {40}), false, &blocktext::kRevLayout40ReadFailed},
    {&kLayout21, P::Variant(kRevLayout, {21}), false, &blocktext::kRevLayout21ReadFailed},
    {&kLayout90, P::Variant(kRevLayout, {90}), false, &blocktext::kRevLayout90ReadFailed},
    {&kLayout100, P::Variant(kRevLayout, {100}), false, &blocktext::kRevLayout100ReadFailed},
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
    SendSetupBlock(*this, layout, 0, InCurrentLanguage(blocktext::kRevSettingSendFailed));
}
