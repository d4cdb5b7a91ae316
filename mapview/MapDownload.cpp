// The download of every block of the unit on the map view's first drawing
// after a connection. Each read reports its own failure and the download goes
// on; a unit that stops answering ends it with one message instead: the reads
// after it ask nothing, and each marks its blocks not read as a failed read
// does. The live poll is allowed again at the end.

#include <array>

#include "document/QVCOMDoc.h"
#include "document/link/TransferRun.h"
#include "mapview/FmapView.h"
#include "mapview/PollPause.h"
#include "platform/toolkit.h"

namespace {

using Read = void (CQVCOMDoc::*)();

// Reads that run, in order, when the unit's codes meet the condition.
struct DownloadStep {
    bool (*applies)(const CQVCOMDoc& doc);
    std::array<Read, 4> reads;  // unused places are null
};

bool Has(const CQVCOMDoc& doc, int code) {
    return doc.m_aVariant[code] != -1;
}
bool HasExt(const CQVCOMDoc& doc, int code) {
    return doc.m_aExtVariant[code] != -1;
}
bool Always(const CQVCOMDoc&) {
    return true;
}

// The maps and their axes; the axis midpoints are taken from them next.
const DownloadStep kMapSteps[] = {
    {Always, {&CQVCOMDoc::ReadMapAxes}},
    {Always, {&CQVCOMDoc::ReadFuelMap}},
    {[](const CQVCOMDoc& d) { return Has(d, 4); }, {&CQVCOMDoc::ReadVvtInMap}},
    {[](const CQVCOMDoc& d) { return Has(d, 5); }, {&CQVCOMDoc::ReadVvtExMap}},
    // Reads the Hi map too where the unit has one.
    {[](const CQVCOMDoc& d) { return Has(d, 6); }, {&CQVCOMDoc::ReadInjectionMap}},
    {Always, {&CQVCOMDoc::ReadIgnitionMap}},
    {[](const CQVCOMDoc& d) { return Has(d, 3); }, {&CQVCOMDoc::ReadIgnitionMap2}},
};

// The setting blocks, for the setting views and dialogs.
const DownloadStep kSettingSteps[] = {
    {Always, {&CQVCOMDoc::ReadFuelSetting}},
    {Always, {&CQVCOMDoc::ReadIgnitionSetting}},
    {[](const CQVCOMDoc& d) { return Has(d, 10); }, {&CQVCOMDoc::ReadAirFlowData}},
    {[](const CQVCOMDoc& d) { return !Has(d, 10); }, {&CQVCOMDoc::ReadPressureSensor}},
    {[](const CQVCOMDoc& d) { return Has(d, 12); }, {&CQVCOMDoc::ReadPressureReadTiming}},
    {[](const CQVCOMDoc& d) { return Has(d, 13); }, {&CQVCOMDoc::ReadIdleIg}},
    {[](const CQVCOMDoc& d) { return HasExt(d, 2); }, {&CQVCOMDoc::ReadIdleIgnitionTiming}},
    {Always, {&CQVCOMDoc::ReadWarningSetting}},
    {Always, {&CQVCOMDoc::ReadO2Feedback}},
    {Always, {&CQVCOMDoc::ReadKerrolSetting}},
    {[](const CQVCOMDoc& d) { return Has(d, 18); }, {&CQVCOMDoc::ReadBoostSetting}},
    {Always, {&CQVCOMDoc::ReadRevSetting}},
    {[](const CQVCOMDoc& d) { return Has(d, 21); }, {&CQVCOMDoc::ReadFanSetting}},
    {[](const CQVCOMDoc& d) { return !Has(d, 21) && HasExt(d, 10); },
     {&CQVCOMDoc::ReadFanTemperatures}},
    {[](const CQVCOMDoc& d) { return Has(d, 31); },
     {&CQVCOMDoc::ReadLockUpDisplay, &CQVCOMDoc::ReadFullLockUpMode}},
    {[](const CQVCOMDoc& d) { return Has(d, 32); }, {&CQVCOMDoc::ReadSltDuty}},
    {[](const CQVCOMDoc& d) { return Has(d, 30); },
     {&CQVCOMDoc::ReadShiftMapUp, &CQVCOMDoc::ReadShiftMapDown, &CQVCOMDoc::ReadLockUpFlex,
      &CQVCOMDoc::ReadLockUpFull}},
    {[](const CQVCOMDoc& d) { return HasExt(d, 7); }, {&CQVCOMDoc::ReadWaterTempRev}},
    {[](const CQVCOMDoc& d) { return HasExt(d, 5); }, {&CQVCOMDoc::ReadDecelReduction}},
    {[](const CQVCOMDoc& d) { return HasExt(d, 4); }, {&CQVCOMDoc::ReadFuelCutRecovery}},
    {[](const CQVCOMDoc& d) { return HasExt(d, 1) && !Has(d, 33); }, {&CQVCOMDoc::ReadIdleD}},
    // The load blocks a unit keeps depend on code 33, as the load view and
    // the senders use them: 1 keeps the load fuel-cut points alone.
    {[](const CQVCOMDoc& d) { return HasExt(d, 0) && d.m_aVariant[33] == 0; },
     {&CQVCOMDoc::ReadLoadFuelCut, &CQVCOMDoc::ReadPredictedLoad}},
    {[](const CQVCOMDoc& d) { return HasExt(d, 0) && d.m_aVariant[33] == 1; },
     {&CQVCOMDoc::ReadLoadFuelCut}},
    {[](const CQVCOMDoc& d) {
         return HasExt(d, 0) && d.m_aVariant[33] != 0 && d.m_aVariant[33] != 1;
     },
     {&CQVCOMDoc::ReadLowRevLoadLimit, &CQVCOMDoc::ReadLoadFuelCut}},
};

template <std::size_t N>
void RunSteps(CQVCOMDoc& doc, const DownloadStep (&steps)[N]) {
    for (const DownloadStep& step : steps) {
        if (!step.applies(doc))
            continue;
        for (Read read : step.reads) {
            if (read)
                (doc.*read)();
        }
    }
}

}  // namespace

void CFmapView::DownloadAllBlocks() {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    platform::WaitCursor wait;
    // The live poll keeps off the link until every block is in.
    const PollPause pause(*doc);
    const TransferRun run(*doc);
    RunSteps(*doc, kMapSteps);
    DrawAxisLabels();
    RunSteps(*doc, kSettingSteps);
}
