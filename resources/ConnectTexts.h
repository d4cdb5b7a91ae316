#pragma once

#include "resources/LocalText.h"

// What connecting to the unit tells the user: the port, the monitor probe,
// the identification, the password and the initialization.
namespace connecttext {

// The serial port.
// Followed by a line with the system's reason, when it gives one.
inline constexpr LocalText kPortUnusable{"シリアルポートが使用できません"};
inline constexpr LocalText kPortSettingsWrong{"ポート設定が間違っています。"};

// The monitor probe; %d: the length byte of the reply.
inline constexpr LocalText kProbeFailed{"失敗init(1):%d"};
inline constexpr LocalText kShiftProbeFailed{"失敗init(2):%d"};
inline constexpr LocalText kNoPhyFiles{"物理値変換ファイル（ｐｈｙファイル）がありません。"};

// The identification of the unit.
inline constexpr LocalText kNoEcu{"ＥＣＵの接続を確認して下さい。"};
inline constexpr LocalText kUnsupportedCode{"サポートされていないエンジンコードです。"};
inline constexpr LocalText kCheckConnection{"接続の確認をしてください。"};
// %s: the path of the engine-code table.
inline constexpr LocalText kNoCodeTable{"エンジンコード表が読み込めません。【%s】",
                                        "Cannot read the engine-code table. [%s]"};
// %s: the path of the engine-code table, then its line numbers ("3, 17").
inline constexpr LocalText kCodeTableRowsSkipped{
    "エンジンコード表の次の行は誤りがあるため読み込みませんでした。【%s】\n行：%s",
    "These lines of the engine-code table have errors and were skipped. [%s]\nLines: %s"};

// The password.
inline constexpr LocalText kPasswordNotReadable{"接続の確認をしてください"};
inline constexpr LocalText kWrongPassword{"パスワードが間違えています，入力し直して下さい。"};
inline constexpr LocalText kBadPasswordEntry{"パスワードの入力が不正です"};
inline constexpr LocalText kPasswordSendFailed{"送信失敗"};

// The initialization.
inline constexpr LocalText kConfirmInitialization{"初期化します。"};
inline constexpr LocalText kInitializationDone{
    "ｲｸﾞﾆｯｼｮﾝｽｲｯﾁをｵﾌ/ｵﾝすると初期化します。\nｾｯﾃｨﾝｸﾞを行う場合はｱﾌﾟﾘｹｰｼｮﾝを再起動してください。"};

}  // namespace connecttext
