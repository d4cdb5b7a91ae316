/*
 * Splits the byte length of a live record into its channel words and, with external inputs, the
 * offset of the analog words behind them.
 */
#include "document/live/MonitorRecord.h"

#include <algorithm>

#include "document/MonitorTypes.h"

MonitorRecordLayout LayoutOfRecord(int length, bool externalInputs) {
    constexpr int kAnalogBytes = 2 * kAnalogInputs;
    MonitorRecordLayout layout;
    if (length <= 0)
        return layout;
    int words = length / 2;
    if (externalInputs) {
        if (length < kAnalogBytes)
            return layout;
        // A 38-byte record leaves 30 bytes once the 8 analog bytes are taken off: 15 channel
        // words, analog offset 30.
        words = (length - kAnalogBytes) / 2;
        layout.analogOffset = 2 * words;
    }
    layout.channelWords = std::min(words, kSampleChannels);
    return layout;
}
