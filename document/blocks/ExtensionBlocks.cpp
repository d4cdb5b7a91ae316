// The extension blocks 0x30-0x3F (apart from IDLE-D): load settings, water
// temperature rev offsets, deceleration reduction, fuel-cut recovery, idle-air
// learning values and the fan temperatures.

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "document/blocks/BlockLayout.h"

namespace {

using enum BlockImage;

using namespace extensionblocks;

// m_aExtVariant indexes of the codes the senders test.
constexpr int kLoadExt = 0;
constexpr int kFuelCutRecoveryExt = 4;
constexpr int kIdleAirExt = 5;  // also the deceleration reduction
constexpr int kWaterTempRevExt = 7;
constexpr int kFanTemperaturesExt = 10;

void ReadOrReport(CQVCOMDoc& doc, const BlockLayout& layout, const char* failure) {
    if (doc.OperatingMode() != ModeOnline)
        return;
    if (ReadSetupBlock(doc, layout) != 1)
        ShowAppMessage(failure);
}

// The timers read the idle-air values after every poll: one message for a
// run of failures, not one per tick.
void ReadIdleAir(CQVCOMDoc& doc, const BlockLayout& layout, const char* failure) {
    if (doc.OperatingMode() != ModeOnline)
        return;
    if (ReadSetupBlock(doc, layout) == 1) {
        doc.m_bIdleAirFailureShown = 0;
    } else if (doc.m_bIdleAirFailureShown == 0) {
        doc.m_bIdleAirFailureShown = 1;
        ShowAppMessage(failure);
    }
}

// A unit without the block (extension code -1) is sent nothing.
void SendExtension(CQVCOMDoc& doc, const BlockLayout& layout, int extension, const char* failure) {
    if (doc.m_bSendInhibit != 0 || doc.m_aExtVariant[extension] == -1)
        return;
    SendSetupBlock(doc, &layout, 0, failure);
}

}  // namespace

void CQVCOMDoc::ReadPredictedLoad() {
    ReadOrReport(*this, kPredictedLoad, "失敗。予測負荷読込(0001)");
}

void CQVCOMDoc::ReadLowRevLoadLimit() {
    ReadOrReport(*this, kLowRevLoadLimit, "失敗。低回転負荷上限読込(0001)");
}

void CQVCOMDoc::ReadLoadFuelCut() {
    ReadOrReport(*this, kLoadFuelCut, "失敗。負荷燃料カットポイント読込(0001)");
}

void CQVCOMDoc::ReadWaterTempRev() {
    ReadOrReport(*this, kWaterTempRev, "失敗。水温別目標回転偏差読込(0001)");
}

void CQVCOMDoc::ReadDecelReduction() {
    ReadOrReport(*this, kDecelReduction, "失敗。減速減量読込(0001)");
}

void CQVCOMDoc::ReadFuelCutRecovery() {
    ReadOrReport(*this, kFuelCutRecovery, "失敗。燃料カット復帰後増量読込(0001)");
}

void CQVCOMDoc::ReadIdleAirLearnTemp() {
    ReadIdleAir(*this, kIdleAirLearnTemp, "失敗。アイドルエア学習開始水温(0001)");
}

void CQVCOMDoc::ReadIdleAirInitial() {
    ReadIdleAir(*this, kIdleAirInitial, "失敗。アイドルエアイニシャル値読込(0001)");
}

void CQVCOMDoc::ReadFanTemperatures() {
    ReadOrReport(*this, kFanTemperatures, "失敗。ファン制御 水温・吸気温読込(0001)");
}

void CQVCOMDoc::SendPredictedLoad() {
    SendExtension(*this, kPredictedLoad, kLoadExt,
                  "予測負荷送信エラー：接続の確認をしてください。");
}

void CQVCOMDoc::SendLowRevLoadLimit() {
    SendExtension(*this, kLowRevLoadLimit, kLoadExt,
                  "低回転負荷上限送信エラー：接続の確認をしてください。");
}

void CQVCOMDoc::SendLoadFuelCut() {
    SendExtension(*this, kLoadFuelCut, kLoadExt,
                  "負荷燃料カットポイント送信エラー：接続の確認をしてください。");
}

void CQVCOMDoc::SendWaterTempRev() {
    SendExtension(*this, kWaterTempRev, kWaterTempRevExt,
                  "水温別目標回転偏差送信エラー：接続の確認をしてください。");
}

void CQVCOMDoc::SendFuelExtension(int item, int /*cell*/) {
    constexpr char kFailure[] = "燃料系設定拡張送信エラー：接続の確認をしてください。";
    if (item == 0)
        SendExtension(*this, kDecelReduction, kIdleAirExt, kFailure);
    if (item == 1)
        SendExtension(*this, kFuelCutRecovery, kFuelCutRecoveryExt, kFailure);
}

void CQVCOMDoc::SendIdleAirLearnTemp() {
    SendExtension(*this, kIdleAirLearnTemp, kIdleAirExt,
                  "IDLE学習値初期化データ送信エラー：接続の確認をしてください。");
}

void CQVCOMDoc::SendIdleAirInitial() {
    SendExtension(*this, kIdleAirInitial, kIdleAirExt,
                  "アイドルエアイニシャル値送信エラー：接続の確認をしてください。");
}

void CQVCOMDoc::SendFanTemperatures() {
    SendExtension(*this, kFanTemperatures, kFanTemperaturesExt,
                  "ファン制御 水温・吸気温送信エラー：接続の確認をしてください。");
}
