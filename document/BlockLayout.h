#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>

#include "document/QVCOMDoc.h"
#include "document/UnitCommands.h"

// Where the data bytes of a setup block live in the document. A block's
// layout lists, in data order, the values its frame carries; the read places
// the reply's data by that list and the frame builder gathers the frame's data
// by the same list, so a block read and sent back unchanged reaches the unit
// as it came.

// The document images blocks travel to and from.
enum class BlockImage : std::uint8_t {
    None,  // ends a layout's run list
    FuelSetting,
    PrimaryInjMinTime,
    IgnitionSetting,
    IgnitionExt,
    RevSetting,
    WarningFlags,
    WarningValues,
    WarningTimes,
    KerrolLock,
    O2Enable,
    O2Value,
    BoostSetting,
    Sequential,
    FanSetting,
    AirFlowAxis,
    AirFlowData1,
    AirFlowData2,
    AirFlowData3,
    AirFlowData4,
    AirFlowData5,
    AirFlowSelect,
    PressureSensorTable,
    PressureSensorSelect,
    IdleIg,
    IdleIgnitionTiming,
    PredictedLoad,
    LowRevLoadLimit,
    LoadFuelCut,
    WaterTempRev,
    DecelReduction,
    FuelCutRecovery,
    IdleAirLearnTemp,
    IdleAirInitial,
    FanTemperatures,
};

// How an image holds its values: byte images are addressed by byte position
// (a word takes two positions, low byte first); word and int images by
// element (an int travels as its low byte and is read zero-extended).
enum class ImageKind : std::uint8_t { Bytes, Words, Ints };

struct ImageInfo {
    ImageKind kind;
    std::size_t size;  // positions or elements
};

template <class Array>
constexpr std::size_t kSizeOf = std::tuple_size_v<Array>;

constexpr ImageInfo InfoOf(BlockImage image) {
    using enum BlockImage;
    using D = CQVCOMDoc;
    switch (image) {
        case None:
            return {ImageKind::Bytes, 0};
        case FuelSetting:
            return {ImageKind::Bytes, kSizeOf<decltype(D::m_abFuelSetting)>};
        case PrimaryInjMinTime:
            return {ImageKind::Words, 1};
        case IgnitionSetting:
            return {ImageKind::Bytes, kSizeOf<decltype(D::m_abIgnitionSetting)>};
        case IgnitionExt:
            return {ImageKind::Bytes, kSizeOf<decltype(D::m_abIgnitionExt)>};
        case RevSetting:
            return {ImageKind::Bytes, kSizeOf<decltype(D::m_abRevSetting)>};
        case WarningFlags:
            return {ImageKind::Ints, kSizeOf<decltype(WarningSetting::anFlag)>};
        case WarningValues:
            return {ImageKind::Words, kSizeOf<decltype(WarningSetting::awValue)>};
        case WarningTimes:
            return {ImageKind::Bytes, kSizeOf<decltype(WarningSetting::abTime)>};
        case KerrolLock:
            return {ImageKind::Ints, kSizeOf<decltype(D::m_anKerrolLock)>};
        case O2Enable:
            return {ImageKind::Ints, 1};
        case O2Value:
            return {ImageKind::Words, 1};
        case BoostSetting:
            return {ImageKind::Bytes, kSizeOf<decltype(D::m_abBoostSetting)>};
        case Sequential:
            return {ImageKind::Bytes, kSizeOf<decltype(D::m_abSequential)>};
        case FanSetting:
            return {ImageKind::Bytes, kSizeOf<decltype(D::m_abFanSetting)>};
        case AirFlowAxis:
            return {ImageKind::Words, kSizeOf<decltype(D::m_awAirFlowAxis)>};
        case AirFlowData1:
        case AirFlowData2:
        case AirFlowData3:
        case AirFlowData4:
        case AirFlowData5:
            return {ImageKind::Words, kSizeOf<decltype(D::m_awAirFlowData)::value_type>};
        case AirFlowSelect:
            return {ImageKind::Bytes, 1};
        case PressureSensorTable:
            return {ImageKind::Words, kSizeOf<decltype(PressureSensor::awTable)>};
        case PressureSensorSelect:
            return {ImageKind::Bytes, 1};
        case IdleIg:
            return {ImageKind::Ints, 1};
        case IdleIgnitionTiming:
            return {ImageKind::Bytes, 1};
        case PredictedLoad:
            return {ImageKind::Bytes, kSizeOf<decltype(D::m_abPredictedLoad)>};
        case LowRevLoadLimit:
            return {ImageKind::Bytes, kSizeOf<decltype(D::m_abLowRevLoadLimit)>};
        case LoadFuelCut:
            return {ImageKind::Bytes, kSizeOf<decltype(D::m_abLoadFuelCut)>};
        case WaterTempRev:
            return {ImageKind::Bytes, kSizeOf<decltype(D::m_abWaterTempRev)>};
        case DecelReduction:
            return {ImageKind::Bytes, kSizeOf<decltype(D::m_abDecelReduction)>};
        case FuelCutRecovery:
            return {ImageKind::Words, 1};
        case IdleAirLearnTemp:
            return {ImageKind::Bytes, 1};
        case IdleAirInitial:
            return {ImageKind::Words, kSizeOf<decltype(D::m_awIdleAirInitial)>};
        case FanTemperatures:
            return {ImageKind::Bytes, kSizeOf<decltype(D::m_abFanTemperatures)>};
    }
    return {ImageKind::Bytes, 0};
}

// count values of one width, the first at position or element first; the next
// value of a byte image follows at first + width, of the others at first + 1.
// A forced run travels as zeros and reads as zeros whatever the unit sent.
struct BlockRun {
    BlockImage image;
    std::uint8_t width;  // 1 or 2 bytes in the frame
    std::uint8_t first;
    std::uint8_t count;
    bool forcedZero;
};

constexpr BlockRun Bytes(BlockImage image, int first, int count = 1) {
    return {image, 1, static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(count), false};
}
constexpr BlockRun Words(BlockImage image, int first, int count = 1) {
    return {image, 2, static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(count), false};
}
constexpr BlockRun ZeroWords(BlockImage image, int first, int count) {
    return {image, 2, static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(count), true};
}
// Word k of the rev image, which the rev layouts number by word.
constexpr BlockRun RevWord(int k, int count = 1) {
    return Words(BlockImage::RevSetting, 2 * k, count);
}

inline constexpr std::size_t kMaxBlockRuns = 12;

// The runs name exactly the catalogue's data bytes of the block.
struct BlockLayout {
    UnitBlock block;                           // command and data length: the catalogue's
    std::array<BlockRun, kMaxBlockRuns> runs;  // in data order, up to the first of image None
};

// The number of data bytes the runs (up to the first of image None) carry.
constexpr int DataBytes(const BlockLayout& layout) {
    int bytes = 0;
    for (const BlockRun& run : layout.runs) {
        if (run.image == BlockImage::None)
            break;
        bytes += run.width * run.count;
    }
    return bytes;
}

// Whether every run of the layout lies inside its image with a width the
// image can hold; the tables assert it at compile time.
constexpr bool FitsImages(const BlockLayout& layout) {
    for (const BlockRun& run : layout.runs) {
        if (run.image == BlockImage::None)
            break;
        const ImageInfo info = InfoOf(run.image);
        if (run.count == 0 || (run.width != 1 && run.width != 2))
            return false;
        std::size_t end = 0;  // one past the last position or element used
        switch (info.kind) {
            case ImageKind::Bytes:
                end = run.first + std::size_t{run.width} * run.count;
                break;
            case ImageKind::Words:
                if (run.width != 2)
                    return false;
                end = run.first + std::size_t{run.count};
                break;
            case ImageKind::Ints:
                if (run.width != 1)
                    return false;
                end = run.first + std::size_t{run.count};
                break;
        }
        if (end > info.size)
            return false;
    }
    return true;
}

// The block's data in data order, from the images or into them; data holds
// DataBytes(layout) bytes. A forced run reads and goes out as zeros.
void GatherBlockData(CQVCOMDoc& doc, const BlockLayout& layout, std::uint8_t* data);
void PlaceBlockData(CQVCOMDoc& doc, const BlockLayout& layout, const std::uint8_t* data);

// Sets every value the runs (up to the first of image None) name to 0.
void ClearRuns(CQVCOMDoc& doc, std::span<const BlockRun> runs);
void ClearBlockValues(CQVCOMDoc& doc, const BlockLayout& layout);
// One short read of the block; on result 1 its data are placed. Returns the
// result of Request.
int ReadSetupBlock(CQVCOMDoc& doc, const BlockLayout& layout);
// Builds and sends the block's frame; on failure shows the message. Without a
// layout nothing is sent and nothing shown: there is no frame to send.
void SendSetupBlock(CQVCOMDoc& doc, const BlockLayout* layout, int flag,
                    const std::string& failure);
// Drops whatever the link still holds in both directions.
void PurgeLink(CQVCOMDoc& doc);
