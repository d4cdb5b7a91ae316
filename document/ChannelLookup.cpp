// Lookups on the channel table and the analog inputs' sensor types.

#include "document/AnalogSensorTypes.h"
#include "document/QVCOMDoc.h"

namespace {

constexpr char kBlankName[] = "!!!BLANK!!!";

}  // namespace

int CQVCOMDoc::FindChannelByName(const std::string& name) const {
    // Name 1 is the channel's name with external inputs, name 2 without them.
    if (m_wExtInput > 1)
        return kNoTrace;
    const int nameIndex = m_wExtInput == 1 ? 0 : 1;
    for (int i = 0; i < kMonitorChannels; ++i) {
        const std::string& channelName = m_aChannel[i].m_astrName[nameIndex];
        if (channelName.empty())
            break;
        if (channelName == name && name != kBlankName)
            return i;
    }
    return kNoTrace;
}

float CQVCOMDoc::ChannelSensorLow(int input) const {
    if (input < 0 || input >= kAnalogInputs)
        return 0;
    const AnalogSensorType* type = FindAnalogSensorType(m_anAnalogSensor[input]);
    return type ? type->low : 0;
}

float CQVCOMDoc::ChannelSensorHigh(int input) const {
    if (input < 0 || input >= kAnalogInputs)
        return 0;
    const AnalogSensorType* type = FindAnalogSensorType(m_anAnalogSensor[input]);
    return type ? type->high : 0;
}
