// Lookups on the channel table and the analog inputs' sensor types.

#include "document/QVCOMDoc.h"
#include "document/channels/AnalogSensorTypes.h"

namespace {

constexpr int kLastChannel = kMonitorChannels - 1;  // an empty record in every model
constexpr int kWideUnitModel = 10;
constexpr int kWideChannelCount = 40;
constexpr int kChannelCount = 34;

}  // namespace

// The scan ends at the first empty name, so a channel after such a gap is not found. Of two
// channels with the same name the first wins, and the blank name matches none, since it would
// otherwise select an unused record.
int CQVCOMDoc::FindChannelByName(const std::string& name) const {
    // Name 1 is the channel's name with external inputs, name 2 without them.
    if (m_wExtInput > 1)
        return kNoTrace;
    const int nameIndex = m_wExtInput == 1 ? 0 : 1;
    for (int i = 0; i < kMonitorChannels; ++i) {
        const std::string& channelName = m_aChannel[i].m_astrName[nameIndex];
        if (channelName.empty())
            break;
        if (channelName == name && name != kBlankChannelName)
            return i;
    }
    return kNoTrace;
}

// An index outside the table is redirected to the last record, whose empty name becomes the blank
// name, so callers get a printable text for any index.
std::string CQVCOMDoc::ChannelName(int /*model*/, int i) const {
    if (i < 0 || i > kLastChannel)
        i = kLastChannel;
    // An extra item of a unit without the extra items is no channel.
    if (m_aChannel[i].m_nExtra != 0 && m_wExtraItems == 0)
        i = kLastChannel;
    const std::string& name = m_aChannel[i].m_astrName[0];
    return name.empty() ? kBlankChannelName : name;
}

// Counts among the first count records only, and a count larger than the table is cut to its size.
// Kind -1 marks a record that is not usable, and extra items count only when the unit has them.
int CQVCOMDoc::CountUsableChannels(int count) const {
    int usable = 0;
    for (int i = 0; i < count && i < kMonitorChannels; ++i) {
        const ChannelDef& channel = m_aChannel[i];
        if (channel.m_nKind != -1 && (channel.m_nExtra == 0 || m_wExtraItems != 0))
            ++usable;
    }
    return usable;
}

int CQVCOMDoc::ChannelCount() const {
    return m_nUnitModel == kWideUnitModel ? kWideChannelCount : kChannelCount;
}

// A result of 0 can mean an invalid input, an unknown sensor type or a real lower limit of 0, as
// type 4 has.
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

std::string CQVCOMDoc::SensorName(int type) const {
    const AnalogSensorType* sensor = FindAnalogSensorType(type);
    return sensor ? std::string(sensor->name) : std::string();
}

std::string CQVCOMDoc::ChannelSensorName(int input) const {
    if (input < 0 || input >= kAnalogInputs)
        return {};
    return SensorName(m_anAnalogSensor[input]);
}

std::string CQVCOMDoc::ChannelSensorUnit(int input) const {
    if (input < 0 || input >= kAnalogInputs)
        return {};
    const AnalogSensorType* type = FindAnalogSensorType(m_anAnalogSensor[input]);
    return type ? std::string(type->unit) : std::string();
}

// The first type without a name ends the search; type 15 is unknown and has none, so the loop
// stops there at the latest. An unmatched name gives 0, which is also the number of the first
// type.
int CQVCOMDoc::FindSensorByName(const std::string& name) const {
    for (int type = 0; !SensorName(type).empty(); ++type) {
        if (SensorName(type) == name)
            return type;
    }
    return 0;
}
