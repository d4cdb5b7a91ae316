// Values of the external analog inputs AN1-AN4 through the conversion table
// of each input's sensor type.

#include <algorithm>
#include <cmath>

#include "document/QVCOMDoc.h"
#include "document/channels/AnalogSensorTypes.h"
#include "platform/text.h"

namespace {

// The sensor type of input 0-3, null for another input or an unknown type.
const AnalogSensorType* InputSensor(const std::array<int, kAnalogInputs>& sensors, int input) {
    if (input < 0 || input >= kAnalogInputs)
        return nullptr;
    // The input is checked first because it indexes the array; the type stored there may still be
    // unknown and give null.
    return FindAnalogSensorType(sensors[input]);
}

}  // namespace

std::string CQVCOMDoc::PhyValueText(int raw, int sensorType) const {
    const AnalogSensorType* type = FindAnalogSensorType(sensorType);
    if (!type)
        return {};
    // Clamping keeps a raw value below 0 or past the table on its first or last entry.
    const float value = m_aPhy[type->table][std::clamp(raw, 0, kPhyEntries - 1)];
    const bool vacuum = type->vacuumTextFormat != nullptr && value < 0;
    return platform::Format(vacuum ? type->vacuumTextFormat : type->textFormat, value);
}

std::string CQVCOMDoc::AnalogValueFormat(int input, float value) const {
    const AnalogSensorType* type = InputSensor(m_anAnalogSensor, input);
    if (!type)
        return {};
    // Zero takes the vacuum form here, while PhyValueText gives it the pressure form.
    const bool vacuum = type->vacuumValueFormat != nullptr && value <= 0;
    return vacuum ? type->vacuumValueFormat : type->valueFormat;
}

double CQVCOMDoc::AnalogGridValue(int input, int gridLine) const {
    if (!InputSensor(m_anAnalogSensor, input))
        return 0;
    const bool boost = m_anAnalogSensor[input] == kBoostSensorType;
    double max = m_afAnalogMax[input];
    double min = m_afAnalogMin[input];
    if (boost) {
        if (max >= 0)
            max *= 1000;
        if (min >= 0)
            min *= 1000;
    }
    double value = min + std::fabs(max - min) * 0.2 * gridLine;
    if (boost && value >= 0)
        value *= 0.001;
    return value;
}
