/*
 * Builds the table that ties command ids to the text shown for them. Each entry packs two texts
 * into one string: what stands before the newline is the prompt, what follows it is the tooltip.
 * The ids come from two sets, the platform's own under fw and the program's from cmdid, which the
 * using directive lets stand without a prefix. The vector is built anew on each call and belongs
 * to the caller, so changing one result does not touch another.
 */
#include "platform/command.h"
#include "resources/CommandIds.h"
#include "resources/ResourceData.h"

using namespace cmdid;
namespace fw = platform::cmd;

// "status-bar prompt\ntooltip" of the commands the bars and menus show. The
// program has these in Japanese only; they serve both languages.
std::vector<LocalString> CommandPromptStrings() {
    // For kSave the text before \n is the full sentence for the status bar and 保存 alone is the
    // tooltip. Several commands share a prompt and differ only after the newline:
    // kIgnitionMapTable, kIgnitionMap2Table and kIgnitionMapRegularTable all have 点火マップ in front,
    // so only the tooltip tells them apart. kCardDrive has no newline and so no tooltip part; code
    // that splits these strings has to cope with that. Nothing here rejects a repeated id: a
    // second entry for a command would simply stand beside the first.
    return {
        // Standard bar.
        {fw::kFileNew, {"ﾌｧｲﾙを開きます\nﾌｧｲﾙを開く"}},
        {kSave, {"ﾌｧｲﾙを保存します\n保存"}},
        {fw::kFilePrint, {"ﾌｧｲﾙを印刷します\n印刷"}},
        {fw::kAppAbout, {"ﾌﾟﾛｸﾞﾗﾑ情報、ﾊﾞｰｼﾞｮﾝ、著作権を表示します\nﾊﾞｰｼﾞｮﾝ情報"}},
        {fw::kContextHelp, {"ｸﾘｯｸされた項目のﾍﾙﾌﾟを表示します\nﾍﾙﾌﾟ"}},
        // Logging bar.
        {kGraphSetting, {"グラフの詳細を設定\nグラフ設定"}},
        {kScale, {"各項目のスケールを設定\nスケール"}},
        {kMonitorStart, {"表示スタート\n表示スタート"}},
        {kMonitorStop, {"ストップ\nストップ"}},
        {kMonitorPause, {"一時停止\n一時停止"}},
        // Map bar.
        {kGhostMapTrace, {"軌跡を表示します\n軌跡表示"}},
        {kIgnitionMapTable, {"点火マップ\n点火マップ"}},
        {kIgnitionMapGraph, {"点火マップグラフ表示\n点火マップグラフ"}},
        {kIgnitionMap2Table, {"点火マップ\n点火マップ（Tr）"}},
        {kIgnitionMapRegularTable, {"点火マップ\n点火マップ（レギュラー）"}},
        {kIgnitionMap2Graph, {"点火マップグラフ表示\n点火マップグラフ（Tr）"}},
        {kIgnitionMapRegularGraph, {"点火マップグラフ表示\n点火マップグラフ（レギュラー）"}},
        {kVvtInMapTable, {"ＶＶＴinマップ\nＶＶＴinマップ"}},
        {kVvtInMapGraph, {"VVTinマップグラフ\nＶＶＴinマップグラフ"}},
        {kVvtExMapTable, {"ＶＶＴexマップ\nＶＶＴexマップ"}},
        {kVvtExMapGraph, {"ＶＶＴexマップグラフ\nＶＶＴexマップグラフ"}},
        {kJetTimeMapTable, {"燃料噴射マップ\n燃料噴射マップ"}},
        {kJetTimeMapGraph, {"燃料噴射マップグラフ\n燃料噴射マップグラフ"}},
        {kJetTimeHiMapTable, {"燃料噴射マップ(Hi V/T)\n燃料噴射マップ(Hi V/T)"}},
        {kJetTimeHiMapGraph, {"燃料噴射マップグラフ(Hi V/T)\n燃料噴射マップグラフ(Hi V/T)"}},
        {kFuelMapTable, {"燃料補正係数マップ\n燃料補正係数マップ"}},
        {kFuelMapGraph, {"燃料補正係数マップグラフ表示\n燃料補正係数マップグラフ"}},
        {kGraphAngle, {"３Ｄグラフの角度を設定します\n角度設定"}},
        {kAirFlowSetting, {"エアフロの設定をします\nエアフロ設定"}},
        {kAirFlowSelect, {"エアフロデータの選択を行います\nエアフロ選択"}},
        {kPressureSensor, {"圧力センサデータ\n圧力センサデータ"}},
        {kPressureReadTiming, {"圧力読み込みタイミングの設定をします\n圧力読み込みタイミング"}},
        {kIdleIgSetting, {"ＩＤＬＥ－ＩＧの設定をします\nＩＤＬＥ－ＩＧ設定"}},
        {kIgnitionSetting, {"点火系の設定をします\n点火系設定"}},
        {kFuelSetting, {"燃料系の設定をします\n燃料系設定"}},
        {kShiftMapSetting, {"シフトマップ ＆ ロックアップ設定\nシフトマップ ＆ ロックアップ設定"}},
        {kSltDutySetting, {"SLT DUTY設定\nSLT DUTY設定"}},
        {kIdleDSetting, {"IDLE-D設定\nIDLE-D設定"}},
        {kLoadSetting, {"負荷の設定をします\n負荷設定"}},
        {kUndo, {"データの変更を１つ元に戻す\n元に戻す"}},
        {kRedo, {"データの変更を１つやり直す\nやり直し"}},
        {kReset, {"オープン時のデータで上書きする\nリセット"}},
        // Setting bar.
        {kRevSetting, {"回転系設定\n回転系設定"}},
        {kBoostSetting, {"ブースト設定\nブースト設定"}},
        {kSequentialSetting, {"シーケンシャル設定\nシーケンシャル設定"}},
        {kO2Feedback, {"Ｏ２フィードバック設定\nＯ２設定"}},
        {kFanSetting, {"ＦＡＮ設定\nＦＡＮ設定"}},
        {kWarningSetting, {"ウォーニングランプ設定\nウォーニング設定"}},
        {kKerrolSetting, {"ケロルの操作禁止項目を設定します\nケロル設定"}},
        {kLockUpSetting, {"ロックアップの表示設定を行います。\nロックアップ設定"}},
        {kIdleAirSetting, {"アイドルエア学習値設の定\nアイドルエア学習値設定"}},
        {kQvTransmit, {"設定項目を送信します\nＱＶ送信"}},
        {kPasswordSetting, {"ユニットのパスワードを設定します\nパスワード設定"}},
        {kInitialization, {"ユニットを初期化します\n初期化"}},
        {kSensorDisplay, {"センサとスイッチの状態を表示します\nセンサ表示"}},
        // Menu-only commands of the monitor frame.
        {kCardSetting, {"カードスロットの設定をします。\nカード設定"}},
        {kAnalogFilter, {"アナログ設定\nアナログ設定"}},
        {kAnalogChannel, {"アナログチャネル設定\nアナログチャネル設定"}},
        {kCardDrive, {"カードスロットのドライブを背定します"}},
    };
}
