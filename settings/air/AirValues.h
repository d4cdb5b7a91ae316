#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The rules of the air-flow values, apart from any drawing: stepping, typed
// entries and factors, the graph's scales, the axis point nearest to the live
// value and the memo's length and preset. Page 1 is the axis (32 points,
// 5 mV a count, or Hz on unit model 6); pages 2-6 are data sets 1-5.

namespace airflow {

inline constexpr int kPoints = 32;
inline constexpr int kDataSets = 5;
inline constexpr int kFrequencyModel = 6;  // unit model with a frequency axis
inline constexpr int kAxisMax = 1024;      // counts (5120 mV)
inline constexpr int kDataMax = 65535;
inline constexpr int kMemoBytes = 30;  // CP932 bytes

// The graph's full scales, ascending.
inline constexpr std::array<int, 15> AirFlowScaleSteps = {1000,  1500,  2000,  2500,  3000,
                                                          5000,  7500,  10000, 15000, 20000,
                                                          25000, 30000, 50000, 60000, 65535};

// mV per axis count: 5, or 1 for the frequency axis.
int AxisFactor(int unitModel);

// The largest value a page holds: 1024 counts on the axis, 65535 on a data page.
int PageMax(int page);

// Page Up (up) or Page Down of a value: ±1 (Shift ±2) on the axis, ±10
// (Shift ±20) on a data page, held within 0 and the page's maximum.
int SteppedValue(int page, int value, bool up, bool shift);

// What an entry typed in the value dialog stores, or nullopt when the text
// holds no number. A text starting with "*" is a factor of the stored value
// ("*" alone is 0); any other text is a value as the page shows it (mV on a
// voltage axis: stored = trunc(typed) / 5). The result is held within 0 and
// the page's maximum.
std::optional<int> EnteredValue(std::string_view text, int page, int unitModel, int stored);

// The value as the table shows it and the value dialog is preset with.
int ShownValue(int page, int unitModel, int stored);

// The graph's vertical full scale: the first step not below the largest value.
int ScaleMax(std::span<const std::uint16_t> values);

// The right end of the frequency axis: the largest axis value rounded up to a
// multiple of 100; 100 when every value is 0.
int FrequencyMax(std::span<const std::uint16_t> axis);

// The sample the live value is read from: the newest stored one while
// sampling, else the one at the index; 0 before any.
int LiveSampleIndex(int sampleIndex, int sampling);

// The axis point (1-32) nearest to the live value: factor × axis value
// against the live value, ties keep the lower point, and point 32 when none
// is nearer than 5120.
int NearestAxisPoint(std::span<const std::uint16_t> axis, int factor, int live);

// The memo as the dialog is offered it: its trailing blanks removed.
std::string MemoPreset(std::string_view memo);
// Whether a typed memo fits its 30 CP932 bytes.
bool MemoFits(std::string_view text);
// A memo padded with blanks to 30 CP932 bytes.
std::string PaddedMemo(std::string_view text);

}  // namespace airflow
