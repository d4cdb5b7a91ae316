/*
 * Supplies the shell's string table as pairs of resource id and text, built anew on each call.
 */
#include "platform/command.h"
#include "resources/CommandIds.h"
#include "resources/ResourceData.h"

namespace fw = platform::cmd;

// Frame and document strings, status-bar indicators and the platform's own messages.
std::vector<LocalString> ShellStrings() {
    // The two template strings hold fields told apart by position, so empty ones keep their \n:
    // "Monitor Mode" twice, two empty, "." and "QVCOM Document".
    return {
        {resid::kMainFrame, {"QV-ORX"}},
        {resid::kMonitorTemplate, {"Monitor Mode\nMonitor Mode\n\n\n.\nQVCOM Document"}},
        {resid::kSettingTemplate, {"Setting Mode\nSetting Mode\n\n\n.\nQVCOM Document"}},
        {cmdid::kIndicatorTargetAf, {"目標A/F:        "}},
        {fw::kIndicatorCaps, {"CAP"}},
        {fw::kIndicatorNum, {"NUM"}},
        {fw::kIndicatorScroll, {"SCRL"}},
        {fw::kIndicatorKana, {"ｶﾅ"}},
        {fw::kCommandFailedString, {"ｺﾏﾝﾄﾞの実行に失敗しました。"}},
    };
}
