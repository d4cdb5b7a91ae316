// The single-image setup blocks: Kerrol lock flags, O2 feedback, boost and
// sequential, fan, air-flow data, pressure sensor, IDLE-IG and the idle
// ignition timing.

#include <span>

#include "document/QVCOMDoc.h"
#include "document/blocks/BlockLayout.h"
#include "document/blocks/SetupReadSteps.h"

namespace {

using enum BlockImage;
using P = Presence;
constexpr int kKerrolItemSet = 23;  // m_aVariant index
constexpr int kKerrol14Flags = 100;
constexpr int kIdleIgnitionTimingExt = 2;
constexpr int kSequentialModel = 3;

using namespace setupblocks;

constexpr ReadStep kKerrolRead[] = {{&kKerrol, P::Always(), false, "失敗。ケロルデータ読込(0001)"}};
constexpr ReadStep kO2Read[] = {
    {&kO2Feedback, P::Always(), false, "失敗。Ｏ２フィードバック読込(0001)"}};
constexpr ReadStep kBoostRead[] = {
    {&kBoost, P::Always(), false, "失敗。ブーストデータ(0001)"},
    {&kSequential, P::Model(kSequentialModel), false, "失敗。ブーストデータ(0002)"},
};
constexpr ReadStep kFanRead[] = {{&kFan, P::Always(), false, "失敗。ＦＡＮデータ読込(0001)"}};
// Items 1-7 of the air-flow data, in the order they are read and numbered.
constexpr ReadStep kAirFlowItems[] = {
    {&kAirFlowAxis, P::Always(), false, "失敗。エアフロデータ読込(0001)"},
    {&kAirFlowData1, P::Always(), false, "失敗。エアフロデータ読込(0002)"},
    {&kAirFlowData2, P::Always(), false, "失敗。エアフロデータ読込(0003)"},
    {&kAirFlowData3, P::Always(), false, "失敗。エアフロデータ読込(0004)"},
    {&kAirFlowData4, P::Always(), false, "失敗。エアフロデータ読込(0005)"},
    {&kAirFlowData5, P::Always(), false, "失敗。エアフロデータ読込(0006)"},
    {&kAirFlowSelect, P::Always(), false, "失敗。エアフロ選択読込(0001)"},
};
// The table first, then the selection: the order of the read and of the send.
constexpr ReadStep kPressureSensorFrames[] = {
    {&kPressureSensor, P::Always(), false, "失敗。圧力センサデータ読込(0001)"},
    {&kPressureSensorSelect, P::Always(), false, "失敗。圧力センサ選択読込(0001)"},
};
constexpr ReadStep kIdleIgRead[] = {{&kIdleIg, P::Always(), false, "失敗。アイドル設定読込(0001)"}};
constexpr ReadStep kIdleIgnitionTimingRead[] = {
    {&kIdleIgnitionTiming, P::Always(), false, "失敗。アイドル点火時期読込(0001)"}};

}  // namespace

void CQVCOMDoc::ReadKerrolSetting() {
    if (OperatingMode() != ModeOnline)
        return;
    RunReadSteps(*this, kKerrolRead);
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

void CQVCOMDoc::SendKerrolSetting() {
    const bool fourteen = m_aVariant[kKerrolItemSet] == kKerrol14Flags;
    SendSetupBlock(*this, fourteen ? &kKerrol14 : &kKerrol, 0,
                   "ケロル設定送信エラー：接続の確認をしてください。");
}

void CQVCOMDoc::SendO2Feedback() {
    SendSetupBlock(*this, &kO2Feedback, 0,
                   "Ｏ２フィードバック設定送信エラー：接続の確認をしてください。");
}

void CQVCOMDoc::SendBoostSetting() {
    SendSetupBlock(*this, &kBoost, 0, "ブースト設定送信エラー：接続の確認をしてください。");
}

void CQVCOMDoc::SendSequential() {
    SendSetupBlock(*this, &kSequential, 0,
                   "シーケンシャル設定送信エラー：接続の確認をしてください。");
}

void CQVCOMDoc::SendFanSetting() {
    SendSetupBlock(*this, &kFan, 0, "ＦＡＮ設定送信エラー：接続の確認をしてください。");
}

void CQVCOMDoc::SendAirFlowData(int item) {
    const std::span<const ReadStep> items(kAirFlowItems);
    const BlockLayout* layout = item >= 1 && item <= static_cast<int>(items.size())
                                    ? items[static_cast<std::size_t>(item - 1)].layout
                                    : nullptr;
    SendSetupBlock(*this, layout, 0, "エアフローデータ送信エラー：接続の確認をしてください。");
}

void CQVCOMDoc::SendPressureSensor() {
    // Only the first frame waits for the link's pacing.
    for (int i = 0; i < static_cast<int>(std::size(kPressureSensorFrames)); ++i) {
        SendSetupBlock(*this, kPressureSensorFrames[i].layout, i,
                       "圧力センサ設定送信エラー：接続の確認をしてください。");
    }
}

void CQVCOMDoc::SendIdleIg() {
    SendSetupBlock(*this, &kIdleIg, 0, "ＩＤＬＥ－ＩＧ設定送信エラー：接続の確認をしてください。");
}

void CQVCOMDoc::SendIdleIgnitionTiming() {
    if (m_aExtVariant[kIdleIgnitionTimingExt] == -1)
        return;
    SendSetupBlock(*this, &kIdleIgnitionTiming, 0,
                   "アイドル点火時期送信エラー：接続の確認をしてください。");
}
