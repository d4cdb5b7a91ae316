// The height of a channel's trace in the monitor graph, in scale words above
// the channel's scale minimum, and the span of those words; the live graph,
// the log graph and printing all draw with these.

#include <algorithm>
#include <cmath>

#include "document/QVCOMDoc.h"
#include "document/channels/AnalogSensorTypes.h"
#include "document/channels/ChannelKinds.h"
#include "monitor/QVCOMView.h"

using namespace channelkind;

namespace {

constexpr float kDefaultSpan = 10;
// Temperature scale words are degrees + 30 (word 0 is -30 °C), whatever the
// channel's own offset.
constexpr double kTemperatureWordOffset = 30;
// Boost scale words: 0-75 vacuum in 10 mmHg steps from -760, 76 up pressure
// in hundredths of kg/cm2.
constexpr double kBoostZeroWord = 76;

bool IsChannel(int channel) {
    return channel >= 0 && channel < kMonitorChannels;
}

double PowerOfTen(int decimals) {
    return std::pow(10.0, decimals);
}

}  // namespace

// The full height that belongs to TraceValue: both have to use the same units for a channel, or
// the trace no longer fits its scale. Analog inputs take their own limits, other kinds the scale
// words.
float CQVCOMView::TraceSpan(int channel) {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc || !IsChannel(channel))
        return kDefaultSpan;
    const int kind = doc->m_aChannel[channel].m_nKind;
    if (IsAnalog(kind)) {
        const int input = kind - kAnalog1;
        return AnalogSpan(doc->m_anAnalogSensor[input], doc->m_afAnalogMax[input],
                          doc->m_afAnalogMin[input]);
    }
    if (kind < 0 || kind > kLast)
        return kDefaultSpan;
    // The absolute value matters for kAtmospheric, whose minimum word is the larger one.
    return std::abs(static_cast<float>(doc->m_awScaleMax[channel]) - doc->m_awScaleMin[channel]);
}

float CQVCOMView::AnalogSpan(int sensorType, float max, float min) {
    // Only a maximum from 0 up is scaled, the minimum stays as it is: 1.5 and -700 give 1500 + 700
    // = 2200. AnalogPlotValue applies the same factor.
    if (sensorType == kBoostSensorType && max >= 0)
        max *= 1000;
    return std::fabs(max - min);
}

float CQVCOMView::TraceValue(int channel, int sample) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc || !IsChannel(channel))
        return 0;
    const ChannelDef& def = doc->m_aChannel[channel];
    const int kind = def.m_nKind;
    const double scaleMax = doc->m_awScaleMax[channel];
    const double scaleMin = doc->m_awScaleMin[channel];
    double value = doc->ChannelValue(channel, sample);
    if (kind == kTemperature)
        value += kTemperatureWordOffset;
    else if (kind != kFeedbackRatio && kind != kAtmospheric)
        value -= def.m_nValueOffset;

    // Analog inputs drop the value computed so far and start from the raw sample; a sample index
    // out of range counts as raw 0.
    if (IsAnalog(kind)) {
        const int input = kind - kAnalog1;
        const int raw =
            sample >= 0 && sample < kSampleSlots ? doc->m_awAnalogSample[input][sample] : 0;
        return AnalogPlotValue(raw, doc->m_anAnalogSensor[input], doc->m_afAnalogMax[input],
                               doc->m_afAnalogMin[input]);
    }
    if (IsBoost(kind)) {
        if (kind == kBoostRaw)
            doc->BoostFromRaw(value);
        else
            doc->BoostFromMmAq(value);
        // The reverse of the boost labels on the axis: 1.2 becomes word 196, and -300 becomes word
        // 46.
        double word = value > 0 ? kBoostZeroWord + 100 * value : kBoostZeroWord + 0.1 * value;
        if (word > scaleMax)
            word = scaleMax;
        else if (word < scaleMin)
            word = scaleMin;
        return static_cast<float>(word - scaleMin);
    }
    // Both kinds replace the value, so the offset subtracted above has no effect on the duty.
    if (kind == kInjectorDuty)
        value = doc->InjectorDuty(channel, sample);
    else if (kind == kGearFlags)
        value = doc->FlagBitNumber(value);

    // Kind 13 keeps its negative values as positive words.
    const double sign = kind == kAtmospheric ? -1 : 1;
    // With one decimal and a minimum word of 10, 2.5 becomes 25 and plots at 15. For kAtmospheric
    // with words 50 and 0 and no decimals, -20 is held between -50 and 0 and plots at 30.
    double word = value * PowerOfTen(def.m_nDecimals);
    if (word > sign * scaleMax)
        word = sign * scaleMax;
    else if (word < sign * scaleMin)
        word = sign * scaleMin;
    return static_cast<float>(word - sign * scaleMin);
}

float CQVCOMView::AnalogPlotValue(int raw, int sensorType, float max, float min) {
    const CQVCOMDoc* doc = GetDocument();
    const AnalogSensorType* type = FindAnalogSensorType(sensorType);
    if (!doc || !type)
        return min;
    // The clamp keeps the raw sample inside the table, whatever the input delivers.
    float value = doc->m_aPhy[type->table][std::clamp(raw, 0, kPhyEntries - 1)];
    if (sensorType == kBoostSensorType) {
        // Brings positive table values to the scale of the maximum: with limits 1.5 and -700, a
        // value of 0.5 becomes 500 and plots at 1200 of 2200.
        if (value > 0)
            value *= 1000;
        if (max >= 0)
            max *= 1000;
    }
    // Values beyond the limits stay on the edge of the graph: full height above the maximum, 0
    // below the minimum.
    if (value > max)
        return max - min;
    return std::max(value, min) - min;
}
