#pragma once

#include "resources/LocalText.h"

// What the progress dialog names as the step under way of a long transfer.
namespace steptext {

// Connecting, and making sure of the unit before a command sends to it.
inline constexpr LocalText kIdentification{"ユニットの確認", "Identifying the unit"};
// The commands that send the unit a password or have it reset its settings.
inline constexpr LocalText kPassword{"パスワード設定", "Password setting"};
inline constexpr LocalText kInitialization{"初期化", "Initialization"};
inline constexpr LocalText kMonitorLayout{"モニターデータの確認", "Monitor data layout"};
inline constexpr LocalText kSensorLabels{"センサー表示ラベル", "Sensor display labels"};

inline constexpr LocalText kAxes{"マップ軸", "Map axes"};
inline constexpr LocalText kIgnitionMap{"点火マップ", "Ignition map"};
inline constexpr LocalText kIgnitionMap2{"点火マップ２", "Ignition map 2"};
inline constexpr LocalText kVvtInMap{"吸気バルブタイミングマップ", "Intake valve timing map"};
inline constexpr LocalText kVvtExMap{"排気バルブタイミングマップ", "Exhaust valve timing map"};
inline constexpr LocalText kInjectionMap{"噴射時間マップ", "Injection time map"};
inline constexpr LocalText kFuelMap{"燃料マップ", "Fuel map"};
inline constexpr LocalText kAirFlow{"エアフロー設定", "Air flow settings"};
inline constexpr LocalText kPressureSensor{"圧力センサー設定", "Pressure sensor settings"};
inline constexpr LocalText kPressureTiming{"圧力読込タイミング", "Pressure read timing"};
inline constexpr LocalText kIdle{"アイドル設定", "Idle settings"};
inline constexpr LocalText kIgnitionSetting{"点火系設定", "Ignition settings"};
inline constexpr LocalText kFuelSetting{"燃料系設定", "Fuel settings"};
inline constexpr LocalText kRev{"回転数設定", "Rev settings"};
inline constexpr LocalText kBoost{"ブースト設定", "Boost settings"};
inline constexpr LocalText kSequential{"シーケンシャル設定", "Sequential turbo settings"};
inline constexpr LocalText kO2{"Ｏ２フィードバック設定", "O2 feedback settings"};
inline constexpr LocalText kFan{"ファン設定", "Fan settings"};
inline constexpr LocalText kWarning{"ワーニング設定", "Warning settings"};
inline constexpr LocalText kKerrol{"ケロール設定", "Kerrol settings"};
inline constexpr LocalText kLockUp{"ロックアップ設定", "Lock-up settings"};
inline constexpr LocalText kSlt{"ＳＬＴデューティー", "SLT duty"};
inline constexpr LocalText kShiftMap{"シフトマップ", "Shift map"};
inline constexpr LocalText kLoad{"負荷設定", "Load settings"};
inline constexpr LocalText kIdleD{"ＩＤＬＥ－Ｄ", "IDLE-D"};

}  // namespace steptext
