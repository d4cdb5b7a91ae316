/*
 * Converts air-flow values between stored counts and shown or typed numbers, chooses the graph
 * scales, matches a live reading to an axis point and shapes memos. The functions keep no state:
 * page, unit model and stored value come in as arguments. AxisFactor links the two directions, as
 * ShownValue multiplies by it and EnteredValue divides. Stepped and typed results both pass
 * through Clamp with the limit from PageMax.
 */
#include "settings/air/AirValues.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/number.h"
#include "platform/text.h"

namespace airflow {

namespace {

constexpr int kAxisPage = 1;
constexpr int kNoneNearer = 5120;

// Compares as double before converting, so a huge typed number becomes the maximum instead of
// overflowing int.
int Clamp(double value, int max) {
    return value <= 0 ? 0 : value >= max ? max : static_cast<int>(value);
}

}  // namespace

int AxisFactor(int unitModel) {
    return unitModel == kFrequencyModel ? 1 : 5;
}

int PageMax(int page) {
    return page == kAxisPage ? kAxisMax : kDataMax;
}

// On the axis 1023 with Shift and up gives 1024, not 1025; on a data page 5 stepped down gives 0.
int SteppedValue(int page, int value, bool up, bool shift) {
    const int unit = page == kAxisPage ? 1 : 10;
    const int step = (shift ? 2 : 1) * unit;
    return Clamp(static_cast<double>(value) + (up ? step : -step), PageMax(page));
}

std::optional<int> EnteredValue(std::string_view text, int page, int unitModel, int stored) {
    const int max = PageMax(page);
    if (!text.empty() && text.front() == '*') {
        // The factor is read as if the asterisk were a leading zero.
        const std::string factorText = "0" + std::string(text.substr(1));
        const std::optional<float> factor = platform::ParseTypedNumber(factorText);
        if (!factor)
            return std::nullopt;
        // The factor works on the stored count, not the shown value: "*1.5" on 7 stores 10.
        return Clamp(std::trunc(static_cast<double>(stored) * static_cast<double>(*factor)), max);
    }
    const std::optional<float> typed = platform::ParseTypedNumber(text);
    if (!typed)
        return std::nullopt;
    const double whole = std::trunc(static_cast<double>(*typed));
    // A typed 1003 on a voltage axis stores 200 and is then shown as 1000.
    const double raw = page == kAxisPage ? std::trunc(whole / AxisFactor(unitModel)) : whole;
    return Clamp(raw, max);
}

int ShownValue(int page, int unitModel, int stored) {
    return page == kAxisPage ? stored * AxisFactor(unitModel) : stored;
}

int ScaleMax(std::span<const std::uint16_t> values) {
    const int largest = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    for (int step : AirFlowScaleSteps) {
        if (step >= largest)
            return step;
    }
    return AirFlowScaleSteps.back();
}

int FrequencyMax(std::span<const std::uint16_t> axis) {
    const int largest = axis.empty() ? 0 : *std::max_element(axis.begin(), axis.end());
    // GraphPoint divides by this result, so it must not be 0.
    if (largest == 0)
        return 100;
    return (largest + 99) / 100 * 100;
}

int LiveSampleIndex(int sampleIndex, int sampling) {
    // Keeps the index from becoming -1; LiveChannels limits only its upper end.
    if (sampleIndex <= 0)
        return 0;
    return sampling == 1 ? sampleIndex - 1 : sampleIndex;
}

int NearestAxisPoint(std::span<const std::uint16_t> axis, int factor, int live) {
    int best = kNoneNearer;
    int result = kPoints;
    const int count = std::min(static_cast<int>(axis.size()), kPoints);
    for (int i = 0; i < count; ++i) {
        // With factor 5 and live 750, axis values 100 and 200 are both 250 away, and the strict
        // comparison keeps the first.
        const int d = std::abs(factor * axis[static_cast<std::size_t>(i)] - live);
        if (d < best) {
            best = d;
            result = i + 1;
        }
    }
    return result;
}

std::string MemoPreset(std::string_view memo) {
    const std::size_t end = memo.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view{}
                                                     : memo.substr(0, end + 1));
}

bool MemoFits(std::string_view text) {
    return platform::Cp932Width(text) <= kMemoBytes;
}

std::string PaddedMemo(std::string_view text) {
    std::string memo = platform::CutToCp932Width(text, kMemoBytes);
    // Cutting first keeps the blank count from going negative; "ABC" gets 27 blanks.
    memo.append(static_cast<std::size_t>(kMemoBytes - platform::Cp932Width(memo)), ' ');
    return memo;
}

}  // namespace airflow
