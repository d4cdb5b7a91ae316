// The warning lamps: alarm k travels as [flag k][value k][time k], and the
// warning layout decides which alarms each block carries.

#include <array>

#include "document/QVCOMDoc.h"
#include "document/blocks/BlockLayout.h"
#include "document/blocks/SetupReadSteps.h"
#include "resources/BlockTexts.h"

namespace {

using enum BlockImage;
using P = Presence;
constexpr int kWarningLayout = 22;  // m_aVariant index

using namespace warningblocks;

constexpr ReadStep kReadSteps[] = {
    {&kAirFlowAlarm, P::Variant(kWarningLayout, {0, 60}), false,
     &blocktext::kAirFlowAlarmReadFailed},
    {&kInjectorAlarm, P::Variant(kWarningLayout, {0, 10, 60}), false,
     &blocktext::kInjectorAlarmReadFailed},
    {&kInjectorAirFlowAlarm, P::Variant(kWarningLayout, {20}), false,
     &blocktext::kInjectorAirFlowAlarmReadFailed},
    {&kKnockAlarm, P::VariantNot(kWarningLayout, {80, 81}), false,
     &blocktext::kKnockAlarmReadFailed},
    {&kAlarmSet, P::Variant(kWarningLayout, {80, 81}), false, &blocktext::kAlarmSetReadFailed},
    {&kRegularJudgement, P::Variant(kWarningLayout, {80}), false,
     &blocktext::kRegularJudgementReadFailed},
};

// The frames each warning layout sends, in order; other layouts send none.
struct WarningFrames {
    P layouts;
    std::array<const BlockLayout*, 3> frames;
};

constexpr WarningFrames kSendFrames[] = {
    {P::Variant(kWarningLayout, {0, 60}), {&kAirFlowAlarm, &kInjectorAlarm, &kKnockAlarm}},
    {P::Variant(kWarningLayout, {10}), {&kInjectorAlarm, &kKnockAlarm}},
    {P::Variant(kWarningLayout, {20}), {&kInjectorAirFlowAlarm, &kKnockAlarm}},
    {P::Variant(kWarningLayout, {80}), {&kAlarmSet, &kRegularJudgement}},
    {P::Variant(kWarningLayout, {81}), {&kAlarmSet}},
};

}  // namespace

void CQVCOMDoc::ReadWarningSetting() {
    if (OperatingMode() != ModeOnline)
        return;
    m_abWarningSetting = {};
    RunReadSteps(*this, kReadSteps);
}

void CQVCOMDoc::SendWarningSetting() {
    const UnitCodes unit{m_aVariant, m_aExtVariant, m_nUnitModel};
    for (const WarningFrames& row : kSendFrames) {
        if (!row.layouts.Holds(unit))
            continue;
        // Only the first frame waits for the link's pacing.
        for (int i = 0; i < static_cast<int>(row.frames.size()); ++i) {
            SendSetupBlock(*this, row.frames[static_cast<std::size_t>(i)], i,
                           InCurrentLanguage(blocktext::kWarningSendFailed));
        }
        return;
    }
}
