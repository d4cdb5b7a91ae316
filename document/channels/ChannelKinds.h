#pragma once

// Conversion kinds of the channel table: how a channel's raw word becomes
// its value, its text, its trace and its scale.
namespace channelkind {

inline constexpr int kEngineSpeed = 1;
inline constexpr int kInjectorPulse = 2;
inline constexpr int kInjectorDuty = 3;
inline constexpr int kBoostRaw = 4;
inline constexpr int kTemperature = 5;
inline constexpr int kAnalog1 = 6;  // AN1-AN4 are kinds 6-9
inline constexpr int kAnalog4 = 9;
inline constexpr int kBoostMmAq = 10;
inline constexpr int kGearFlags = 11;
inline constexpr int kFeedbackRatio = 12;
inline constexpr int kAtmospheric = 13;  // scale words count downwards
inline constexpr int kLast = 13;

inline bool IsAnalog(int kind) {
    return kind >= kAnalog1 && kind <= kAnalog4;
}

inline bool IsBoost(int kind) {
    return kind == kBoostRaw || kind == kBoostMmAq;
}

}  // namespace channelkind
