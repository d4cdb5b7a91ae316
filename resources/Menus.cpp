/*
 * Builds the menu trees of the shell as plain data: one tree for each of three frame states,
 * tagged with its resource id and handed out together by ShellMenus. Small builders make leaf
 * entries, separators and popups; entries needed by more than one tree have a function of their
 * own, so their command and captions stay equal wherever they appear. Captions carry both
 * languages side by side, and nothing here chooses between them. No state is kept, so each call
 * builds new trees.
 */
#include "platform/command.h"
#include "resources/CommandIds.h"
#include "resources/ResourceData.h"

namespace {

using namespace cmdid;
namespace fw = platform::cmd;

// The English caption is optional: entries such as the toolbar toggles pass only Japanese and
// leave en null. In a caption, & marks the mnemonic letter, && shows a plain ampersand, and text
// after \t is the key hint. The hint is display text only, so changing it here doesn't rebind the
// key.
MenuDef Item(int command, const char* ja, const char* en = nullptr) {
    return {{ja, en}, command, {}};
}
// Carries neither caption nor children, which is what sets it apart from an Item or a Popup.
MenuDef Separator() {
    return {};
}
// A popup has no command of its own, hence the 0; what it offers is in its children. The vector is
// taken by value and moved on, so callers can pass a braced list, nested popups included.
MenuDef Popup(const char* ja, const char* en, std::vector<MenuDef> children) {
    return {{ja, en}, 0, std::move(children)};
}

// Despite its caption, the entry sends kFileNew, and its key hint is Ctrl+N to match. Code that
// handles this entry has to look for that command.
MenuDef Open() {
    return Item(fw::kFileNew, "開く(&N)\tCtrl+N", "Open(&N)\tCtrl+N");
}
MenuDef Close() {
    return Item(fw::kFileClose, "閉じる(&C)", "&Close");
}
// The mnemonic differs by language, A in Japanese and S in English. kSave comes from cmdid, unlike
// the neighbouring file commands, which come from the framework's set.
MenuDef Save() {
    return Item(kSave, "保存(&A)...", "Save(&S)...");
}
MenuDef Print() {
    return Item(fw::kFilePrint, "印刷(&P)...\tCtrl+P", "Print(&P)...\tCtrl+P");
}
MenuDef PrintPreview() {
    return Item(fw::kFilePrintPreview, "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", "Print Preview(&V)");
}
// English uses u as its mnemonic, because P and S are already taken by Print and Save in the same
// popup.
MenuDef PrintSetup() {
    return Item(fw::kFilePrintSetup, "ﾌﾟﾘﾝﾀの設定(&R)...", "Print Set&up...");
}
// One entry stands for the recent files and carries the first command of that list, kFileMru1. The
// menus that use it put a separator on both sides, so it forms a group by itself.
MenuDef RecentFiles() {
    return Item(fw::kFileMru1, "最近使ったﾌｧｲﾙ", "Recent File");
}
MenuDef Exit() {
    return Item(fw::kAppExit, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", "E&xit");
}

// The four toggles have Japanese captions only, although the popup itself has both. Shared by the
// three menus, so a toggle added here appears in each of them.
MenuDef ToolbarPopup() {
    return Popup("ﾂｰﾙ ﾊﾞｰ(&T)", "&Toolbar",
                 {Item(kToggleStandardBar, "標準"), Item(kToggleLoggingBar, "ロギング"),
                  Item(kToggleMapBar, "マップ"), Item(kToggleSettingBar, "設定")});
}
MenuDef StatusBar() {
    return Item(fw::kViewStatusBar, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", "&Status Bar");
}
// Used in the View popup of the monitor and setting menus, but not in the main frame's.
MenuDef Font() {
    return Item(kFont, "フォント(&L)");
}

// Appears only in the menus for an active view; the main frame menu has no windows to arrange.
MenuDef WindowPopup() {
    return Popup("ｳｨﾝﾄﾞｳ(&W)", "&Window",
                 {Item(fw::kWindowArrange, "ｱｲｺﾝの整列(&A)", "&Arrange Icons"),
                  Item(fw::kWindowCascade, "重ねて表示(&C)", "&Cascade"),
                  Item(fw::kWindowTileHorz, "並べて表示(&T)", "&Tile")});
}

// A null English caption is passed explicitly here, since Popup has no default for it as Item
// does.
MenuDef OptionPopup() {
    return Popup("オプション", nullptr,
                 {Item(kEngineCodeChange, "エンジンコード変更", "Engine Code Change(&E)")});
}

MenuDef HelpPopup() {
    return Popup("ﾍﾙﾌﾟ(&H)", "&Help",
                 {Item(fw::kHelpIndex, "ﾄﾋﾟｯｸの検索(&H)", "&Help Topics"), Separator(),
                  Item(fw::kAppAbout, "ﾊﾞｰｼﾞｮﾝ情報(QV Orx)(&A)...", "&About QV Orx...")});
}

// No document open.
LocalMenu MainFrameMenu() {
    // The short form: without a document there is nothing to close or print, so the File popup
    // leaves out Close, Print and Print Preview, and View leaves out the font.
    return {resid::kMainFrame,
            {Popup("ﾌｧｲﾙ(&F)", "File(&F)",
                   {Open(), Save(), Separator(), PrintSetup(), Separator(), RecentFiles(),
                    Separator(), Exit()}),
             Popup("表示(&V)", "&View", {ToolbarPopup(), StatusBar()}), HelpPopup()}};
}

// A monitor frame is active.
LocalMenu MonitorMenu() {
    // Extends the File popup with text output and the card and analog entries, and adds the zoom
    // popup. Mnemonics must stay distinct within one popup: the Japanese File entries use N, C, A,
    // T, P, V, R and X, so a new entry there needs another letter or none, as the card entries do.
    return {
        resid::kMonitorTemplate,
        {Popup("ﾌｧｲﾙ(&F)", "File(&F)",
               {Open(), Close(), Save(), Item(kTextOut, "ファイル出力(&T)", "Text Out(&T)"),
                Separator(), Item(kCardSetting, "カード設定", "Card Setting"),
                Item(kAnalogFilter, "アナログフィルタ係数", "Analogue Filter Coefficient"),
                Item(kAnalogChannel, "アナログチャネル設定", "Analogue Channel Setting"),
                Item(kCardDrive, "カードドライブ設定", "Card Drive Setting"), Separator(), Print(),
                PrintPreview(), PrintSetup(), Separator(), RecentFiles(), Separator(), Exit()}),
         Popup("表示(&V)", "&View", {ToolbarPopup(), StatusBar(), Font()}),
         Popup("拡大・縮小(&Z)", "Zoom(&Z)",
               {Item(kZoomOut, "Zoom Out(&O)"), Item(kZoomIn, "Zoom In(&I)"),
                Item(kDisplayPosition, "表示位置指定(&P)", "Display Position(&P)"),
                Item(kZoomReset, "初期化(&B)", "Reset Zoom(&B)")}),
         WindowPopup(), OptionPopup(), HelpPopup()}};
}

// A map view or setting view is active.
LocalMenu SettingMenu() {
    // The map entries follow a key scheme: a plain function key opens the table, Ctrl the graph,
    // and Shift the second map of the same kind. So F2 is the ignition table, Ctrl+F2 its graph,
    // Shft+F2 the Tr table and Ctrl+Shft+F2 the Tr graph. No unit model is passed in, so the list
    // names every map and setting whether or not the connected unit has it.
    return {
        resid::kSettingTemplate,
        {Popup("ﾌｧｲﾙ(&F)", "File(&F)",
               {Open(), Close(), Save(), Separator(), Print(), PrintPreview(), PrintSetup(),
                Separator(), RecentFiles(), Separator(), Exit()}),
         Popup("編集（&E)", nullptr,
               {Item(kInput, "入力", "Input"), Item(kCopy, "コピー", "Copy"),
                Item(kPaste, "貼り付け", "Paste"),
                Item(kEvenAllotment, "均等割り振り", "Even Allotment"),
                Item(kRpmAxisAllotment, "回転軸均等割", "RPM Axis Even Allotment"),
                Item(kLoadAxisAllotment, "負荷軸均等割", "Load Axis Even Allotment")}),
         Popup("表示(&V)", "&View", {ToolbarPopup(), StatusBar(), Font()}), WindowPopup(),
         Popup("マップ選択（&G)", "Map Selection&G)",
               {Item(kIgnitionMapTable, "点火マップ（表）\tF2", "Ignition Map (Table)\tF2"),
                Item(kIgnitionMapGraph, "点火マップ（グラフ）\tCtrl+F2",
                     "Ignition Map (Graph)\tCtrl+F2"),
                Item(kIgnitionMap2Table, "点火マップ-Tr（表）\tShft+F2",
                     "Ignition Map-Tr (Table)\tShft+F2"),
                Item(kIgnitionMap2Graph, "点火マップ-Tr（グラフ）\tCtrl+Shft+F2",
                     "Ignition Map-Tr (Graph)\tCtrl+Shft+F2"),
                Item(kVvtInMapTable, "VVTinマップ(表）\tF5", "Valve Timing In Map (Table)\tF5"),
                Item(kVvtInMapGraph, "VVTinマップグラフ\tCtrl+F5",
                     "Valve Timing In Map (Graph)\tCtrl+F5"),
                Item(kVvtExMapTable, "VVTexマップ(表）\tF6", "Valve Timing Ex Map (Table)\tF6"),
                Item(kVvtExMapGraph, "VVTexマップグラフ\tCtrl+F6",
                     "Valve Timing Ex Map (Graph)\tCtrl+F6"),
                Item(kJetTimeMapTable, "噴射時間マップ（表）\tF3", "Fuel Jet Time Map (Table)\tF3"),
                Item(kJetTimeMapGraph, "噴射時間マップ（グラフ）\tCtrl+F3",
                     "Fuel Jet Time Map (Graph)\tCtrl+F3"),
                Item(kJetTimeHiMapTable, "噴射時間マップ-Hi（表）\tShft+F3",
                     "Fuel Jet Time Hi Map (Table)\tShft+F3"),
                Item(kJetTimeHiMapGraph, "噴射時間マップ-Hi（グラフ）\tCtl+Shft+F3",
                     "Fuel Jet Time Hi Map (Graph)\tCtl+Shft+F3"),
                Item(kFuelMapTable, "燃料マップ（表）\tF4", "Fuel Map (Table)\tF4"),
                Item(kFuelMapGraph, "燃料マップ（グラフ）\tCtrl+F4", "Fuel Map (Graph)\tCtrl+F4")}),
         Popup("ツール(&T)", nullptr,
               {Item(kGhostMapTrace, "軌跡表示", "Ghost Map Trace"),
                Item(kGraphAngle, "角度設定", "3-D Graph Angle Setting")}),
         Popup("設定項目(&D)", "Setup Item(&D)",
               {Item(kAirFlowSetting, "エアフロ設定(&E)", "Air Flow Setting(&E)"),
                Item(kPressureSensor, "圧力センサ設定(&H)", "Pressure Sensor Setting(&H)"),
                Item(kPressureReadTiming, "圧力読み込みタイミング",
                     "Pressure Reading Timing Setting"),
                Item(kIdleIgSetting, "ＩＤＬＥ－ＩＧ設定(&I)", "IDLE-IG Setting(&I)"),
                Item(kIgnitionSetting, "点火系設定(&G)", "Ignition Setting(&G)"),
                Item(kFuelSetting, "燃料系設定(&F)", "Fuel Setting(&F)"),
                Item(kShiftMapSetting, "シフト設定", "Shift Map && Lock Up Setting"),
                Item(kSltDutySetting, "SLT DUTY", "SLT Duty Setting"),
                Item(kIdleDSetting, "IDLE-D設定", "IDLE-D Setting"),
                Item(kLoadSetting, "負荷系設定", "LOAD Setteing"),
                Separator(),
                Item(kRevSetting, "回転設定(&R)", "Rev Setting(&R)"),
                Item(kBoostSetting, "ブースト設定(&B)", "Boost Setting(&B)"),
                Item(kSequentialSetting, "シーケンシャル設定(&S)", "Sequential Setting(&S)"),
                Item(kO2Feedback, "Ｏ２ﾌｨｰﾄﾞﾊﾞｯｸ設定(&K)", "O2 Feed Back Setting(&K)"),
                Item(kFanSetting, "ファン設定(&D)", "Fan Setting(&D)"),
                Item(kWarningSetting, "ウォーニング設定(&W)", "Warning Setting(&W)"),
                Item(kKerrolSetting, "ケロル設定(&C)", "Kerrol Setting(&C)"),
                Item(kLockUpSetting, "ロックアップ設定", "Lock Up Setting"),
                Item(kIdleAirSetting, "アイドルエア学習値設定", "IDLE AIR Setting"),
                Item(kQvTransmit, "ＱＶ送信(&A)", "QV transmission(&A)"),
                Separator(),
                Item(kPasswordSetting, "パスワード設定(&P)", "Password Setting(&P)"),
                Item(kInitialization, "初期化(&N)", "Initialization(&N)"),
                Item(kSensorDisplay, "センサ表示", "Sensor Display")}),
         OptionPopup(), HelpPopup()}};
}

}  // namespace

// The order is main frame, monitor, setting. Each tree carries its own resource id, which
// identifies it independently of its position.
std::vector<LocalMenu> ShellMenus() {
    return {MainFrameMenu(), MonitorMenu(), SettingMenu()};
}
