// Header blocks and record layouts of the .hl1 and .hl0 logs.

#include "document/logs/LogHeader.h"

#include <array>

#include "document/MonitorData.h"
#include "document/UnitIdentity.h"
#include "document/logs/LogConventions.h"

namespace logfile {

namespace {

constexpr int kShiftMapVariant = 30;  // m_aVariant index of the shift-map block
constexpr int kModel3 = 3;

// Pairs of channels 0 .. leading - 1, the marked-channel word, then pairs of
// channels 20 .. 20 + trailing - 1.
struct ScaleBlockShape {
    // A pair is the maximum and the minimum word of one channel.
    int leading;
    int trailing;
};
constexpr int kTrailingFirstChannel = 20;

// Indexed by the value of LogLayout, so the entries must keep the order of that enum.
constexpr std::array<ScaleBlockShape, 3> kScaleBlocks = {{
    {20, 0},  // Basic
    {20, 2},  // BasicModel3
    {26, 0},  // Wide
}};

// Four bytes for each pair and two for the marked-channel word: 82 for Basic, 90 for BasicModel3
// and 106 for Wide.
constexpr std::size_t SizeOf(ScaleBlockShape shape) {
    return 4 * static_cast<std::size_t>(shape.leading + shape.trailing) + 2;
}

// The writer's fixed buffer has this size, so a larger Wide shape must raise the constant as well.
static_assert(SizeOf(kScaleBlocks[2]) == kMaxScaleBlockSize);

const ScaleBlockShape& ShapeOf(LogLayout layout) {
    return kScaleBlocks[static_cast<std::size_t>(layout)];
}

// By kind, then layout. A record of UnitModel 3 splits channel 7 into the two
// words after the others.
constexpr std::array<std::array<LogHeaderLayout, 3>, 2> kHeaders = {{
    {{
        {0, 8, 18, 100, 0, 180, 30, {30, 15, -1, -1, true}},
        {0, 8, 18, 108, 0, 188, 30, {34, 15, -1, 15, true}},
        {0, 8, 18, 124, 0, 204, 36, {36, 18, -1, -1, true}},
    }},
    {{
        {8, 12, 22, 0, 104, 136, 38, {38, 15, 15, -1, true}},
        {8, 12, 22, 0, 112, 144, 38, {42, 15, 15, 19, true}},
        {8, 12, 22, 0, 128, 160, 44, {44, 18, 18, -1, true}},
    }},
}};

// Every block starts where the one before it ends, and every record holds
// exactly its words.
constexpr bool HeadersAreContiguous() {
    // Only .hl1 has axes and only .hl0 has sensor types and analog ranges; the offset a kind does
    // not use is 0 in the table and is not checked.
    for (std::size_t layout = 0; layout < 3; ++layout) {
        const std::size_t scales = SizeOf(kScaleBlocks[layout]);
        const LogHeaderLayout& hd1 = kHeaders[0][layout];
        const LogHeaderLayout& hd0 = kHeaders[1][layout];
        if (hd1.traceSetup != kEngineCodeSize || hd1.scales != hd1.traceSetup + kTraceSetupSize ||
            hd1.axes != hd1.scales + scales || hd1.records != hd1.axes + kAxesSize)
            return false;
        if (hd0.sensorTypes != kEngineCodeSize ||
            hd0.traceSetup != hd0.sensorTypes + kSensorTypesSize ||
            hd0.scales != hd0.traceSetup + kTraceSetupSize ||
            hd0.analogRanges != hd0.scales + scales ||
            hd0.records != hd0.analogRanges + kAnalogRangesSize)
            return false;
        for (const LogHeaderLayout* header : {&hd1, &hd0}) {
            // The 42-byte record, for example, has 21 words: 15 for channels, 4 analog and the two
            // that channel 7 is split into.
            if (header->record.size != 2 * header->record.WordCount())
                return false;
        }
    }
    return true;
}
// An offset or record size that does not add up stops the build, before a log could be read or
// written with it.
static_assert(HeadersAreContiguous());

}  // namespace

// A variant entry other than -1 means the shift-map block is present. It is tested first, so a
// model 3 unit that has one uses Wide.
LogLayout LogLayoutOf(const UnitIdentity& identity) {
    if (identity.m_aVariant[kShiftMapVariant] != -1)
        return LogLayout::Wide;
    return identity.m_nUnitModel == kModel3 ? LogLayout::BasicModel3 : LogLayout::Basic;
}

const LogHeaderLayout& HeaderLayout(LogKind kind, LogLayout layout) {
    return kHeaders[static_cast<std::size_t>(kind)][static_cast<std::size_t>(layout)];
}

std::size_t ScaleBlockSize(LogLayout layout) {
    return SizeOf(ShapeOf(layout));
}

// The block must hold ScaleBlockSize(layout) bytes; the reader passes exactly that many.
void DecodeScaleBlock(LogLayout layout, std::span<const std::uint8_t> block, MonitorData& monitor) {
    const ScaleBlockShape& shape = ShapeOf(layout);
    std::size_t at = 0;
    // Each call moves the shared position on by one pair, so the calls must follow the order of
    // the file.
    const auto pair = [&](int channel) {
        monitor.m_awScaleMax[channel] = GetWord(block, at);
        monitor.m_awScaleMin[channel] = GetWord(block, at + 2);
        at += 4;
    };
    for (int j = 0; j < shape.leading; ++j)
        pair(j);
    // This word sits between the two groups of pairs, at byte 80 in both Basic layouts and at byte
    // 104 in Wide.
    monitor.m_nScaleCount = MarkedChannel(GetWord(block, at));
    at += 2;
    // Only BasicModel3 has trailing pairs: channels 20 and 21, at bytes 82 to 89.
    for (int j = 0; j < shape.trailing; ++j)
        pair(kTrailingFirstChannel + j);
}

// Mirrors DecodeScaleBlock step by step; a change to the order in one must be made in the other,
// or saved logs no longer read back.
void EncodeScaleBlock(LogLayout layout, const MonitorData& monitor, std::span<std::uint8_t> block) {
    const ScaleBlockShape& shape = ShapeOf(layout);
    std::size_t at = 0;
    const auto pair = [&](int channel) {
        PutWord(block, at, monitor.m_awScaleMax[channel]);
        PutWord(block, at + 2, monitor.m_awScaleMin[channel]);
        at += 4;
    };
    for (int j = 0; j < shape.leading; ++j)
        pair(j);
    // Written as its low 16 bits without a range check; the limit is applied on reading, by
    // MarkedChannel.
    PutWord(block, at, static_cast<std::uint16_t>(monitor.m_nScaleCount & 0xFFFF));
    at += 2;
    for (int j = 0; j < shape.trailing; ++j)
        pair(kTrailingFirstChannel + j);
}

}  // namespace logfile
