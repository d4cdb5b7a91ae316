/*
 * Works out how samples fill the graph's width and formats its time labels.
 */
#include "monitor/TimeScale.h"

#include <cstdint>

#include "monitor/MonitorGraph.h"
#include "platform/text.h"

TimeScaleSteps TimeScale(float span, float sampling) {
    const float samples = span * 1000 / sampling;
    // 100 s at 100 ms are 1000 samples, 2 per pixel; the factor 2 is 1000 / 500 and depends on
    // kWidth.
    if (samples >= monitorgraph::kWidth)
        return {2 * span / sampling, 1, static_cast<float>(monitorgraph::kWidth)};
    return {1, monitorgraph::kWidth / samples, samples};
}

std::string TimeLabelText(float span, float startTime, int i) {
    const double time = span * 0.2 * i + startTime;
    if (static_cast<int>(span) % 5 == 0)
        return platform::Format("%d", static_cast<std::uint16_t>(time));
    return platform::Format("%02.1f", time);
}
