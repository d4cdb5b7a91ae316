// The IDLE-IG stop and pressure sensor dialogs. Slots: IDLE-IG 0 the stop
// flag and 1 the idle ignition timing; pressure sensor 0 the selection and
// 1-10 the ten words (slope and offset of data 1, of data 2, ...).

#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/SetupDialogRows.h"

namespace setupdlg {
namespace {

using C = Conversion;
using platform::ControlKind;

// The map view lays this one out again when it runs.
Dialog IdleIgStopDialog() {
    using namespace ctlid::idleig;
    return {resid::kIdleIgStopDialog,
            {"ＩＤＬＥ－ＩＧ停止", "IDLE-IG STOP"},
            true,
            {170, 50},
            At(120, 6, 44, 14),
            At(120, 24, 44, 14),
            {},
            {{.id = kStop,
              .control = Control::Check,
              .label = {"ＩＤＬＥ－ＩＧ停止", "IDLE-IG STOP"},
              .rect = At(10, 8, 90, 10),
              .slot = 0,
              .conversion = C::Check},
             {.id = kTiming,
              .label = {"ＩＤＬＥ点火時期", "IDLE IGNITION TIMING"},
              .labelLeft = 10,
              .rect = At(92, 26, 25, 12),
              .labelId = kTimingLabel,
              .slot = 1,
              .conversion = C::WholeNumber,
              .order = 1,
              .textLimit = 3}}};
}

Dialog PressureSensorDialog() {
    using namespace ctlid::pressuresensor;
    constexpr LocalText kDataTitles[] = {{"データ１", "DATA 1"},
                                         {"データ２", "DATA 2"},
                                         {"データ３", "DATA 3"},
                                         {"データ４", "DATA 4"},
                                         {"データ５", "DATA 5"}};
    Dialog dialog{
        resid::kPressureSensorDialog,
        {"圧力センサ設定", "PRESSURE SENSOR SETUP"},
        true,
        {210, 190},
        At(45, 168, 50, 14),
        At(115, 168, 50, 14),
        {{ControlKind::Static, -1, {"傾き", "TENDENCY"}, At(60, 10, 60, 8)},
         {ControlKind::Static, -1, {"オフセット", "OFFSET"}, At(130, 10, 60, 8)}},
        {{.id = kRadios[0], .control = Control::Radio, .slot = 0, .conversion = C::RadioOrNone}}};
    for (int k = 0; k < 5; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const int top = 20 + 28 * k;
        dialog.decorations.push_back(
            {ControlKind::GroupBox, -1, kDataTitles[i], {7, top, 203, top + 26}});
        dialog.fields.push_back({.id = kSlope[i],
                                 .rect = At(60, top + 9, 60, 12),
                                 .slot = 1 + 2 * k,
                                 .order = 1 + 2 * k});
        dialog.fields.push_back({.id = kOffset[i],
                                 .rect = At(130, top + 9, 60, 12),
                                 .slot = 2 + 2 * k,
                                 .order = 2 + 2 * k});
    }
    // The five buttons form one group, so they follow each other in the template.
    for (int k = 0; k < 5; ++k) {
        dialog.decorations.push_back({ControlKind::RadioButton,
                                      kRadios[static_cast<std::size_t>(k)],
                                      {},
                                      At(18, 31 + 28 * k, 12, 10),
                                      k == 0});
    }
    return dialog;
}

}  // namespace

std::vector<Dialog> SensorDialogTables() {
    return {IdleIgStopDialog(), PressureSensorDialog()};
}

}  // namespace setupdlg
