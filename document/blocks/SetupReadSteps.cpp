/*
 * Walks a table of read steps against the unit's codes and remembers only the first failure.
 */
#include "document/blocks/SetupReadSteps.h"

#include "document/QVCOMDoc.h"
#include "document/link/TransferRun.h"

const BlockLayout* RunReadSteps(CQVCOMDoc& doc, std::span<const ReadStep> steps) {
    const UnitCodes unit{doc.m_aVariant, doc.m_aExtVariant, doc.m_nUnitModel};
    const BlockLayout* firstFailed = nullptr;
    for (const ReadStep& step : steps) {
        if (!step.when.Holds(unit)) {
            if (step.clearWhenAbsent)
                ClearBlockValues(doc, *step.layout);
            continue;
        }
        // Clearing comes before the request, so these values are 0 even when the read then fails,
        // while the block's own positions stay.
        ClearRuns(doc, step.clears);
        if (ReadSetupBlock(doc, *step.layout) == 1)
            continue;
        if (firstFailed == nullptr)
            firstFailed = step.layout;
        if (step.failure != nullptr)
            ShowBlockFailure(doc, InCurrentLanguage(*step.failure));
    }
    return firstFailed;
}
