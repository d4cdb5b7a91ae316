/*
 * Supplies the message texts for reading and sending a unit's setting blocks, plus the pieces from
 * which the notice about unsent items is put together. Each LocalText gives the Japanese wording
 * first and, where there is one, the English second; the block failure messages have only the
 * first. Read failures carry a fixed number in brackets, except the fuel setting's, whose %04X the
 * caller has to fill in. Several blocks can share one send message, so a read text doesn't always
 * have a send text to match. Apart from the two format strings, the texts can be shown as they
 * stand.
 */
#pragma once

#include "resources/LocalText.h"

// What the setup, extension, transmission and warning blocks and the QV
// transmission command tell the user. A failed read names its block and
// number; a failed send asks to check the connection.
namespace blocktext {

// The QV transmission of a settings file.
inline constexpr LocalText kConfirmSendAll{"設定項目を全て送信します"};
// Its second line when the settings file did not hold every block of its unit.
inline constexpr LocalText kNotInFileNotSent{"このファイルにない項目は送信しません。",
                                             "Items this file does not hold are not sent."};
// Its third line: %s the groups those items belong to, as the transmit
// selection names its groups, joined by kItemSeparator.
inline constexpr LocalText kNotSentItems{"送信しない項目（一部を含む）：%s",
                                         "Not sent, in whole or in part: %s"};
// Goes between group names, not after the last: FUEL SYSTEM and FAN give "Not sent, in whole or in
// part: FUEL SYSTEM, FAN". Take separator, names and format string in the same language.
inline constexpr LocalText kItemSeparator{"、", ", "};
// From here to kItemPressureTiming come the group names for kNotSentItems. They must keep matching
// the wording of the transmit selection, or the user can't find the group the notice speaks of.
inline constexpr LocalText kItemFuelSystem{"燃料系", "FUEL SYSTEM"};
inline constexpr LocalText kItemIgnitionSystem{"点火系", "IGNITION SYSTEM"};
inline constexpr LocalText kItemRev{"回転系", "REV SYSTEM"};
inline constexpr LocalText kItemWarning{"ワーニング", "WARNING"};
inline constexpr LocalText kItemKerrol{"ケロル", "KERROL"};
inline constexpr LocalText kItemO2{"Ｏ２", "O2"};
inline constexpr LocalText kItemBoost{"ブースト", "BOOST"};
inline constexpr LocalText kItemSequential{"シーケンシャル", "SEQUENTIAL"};
inline constexpr LocalText kItemFan{"ファン", "FAN"};
inline constexpr LocalText kItemAirFlow{"エアフロ", "AIR FLOW"};
inline constexpr LocalText kItemPressureSensor{"圧力センサ", "PRESSURE SENSOR"};
// A group apart from kItemIdleD below; the two must not be merged in the list.
inline constexpr LocalText kItemIdle{"アイドル", "IDLE"};
inline constexpr LocalText kItemLoad{"負荷系", "LOAD"};
inline constexpr LocalText kItemIdleD{"ＩＤＬＥ－Ｄ", "IDLE-D"};
// Names the shift map and lock-up together, while kItemLockUp below stands for lock-up alone.
inline constexpr LocalText kItemShiftMap{"シフトマップ＆ロックアップ", "SHIFT MAP & LOCK-UP"};
inline constexpr LocalText kItemSlt{"ＳＬＴ", "SLT"};
inline constexpr LocalText kItemLockUp{"ロックアップ", "LOCK-UP"};
inline constexpr LocalText kItemPressureTiming{"圧力読み込みタイミング", "PRESSURE READ TIMING"};
// Says that nothing is sent, so it fits only where the transmission stops before its first block,
// unlike kNotInFileNotSent, which announces a partial one.
inline constexpr LocalText kOtherModel{
    "接続されたユニットの型式が設定ファイルと異なります。送信しません。",
    "The connected unit is not of the settings file's model. Nothing is sent."};

// Extension blocks.
inline constexpr LocalText kPredictedLoadReadFailed{"失敗。予測負荷読込(0001)"};
// Send messages carry no number: they name the block and ask for a check of the connection.
inline constexpr LocalText kPredictedLoadSendFailed{
    "予測負荷送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kLowRevLoadLimitReadFailed{"失敗。低回転負荷上限読込(0001)"};
inline constexpr LocalText kLowRevLoadLimitSendFailed{
    "低回転負荷上限送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kLoadFuelCutReadFailed{"失敗。負荷燃料カットポイント読込(0001)"};
inline constexpr LocalText kLoadFuelCutSendFailed{
    "負荷燃料カットポイント送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kWaterTempRevReadFailed{"失敗。水温別目標回転偏差読込(0001)"};
inline constexpr LocalText kWaterTempRevSendFailed{
    "水温別目標回転偏差送信エラー：接続の確認をしてください。"};
// This block and the fuel cut recovery below have no send message of their own;
// kFuelExtensionSendFailed words the failure for the fuel setting extension as a whole.
inline constexpr LocalText kDecelReductionReadFailed{"失敗。減速減量読込(0001)"};
inline constexpr LocalText kFuelCutRecoveryReadFailed{"失敗。燃料カット復帰後増量読込(0001)"};
inline constexpr LocalText kIdleAirLearnTempReadFailed{"失敗。アイドルエア学習開始水温(0001)"};
// Speaks of the initialization data of the idle learning values, whereas the read message names
// the water temperature at which learning starts. Searching for one wording won't find the other.
inline constexpr LocalText kIdleAirLearnTempSendFailed{
    "IDLE学習値初期化データ送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kIdleAirInitialReadFailed{"失敗。アイドルエアイニシャル値読込(0001)"};
inline constexpr LocalText kIdleAirInitialSendFailed{
    "アイドルエアイニシャル値送信エラー：接続の確認をしてください。"};
// One message for two kinds of value, the water and the intake air temperatures of the fan
// control.
inline constexpr LocalText kFanTemperaturesReadFailed{"失敗。ファン制御 水温・吸気温読込(0001)"};
inline constexpr LocalText kFanTemperaturesSendFailed{
    "ファン制御 水温・吸気温送信エラー：接続の確認をしてください。"};
// Names the extension of the fuel settings, not a single block, so the user can't tell from it
// which block failed.
inline constexpr LocalText kFuelExtensionSendFailed{
    "燃料系設定拡張送信エラー：接続の確認をしてください。"};

// Warning blocks.
inline constexpr LocalText kAirFlowAlarmReadFailed{"失敗。ｴｱﾌﾛ ｱﾗｰﾑ読込(0001)"};
inline constexpr LocalText kInjectorAlarmReadFailed{"失敗。ｲﾝｼﾞｪｸﾀ ｱﾗｰﾑ読込(0001)"};
inline constexpr LocalText kInjectorAirFlowAlarmReadFailed{"失敗。ｲﾝｼﾞｪｸﾀ/ｴｱﾌﾛ ｱﾗｰﾑ読込(0001)"};
inline constexpr LocalText kKnockAlarmReadFailed{"失敗。ノッキングアラーム読込(0001)"};
// For a read that covers injector, air flow and knocking alarms at once; the messages above name
// one alarm, or the injector and air flow pair.
inline constexpr LocalText kAlarmSetReadFailed{"失敗。ｲﾝｼﾞｪｸﾀ/ｴｱﾌﾛ/ﾉｯｷﾝｸﾞｱﾗｰﾑ読込(0001)"};
inline constexpr LocalText kRegularJudgementReadFailed{"失敗。レギュラー判定読込(0001)"};
// Shared by the warning blocks and names none of them, so only a failed read tells the user which
// block it was.
inline constexpr LocalText kWarningSendFailed{"接続の確認をしてください。"};

// Transmission blocks and the pressure read timing.
inline constexpr LocalText kShiftMapUpReadFailed{"失敗。シフトマップ(Up)読込(0001)"};
// Up and down are separate blocks with separate messages. The direction is written (Up) and (Dn)
// when reading but (UP) and (DOWN) when sending.
inline constexpr LocalText kShiftMapUpSendFailed{
    "シフトマップ(UP)送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kShiftMapDownReadFailed{"失敗。シフトマップ(Dn)読込(0001)"};
inline constexpr LocalText kShiftMapDownSendFailed{
    "シフトマップ(DOWN)送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kLockUpFullReadFailed{"失敗。ロックアップ(FULL)読込(0001)"};
inline constexpr LocalText kLockUpFullSendFailed{
    "ロックアップ(FULL)送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kLockUpFlexReadFailed{"失敗。ロックアップ(FLEX)読込(0001)"};
inline constexpr LocalText kLockUpFlexSendFailed{
    "ロックアップ(FLEX)送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kSltDutyReadFailed{"失敗。ＳＬＴ開度読込(0001)"};
inline constexpr LocalText kSltDutySendFailed{"ＳＬＴ開度送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kLockUpDisplayReadFailed{"失敗。ロックアップ表示設定読込(0001)"};
inline constexpr LocalText kLockUpDisplaySendFailed{
    "ロックアップ表示設定送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kFullLockUpModeReadFailed{"失敗。ロックアップモード読込(0001)"};
// Says full lock-up mode where the read message says just lock-up mode; both belong to the same
// setting.
inline constexpr LocalText kFullLockUpModeSendFailed{
    "フルロックアップモード設定送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kPressureReadTimingReadFailed{"失敗。圧力読み込みタイミング読込(0001)"};
inline constexpr LocalText kPressureReadTimingSendFailed{
    "圧力読み込みタイミング送信エラー：接続の確認をしてください。"};

// IDLE-D.
inline constexpr LocalText kIdleDReadFailed{"失敗。IDLE-D設定読込(0001)"};
inline constexpr LocalText kIdleDSendFailed{"IDLE-D設定送信エラー：接続の確認をしてください。"};

// Fuel setting.
// %04X: the command of the first block that failed.
inline constexpr LocalText kFuelSettingReadFailed{"失敗。燃料系設定読込(%04X)"};
// Covers the whole fuel setting, without the block's command that the read message gives.
inline constexpr LocalText kFuelSettingSendFailed{
    "燃料系設定送信エラー：接続の確認をしてください。"};

// Single-image setup blocks.
inline constexpr LocalText kKerrolReadFailed{"失敗。ケロルデータ読込(0001)"};
inline constexpr LocalText kO2FeedbackReadFailed{"失敗。Ｏ２フィードバック読込(0001)"};
// Same wording as the sequential message below; only the number tells them apart, 0001 for boost
// and 0002 for sequential. Keep the numbers distinct.
inline constexpr LocalText kBoostReadFailed{"失敗。ブーストデータ(0001)"};
inline constexpr LocalText kSequentialReadFailed{"失敗。ブーストデータ(0002)"};
inline constexpr LocalText kFanReadFailed{"失敗。ＦＡＮデータ読込(0001)"};
// The axis takes number 0001, so each data set's number is one above its own: data 1 shows 0002
// and data 5 shows 0006.
inline constexpr LocalText kAirFlowAxisReadFailed{"失敗。エアフロデータ読込(0001)"};
inline constexpr LocalText kAirFlowData1ReadFailed{"失敗。エアフロデータ読込(0002)"};
inline constexpr LocalText kAirFlowData2ReadFailed{"失敗。エアフロデータ読込(0003)"};
inline constexpr LocalText kAirFlowData3ReadFailed{"失敗。エアフロデータ読込(0004)"};
inline constexpr LocalText kAirFlowData4ReadFailed{"失敗。エアフロデータ読込(0005)"};
inline constexpr LocalText kAirFlowData5ReadFailed{"失敗。エアフロデータ読込(0006)"};
// Starts its own count at 0001, since its wording already differs from that of the air flow data.
inline constexpr LocalText kAirFlowSelectReadFailed{"失敗。エアフロ選択読込(0001)"};
inline constexpr LocalText kPressureSensorReadFailed{"失敗。圧力センサデータ読込(0001)"};
inline constexpr LocalText kPressureSensorSelectReadFailed{"失敗。圧力センサ選択読込(0001)"};
inline constexpr LocalText kIdleIgReadFailed{"失敗。アイドル設定読込(0001)"};
inline constexpr LocalText kIdleIgnitionTimingReadFailed{"失敗。アイドル点火時期読込(0001)"};
inline constexpr LocalText kKerrolSendFailed{"ケロル設定送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kO2FeedbackSendFailed{
    "Ｏ２フィードバック設定送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kBoostSendFailed{"ブースト設定送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kSequentialSendFailed{
    "シーケンシャル設定送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kFanSendFailed{"ＦＡＮ設定送信エラー：接続の確認をしてください。"};
// One message for the air flow data, whichever part fails; unlike the read messages it doesn't
// separate the axis from the five data sets.
inline constexpr LocalText kAirFlowDataSendFailed{
    "エアフローデータ送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kPressureSensorSendFailed{
    "圧力センサ設定送信エラー：接続の確認をしてください。"};
// Calls the block IDLE-IG, while its read message says idle setting. The ignition timing at idle
// is a different block, with the messages beside these.
inline constexpr LocalText kIdleIgSendFailed{
    "ＩＤＬＥ－ＩＧ設定送信エラー：接続の確認をしてください。"};
inline constexpr LocalText kIdleIgnitionTimingSendFailed{
    "アイドル点火時期送信エラー：接続の確認をしてください。"};

// Ignition setting.
inline constexpr LocalText kStartTimingReadFailed{"失敗。点火系データ読込(0001)"};
inline constexpr LocalText kLowWaterTempReadFailed{"失敗。低水温補正読込(0001)"};
inline constexpr LocalText kRetardLoadReadFailed{"失敗。リタード負荷読込(0001)"};
inline constexpr LocalText kHighWaterTempReadFailed{"失敗。高水温補正読込(0001)"};
// Shares its wording with kThrottle0ReadFailed; the numbers 0001 and 0002 tell the two throttle
// blocks apart.
inline constexpr LocalText kThrottleReadFailed{"失敗。スロットル補正読込(0001)"};
inline constexpr LocalText kThrottle0ReadFailed{"失敗。スロットル補正読込(0002)"};
inline constexpr LocalText kIntakeTempReadFailed{"失敗。吸気温読込(0001)"};
inline constexpr LocalText kCoilDwellReadFailed{"失敗。IGNコイル通電角度読込(0001)"};
// Second block of the coil dwell angle, hence 0002. The dwell correction below has its own wording
// and begins again at 0001.
inline constexpr LocalText kCoilDwellTrReadFailed{"失敗。IGNコイル通電角度読込(0002)"};
inline constexpr LocalText kCoilDwellCorrectionReadFailed{"失敗。IGNコイル通電角度補正読込(0001)"};
// One block holds both values named here, the target rev deviation and the absolute pressure, so
// they fail together.
inline constexpr LocalText kColdIdleTargetReadFailed{
    "失敗。低水温リタード用アイドル目標回転偏差／絶対圧(0001)"};
inline constexpr LocalText kFuelCutRecoveryRetardReadFailed{"失敗。F/C復帰加速リタード(0001)"};
// Shared by the ignition blocks above, which are told apart only when reading.
inline constexpr LocalText kIgnitionSettingSendFailed{
    "点火系設定送信エラー：接続の確認をしてください。"};

// Rev setting, one block per rev layout.
inline constexpr LocalText kRevLayout10ReadFailed{"失敗。回転系データ(0001)"};
// The bracketed number follows the order of this list, not the layout: layout 10 shows 0001,
// layout 0 shows 0002, and layout 100 shows 0006.
inline constexpr LocalText kRevLayout0ReadFailed{"失敗。回転系データ(0002)"};
inline constexpr LocalText kRevLayout40ReadFailed{"失敗。回転系データ(0003)"};
inline constexpr LocalText kRevLayout21ReadFailed{"失敗。回転系データ(0004)"};
inline constexpr LocalText kRevLayout90ReadFailed{"失敗。回転系データ読込(0005)"};
inline constexpr LocalText kRevLayout100ReadFailed{"失敗。回転系データ読込(0006)"};
// Doesn't depend on the layout; the six read messages above do.
inline constexpr LocalText kRevSettingSendFailed{
    "回転系設定送信エラー：接続の確認をしてください。"};

}  // namespace blocktext
