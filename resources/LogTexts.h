#pragma once

#include <array>

#include "resources/LocalText.h"

// What the log readers and Text Out tell the user.
namespace logtext {

// Why a log reader refused a file, in logfile::LogMessage order.
inline constexpr std::array<LocalText, 3> kLogMessages = {{
    {"物理値変換ファイル（ｐｈｙファイル）がありません。"},
    {"サンプリング時間が異常です。"},
    {"このファイルは不正です。"},
}};

// A section log whose header does not lie where it should; %d: the position reached.
inline constexpr LocalText kLogModePosition{"Fatal Error : logmode read position (%d)"};
inline constexpr LocalText kColorPosition{"Fatal Error : color read position (%d)"};
inline constexpr LocalText kAnalogNamesPosition{"Fatal Error : aname read position (%d)"};
inline constexpr LocalText kReserved1Position{"Fatal Error : reserved1 read position (%d)"};
inline constexpr LocalText kScaleMaxMinPosition{"Fatal Error : member max-min read position (%d)"};
inline constexpr LocalText kAnalogMaxMinPosition{"Fatal Error : analog max-min read position (%d)"};
inline constexpr LocalText kReserved2Position{"Fatal Error : reserved2 read position (%d)"};
inline constexpr LocalText kRecordsPosition{"Fatal Error : mamber data read position (%d)"};

// Text Out.
inline constexpr LocalText kTextFilter{"ﾃｷｽﾄﾌｧｲﾙ(*.txt)|*.txt||"};
// The lines of the text file: the heading (%s: the engine code, the log's
// path), the channel names and one sample (its time, then eight values).
inline constexpr LocalText kTextOutHeading{"エンジン型式 : %s     %s\r\n\r\n"};
inline constexpr LocalText kTextOutNames{
    "　　時間　　, %s , %s , %s , %s , %s , %s , %s , %s \r\n"};
inline constexpr LocalText kTextOutSample{
    "%d:%02d:%02d.%02d   ,　%s  ,  %s  ,  %s  ,  %s  ,  %s  ,  %s  ,  %s  ,  %s  \r\n"};

}  // namespace logtext
