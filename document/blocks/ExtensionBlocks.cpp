// The extension blocks 0x30-0x3F (apart from IDLE-D): load settings, water
// temperature rev offsets, deceleration reduction, fuel-cut recovery, idle-air
// learning values and the fan temperatures.

#include "document/AppMessage.h"
#include "document/AppState.h"
#include "document/QVCOMDoc.h"
#include "document/ViewEvents.h"
#include "document/blocks/BlockLayout.h"
#include "document/link/TransferRun.h"
#include "platform/view.h"
#include "resources/BlockTexts.h"

namespace {

using enum BlockImage;

using namespace extensionblocks;

// m_aExtVariant indexes of the codes the senders test.
constexpr int kLoadExt = 0;
// This and the constants below must stay in step with the slots that fill m_aExtVariant; a wrong
// index tests another block's code.
constexpr int kFuelCutRecoveryExt = 4;
// Gates the sends of both idle-air blocks. The timed reads test codes 8 and 9 instead.
constexpr int kIdleAirExt = 5;  // also the deceleration reduction
constexpr int kWaterTempRevExt = 7;
constexpr int kIdleAirLearnTempExt = 8;
constexpr int kIdleAirInitialExt = 9;
constexpr int kFanTemperaturesExt = 10;

// Offline it returns silently. Online, any result other than 1 counts as a failure and is shown
// each time, since no flag limits the messages here.
void ReadOrReport(CQVCOMDoc& doc, const BlockLayout& layout, const LocalText& failure) {
    if (doc.OperatingMode() != ModeOnline)
        return;
    if (ReadSetupBlock(doc, layout) != 1)
        ShowBlockFailure(doc, InCurrentLanguage(failure));
}

// The timers read the idle-air values after every poll: one message for a
// run of failures, not one per tick.
void ReadIdleAir(CQVCOMDoc& doc, const BlockLayout& layout, const LocalText& failure) {
    if (doc.OperatingMode() != ModeOnline)
        return;
    if (ReadSetupBlock(doc, layout) == 1) {
        // A success re-arms the message. Both idle-air blocks share this flag, so a good read of
        // either one clears it.
        doc.m_bIdleAirFailureShown = 0;
    } else if (doc.m_bIdleAirFailureShown == 0) {
        // Set before the message is shown, so a timer read arriving while it is up would already
        // find the flag and stay silent.
        doc.m_bIdleAirFailureShown = 1;
        ShowAppMessage(InCurrentLanguage(failure));
    }
}

// A unit without the block (extension code -1) is sent nothing.
void SendExtension(CQVCOMDoc& doc, const BlockLayout& layout, int extension,
                   const LocalText& failure) {
    // Either condition drops the send without a message. The extension argument is an index into
    // m_aExtVariant, not the code itself.
    if (doc.m_bSendInhibit != 0 || doc.m_aExtVariant[extension] == -1)
        return;
    SendSetupBlock(doc, &layout, 0, InCurrentLanguage(failure));
}

}  // namespace

// Like the other single-block reads here, this tests only the mode, not the extension code, so the
// unit is asked even when its code is -1.
void CQVCOMDoc::ReadPredictedLoad() {
    ReadOrReport(*this, kPredictedLoad, blocktext::kPredictedLoadReadFailed);
}

void CQVCOMDoc::ReadLowRevLoadLimit() {
    ReadOrReport(*this, kLowRevLoadLimit, blocktext::kLowRevLoadLimitReadFailed);
}

void CQVCOMDoc::ReadLoadFuelCut() {
    ReadOrReport(*this, kLoadFuelCut, blocktext::kLoadFuelCutReadFailed);
}

void CQVCOMDoc::ReadWaterTempRev() {
    ReadOrReport(*this, kWaterTempRev, blocktext::kWaterTempRevReadFailed);
}

void CQVCOMDoc::ReadDecelReduction() {
    ReadOrReport(*this, kDecelReduction, blocktext::kDecelReductionReadFailed);
}

void CQVCOMDoc::ReadFuelCutRecovery() {
    ReadOrReport(*this, kFuelCutRecovery, blocktext::kFuelCutRecoveryReadFailed);
}

// Goes through ReadIdleAir because the timers repeat it; ReadOrReport would put up a message on
// every failed tick.
void CQVCOMDoc::ReadIdleAirLearnTemp() {
    ReadIdleAir(*this, kIdleAirLearnTemp, blocktext::kIdleAirLearnTempReadFailed);
}

void CQVCOMDoc::ReadIdleAirInitial() {
    ReadIdleAir(*this, kIdleAirInitial, blocktext::kIdleAirInitialReadFailed);
}

// The timers' entry point: both idle-air blocks are read only while online with the view open and
// the link free, then the views are told. A tick that finds the link busy is skipped, not queued.
void CQVCOMDoc::ReadIdleAirWhileViewOpen() {
    const AppState* app = App();
    if (OperatingMode() != ModeOnline || !app || app->m_bIDLRViewOpen != 1)
        return;
    // Like the polls, the timers' reads keep off the link while a run or another exchange holds it.
    if (LinkInUse())
        return;
    // Each block has its own code, so a unit holding just one of the two is asked for that one
    // alone.
    if (m_aExtVariant[kIdleAirInitialExt] != -1)
        ReadIdleAirInitial();
    if (m_aExtVariant[kIdleAirLearnTempExt] != -1)
        ReadIdleAirLearnTemp();
    // Views are notified even if a read failed or neither block was present, so the event does not
    // prove that fresh values arrived.
    for (platform::View* view : Views()) {
        // The cast gives null for a view that does not implement ViewEvents, and that view is
        // passed over.
        if (auto* events = dynamic_cast<ViewEvents*>(view))
            events->OnIdleAirValuesRead();
    }
}

void CQVCOMDoc::ReadFanTemperatures() {
    ReadOrReport(*this, kFanTemperatures, blocktext::kFanTemperaturesReadFailed);
}

// The three load blocks share one extension code, so they are sent or withheld together.
void CQVCOMDoc::SendPredictedLoad() {
    SendExtension(*this, kPredictedLoad, kLoadExt, blocktext::kPredictedLoadSendFailed);
}

void CQVCOMDoc::SendLowRevLoadLimit() {
    SendExtension(*this, kLowRevLoadLimit, kLoadExt, blocktext::kLowRevLoadLimitSendFailed);
}

void CQVCOMDoc::SendLoadFuelCut() {
    SendExtension(*this, kLoadFuelCut, kLoadExt, blocktext::kLoadFuelCutSendFailed);
}

void CQVCOMDoc::SendWaterTempRev() {
    SendExtension(*this, kWaterTempRev, kWaterTempRevExt, blocktext::kWaterTempRevSendFailed);
}

// Item 0 sends the deceleration reduction and item 1 the fuel-cut recovery; any other item sends
// nothing. The cell is ignored because each item has a single frame.
void CQVCOMDoc::SendFuelExtension(int item, int /*cell*/) {
    if (item == 0)
        SendExtension(*this, kDecelReduction, kIdleAirExt, blocktext::kFuelExtensionSendFailed);
    if (item == 1)
        SendExtension(*this, kFuelCutRecovery, kFuelCutRecoveryExt,
                      blocktext::kFuelExtensionSendFailed);
}

void CQVCOMDoc::SendIdleAirLearnTemp() {
    SendExtension(*this, kIdleAirLearnTemp, kIdleAirExt, blocktext::kIdleAirLearnTempSendFailed);
}

void CQVCOMDoc::SendIdleAirInitial() {
    SendExtension(*this, kIdleAirInitial, kIdleAirExt, blocktext::kIdleAirInitialSendFailed);
}

void CQVCOMDoc::SendFanTemperatures() {
    SendExtension(*this, kFanTemperatures, kFanTemperaturesExt,
                  blocktext::kFanTemperaturesSendFailed);
}
