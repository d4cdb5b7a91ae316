#pragma once

#include <string>

// How a span of seconds at a sampling time of milliseconds fills the
// 500-pixel graph: at most 500 points are drawn; a span of fewer samples
// gives each sample several pixels.
struct TimeScaleSteps {
    float samplesPerPixel = 1;  // X
    float pixelsPerSample = 1;  // Y
    float points = 0;           // Z
};

TimeScaleSteps TimeScale(float span, float sampling);

// Time label i (0-5) of a graph of the span whose first sample is at
// startTime seconds: whole seconds when the whole span is a multiple of 5
// seconds, else one decimal.
std::string TimeLabelText(float span, float startTime, int i);
