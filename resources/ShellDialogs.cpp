/*
 * Builds the shell's three dialog templates as plain data and hands them out as one list. Each
 * helper returns a fresh template by value, so nothing is shared between calls. Texts that depend
 * on the running program are left empty here, and the control ids are how other code reaches those
 * controls.
 */
#include "platform/message_box.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/ResourceData.h"

using platform::ControlKind;

namespace {

// The start dialog; the buttons are placed and the dialog sized at run time.
platform::DialogTemplate StartModeDialog() {
    // A bitmap button's text is the stem of its picture names: "QVCSET" must match a row of
    // kStartButtons in ShellBitmaps.cpp, which adds U and D.
    return {
        resid::kStartModeDialog,
        "",
        {0, 0, 360, 120},
        "ＭＳ Ｐゴシック",
        9,
        {{ControlKind::BitmapButton, ctlid::startmode::kOnlineButton, "QVCSET", {10, 10, 110, 85}},
         {ControlKind::BitmapButton,
          ctlid::startmode::kLogFileButton,
          "FIMONI",
          {120, 10, 220, 85}},
         {ControlKind::BitmapButton,
          ctlid::startmode::kSettingFileButton,
          "FISET",
          {230, 10, 330, 85}}}};
}

platform::DialogTemplate AboutDialog() {
    // The program and unit lines start empty but have ids so that they can be filled later; the
    // icon and the fixed text line carry -1.
    return {resid::kAboutDialog,
            "ﾊﾞｰｼﾞｮﾝ情報 ",
            {0, 0, 235, 62},
            "ＭＳ Ｐゴシック",
            9,
            {{ControlKind::Icon, -1, "128", {11, 17, 31, 37}},
             {ControlKind::Static, ctlid::about::kProgramLine, "", {40, 10, 170, 18}},
             {ControlKind::Static, ctlid::about::kUnitLine, "", {40, 24, 170, 32}},
             {ControlKind::Static, -1, "Torvik QV ORX", {40, 38, 170, 46}},
             {ControlKind::DefPushButton,
              platform::kIdOk,
              "OK",
              {178, 7, 228, 21},
              false,
              false,
              true}}};
}

// The COM port choice; its dialog class fills the list.
platform::DialogTemplate ComPortDialog() {
    // The list's bottom edge, 75, lies below the dialog's 70 because a drop-down's height in a
    // Windows template includes its opened list.
    return {resid::kComPortDialog,
            "ＣＯＭポートセット",
            {0, 0, 160, 70},
            "ＭＳ Ｐゴシック",
            9,
            {{ControlKind::DropDownList,
              ctlid::comport::kPortCombo,
              "",
              {15, 15, 95, 75},
              false,
              false,
              true},
             {ControlKind::DefPushButton,
              platform::kIdOk,
              "OK",
              {105, 12, 150, 26},
              false,
              false,
              true},
             {ControlKind::PushButton, platform::kIdCancel, "ｷｬﾝｾﾙ", {105, 32, 150, 46}}}};
}

}  // namespace

std::vector<LocalDialog> ShellDialogs() {
    return {{StartModeDialog(), {}}, {AboutDialog(), {}}, {ComPortDialog(), {}}};
}
