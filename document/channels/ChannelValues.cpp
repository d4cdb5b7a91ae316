// Raw monitor words into physical values and the value texts the monitor
// views, the channel list and the map view's live panel show.

#include <cmath>

#include "document/QVCOMDoc.h"
#include "document/channels/ChannelKinds.h"
#include "platform/text.h"
#include "resources/ChannelTable.h"

using namespace channelkind;

namespace {

constexpr double kTemperatureOverflow = 175;  // raw byte 255 less the offset 80
constexpr std::size_t kTextWidth = 6;
constexpr char kBlankText[] = "      ";

// The fixed-point format of a channel's text width and decimals.
std::string WidthFormat(const ChannelDef& def, double value) {
    // The format is built in two passes: width 5 and 1 decimal give "%5.01f", which then prints
    // the value.
    const std::string format = platform::Format("%%%d.0%df", def.m_nTextWidth, def.m_nDecimals);
    return platform::Format(format.c_str(), value);
}

// Texts shorter than the field stand right-aligned with one blank after them.
std::string RightAligned(const std::string& text) {
    if (text.size() >= kTextWidth)
        return text;
    // "1234" becomes " 1234 ", and an empty text becomes six blanks.
    return std::string(kTextWidth - 1 - text.size(), ' ') + text + ' ';
}

}  // namespace

// Also hands the channel's record to the caller, or a default one when the index is outside the
// table, so def is set on every path.
double CQVCOMDoc::ChannelValue(int i, int n, ChannelDef& def) const {
    def = i >= 0 && i < kMonitorChannels ? ChannelRecord(m_nUnitModel, i) : ChannelDef{};
    return ChannelValue(i, n);
}

double CQVCOMDoc::ChannelValue(int i, int n) const {
    constexpr double kNoChannel = -32767;
    if (i < 0 || i >= kMonitorChannels)
        return kNoChannel;
    const ChannelDef& def = ChannelRecord(m_nUnitModel, i);
    if (def.m_astrName[3].empty())
        return 0;
    unsigned raw = 0;
    if (IsAnalog(def.m_nKind)) {
        // An analog channel has no word in m_awSample, so its index takes the place of the raw
        // word; FormatChannelValue takes the text of such a channel from m_awAnalogSample instead.
        raw = static_cast<unsigned>(i);
    } else {
        // The position counts bytes and the samples are stored as words. Position 7 is word 3, and
        // a one-byte channel there takes the high byte because 7 is odd.
        const int word = def.m_nPosition / 2;
        // A record that points outside the stored words reads nothing.
        if (word < 0 || word >= kSampleChannels || n < 0 || n >= kSampleSlots)
            return 0;
        raw = m_awSample[word][n];
        if (def.m_nWidth == 1)
            raw = def.m_nPosition % 2 == 0 ? raw & 0xFF : raw >> 8;
    }
    const double value = def.m_nValueOffset + raw / def.m_dDivisor;
    // Gear flags are a set of bits, so they leave before the limits below could change them.
    if (def.m_nKind == kGearFlags)
        return value;
    // Here the offset is added before the division, and no limits apply. With offset 5 and divisor
    // 10, raw 95 gives 10, where the general formula gives 14.5.
    if (def.m_nKind == kFeedbackRatio)
        return (raw + def.m_nValueOffset) / def.m_dDivisor;
    if (value > def.m_dMaximum)
        return def.m_dMaximum;
    if (value < def.m_dMinimum)
        return def.m_dMinimum;
    return value;
}

// Returns false only for a kind outside the known range, with the text left blank. A record with
// the blank name is a success that shows blanks.
bool CQVCOMDoc::FormatChannelValue(int i, int n, std::string& text) {
    ChannelDef def;
    double value = ChannelValue(i, n, def);
    text = kBlankText;
    if (def.m_astrName[3] == kBlankChannelName)
        return true;
    if (def.m_nKind < 0 || def.m_nKind > kLast)
        return false;
    std::string valueText;
    switch (def.m_nKind) {
        case kInjectorDuty:
            valueText = WidthFormat(def, InjectorDuty(i, n));
            break;
        case kBoostRaw:
        case kBoostMmAq:
            // The conversion rewrites value in place and returns its unit, 0 for pressure and 1
            // for vacuum, so it must run before the value is formatted. The unit stays in
            // m_nBoostUnit after the call.
            m_nBoostUnit = def.m_nKind == kBoostRaw ? BoostFromRaw(value) : BoostFromMmAq(value);
            valueText = platform::Format(m_nBoostUnit == 0 ? "%2.02f" : "%5.0f", value);
            break;
        case kTemperature:
            valueText = value == kTemperatureOverflow ? "***" : WidthFormat(def, value);
            break;
        case kGearFlags: {
            const double gear = FlagBitNumber(value);
            valueText = gear == 0 ? "   *" : WidthFormat(def, gear);
            break;
        }
        default:
            if (IsAnalog(def.m_nKind)) {
                const int input = def.m_nKind - kAnalog1;
                // Without external inputs, or with a slot outside the buffer, valueText stays
                // empty and the channel shows as blanks.
                if (m_wExtInput == 1 && n >= 0 && n < kSampleSlots)
                    valueText = PhyValueText(m_awAnalogSample[input][n], m_anAnalogSensor[input]);
            } else {
                valueText = WidthFormat(def, value);
            }
            break;
    }
    text = RightAligned(valueText);
    return true;
}

std::string CQVCOMDoc::ChannelText(int i, int n) {
    std::string text;
    return FormatChannelValue(i, n, text) ? text : std::string();
}

// Duty is the pulse time as a percentage of the injection period, taken from the first speed
// channel and the first pulse channel in the table. At 6000 rpm the period is 120000 / 6000 = 20
// ms, so a 10 ms pulse gives 50; for model 3 the period is 10 ms and the same pulse gives 100. The
// pulse channel's own maximum caps the result.
double CQVCOMDoc::InjectorDuty(int /*i*/, int n) const {
    constexpr int kFourStrokeModel = 3;  // one injection per revolution
    int speedChannel = -1;
    int pulseChannel = -1;
    for (int i = 0; i < kMonitorChannels; ++i) {
        const int kind = ChannelRecord(m_nUnitModel, i).m_nKind;
        if (kind == kEngineSpeed && speedChannel < 0)
            speedChannel = i;
        if (kind == kInjectorPulse && pulseChannel < 0)
            pulseChannel = i;
    }
    if (speedChannel < 0 || pulseChannel < 0)
        return 0;
    const double speed = ChannelValue(speedChannel, n);
    // A standing engine has no injection cycle.
    if (speed <= 0)
        return 0;
    const double periodMs = (m_nUnitModel == kFourStrokeModel ? 60000.0 : 120000.0) / speed;
    const double pulseMs = ChannelValue(pulseChannel, n);
    const double duty = pulseMs / periodMs * 100;
    const double maximum = ChannelRecord(m_nUnitModel, pulseChannel).m_dMaximum;
    return duty > maximum ? maximum : duty;
}

// The lowest set bit of the first four wins: 6 has bits 1 and 2 set and gives 2. 0 means that none
// of the four is set.
double CQVCOMDoc::FlagBitNumber(double value) const {
    // Anything that is no whole 32-bit number carries no gear bits.
    if (!(std::fabs(value) < 2147483648.0))
        return 0;
    const auto bits = static_cast<long>(value);
    for (int bit = 0; bit < 4; ++bit) {
        if (bits & (1L << bit))
            return bit + 1;
    }
    return 0;
}

// Code 32868 becomes 1.0 with unit 0, and code 500 becomes -260 with unit 1.
int CQVCOMDoc::BoostFromRaw(double& value) const {
    constexpr double kPressureBase = 32768;  // codes from here on are pressure
    constexpr double kMaxPressure = 2.0;
    constexpr double kVacuumBase = 760;
    if (value >= kPressureBase) {
        value = (value - kPressureBase) * 0.01;
        if (value > kMaxPressure)
            value = kMaxPressure;
        return 0;
    }
    value -= kVacuumBase;
    // A vacuum code cannot mean pressure: it is shown as the deepest vacuum.
    if (value > 0 || value < -kVacuumBase)
        value = -kVacuumBase;
    return 1;
}

// Atmospheric pressure is the zero point: 20660 becomes 1.0 with unit 0, and 5165 becomes -380
// mmHg with unit 1.
int CQVCOMDoc::BoostFromMmAq(double& value) const {
    constexpr double kAtmosphereMmAq = 10330;
    if (value >= kAtmosphereMmAq) {
        value = (value - kAtmosphereMmAq) / kAtmosphereMmAq;
        return 0;
    }
    value = (value - kAtmosphereMmAq) * 760 / kAtmosphereMmAq;
    return 1;
}
