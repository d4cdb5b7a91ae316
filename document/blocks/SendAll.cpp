// Send-all: every block the unit has, in a fixed order, each only when the
// unit's codes say it has the block in that form.

#include <span>

#include "document/QVCOMDoc.h"
#include "document/blocks/SendGroups.h"
#include "document/link/TransferRun.h"
#include "resources/TransferStepTexts.h"

namespace {

using Doc = CQVCOMDoc;

template <int Index, int... Codes>
bool VariantIs(const Doc& doc) {
    const int code = doc.m_aVariant[Index];
    return ((code == Codes) || ...);
}

template <int Index>
bool ExtPresent(const Doc& doc) {
    return doc.m_aExtVariant[Index] != -1;
}

bool Always(const Doc&) {
    return true;
}

// Send-all leaves the fan temperatures of model 3 units out, whatever X10 says.
bool FanTemperaturesApply(const Doc& doc) {
    return ExtPresent<10>(doc) && doc.m_nUnitModel != 3;
}

template <void (Doc::*Send)()>
void Call(Doc& doc) {
    (doc.*Send)();
}

std::span<const PageCall> IgnitionPagesOf(int layout) {
    switch (layout) {
        case 0:
            return kIgnitionPages0;
        case 30:
            return kIgnitionPages30;
        default:  // 10, 20
            return kIgnitionPages10;
    }
}

std::span<const PageCall> FuelPagesOf(int layout) {
    switch (layout) {
        case 0:
            return kFuelPages0;
        case 30:
            return kFuelPages30;
        case 50:
            return kFuelPages50;
        default:  // 10, 20, 21, 40
            return kFuelPages10;
    }
}

void SendIgnitionPass(Doc& doc) {
    SendIgnitionPages(doc, IgnitionPagesOf(doc.m_aVariant[14]));
}

void SendFuelPass(Doc& doc) {
    SendFuelPages(doc, FuelPagesOf(doc.m_aVariant[15]));
    if (doc.m_byExtSettings != 0)
        SendFuelExtensions(doc);
}

struct SendAllStep {
    bool (*applies)(const Doc&);
    void (*send)(Doc&);
    const LocalText& name;  // in the progress dialog
};

// Rev layout 100 and Kerrol sets 10, 11 and 100 have never been part of
// send-all; the fuel pass runs twice.
constexpr SendAllStep kSendAllSteps[] = {
    {Always, Call<&Doc::SendMapAxes>, steptext::kAxes},
    {VariantIs<0, 40>, Call<&Doc::SendMapAxesLo>, steptext::kAxes},
    {VariantIs<1, 40>, Call<&Doc::SendMapAxesHi>, steptext::kAxes},
    {VariantIs<2, 0, 30>, Call<&Doc::SendIgnitionMap>, steptext::kIgnitionMap},
    {VariantIs<3, 30, 80>, Call<&Doc::SendIgnitionMap2>, steptext::kIgnitionMap2},
    {VariantIs<4, 20, 50>, Call<&Doc::SendVvtInMap>, steptext::kVvtInMap},
    {VariantIs<5, 50>, Call<&Doc::SendVvtExMap>, steptext::kVvtExMap},
    {VariantIs<6, 10, 40>, Call<&Doc::SendInjectionMap>, steptext::kInjectionMap},
    {VariantIs<7, 40>, Call<&Doc::SendInjectionMapHi>, steptext::kInjectionMap},
    {VariantIs<8, 0>, Call<&Doc::SendFuelMap>, steptext::kFuelMap},
    {VariantIs<10, 0, 60>, SendAirFlowItems, steptext::kAirFlow},
    {VariantIs<11, 10>, Call<&Doc::SendPressureSensor>, steptext::kPressureSensor},
    {VariantIs<12, 91>, Call<&Doc::SendPressureReadTiming>, steptext::kPressureTiming},
    {VariantIs<13, 10>, SendIdleIgGroup, steptext::kIdle},
    {VariantIs<14, 0, 10, 20, 30>, SendIgnitionPass, steptext::kIgnitionSetting},
    {VariantIs<15, 0, 10, 20, 21, 30, 40, 50>, SendFuelPass, steptext::kFuelSetting},
    {VariantIs<15, 0, 10, 20, 21, 30, 40, 50>, SendFuelPass, steptext::kFuelSetting},
    {VariantIs<17, 0, 10, 21, 40, 90>, Call<&Doc::SendRevSetting>, steptext::kRev},
    {VariantIs<18, 0, 30>, Call<&Doc::SendBoostSetting>, steptext::kBoost},
    {VariantIs<19, 30>, Call<&Doc::SendSequential>, steptext::kSequential},
    {VariantIs<20, 0>, Call<&Doc::SendO2Feedback>, steptext::kO2},
    {VariantIs<21, 30>, Call<&Doc::SendFanSetting>, steptext::kFan},
    {VariantIs<22, 0, 10, 20, 60, 80, 81>, Call<&Doc::SendWarningSetting>, steptext::kWarning},
    {VariantIs<23, 0, 20, 30, 50>, Call<&Doc::SendKerrolSetting>, steptext::kKerrol},
    // These three test the unit's codes themselves.
    {Always, Call<&Doc::SelectLockUpSettingVariant>, steptext::kLockUp},
    {Always, Call<&Doc::SelectSltDutyVariant>, steptext::kSlt},
    {Always, Call<&Doc::SelectShiftMapVariant>, steptext::kShiftMap},
    {ExtPresent<0>, SendLoadBlocks, steptext::kLoad},
    {ExtPresent<1>, Call<&Doc::SendIdleD>, steptext::kIdleD},
    {FanTemperaturesApply, Call<&Doc::SendFanTemperatures>, steptext::kFan},
};

// The steps that apply to the unit, in order, until the run ends.
void SendSteps(Doc& doc, TransferRun& run) {
    for (const SendAllStep& step : kSendAllSteps) {
        if (run.Ended())
            break;
        if (!step.applies(doc))
            continue;
        run.BeginStep(InCurrentLanguage(step.name));
        step.send(doc);
    }
}

}  // namespace

void CQVCOMDoc::SendAll() {
    // The frame sender sets only its read totals; the interval and write
    // limits every frame keeps come from here.
    platform::SerialTimeouts timeouts;
    if (m_hPort && m_hPort->GetTimeouts(timeouts)) {
        timeouts.readInterval = platform::SerialTimeouts::kNoInterval;
        timeouts.readTotalMultiplier = 0;
        timeouts.readTotalConstant = 1000;
        timeouts.writeTotalMultiplier = 0;
        timeouts.writeTotalConstant = 1000;
        m_timeouts = timeouts;
        m_hPort->SetTimeouts(m_timeouts);
    }
    // The first block that fails ends the send.
    TransferRun run(*this);
    run.CountBlocks([this, &run] { SendSteps(*this, run); });
    SendSteps(*this, run);
}
