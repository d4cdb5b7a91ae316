// The single-image setup blocks: Kerrol lock flags, O2 feedback, boost and
// sequential, fan, air-flow data, pressure sensor, IDLE-IG and the idle
// ignition timing.

#include <span>

#include "document/QVCOMDoc.h"
#include "document/blocks/BlockLayout.h"
#include "document/blocks/SetupReadSteps.h"
#include "resources/BlockTexts.h"

namespace {

using enum BlockImage;
using P = Presence;
// The Kerrol code decides which frame layout SendKerrolSetting uses: 100 gives kKerrol14, every
// other code gives kKerrol.
constexpr int kKerrolItemSet = 23;  // m_aVariant index
constexpr int kKerrol14Flags = 100;
// Index into m_aExtVariant, not m_aVariant; -1 there means the unit has no idle ignition timing
// block.
constexpr int kIdleIgnitionTimingExt = 2;
constexpr int kSequentialModel = 3;

using namespace setupblocks;

// The false in these rows is clearWhenAbsent: a step skipped for a unit without the block leaves
// the document's values as they are instead of setting them to 0.
constexpr ReadStep kKerrolRead[] = {{&kKerrol, P::Always(), false, &blocktext::kKerrolReadFailed}};
constexpr ReadStep kO2Read[] = {
    {&kO2Feedback, P::Always(), false, &blocktext::kO2FeedbackReadFailed}};
// Boost is requested from every unit, sequential only where the model condition holds. Elsewhere
// the second step is skipped without a request or a message, and a failed boost request does not
// keep sequential from being read.
constexpr ReadStep kBoostRead[] = {
    {&kBoost, P::Always(), false, &blocktext::kBoostReadFailed},
    {&kSequential, P::Model(kSequentialModel), false, &blocktext::kSequentialReadFailed},
};
constexpr ReadStep kFanRead[] = {{&kFan, P::Always(), false, &blocktext::kFanReadFailed}};
// Items 1-7 of the air-flow data, in the order they are read and numbered.
constexpr ReadStep kAirFlowItems[] = {
    {&kAirFlowAxis, P::Always(), false, &blocktext::kAirFlowAxisReadFailed},
    {&kAirFlowData1, P::Always(), false, &blocktext::kAirFlowData1ReadFailed},
    {&kAirFlowData2, P::Always(), false, &blocktext::kAirFlowData2ReadFailed},
    {&kAirFlowData3, P::Always(), false, &blocktext::kAirFlowData3ReadFailed},
    {&kAirFlowData4, P::Always(), false, &blocktext::kAirFlowData4ReadFailed},
    {&kAirFlowData5, P::Always(), false, &blocktext::kAirFlowData5ReadFailed},
    {&kAirFlowSelect, P::Always(), false, &blocktext::kAirFlowSelectReadFailed},
};
// The table first, then the selection: the order of the read and of the send.
constexpr ReadStep kPressureSensorFrames[] = {
    {&kPressureSensor, P::Always(), false, &blocktext::kPressureSensorReadFailed},
    {&kPressureSensorSelect, P::Always(), false, &blocktext::kPressureSensorSelectReadFailed},
};
constexpr ReadStep kIdleIgRead[] = {{&kIdleIg, P::Always(), false, &blocktext::kIdleIgReadFailed}};
constexpr ReadStep kIdleIgnitionTimingRead[] = {
    {&kIdleIgnitionTiming, P::Always(), false, &blocktext::kIdleIgnitionTimingReadFailed}};

}  // namespace

// Outside online mode the read does nothing and the document keeps its values, which may have come
// from a settings file. All reads below begin with the same test.
void CQVCOMDoc::ReadKerrolSetting() {
    if (OperatingMode() != ModeOnline)
        return;
    RunReadSteps(*this, kKerrolRead);
    // The result of RunReadSteps is not looked at, so the purge follows a failed read as well as a
    // good one.
    PurgeLink(*this);
}

void CQVCOMDoc::ReadO2Feedback() {
    if (OperatingMode() != ModeOnline)
        return;
    RunReadSteps(*this, kO2Read);
}

void CQVCOMDoc::ReadBoostSetting() {
    if (OperatingMode() != ModeOnline)
        return;
    RunReadSteps(*this, kBoostRead);
    PurgeLink(*this);
}

void CQVCOMDoc::ReadFanSetting() {
    if (OperatingMode() != ModeOnline)
        return;
    RunReadSteps(*this, kFanRead);
    PurgeLink(*this);
}

void CQVCOMDoc::ReadAirFlowData() {
    if (OperatingMode() != ModeOnline)
        return;
    // Each of the seven items is requested on its own. If item 3 fails, its message is shown and
    // items 4 to 7 are still read, so the document can hold new values beside older ones.
    RunReadSteps(*this, kAirFlowItems);
}

void CQVCOMDoc::ReadPressureSensor() {
    if (OperatingMode() != ModeOnline)
        return;
    RunReadSteps(*this, kPressureSensorFrames);
}

void CQVCOMDoc::ReadIdleIg() {
    if (OperatingMode() != ModeOnline)
        return;
    RunReadSteps(*this, kIdleIgRead);
}

void CQVCOMDoc::ReadIdleIgnitionTiming() {
    if (OperatingMode() != ModeOnline)
        return;
    RunReadSteps(*this, kIdleIgnitionTimingRead);
}

// The sends carry no online test like the one in the reads: the transmit command calls them in
// settings-file mode, where such a test would stop every block.
void CQVCOMDoc::SendKerrolSetting() {
    const bool fourteen = m_aVariant[kKerrolItemSet] == kKerrol14Flags;
    SendSetupBlock(*this, fourteen ? &kKerrol14 : &kKerrol, 0,
                   InCurrentLanguage(blocktext::kKerrolSendFailed));
}

void CQVCOMDoc::SendO2Feedback() {
    SendSetupBlock(*this, &kO2Feedback, 0, InCurrentLanguage(blocktext::kO2FeedbackSendFailed));
}

void CQVCOMDoc::SendBoostSetting() {
    SendSetupBlock(*this, &kBoost, 0, InCurrentLanguage(blocktext::kBoostSendFailed));
}

// The model is not tested here. Send-all calls this only for code 30 at index 19, and the
// selection only for a ticked box.
void CQVCOMDoc::SendSequential() {
    SendSetupBlock(*this, &kSequential, 0, InCurrentLanguage(blocktext::kSequentialSendFailed));
}

void CQVCOMDoc::SendFanSetting() {
    SendSetupBlock(*this, &kFan, 0, InCurrentLanguage(blocktext::kFanSendFailed));
}

// Items count from 1 and share the table of the read, so reordering kAirFlowItems changes both the
// read order and what each number sends. Item 1 takes index 0, the axis; item 7 takes index 6, the
// selection.
void CQVCOMDoc::SendAirFlowData(int item) {
    const std::span<const ReadStep> items(kAirFlowItems);
    // The range test comes before the subtraction and the cast: item 0 would otherwise become a
    // huge index. Numbers such as 0 or 8 give a null layout.
    const BlockLayout* layout = item >= 1 && item <= static_cast<int>(items.size())
                                    ? items[static_cast<std::size_t>(item - 1)].layout
                                    : nullptr;
    SendSetupBlock(*this, layout, 0, InCurrentLanguage(blocktext::kAirFlowDataSendFailed));
}

void CQVCOMDoc::SendPressureSensor() {
    // Only the first frame waits for the link's pacing.
    for (int i = 0; i < static_cast<int>(std::size(kPressureSensorFrames)); ++i) {
        // The loop index doubles as the third argument: 0 for the table, 1 for the selection. The
        // other sends here pass 0.
        SendSetupBlock(*this, kPressureSensorFrames[i].layout, i,
                       InCurrentLanguage(blocktext::kPressureSensorSendFailed));
    }
}

void CQVCOMDoc::SendIdleIg() {
    SendSetupBlock(*this, &kIdleIg, 0, InCurrentLanguage(blocktext::kIdleIgSendFailed));
}

void CQVCOMDoc::SendIdleIgnitionTiming() {
    // The test sits here because SendIdleIgGroup calls this for every unit with the idle group,
    // whether or not it has this block.
    if (m_aExtVariant[kIdleIgnitionTimingExt] == -1)
        return;
    SendSetupBlock(*this, &kIdleIgnitionTiming, 0,
                   InCurrentLanguage(blocktext::kIdleIgnitionTimingSendFailed));
}
