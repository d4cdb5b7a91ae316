// The download of every block of the unit on the map view's first drawing
// after a connection. The first block that fails ends it with one message:
// the reads after it ask nothing, and each marks its blocks not read as a
// failed read does; the message ends with what was not read. The live poll
// is allowed again at the end.

#include <algorithm>
#include <array>
#include <string>

#include "document/QVCOMDoc.h"
#include "document/blocks/NotSentItems.h"
#include "document/link/TransferRun.h"
#include "mapview/FmapView.h"
#include "mapview/PollPause.h"
#include "platform/text.h"
#include "platform/toolkit.h"
#include "resources/MapViewTexts.h"
#include "resources/TransferStepTexts.h"

namespace {

using Read = void (CQVCOMDoc::*)();

// Reads that run, in order, when the unit's codes meet the condition.
struct DownloadStep {
    bool (*applies)(const CQVCOMDoc& doc);
    std::array<Read, 4> reads;  // unused places are null
    const LocalText& name;      // in the progress dialog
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
    {Always, {&CQVCOMDoc::ReadMapAxes}, steptext::kAxes},
    {Always, {&CQVCOMDoc::ReadFuelMap}, steptext::kFuelMap},
    {[](const CQVCOMDoc& d) { return Has(d, 4); }, {&CQVCOMDoc::ReadVvtInMap}, steptext::kVvtInMap},
    {[](const CQVCOMDoc& d) { return Has(d, 5); }, {&CQVCOMDoc::ReadVvtExMap}, steptext::kVvtExMap},
    // Reads the Hi map too where the unit has one.
    {[](const CQVCOMDoc& d) { return Has(d, 6); },
     {&CQVCOMDoc::ReadInjectionMap},
     steptext::kInjectionMap},
    {Always, {&CQVCOMDoc::ReadIgnitionMap}, steptext::kIgnitionMap},
    {[](const CQVCOMDoc& d) { return Has(d, 3); },
     {&CQVCOMDoc::ReadIgnitionMap2},
     steptext::kIgnitionMap2},
};

// The setting blocks, for the setting views and dialogs.
const DownloadStep kSettingSteps[] = {
    {Always, {&CQVCOMDoc::ReadFuelSetting}, steptext::kFuelSetting},
    {Always, {&CQVCOMDoc::ReadIgnitionSetting}, steptext::kIgnitionSetting},
    {[](const CQVCOMDoc& d) { return Has(d, 10); },
     {&CQVCOMDoc::ReadAirFlowData},
     steptext::kAirFlow},
    {[](const CQVCOMDoc& d) { return !Has(d, 10); },
     {&CQVCOMDoc::ReadPressureSensor},
     steptext::kPressureSensor},
    {[](const CQVCOMDoc& d) { return Has(d, 12); },
     {&CQVCOMDoc::ReadPressureReadTiming},
     steptext::kPressureTiming},
    {[](const CQVCOMDoc& d) { return Has(d, 13); }, {&CQVCOMDoc::ReadIdleIg}, steptext::kIdle},
    {[](const CQVCOMDoc& d) { return HasExt(d, 2); },
     {&CQVCOMDoc::ReadIdleIgnitionTiming},
     steptext::kIdle},
    {Always, {&CQVCOMDoc::ReadWarningSetting}, steptext::kWarning},
    {Always, {&CQVCOMDoc::ReadO2Feedback}, steptext::kO2},
    {Always, {&CQVCOMDoc::ReadKerrolSetting}, steptext::kKerrol},
    {[](const CQVCOMDoc& d) { return Has(d, 18); },
     {&CQVCOMDoc::ReadBoostSetting},
     steptext::kBoost},
    {Always, {&CQVCOMDoc::ReadRevSetting}, steptext::kRev},
    {[](const CQVCOMDoc& d) { return Has(d, 21); }, {&CQVCOMDoc::ReadFanSetting}, steptext::kFan},
    {[](const CQVCOMDoc& d) { return !Has(d, 21) && HasExt(d, 10); },
     {&CQVCOMDoc::ReadFanTemperatures},
     steptext::kFan},
    {[](const CQVCOMDoc& d) { return Has(d, 31); },
     {&CQVCOMDoc::ReadLockUpDisplay, &CQVCOMDoc::ReadFullLockUpMode},
     steptext::kLockUp},
    {[](const CQVCOMDoc& d) { return Has(d, 32); }, {&CQVCOMDoc::ReadSltDuty}, steptext::kSlt},
    {[](const CQVCOMDoc& d) { return Has(d, 30); },
     {&CQVCOMDoc::ReadShiftMapUp, &CQVCOMDoc::ReadShiftMapDown, &CQVCOMDoc::ReadLockUpFlex,
      &CQVCOMDoc::ReadLockUpFull},
     steptext::kShiftMap},
    {[](const CQVCOMDoc& d) { return HasExt(d, 7); },
     {&CQVCOMDoc::ReadWaterTempRev},
     steptext::kRev},
    {[](const CQVCOMDoc& d) { return HasExt(d, 5); },
     {&CQVCOMDoc::ReadDecelReduction},
     steptext::kFuelSetting},
    {[](const CQVCOMDoc& d) { return HasExt(d, 4); },
     {&CQVCOMDoc::ReadFuelCutRecovery},
     steptext::kFuelSetting},
    {[](const CQVCOMDoc& d) { return HasExt(d, 1) && !Has(d, 33); },
     {&CQVCOMDoc::ReadIdleD},
     steptext::kIdleD},
    // The load blocks a unit keeps depend on code 33, as the load view and
    // the senders use them: 1 keeps the load fuel-cut points alone.
    {[](const CQVCOMDoc& d) { return HasExt(d, 0) && d.m_aVariant[33] == 0; },
     {&CQVCOMDoc::ReadLoadFuelCut, &CQVCOMDoc::ReadPredictedLoad},
     steptext::kLoad},
    {[](const CQVCOMDoc& d) { return HasExt(d, 0) && d.m_aVariant[33] == 1; },
     {&CQVCOMDoc::ReadLoadFuelCut},
     steptext::kLoad},
    {[](const CQVCOMDoc& d) {
         return HasExt(d, 0) && d.m_aVariant[33] != 0 && d.m_aVariant[33] != 1;
     },
     {&CQVCOMDoc::ReadLowRevLoadLimit, &CQVCOMDoc::ReadLoadFuelCut},
     steptext::kLoad},
};

template <std::size_t N>
int CountSteps(const CQVCOMDoc& doc, const DownloadStep (&steps)[N]) {
    return static_cast<int>(std::ranges::count_if(
        steps, [&doc](const DownloadStep& step) { return step.applies(doc); }));
}

template <std::size_t N>
void RunSteps(CQVCOMDoc& doc, TransferRun& run, const DownloadStep (&steps)[N]) {
    for (const DownloadStep& step : steps) {
        if (!step.applies(doc))
            continue;
        run.BeginStep(InCurrentLanguage(step.name));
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
    TransferRun run(*doc);
    run.SetSteps(CountSteps(*doc, kMapSteps) + CountSteps(*doc, kSettingSteps));
    RunSteps(*doc, run, kMapSteps);
    DrawAxisLabels();
    RunSteps(*doc, run, kSettingSteps);
    // What the unit did not give can be neither edited nor sent: the run's
    // message (or, after Cancel, a message of its own) says what it is and
    // how to read it.
    if (const std::string names = UnreadItemList(*doc); !names.empty()) {
        run.SetClosingNote(
            platform::Format(InCurrentLanguage(mapviewtext::kDownloadNotRead), names.c_str()) +
            "\n" + InCurrentLanguage(mapviewtext::kHowToReadAgain));
    }
}
