#pragma once

#include "resources/LocalText.h"

// The texts of the serial link to the unit.
namespace linktext {

// The option file's port record names no port the program opens unasked; %s
// is the option file, or kOptionFileName when none was found.
inline constexpr LocalText kNoPortRecord{
    "COMポートの初期設定が読み込めません。【%s】\n\nCOM1ポートを使用します。"};
inline constexpr LocalText kOptionFileName{"qv.ini"};

// Why a run of block reads or sends ended, after the text of the block it
// ended at: the unit sent nothing at all, its answer was corrupted or not the
// one asked for, or the port itself failed.
inline constexpr LocalText kUnitNotAnswering{
    "ユニットからの応答がありません。接続を確認してください。",
    "The unit does not answer. Check the connection."};
inline constexpr LocalText kBadChecksum{
    "ユニットからの応答が壊れています（チェックサム不一致）。接続を確認してください。",
    "The unit's answer was corrupted (wrong checksum). Check the connection."};
inline constexpr LocalText kBadReply{
    "ユニットからの応答が正しくありません。接続を確認してください。",
    "The unit's answer was incomplete or not the one asked for. Check the connection."};
inline constexpr LocalText kPortFailed{
    "シリアルポートの読み書きに失敗しました。接続を確認してください。",
    "Reading or writing the serial port failed. Check the connection."};

// The progress dialog of a long run of block reads or sends: its title, the
// step line (%d block, %d blocks, %s its name) and its button.
inline constexpr LocalText kProgressTitle{"ユニットと通信中", "Communicating with the unit"};
inline constexpr LocalText kProgressStep{"ブロック %d / %d\n%s", "Block %d of %d\n%s"};
inline constexpr LocalText kProgressCancel{"キャンセル", "Cancel"};

// A send of many blocks cancelled by the user before its end: %d blocks
// acknowledged by the unit, of %d the send was to make.
inline constexpr LocalText kSendCancelled{
    "送信を中止しました。\nユニットに届いたブロック：%d / %d\n残りのブロックは送信していません。",
    "Sending was cancelled.\nBlocks that reached the unit: %d of %d\nThe remaining blocks were "
    "not sent."};

// A send of many blocks ended by a block that failed: %d blocks
// acknowledged by the unit before it, of %d the send was to make.
inline constexpr LocalText kSendFailedReached{
    "ユニットに届いたブロック：%d / %d\n残りのブロックは送信していません。",
    "Blocks that reached the unit: %d of %d\nThe remaining blocks were not sent."};

// The status bar while monitoring, when the polls have brought no answer for a while.
inline constexpr LocalText kNoAnswerStatus{"ユニットからの応答がありません",
                                           "No answer from the unit"};
// The same when the unit answers, but its replies fail their checks (wrong
// length, checksum or command, or cut short).
inline constexpr LocalText kRejectedAnswersStatus{
    "ユニットからの応答が正しくありません（データを受信できません）",
    "The unit's replies are not valid (no data received)"};

}  // namespace linktext
