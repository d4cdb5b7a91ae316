// From the stored scale words and analog ranges to the texts of the dialogs.

#include <string>

#include "document/QVCOMDoc.h"
#include "document/channels/ChannelKinds.h"
#include "platform/text.h"
#include "scales/ScaleTexts.h"
#include "scales/ScaleWords.h"

namespace scales {

namespace {

using namespace channelkind;

bool IsLinear(int kind) {
    return (kind >= 0 && kind <= kInjectorDuty) || kind == kGearFlags || kind == kFeedbackRatio ||
           kind == kAtmospheric;
}

struct WordPair {
    std::uint16_t& max;
    std::uint16_t& min;
};

struct TextPair {
    std::string& max;
    std::string& min;
};

void BuildLinear(const ChannelDef& channel, WordPair words, TextPair texts) {
    const double m = Multiplier(channel);
    const int s = Sign(channel);
    float vMax = static_cast<float>(ScaleWordToValue(channel, words.max, m, s));
    float vMin = static_cast<float>(ScaleWordToValue(channel, words.min, m, s));
    const bool whole = channel.m_nDecimals == 0;
    // In single precision, as the values are held.
    const auto limit = static_cast<float>(whole ? ScaleMaxLimit(channel) : channel.m_dMaximum);
    const auto minimum = static_cast<float>(channel.m_dMinimum);
    // One step of the last decimal; none below it for two or more decimals.
    const int span = kLeastSpan / static_cast<int>(m);
    if (vMax > limit)
        vMax = limit;
    if (vMin < minimum)
        vMin = minimum;
    if (vMin + span > vMax) {
        vMin = minimum;
        if (vMin + span > vMax)
            vMax = limit;
    }
    // Within the channel's limits every word fits; the low 16 bits are kept anyway.
    words.max = static_cast<std::uint16_t>(ScaleValueToWord(channel, vMax, m, s));
    words.min = static_cast<std::uint16_t>(ScaleValueToWord(channel, vMin, m, s));
    // A value that single precision cannot hold lands a unit low in its word
    // (the maximum 6.553 of a pressure channel becomes 6552): the texts show
    // what the words hold, so that OK without a change keeps the scale shown.
    vMax = static_cast<float>(ScaleWordToValue(channel, words.max, m, s));
    vMin = static_cast<float>(ScaleWordToValue(channel, words.min, m, s));
    if (whole) {
        texts.max = platform::Format("%d", static_cast<int>(vMax));
        texts.min = platform::Format("%d", static_cast<int>(vMin));
        return;
    }
    // Pulse widths keep two decimals in their words but show one.
    const int decimals = channel.m_nKind == kInjectorPulse ? 1 : channel.m_nDecimals;
    const std::string format = platform::Format("%%%d.0%df", channel.m_nTextWidth, decimals);
    texts.max = platform::Format(format.c_str(), vMax);
    texts.min = platform::Format(format.c_str(), vMin);
}

void BuildBoost(WordPair words, TextPair texts) {
    if (words.max > kBoostTopWord)
        words.max = kBoostTopWord;
    if (words.max < words.min + kLeastSpan) {
        words.min = 0;
        if (words.max < kLeastSpan)
            words.max = kBoostTopWord;
    }
    texts.max = BoostText(words.max);
    texts.min = BoostText(words.min);
}

void BuildTemperature(const ChannelDef& channel, WordPair words, TextPair texts) {
    const auto topWord =
        static_cast<std::uint16_t>(static_cast<int>(channel.m_dMaximum + kTemperatureWordOffset));
    if (words.max - kTemperatureWordOffset > channel.m_dMaximum)
        words.max = topWord;
    if (words.max < words.min + kLeastSpan) {
        words.min = 0;
        if (words.max < kLeastSpan)
            words.max = topWord;
    }
    texts.max = platform::Format("%d", words.max - kTemperatureWordOffset);
    texts.min = platform::Format("%d", words.min - kTemperatureWordOffset);
}

std::string AnalogText(const CQVCOMDoc& doc, int input, float value) {
    const std::string format = doc.AnalogValueFormat(input, value);
    if (format.empty())
        return {};
    const std::string text = platform::Format(format.c_str(), value);
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

}  // namespace

void BuildScaleTexts(CQVCOMDoc& doc) {
    for (std::string& text : doc.m_astrScaleMax)
        text.clear();
    for (std::string& text : doc.m_astrScaleMin)
        text.clear();
    for (std::string& text : doc.m_astrAnalogMax)
        text.clear();
    for (std::string& text : doc.m_astrAnalogMin)
        text.clear();
    for (int i = 0; i < kMonitorChannels; ++i) {
        const ChannelDef& channel = doc.m_aChannel[i];
        const int kind = channel.m_nKind;
        if (kind == -1 || (channel.m_nExtra != 0 && doc.m_wExtraItems == 0))
            continue;
        const WordPair words{doc.m_awScaleMax[i], doc.m_awScaleMin[i]};
        const TextPair texts{doc.m_astrScaleMax[i], doc.m_astrScaleMin[i]};
        if (IsLinear(kind)) {
            BuildLinear(channel, words, texts);
        } else if (IsBoost(kind)) {
            BuildBoost(words, texts);
        } else if (kind == kTemperature) {
            BuildTemperature(channel, words, texts);
        } else if (IsAnalog(kind) && doc.m_wExtInput != 0) {
            const int input = kind - kAnalog1;
            doc.m_astrAnalogMax[input] = AnalogText(doc, input, doc.m_afAnalogMax[input]);
            doc.m_astrAnalogMin[input] = AnalogText(doc, input, doc.m_afAnalogMin[input]);
        }
    }
}

}  // namespace scales
