// The value axis of the monitor graph, labelled with the marked channel's
// scale in the same encoding as its trace.

#include <cmath>

#include "document/QVCOMDoc.h"
#include "document/channels/AnalogSensorTypes.h"
#include "document/channels/ChannelKinds.h"
#include "monitor/QVCOMView.h"
#include "platform/text.h"
#include "resources/MonitorTexts.h"

using namespace channelkind;

namespace {

constexpr int kLevels = 6;                  // labels 0-5, bottom to top
constexpr double kTemperatureOffset = -30;  // temperature scale words are degrees + 30
constexpr double kBoostZeroWord = 76;
constexpr double kBoostPressureTop = 80;  // a scale topping out below stays in mmHg

std::string LevelFormat(int decimals) {
    // The format is itself formatted first: decimals 2 yields "%6.02f", whose precision reads as
    // 2, so every label comes out right-aligned in six places.
    return platform::Format("%%%d.0%df", 6, decimals);
}

}  // namespace

// Returns the given channel, or the next one up when extra items have to be skipped. A number out
// of range, a skip past the last channel and an empty or blank name all fall back to channel 0, so
// the result can index m_aChannel without a range check.
int CQVCOMView::NormaliseMarkedChannel(int channel) {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc || channel < 0 || channel >= kMonitorChannels)
        return 0;
    // Extra items of a unit without them are passed over.
    while (channel < kMonitorChannels && doc->m_wExtraItems == 0 &&
           doc->m_aChannel[channel].m_nExtra != 0)
        ++channel;
    if (channel >= kMonitorChannels)
        return 0;
    const std::string& name = doc->m_aChannel[channel].m_astrName[doc->m_wExtInput != 0 ? 0 : 1];
    if (name.empty() || name == kBlankChannelName)
        return 0;
    return channel;
}

void CQVCOMView::DrawScaleTexts(platform::Canvas& canvas, int x0, int /*y0*/) {
    CQVCOMDoc* doc = GetDocument();
    if (!doc)
        return;
    // The corrected channel is written back to the document, so whatever reads m_nScaleCount after
    // a draw finds the channel that was labelled.
    doc->m_nScaleCount = NormaliseMarkedChannel(doc->m_nScaleCount);
    const int channel = doc->m_nScaleCount;
    const ChannelDef& def = doc->m_aChannel[channel];
    const int kind = def.m_nKind;
    const double multiplier = std::pow(10.0, def.m_nDecimals);
    const double offset = kind == kTemperature ? kTemperatureOffset : def.m_nValueOffset;
    const double sign = kind == kAtmospheric ? -1 : 1;
    // Scale words are whole numbers: with one decimal and offset 0, word 250 stands for 25.0. For
    // kAtmospheric the sign makes the values negative, so the minimum word has to be the larger
    // one: words 50 and 0 give labels from -50 up to 0.
    const double lo = offset + sign * doc->m_awScaleMin[channel] / multiplier;
    const double hi = offset + sign * doc->m_awScaleMax[channel] / multiplier;
    // Six labels enclose five steps, hence a fifth of the range for each.
    const double step = std::fabs(hi - lo) * 0.2;

    const int cx = m_sizeCell.cx;
    const int cy = m_sizeCell.cy;
    const bool printing = canvas.IsPrinting();
    const int textX = printing ? cx : (doc->OperatingMode() == ModeLogFile ? x0 : 0) + cx / 2;
    const int textBottom = printing ? 25 * cy : 49 * cy / 2;
    // Four cells per step, which puts the top label 20 cells above the bottom one.
    const int levelHeight = 20 * cy / 5;

    for (int i = 0; i < kLevels; ++i) {
        const double level = lo + step * i;
        std::string text;
        // Word 176 prints as 1.00 and word 66 as -100. Up to the zero word the cast drops the
        // fraction before the multiplication, so these labels are multiples of 10: 70.4 gives -50.
        if (IsBoost(kind)) {
            text = level > kBoostZeroWord
                       ? platform::Format(LevelFormat(2).c_str(), (level - kBoostZeroWord) * 0.01)
                       : platform::Format("%6d", 10 * static_cast<int>(level - kBoostZeroWord));
        } else if (IsAnalog(kind)) {
            // With any other m_wExtInput the text stays empty and an analog channel gets no level
            // labels.
            if (doc->m_wExtInput == 1) {
                const int input = kind - kAnalog1;
                const double value = doc->AnalogGridValue(input, i);
                const std::string format = doc->AnalogValueFormat(input, static_cast<float>(value));
                if (!format.empty())
                    text = platform::Format(format.c_str(), value);
            }
        } else if (kind == kGearFlags) {
            // The lowest level shows an asterisk instead of its number.
            text = i == 0 ? platform::Format("%6c", '*')
                          : platform::Format("%6d", static_cast<int>(level));
        } else if (kind >= 0 && kind <= kLast) {
            if (def.m_nDecimals != 0) {
                // Pulse widths keep two decimals in the value, one on the axis.
                const int decimals = kind == kInjectorPulse ? def.m_nDecimals - 1 : def.m_nDecimals;
                text = platform::Format(LevelFormat(decimals).c_str(), level);
            } else {
                text = platform::Format("%6d", static_cast<int>(level));
            }
        }
        if (!text.empty())
            canvas.TextOut(textX, textBottom - i * levelHeight, text);
    }

    // One unit serves the whole axis. For boost the top label, lo + step * 5, decides: a top of 75
    // gives the vacuum unit, one of 176 the pressure unit.
    std::string unit;
    if (IsBoost(kind))
        unit = lo + step * 5 >= kBoostPressureTop ? InCurrentLanguage(monitortext::kPressureUnit)
                                                  : InCurrentLanguage(monitortext::kVacuumUnit);
    else if (IsAnalog(kind))
        unit = AnalogUnitText(kind - kAnalog1);
    else if (kind >= 0 && kind <= kLast)
        unit = def.m_strUnit;
    if (unit.empty())
        return;
    if (printing)
        canvas.TextOut(2 * cx, 4 * cy, unit);
    else
        canvas.TextOut((doc->OperatingMode() == ModeLogFile ? x0 : 0) + cx, 7 * cy / 2, unit);
}

std::string CQVCOMView::AnalogUnitText(int input) {
    const CQVCOMDoc* doc = GetDocument();
    if (!doc || input < 0 || input >= kAnalogInputs)
        return {};
    const int type = doc->m_anAnalogSensor[input];
    if (type == kBoostSensorType)
        return doc->m_afAnalogMax[input] > 0 ? InCurrentLanguage(monitortext::kPressureUnit)
                                             : InCurrentLanguage(monitortext::kVacuumUnit);
    // An unknown sensor type gives an empty text, and DrawScaleTexts then draws no unit.
    const AnalogSensorType* sensor = FindAnalogSensorType(type);
    return sensor ? std::string(sensor->unit) : std::string();
}
