// Moving a setup block's data between a frame and the document's images, by
// the block's layout.

#include "document/blocks/BlockLayout.h"

#include <span>
#include <variant>

#include "document/QVCOMDoc.h"
#include "document/blocks/UnitTransfer.h"
#include "document/link/LinkIo.h"

namespace {

using ImageView = std::variant<std::span<std::uint8_t>, std::span<std::uint16_t>, std::span<int>>;

// Wraps a lone value as a span of one, so scalar images are indexed like the arrays, at position
// 0, and writes reach the value itself.
template <class T>
std::span<T> One(T& value) {
    return std::span<T>(&value, 1);
}

// The spans point into the document's images, so nothing is copied. The element type returned here
// has to agree with the kind InfoOf gives for the same image: ForEachValue steps by that kind,
// while Get and Put choose their access by the span's type.
ImageView ViewOf(SetupImages& images, BlockImage image) {
    using enum BlockImage;
    switch (image) {
        case None:
            break;
        case FuelSetting:
            return std::span(images.m_abFuelSetting);
        case PrimaryInjMinTime:
            return One(images.m_wPrimaryInjMinTime);
        case IgnitionSetting:
            return std::span(images.m_abIgnitionSetting);
        case IgnitionExt:
            return std::span(images.m_abIgnitionExt);
        case RevSetting:
            return std::span(images.m_abRevSetting);
        case WarningFlags:
            return std::span(images.m_abWarningSetting.anFlag);
        case WarningValues:
            return std::span(images.m_abWarningSetting.awValue);
        case WarningTimes:
            return std::span(images.m_abWarningSetting.abTime);
        case KerrolLock:
            return std::span(images.m_anKerrolLock);
        case O2Enable:
            return One(images.m_abO2Feedback.nEnable);
        case O2Value:
            return One(images.m_abO2Feedback.wValue);
        case BoostSetting:
            return std::span(images.m_abBoostSetting);
        case Sequential:
            return std::span(images.m_abSequential);
        case FanSetting:
            return std::span(images.m_abFanSetting);
        case AirFlowAxis:
            return std::span(images.m_awAirFlowAxis);
        case AirFlowData1:
            return std::span(images.m_awAirFlowData[0]);
        case AirFlowData2:
            return std::span(images.m_awAirFlowData[1]);
        case AirFlowData3:
            return std::span(images.m_awAirFlowData[2]);
        case AirFlowData4:
            return std::span(images.m_awAirFlowData[3]);
        case AirFlowData5:
            return std::span(images.m_awAirFlowData[4]);
        case AirFlowSelect:
            return One(images.m_byAirFlowSelect);
        case PressureSensorTable:
            return std::span(images.m_abPressureSensor.awTable);
        case PressureSensorSelect:
            return One(images.m_abPressureSensor.bySelect);
        case IdleIg:
            return One(images.m_abIdleIg);
        case IdleIgnitionTiming:
            return One(images.m_byIdleIgnitionTiming);
        case PredictedLoad:
            return std::span(images.m_abPredictedLoad);
        case LowRevLoadLimit:
            return std::span(images.m_abLowRevLoadLimit);
        case LoadFuelCut:
            return std::span(images.m_abLoadFuelCut);
        case WaterTempRev:
            return std::span(images.m_abWaterTempRev);
        case DecelReduction:
            return std::span(images.m_abDecelReduction);
        case FuelCutRecovery:
            return One(images.m_wFuelCutRecovery);
        case IdleAirLearnTemp:
            return One(images.m_byIdleAirLearnTemp);
        case IdleAirInitial:
            return std::span(images.m_awIdleAirInitial);
        case FanTemperatures:
            return std::span(images.m_abFanTemperatures);
    }
    // An empty view for None; ForEachValue stops before asking for it, so no index is applied to
    // it.
    return std::span<std::uint8_t>();
}

// Visits every value of the layout in data order with its image view, the
// index of the value in that view and its width; FitsImages has checked that
// each lies inside its image.
template <class Visit>
void ForEachValue(SetupImages& images, std::span<const BlockRun> runs, Visit visit) {
    // Array elements a layout leaves out are zero-initialised, which makes their image None; that
    // is what ends the loop for layouts shorter than the array.
    for (const BlockRun& run : runs) {
        if (run.image == BlockImage::None)
            break;
        const ImageView view = ViewOf(images, run.image);
        // Byte images count positions, so words lie two apart: first 6, width 2, count 3 visits 6,
        // 8 and 10. Word and int images count elements and step by 1 whatever the width.
        const int step = InfoOf(run.image).kind == ImageKind::Bytes ? run.width : 1;
        for (int i = 0; i < run.count; ++i)
            visit(run, view, run.first + i * step);
    }
}

std::uint16_t Get(const ImageView& view, int at, int width) {
    if (auto* bytes = std::get_if<std::span<std::uint8_t>>(&view)) {
        const std::uint16_t low = (*bytes)[at];
        // Low byte first: 0x34 followed by 0x12 gives 0x1234.
        return width == 2 ? static_cast<std::uint16_t>(low | (*bytes)[at + 1] << 8) : low;
    }
    if (auto* words = std::get_if<std::span<std::uint16_t>>(&view))
        return (*words)[at];
    // Only the low byte of an int travels: -1 goes out as 255 and 300 as 44.
    return static_cast<std::uint8_t>(std::get<std::span<int>>(view)[at]);
}

// The width matters for byte images only; FitsImages holds word images to width 2 and int images
// to width 1.
void Put(const ImageView& view, int at, int width, std::uint16_t value) {
    if (auto* bytes = std::get_if<std::span<std::uint8_t>>(&view)) {
        (*bytes)[at] = static_cast<std::uint8_t>(value);
        // A one-byte value must leave its neighbour alone: in kLowRevLoadLimit the byte at 0 is
        // followed by a word at 1.
        if (width == 2)
            (*bytes)[at + 1] = static_cast<std::uint8_t>(value >> 8);
    } else if (auto* words = std::get_if<std::span<std::uint16_t>>(&view)) {
        (*words)[at] = value;
    } else {
        std::get<std::span<int>>(view)[at] = value;
    }
}

}  // namespace

// The lambda holds the data pointer by reference, so it moves on through the frame from one value
// to the next and across runs.
void PlaceBlockData(SetupImages& images, const BlockLayout& layout, const std::uint8_t* data) {
    ForEachValue(images, layout.runs, [&data](const BlockRun& run, const ImageView& view, int at) {
        std::uint16_t value = data[0];
        if (run.width == 2)
            value = static_cast<std::uint16_t>(value | data[1] << 8);
        // Forced runs advance too, or later values would be read from the wrong bytes: in
        // kWaterTempRev the word after the forced pair starts at data byte 6.
        data += run.width;
        Put(view, at, run.width, run.forcedZero ? 0 : value);
    });
}

// The mirror of PlaceBlockData, walking the same runs in the same order. The images are only read
// here, though ViewOf needs them writable.
void GatherBlockData(SetupImages& images, const BlockLayout& layout, std::uint8_t* data) {
    ForEachValue(images, layout.runs, [&data](const BlockRun& run, const ImageView& view, int at) {
        const std::uint16_t value = run.forcedZero ? 0 : Get(view, at, run.width);
        data[0] = static_cast<std::uint8_t>(value);
        if (run.width == 2)
            data[1] = static_cast<std::uint8_t>(value >> 8);
        data += run.width;
    });
}

namespace {

// [command][length][data][checksum] into m_abFrame; returns the total.
int BuildBlockFrame(CQVCOMDoc& doc, const BlockLayout& layout) {
    // The data go in first, since the checksum SealFrame adds depends on them.
    GatherBlockData(doc, layout, doc.m_abFrame + kFrameDataOffset);
    return SealFrame(doc, layout.block);
}

}  // namespace

// Zeroes only the positions the runs name, both bytes of a word included; the rest of the image
// keeps its values.
void ClearRuns(SetupImages& images, std::span<const BlockRun> runs) {
    ForEachValue(images, runs, [](const BlockRun& run, const ImageView& view, int at) {
        Put(view, at, run.width, 0);
    });
}

void ClearBlockValues(SetupImages& images, const BlockLayout& layout) {
    ClearRuns(images, layout.runs);
}

int ReadSetupBlock(CQVCOMDoc& doc, const BlockLayout& layout) {
    const int result = RequestBlockData(doc, layout.block);
    // On another result the images keep their former values. The reply's data are taken from the
    // start of m_abFrame, whereas a frame to be sent carries them from kFrameDataOffset on.
    if (result == 1)
        PlaceBlockData(doc, layout, doc.m_abFrame);
    return result;
}

void SendSetupBlock(CQVCOMDoc& doc, const BlockLayout* layout, int flag,
                    const std::string& failure) {
    // The null test has to come first, as the second test reads the layout.
    if (layout == nullptr || doc.BlockNotLoaded(layout->block))
        return;
    // The frame is built in m_abFrame before the call is made; only its total length is passed on.
    SendBuiltFrame(doc, BuildBlockFrame(doc, *layout), failure, flag);
}

void PurgeLink(LinkState& link) {
    if (!link.m_hPort)
        return;
    // The lock object lives until the function returns, so it covers the purge. If it is not
    // acquired, the purge is skipped and the caller is not told.
    unitlink::LinkLock lock(link.m_bLinkBusy);
    if (lock.Acquired())
        link.m_hPort->Purge();
}
