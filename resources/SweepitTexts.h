#pragma once

#include "resources/LocalText.h"

// What Sweepit, the driver uninstaller, shows the user. Its own texts are
// English only; the checks and reports added for this system have both.
namespace sweepittext {

inline constexpr LocalText kCaption{"Sweepit Utility V1.2"};
inline constexpr LocalText kFrameCaption{"Device to Remove"};
inline constexpr LocalText kRemovingFiles{"Removing Files :"};
inline constexpr LocalText kUninstallButton{"Uninstall"};
inline constexpr LocalText kExitButton{"Exit"};

inline constexpr LocalText kErrorTitle{"Error"};
inline constexpr LocalText kInsertDriverDisk{"Please insert driver disk"};
inline constexpr LocalText kSelectDevice{"Please select the device to be removed."};

// The confirmation: first part, the device name, second part.
inline constexpr LocalText kConfirmTitle{"Uninstall driver"};
inline constexpr LocalText kConfirmBefore{"This will remove the driver of "};
inline constexpr LocalText kConfirmAfter{"\r\n Do you wish to continue?"};

// A file that is still there after its deletion: its name between the parts.
inline constexpr LocalText kFileFailTitle{"Uninstall fail"};
inline constexpr LocalText kFileFailBefore{"File Name: "};
inline constexpr LocalText kFileFailAfter{
    "\r\nThis file can not be removed, please    \r\ncheck the property and try again.    "};

// The adapter's key that survived: the control set's path line between the parts.
inline constexpr LocalText kAdapterFailTitle{"Uninstall Fail"};
inline constexpr LocalText kAdapterFailBefore{
    "1) The USB adapter could not be fully uninstalled.\r\n"
    "2) You must execute 'REGEDT32' and select\r\n"};
inline constexpr LocalText kAdapterFailAfter{
    "\r\n    Then go into the Security\\Permissions select the Full Control.\r\n"
    "3) Please run again this Uninstall program to complete the process."};

inline constexpr LocalText kRestartTitle{"Restart"};
inline constexpr LocalText kRestartAsk{
    "Windows must be restarted to complete the device removal. Do you wish to restart now?"};
inline constexpr LocalText kRestartNotice{"Windows must to restart to complete the device removal"};

// A registry key or value that survived its deletion (%s: its path).
inline constexpr LocalText kCouldNotRemove{"次の項目を削除できませんでした: %s",
                                           "Could not remove: %s"};

// Start-up failures; each ends the program.
inline constexpr LocalText kCannotReadList{"Unins.dat を読み込めません。",
                                           "Cannot read Unins.dat."};
inline constexpr LocalText kListTooLarge{"Unins.dat が 1 MB を超えています。",
                                         "Unins.dat is larger than 1 MB."};
inline constexpr LocalText kTooFewEntries{"Unins.dat の項目が足りません。",
                                          "Unins.dat has too few entries."};
inline constexpr LocalText kLinkSwitchInvalid{"Unins.dat のリンク設定が不正です。",
                                              "The link switch in Unins.dat is not a number."};
inline constexpr LocalText kNoWindowsFolder{"Windows フォルダが見つかりません。",
                                            "The Windows folder was not found."};

// An entry of the list that fails its check (%d: its number, %s: the rule).
inline constexpr LocalText kListEntryInvalid{"リストファイルの %d 番目の項目が不正です: %s",
                                             "Entry %d of the list file is not valid: %s"};
inline constexpr LocalText kRuleNoPath{"ファイル名に \\ / : .. は使えません",
                                       "a file name may not hold \\, /, : or .."};
inline constexpr LocalText kRuleNotOnlyWildcards{
    "ワイルドカードとドットだけのファイル名は使えません",
    "a file name may not be wildcards and dots only"};
inline constexpr LocalText kRuleNamedStem{
    "ワイルドカードを含むファイル名は、最後のドットの前にワイルドカード以外の文字が 3 "
    "文字以上必要です",
    "a file name with wildcards needs at least 3 characters other than wildcards before its last "
    "dot"};
inline constexpr LocalText kRuleIdentifier{
    "デバイス識別子は VID_ と 16 進数 4 桁、&PID_ と 16 進数 2～4 桁です",
    "a device identifier is VID_ and 4 hex digits, then &PID_ and 2 to 4 hex digits"};
inline constexpr LocalText kRuleSeparator{
    "区切り ========== が 2～50 番目の項目にありません",
    "the separator ========== must stand within entries 2-50"};

// A path of the machine that is a symbolic link (%s: its path): the program
// never follows one out of its machine's folder.
inline constexpr LocalText kLinkRefused{"%s はリンクです。たどらず、削除しません。",
                                        "%s is a link; not followed, not removed."};

// How the program is started (%s: its usage line), said in a window when no
// machine folder is given.
inline constexpr LocalText kNoRoot{
    "Windows マシンとして使うフォルダを指定して起動してください。\r\n%s",
    "Start Sweepit with the folder that stands for the Windows machine.\r\n%s"};

// The machine folder's own files cannot be used (%s: which and why, as the
// platform tells it): a link, or a registry or settings file it cannot read.
inline constexpr LocalText kMachineUnusable{
    "Windows マシンのフォルダが使えません。\r\n%s",
    "The folder of the Windows machine cannot be used.\r\n%s"};

// A change of the registry or of the attributes that the machine's folder
// did not keep (%s: the file and why, as the platform tells it): the removal
// ends there.
inline constexpr LocalText kNotWritten{
    "変更を保存できなかったため、削除を中止しました。\r\n%s\r\n"
    "ドライバは一部だけ削除されている可能性があります。"
    "このプログラムをもう一度実行して削除を完了してください。",
    "The removal stopped: a change could not be saved.\r\n%s\r\n"
    "The driver may be only partly removed. Run this program again to complete the removal."};

// What this system does instead of restarting Windows or running the disk's
// setup program (%s: the program's path).
inline constexpr LocalText kRestartRecorded{
    "このシステムは再起動しません。再起動の要求を記録しました。",
    "This system does not restart: the restart request was recorded."};
inline constexpr LocalText kRestartNotRecorded{
    "このシステムは再起動しません。再起動の要求も記録できませんでした。",
    "This system does not restart, and the restart request could not be recorded."};
inline constexpr LocalText kSetupNotStarted{
    "このシステムではドライバディスクのセットアップ %s を起動しません。",
    "This system does not start the driver disk's setup %s."};

}  // namespace sweepittext
