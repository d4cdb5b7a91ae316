// From the texts a scale dialog handed back to the stored scale words and
// analog ranges, with a message for every item that is refused.

#include <cmath>

#include "document/AppMessage.h"
#include "document/QVCOMDoc.h"
#include "document/channels/AnalogSensorTypes.h"
#include "document/channels/ChannelKinds.h"
#include "platform/number.h"
#include "platform/text.h"
#include "resources/ScaleTexts.h"
#include "scales/ScaleTexts.h"
#include "scales/ScaleWords.h"

namespace scales {

namespace {

using namespace channelkind;

constexpr float kAnalogLimit = 5000.0f;

void Tell(const std::string& name, const LocalText& what) {
    ShowAppMessage(name + InCurrentLanguage(what));
}

// Inputs count from 0 in the code but from 1 in the messages, so input 0 is told as 1.
void TellAnalog(const CQVCOMDoc& doc, const LocalText& format, int input) {
    ShowAppMessage(platform::Format(InCurrentLanguage(format), input + 1,
                                    ChannelSensorName(doc, input).c_str()));
}

std::optional<float> ReadValue(const std::string& text) {
    return platform::ParseTypedNumber(text);
}

// A pair held by value: nothing in the document changes until Store copies it there, which lets a
// failed span check leave the old words alone.
struct Words {
    std::uint16_t max;
    std::uint16_t min;
};

// A word from a check that passed, or the fallback after the message.
std::uint16_t Checked(std::optional<std::uint16_t> word, std::uint16_t fallback,
                      const std::string& name, const LocalText& message) {
    if (word)
        return *word;
    Tell(name, message);
    return fallback;
}

// Judges each text on its own. One that is no number, breaks its limit or gives no 16-bit word is
// told and replaced by the channel's own limit, so a full pair comes back in every case. Whether
// the two lie far enough apart is left to LinearSpanHolds.
Words ParseLinear(const ChannelDef& channel, const std::string& maxText,
                  const std::string& minText) {
    const std::string& name = channel.m_astrName[0];
    const double m = Multiplier(channel);
    const int s = Sign(channel);
    const auto toWord = [&](float value) {
        return FitWord(ScaleValueToWord(channel, value, m, s));
    };
    // Taken from the channel's own maximum, not from ScaleMaxLimit: where the maximum is 5115, a
    // typed 5120 is accepted, but a refused text falls back to 5115.
    const auto maxFallback = static_cast<std::uint16_t>(
        ScaleValueToWord(channel, static_cast<float>(channel.m_dMaximum), m, s));
    const auto minFallback = static_cast<std::uint16_t>(
        ScaleValueToWord(channel, static_cast<float>(channel.m_dMinimum), m, s));
    const std::optional<float> vMax = ReadValue(maxText);
    const std::optional<float> vMin = ReadValue(minText);
    // A typed value is held in single precision, and so are the limits it is
    // held against: the channel's own maximum (100.9, held as 100.90000153)
    // is then taken as typed instead of refused.
    const bool maxInLimit = vMax && *vMax <= static_cast<float>(ScaleMaxLimit(channel));
    const bool minInLimit = vMin && *vMin >= static_cast<float>(channel.m_dMinimum);
    const std::uint16_t maxWord = Checked(maxInLimit ? toWord(*vMax) : std::nullopt, maxFallback,
                                          name, scaletext::kMaxInvalid);
    const std::uint16_t minWord = Checked(minInLimit ? toWord(*vMin) : std::nullopt, minFallback,
                                          name, scaletext::kMinInvalid);
    return {maxWord, minWord};
}

// The sign turns the comparison round for the kind counted downwards, where the higher value has
// the lower word: maximum word 0 and minimum word 50 give 0 >= -50 + 10, which holds. Gear flags
// need no least distance.
bool LinearSpanHolds(const ChannelDef& channel, Words words) {
    if (channel.m_nKind == kGearFlags)
        return true;
    const int s = Sign(channel);
    return words.max * s >= words.min * s + kLeastSpan;
}

// Each text is tested only against its outer limit here; the other side is caught later. A maximum
// of -800 passes the first test, but its word is -3, which FitWord refuses. A minimum of 3 gives
// word 376, which fits 16 bits, but the span check in ParseScaleTexts refuses it because no
// maximum word exceeds 276.
Words ParseBoost(const std::string& maxText, const std::string& minText) {
    constexpr float kTopPressure = 2.0f;
    constexpr float kBottomVacuum = -760.0f;
    const std::optional<float> vMax = ReadValue(maxText);
    const std::optional<float> vMin = ReadValue(minText);
    const std::optional<std::uint16_t> maxWord =
        vMax && *vMax <= kTopPressure ? FitWord(BoostMaxWord(*vMax)) : std::nullopt;
    const std::optional<std::uint16_t> minWord =
        vMin && *vMin >= kBottomVacuum ? FitWord(BoostMinWord(*vMin)) : std::nullopt;
    Words words{};
    words.max = maxWord ? *maxWord : kBoostTopWord;
    if (!maxWord)
        ShowAppMessage(InCurrentLanguage(scaletext::kBoostMaxInvalid));
    words.min = minWord ? *minWord : 0;
    if (!minWord)
        ShowAppMessage(InCurrentLanguage(scaletext::kBoostMinInvalid));
    return words;
}

// Degrees + 30, truncated toward zero.
std::optional<std::uint16_t> TemperatureWord(float value) {
    // The sum is formed in double before the fraction is dropped: 95.7 becomes 125.7 and then word
    // 125. A negative result gives no word, so the caller uses its fallback.
    return FitWord(
        static_cast<std::int64_t>(std::trunc(static_cast<double>(value) + kTemperatureWordOffset)));
}

void Store(CQVCOMDoc& doc, int i, Words words) {
    doc.m_awScaleMax[i] = words.max;
    doc.m_awScaleMin[i] = words.min;
}

}  // namespace

// The fallback is the word of the channel's maximum: a maximum of 120 degrees gives 150.
std::uint16_t ScaleMaxWord(const ChannelDef& channel, std::optional<float> value) {
    const auto topWord = static_cast<std::uint16_t>(
        static_cast<std::int64_t>(channel.m_dMaximum + kTemperatureWordOffset));
    const bool inLimit = value && *value <= channel.m_dMaximum;
    return Checked(inLimit ? TemperatureWord(*value) : std::nullopt, topWord, channel.m_astrName[0],
                   scaletext::kMaxInvalid);
}

// The fallback word 0 stands for -30 degrees whatever the channel's minimum is, the same word
// BuildTemperature resets to.
std::uint16_t ScaleMinWord(const ChannelDef& channel, std::optional<float> value) {
    const bool inLimit = value && *value >= channel.m_dMinimum;
    return Checked(inLimit ? TemperatureWord(*value) : std::nullopt, 0, channel.m_astrName[0],
                   scaletext::kMinInvalid);
}

// Takes int, so adding the span to a high minimum word cannot wrap at 16 bits. Words 40 and 30
// pass, 39 and 30 do not.
bool CheckScaleRange(const std::string& name, int maxWord, int minWord) {
    if (maxWord >= minWord + kLeastSpan)
        return true;
    Tell(name, scaletext::kSpanInvalid);
    return false;
}

std::string ChannelSensorName(const CQVCOMDoc& doc, int input) {
    if (input < 0 || input >= kAnalogInputs)
        return {};
    const AnalogSensorType* type = FindAnalogSensorType(doc.m_anAnalogSensor[input]);
    return type ? std::string(type->name) : std::string();
}

// A refused text still yields a usable number, so SetAnalogRange goes on to compare it with the
// other end of the range.
float ParseAnalogMax(const CQVCOMDoc& doc, const std::string& text, int input) {
    const std::optional<float> value = ReadValue(text);
    if (value && *value >= -kAnalogLimit && *value <= kAnalogLimit)
        return *value;
    TellAnalog(doc, scaletext::kAnalogMaxInvalid, input);
    return doc.ChannelSensorHigh(input);
}

float ParseAnalogMin(const CQVCOMDoc& doc, const std::string& text, int input) {
    const std::optional<float> value = ReadValue(text);
    if (value && *value >= -kAnalogLimit && *value <= kAnalogLimit)
        return *value;
    TellAnalog(doc, scaletext::kAnalogMinInvalid, input);
    return doc.ChannelSensorLow(input);
}

// The comparison is strict: equal ends are refused, but any positive gap is enough, unlike the ten
// units asked of scale words. On refusal both old ends stay.
void SetAnalogRange(CQVCOMDoc& doc, int input, float max, float min) {
    if (max > min) {
        doc.m_afAnalogMax[input] = max;
        doc.m_afAnalogMin[input] = min;
        return;
    }
    TellAnalog(doc, scaletext::kAnalogSpanInvalid, input);
}

// Expects BuildScaleTexts to have run before: every channel the unit has is read, also one without
// a row in the dialog, whose text is then still the built one. Channels are stored one at a time,
// so a refused channel does not undo those already stored or stop those after it.
void ParseScaleTexts(CQVCOMDoc& doc) {
    for (int i = 0; i < kMonitorChannels; ++i) {
        const ChannelDef& channel = doc.m_aChannel[i];
        const int kind = channel.m_nKind;
        if (kind == -1)
            break;
        if ((channel.m_nExtra != 0 && doc.m_wExtraItems == 0) || kind < 0 || kind > kLast)
            continue;
        const std::string& maxText = doc.m_astrScaleMax[i];
        const std::string& minText = doc.m_astrScaleMin[i];
        if (IsBoost(kind)) {
            const Words words = ParseBoost(maxText, minText);
            if (words.max >= words.min + kLeastSpan)
                Store(doc, i, words);
            else
                ShowAppMessage(InCurrentLanguage(scaletext::kBoostSpanInvalid));
        } else if (kind == kTemperature) {
            // Braces evaluate their items from left to right, so the message for the maximum comes
            // before the one for the minimum.
            const Words words{ScaleMaxWord(channel, ReadValue(maxText)),
                              ScaleMinWord(channel, ReadValue(minText))};
            if (CheckScaleRange(channel.m_astrName[0], words.max, words.min))
                Store(doc, i, words);
        } else if (IsAnalog(kind)) {
            if (doc.m_wExtInput == 0)
                continue;
            const int input = kind - kAnalog1;
            const float max = ParseAnalogMax(doc, doc.m_astrAnalogMax[input], input);
            const float min = ParseAnalogMin(doc, doc.m_astrAnalogMin[input], input);
            SetAnalogRange(doc, input, max, min);
        } else {
            const Words words = ParseLinear(channel, maxText, minText);
            if (LinearSpanHolds(channel, words))
                Store(doc, i, words);
            else
                Tell(channel.m_astrName[0], scaletext::kSpanInvalid);
        }
    }
}

}  // namespace scales
