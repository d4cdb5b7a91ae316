#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>

#include "document/SetupImages.h"
#include "document/blocks/FuelBlockFields.h"
#include "document/blocks/UnitCommands.h"

class CQVCOMDoc;
struct LinkState;

// Where the data bytes of each setup and extension block lie in the
// document's images, one layout per block and layout code. A layout lists,
// in data order, the values its frame carries; the read places the reply's
// data by that list and the frame builder gathers the frame's data by the same
// list, so a block read and sent back unchanged reaches the unit as it came.
// The settings files place blocks by the same tables, so a value keeps its
// place whichever way it travels.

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
    using D = SetupImages;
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
void GatherBlockData(SetupImages& images, const BlockLayout& layout, std::uint8_t* data);
void PlaceBlockData(SetupImages& images, const BlockLayout& layout, const std::uint8_t* data);

// Sets every value the runs (up to the first of image None) name to 0.
void ClearRuns(SetupImages& images, std::span<const BlockRun> runs);
void ClearBlockValues(SetupImages& images, const BlockLayout& layout);
// One short read of the block; on result 1 its data are placed. Returns the
// result of Request.
int ReadSetupBlock(CQVCOMDoc& doc, const BlockLayout& layout);
// Builds and sends the block's frame; on failure shows the message. Without a
// layout nothing is sent and nothing shown: there is no frame to send; nor
// for a block the loaded settings file did not hold (its values are not the unit's).
void SendSetupBlock(CQVCOMDoc& doc, const BlockLayout* layout, int flag,
                    const std::string& failure);
// Drops whatever the link still holds in both directions.
void PurgeLink(LinkState& link);

// ---- The layouts -------------------------------------------------------------

// Fuel setting (m_abFuelSetting and m_wPrimaryInjMinTime), by the block's fields.
namespace fuelblocks {

using enum BlockImage;
namespace f = fuelfield;

// All values of a field, in order.
constexpr BlockRun Field(const FuelField& field) {
    return {FuelSetting, static_cast<std::uint8_t>(field.width),
            static_cast<std::uint8_t>(field.offset), static_cast<std::uint8_t>(field.count), false};
}
// Value k of a field alone.
constexpr BlockRun Item(const FuelField& field, int k) {
    return {FuelSetting, static_cast<std::uint8_t>(field.width),
            static_cast<std::uint8_t>(field.At(k)), 1, false};
}

inline constexpr BlockLayout kExtraCell{UnitBlock::FuelExtraCell, {Field(f::kConversionFactor)}};
inline constexpr BlockLayout kInjectorCorrection{
    UnitBlock::FuelInjectorCorrection, {Field(f::kInjectorCoefficients), Field(f::kInjectorTimes)}};
inline constexpr BlockLayout kInjectorCorrection30{
    UnitBlock::FuelInjectorCorrection,
    {Field(f::kFrontRearCoefficients), Field(f::kFrontRearTimes), Field(f::kInjectorFlows),
     Field(f::kPrimaryOpenRatio), Field(f::kSecondaryMinTime), Field(f::kInjector30Reserved)}};
inline constexpr BlockLayout kStartInjection{UnitBlock::FuelStartInjection,
                                             {Field(f::kStartInjection)}};
inline constexpr BlockLayout kLowWaterTemp{
    UnitBlock::FuelLowWaterTemp,
    {Field(f::kLowWaterCoefficients1), Field(f::kLowWaterCoefficients2),
     Field(f::kLowWaterLimits)}};
inline constexpr BlockLayout kHighWaterTemp{
    UnitBlock::FuelHighWaterTemp,
    {Item(f::kHighWaterTemps, 0), Item(f::kHighWaterCoefficients, 0), Item(f::kHighWaterTemps, 1),
     Item(f::kHighWaterCoefficients, 1), Field(f::kHighWaterLimits)}};
inline constexpr BlockLayout kHighIntakeTemp{
    UnitBlock::FuelHighIntakeTemp,
    {Item(f::kHighIntakeTemps, 0), Item(f::kHighIntakeCoefficients, 0),
     Item(f::kHighIntakeTemps, 1), Item(f::kHighIntakeCoefficients, 1),
     Item(f::kHighIntakeTemps, 2), Item(f::kHighIntakeCoefficients, 2),
     Field(f::kHighIntakeLimits)}};
inline constexpr BlockLayout kIntakeTemp{UnitBlock::FuelIntakeTemp, {Field(f::kIntakeCorrections)}};
// Two rows of six bytes, sent interleaved.
inline constexpr BlockLayout kThrottle{
    UnitBlock::FuelThrottle,
    {Item(f::kThrottleVoltages, 0), Item(f::kThrottleCoefficients, 0),
     Item(f::kThrottleVoltages, 1), Item(f::kThrottleCoefficients, 1),
     Item(f::kThrottleVoltages, 2), Item(f::kThrottleCoefficients, 2),
     Item(f::kThrottleVoltages, 3), Item(f::kThrottleCoefficients, 3),
     Item(f::kThrottleVoltages, 4), Item(f::kThrottleCoefficients, 4),
     Item(f::kThrottleVoltages, 5), Item(f::kThrottleCoefficients, 5)}};
inline constexpr BlockLayout kDeadTime{UnitBlock::FuelDeadTime, {Field(f::kDeadTimes)}};
inline constexpr BlockLayout kDeadTime2{UnitBlock::FuelDeadTime2, {Field(f::kSecondaryDeadTimes)}};
inline constexpr BlockLayout kAccelEnrichment{
    UnitBlock::FuelAccelEnrichment,
    {Field(f::kAccelSpeeds), Field(f::kAccelEnrichment), Field(f::kAccelDecrement)}};
inline constexpr BlockLayout kAccelCorrection{
    UnitBlock::FuelAccelCorrection,
    {Item(f::kAccelVoltages, 0), Item(f::kAccelCoefficients, 0), Item(f::kAccelVoltages, 1),
     Item(f::kAccelCoefficients, 1), Item(f::kAccelVoltages, 2), Item(f::kAccelCoefficients, 2)}};
inline constexpr BlockLayout kSecondaryInjection{
    UnitBlock::FuelSecondaryInjection,
    {Item(f::kReductionWaitLoads, 0), Item(f::kReductionWaitCounts, 0),
     Item(f::kReductionWaitLoads, 1), Item(f::kReductionWaitCounts, 1),
     Item(f::kReductionWaitLoads, 2), Item(f::kReductionWaitCounts, 2)}};
inline constexpr BlockLayout kTempCorrection{
    UnitBlock::FuelTempCorrection,
    {Item(f::kFuelTemps, 0), Item(f::kFuelTempCoefficients, 0), Item(f::kFuelTemps, 1),
     Item(f::kFuelTempCoefficients, 1), Item(f::kFuelTemps, 2), Item(f::kFuelTempCoefficients, 2)}};
inline constexpr BlockLayout kMopHighWaterTemp{
    UnitBlock::FuelMopHighWaterTemp,
    {Item(f::kMopTemps, 0), Item(f::kMopCoefficients, 0), Item(f::kMopTemps, 1),
     Item(f::kMopCoefficients, 1), Item(f::kMopTemps, 2), Item(f::kMopCoefficients, 2)}};
inline constexpr BlockLayout kPrimaryInjMinTime{UnitBlock::PrimaryInjMinTime,
                                                {Words(PrimaryInjMinTime, 0)}};

static_assert(FitsImages(kExtraCell) && FitsImages(kInjectorCorrection) &&
              FitsImages(kInjectorCorrection30) && FitsImages(kStartInjection) &&
              FitsImages(kLowWaterTemp) && FitsImages(kHighWaterTemp) &&
              FitsImages(kHighIntakeTemp) && FitsImages(kIntakeTemp) && FitsImages(kThrottle) &&
              FitsImages(kDeadTime) && FitsImages(kDeadTime2) && FitsImages(kAccelEnrichment) &&
              FitsImages(kAccelCorrection) && FitsImages(kSecondaryInjection) &&
              FitsImages(kTempCorrection) && FitsImages(kMopHighWaterTemp) &&
              FitsImages(kPrimaryInjMinTime));

}  // namespace fuelblocks

// Ignition setting (m_abIgnitionSetting and m_abIgnitionExt).
namespace ignitionblocks {

using enum BlockImage;

inline constexpr BlockLayout kStartTiming{UnitBlock::IgnitionStartTiming,
                                          {Bytes(IgnitionSetting, 0), Bytes(IgnitionSetting, 2),
                                           Bytes(IgnitionSetting, 1), Bytes(IgnitionSetting, 3)}};
inline constexpr BlockLayout kLowWaterTemp{UnitBlock::IgnitionLowWaterTemp,
                                           {Bytes(IgnitionSetting, 4, 4)}};
inline constexpr BlockLayout kHighWaterTemp{
    UnitBlock::IgnitionHighWaterTemp,
    {Bytes(IgnitionSetting, 9), Bytes(IgnitionSetting, 12), Bytes(IgnitionSetting, 10),
     Bytes(IgnitionSetting, 13)}};
inline constexpr BlockLayout kRetardLoad{UnitBlock::IgnitionRetardLoad,
                                         {Bytes(IgnitionSetting, 15, 2)}};
// Two rows of four bytes, sent interleaved; layout 0 keeps its own rows.
inline constexpr BlockLayout kThrottle0{
    UnitBlock::IgnitionThrottle0,
    {Bytes(IgnitionSetting, 17), Bytes(IgnitionSetting, 21), Bytes(IgnitionSetting, 18),
     Bytes(IgnitionSetting, 22), Bytes(IgnitionSetting, 19), Bytes(IgnitionSetting, 23),
     Bytes(IgnitionSetting, 20), Bytes(IgnitionSetting, 24)}};
inline constexpr BlockLayout kThrottle{
    UnitBlock::IgnitionThrottle,
    {Bytes(IgnitionSetting, 25), Bytes(IgnitionSetting, 29), Bytes(IgnitionSetting, 26),
     Bytes(IgnitionSetting, 30), Bytes(IgnitionSetting, 27), Bytes(IgnitionSetting, 31),
     Bytes(IgnitionSetting, 28), Bytes(IgnitionSetting, 32)}};
inline constexpr BlockLayout kIntakeTemp{
    UnitBlock::IgnitionIntakeTemp,
    {Bytes(IgnitionSetting, 33), Bytes(IgnitionSetting, 37), Bytes(IgnitionSetting, 34),
     Bytes(IgnitionSetting, 38), Bytes(IgnitionSetting, 35), Bytes(IgnitionSetting, 39)}};
inline constexpr BlockLayout kCoilDwell{UnitBlock::IgnitionCoilDwell,
                                        {Bytes(IgnitionSetting, 41, 6)}};
inline constexpr BlockLayout kCoilDwellTr{UnitBlock::IgnitionCoilDwellTr,
                                          {Bytes(IgnitionSetting, 48, 6)}};
inline constexpr BlockLayout kCoilDwellCorrection{UnitBlock::IgnitionCoilDwellCorrection,
                                                  {Bytes(IgnitionSetting, 55, 6)}};
inline constexpr BlockLayout kColdIdleTarget{UnitBlock::IgnitionColdIdleTarget,
                                             {Bytes(IgnitionSetting, 62, 4)}};
inline constexpr BlockLayout kFuelCutRecoveryRetard{UnitBlock::FuelCutRecoveryRetard,
                                                    {Bytes(IgnitionExt, 0, 2)}};

static_assert(FitsImages(kStartTiming) && FitsImages(kLowWaterTemp) && FitsImages(kHighWaterTemp) &&
              FitsImages(kRetardLoad) && FitsImages(kThrottle0) && FitsImages(kThrottle) &&
              FitsImages(kIntakeTemp) && FitsImages(kCoilDwell) && FitsImages(kCoilDwellTr) &&
              FitsImages(kCoilDwellCorrection) && FitsImages(kColdIdleTarget) &&
              FitsImages(kFuelCutRecoveryRetard));

}  // namespace ignitionblocks

// Rev setting: each rev layout's one block, whose words are a permutation
// of the ten image words.
namespace revblocks {

using enum BlockImage;

inline constexpr BlockLayout kLayout10{
    UnitBlock::RevSetting,
    {RevWord(0), RevWord(3), RevWord(1), RevWord(5), RevWord(4), RevWord(2), RevWord(6)}};
inline constexpr BlockLayout kLayout0{
    UnitBlock::RevSetting0,
    {RevWord(0), RevWord(3), RevWord(5), RevWord(4), RevWord(6), RevWord(7)}};
inline constexpr BlockLayout kLayout40{UnitBlock::RevSetting40,
                                       {RevWord(0), RevWord(1), RevWord(2), RevWord(3), RevWord(5),
                                        RevWord(4), RevWord(6), RevWord(7)}};
inline constexpr BlockLayout kLayout21{
    UnitBlock::RevSetting,
    {RevWord(0), RevWord(1), RevWord(2), RevWord(3), RevWord(5), RevWord(4), RevWord(6)}};
inline constexpr BlockLayout kLayout90{UnitBlock::RevSetting90,
                                       {RevWord(0), RevWord(3), RevWord(1), RevWord(5), RevWord(4),
                                        RevWord(2), RevWord(6), RevWord(7)}};
// Words 8 and 9 exist only here.
inline constexpr BlockLayout kLayout100{UnitBlock::RevSetting100,
                                        {RevWord(0), RevWord(8), RevWord(3), RevWord(1), RevWord(5),
                                         RevWord(9), RevWord(4), RevWord(2), RevWord(6)}};

static_assert(FitsImages(kLayout10) && FitsImages(kLayout0) && FitsImages(kLayout40) &&
              FitsImages(kLayout21) && FitsImages(kLayout90) && FitsImages(kLayout100));

}  // namespace revblocks

// Warning lamps: alarm k travels as [flag k][value k][time k].
namespace warningblocks {

using enum BlockImage;

inline constexpr BlockLayout kAirFlowAlarm{
    UnitBlock::AirFlowAlarm,
    {Bytes(WarningFlags, 1), Words(WarningValues, 1), Bytes(WarningTimes, 1)}};
inline constexpr BlockLayout kInjectorAlarm{
    UnitBlock::InjectorAlarm,
    {Bytes(WarningFlags, 0), Words(WarningValues, 0), Bytes(WarningTimes, 0)}};
inline constexpr BlockLayout kKnockAlarm{
    UnitBlock::KnockAlarm,
    {Bytes(WarningFlags, 2), Words(WarningValues, 2), Bytes(WarningTimes, 2)}};
inline constexpr BlockLayout kInjectorAirFlowAlarm{
    UnitBlock::InjectorAirFlowAlarm,
    {Bytes(WarningFlags, 0), Words(WarningValues, 0), Bytes(WarningTimes, 0),
     Words(WarningValues, 1), Bytes(WarningTimes, 1)}};
inline constexpr BlockLayout kAlarmSet{
    UnitBlock::AlarmSet,
    {Bytes(WarningFlags, 0), Words(WarningValues, 0), Bytes(WarningTimes, 0),
     Words(WarningValues, 1), Bytes(WarningTimes, 1), Words(WarningValues, 2),
     Bytes(WarningTimes, 2)}};
inline constexpr BlockLayout kRegularJudgement{UnitBlock::RegularJudgement,
                                               {Bytes(WarningFlags, 2)}};

static_assert(FitsImages(kAirFlowAlarm) && FitsImages(kInjectorAlarm) && FitsImages(kKnockAlarm) &&
              FitsImages(kInjectorAirFlowAlarm) && FitsImages(kAlarmSet) &&
              FitsImages(kRegularJudgement));

}  // namespace warningblocks

// The single-image setup blocks.
namespace setupblocks {

using enum BlockImage;

// The unit reports ten flags; item set 100 takes four more, which only
// settings files fill.
inline constexpr BlockLayout kKerrol{UnitBlock::KerrolSetting, {Bytes(KerrolLock, 0, 10)}};
inline constexpr BlockLayout kKerrol14{UnitBlock::KerrolSetting100, {Bytes(KerrolLock, 0, 14)}};
inline constexpr BlockLayout kO2Feedback{UnitBlock::O2Feedback,
                                         {Bytes(O2Enable, 0), Words(O2Value, 0)}};
inline constexpr BlockLayout kBoost{UnitBlock::BoostSetting, {Bytes(BoostSetting, 0, 11)}};
inline constexpr BlockLayout kSequential{UnitBlock::Sequential, {Bytes(Sequential, 0, 9)}};
inline constexpr BlockLayout kFan{UnitBlock::FanSetting, {Bytes(FanSetting, 0, 3)}};
inline constexpr BlockLayout kAirFlowAxis{UnitBlock::AirFlowAxis, {Words(AirFlowAxis, 0, 32)}};
inline constexpr BlockLayout kAirFlowData1{UnitBlock::AirFlowData1, {Words(AirFlowData1, 0, 32)}};
inline constexpr BlockLayout kAirFlowData2{UnitBlock::AirFlowData2, {Words(AirFlowData2, 0, 32)}};
inline constexpr BlockLayout kAirFlowData3{UnitBlock::AirFlowData3, {Words(AirFlowData3, 0, 32)}};
inline constexpr BlockLayout kAirFlowData4{UnitBlock::AirFlowData4, {Words(AirFlowData4, 0, 32)}};
inline constexpr BlockLayout kAirFlowData5{UnitBlock::AirFlowData5, {Words(AirFlowData5, 0, 32)}};
inline constexpr BlockLayout kAirFlowSelect{UnitBlock::AirFlowSelect, {Bytes(AirFlowSelect, 0)}};
inline constexpr BlockLayout kPressureSensor{UnitBlock::PressureSensor,
                                             {Words(PressureSensorTable, 0, 10)}};
inline constexpr BlockLayout kPressureSensorSelect{UnitBlock::PressureSensorSelect,
                                                   {Bytes(PressureSensorSelect, 0)}};
inline constexpr BlockLayout kIdleIg{UnitBlock::IdleIg, {Bytes(IdleIg, 0)}};
inline constexpr BlockLayout kIdleIgnitionTiming{UnitBlock::IdleIgnitionTiming,
                                                 {Bytes(IdleIgnitionTiming, 0)}};

static_assert(FitsImages(kKerrol) && FitsImages(kKerrol14) && FitsImages(kO2Feedback) &&
              FitsImages(kBoost) && FitsImages(kSequential) && FitsImages(kFan) &&
              FitsImages(kAirFlowAxis) && FitsImages(kAirFlowData1) && FitsImages(kAirFlowData2) &&
              FitsImages(kAirFlowData3) && FitsImages(kAirFlowData4) && FitsImages(kAirFlowData5) &&
              FitsImages(kAirFlowSelect) && FitsImages(kPressureSensor) &&
              FitsImages(kPressureSensorSelect) && FitsImages(kIdleIg) &&
              FitsImages(kIdleIgnitionTiming));

}  // namespace setupblocks

// The extension blocks 0x30-0x3F (apart from IDLE-D).
namespace extensionblocks {

using enum BlockImage;

inline constexpr BlockLayout kPredictedLoad{UnitBlock::PredictedLoad, {Words(PredictedLoad, 0, 4)}};
inline constexpr BlockLayout kLowRevLoadLimit{
    UnitBlock::LowRevLoadLimit, {Bytes(LowRevLoadLimit, 0), Words(LowRevLoadLimit, 1)}};
inline constexpr BlockLayout kLoadFuelCut{UnitBlock::LoadFuelCut, {Words(LoadFuelCut, 0, 2)}};
// Words 1 and 2 are not the unit's to set from here: they are read and sent as 0.
inline constexpr BlockLayout kWaterTempRev{
    UnitBlock::WaterTempRev,
    {Words(WaterTempRev, 0), ZeroWords(WaterTempRev, 2, 2), Words(WaterTempRev, 6, 3)}};
// Three groups of (byte, word); the image keeps the bytes first.
inline constexpr BlockLayout kDecelReduction{
    UnitBlock::DecelReduction,
    {Bytes(DecelReduction, 0), Words(DecelReduction, 3), Bytes(DecelReduction, 1),
     Words(DecelReduction, 5), Bytes(DecelReduction, 2), Words(DecelReduction, 7)}};
inline constexpr BlockLayout kFuelCutRecovery{UnitBlock::FuelCutRecovery,
                                              {Words(FuelCutRecovery, 0)}};
inline constexpr BlockLayout kIdleAirLearnTemp{UnitBlock::IdleAirLearnTemp,
                                               {Bytes(IdleAirLearnTemp, 0)}};
inline constexpr BlockLayout kIdleAirInitial{UnitBlock::IdleAirInitial,
                                             {Words(IdleAirInitial, 0, 6)}};
inline constexpr BlockLayout kFanTemperatures{UnitBlock::FanTemperatures,
                                              {Bytes(FanTemperatures, 0, 4)}};

static_assert(FitsImages(kPredictedLoad) && FitsImages(kLowRevLoadLimit) &&
              FitsImages(kLoadFuelCut) && FitsImages(kWaterTempRev) &&
              FitsImages(kDecelReduction) && FitsImages(kFuelCutRecovery) &&
              FitsImages(kIdleAirLearnTemp) && FitsImages(kIdleAirInitial) &&
              FitsImages(kFanTemperatures));

}  // namespace extensionblocks

// Transmission blocks whose data bytes do not fill their image in order.
namespace transmissionblocks {

// Byte 0, word 0, byte 1, word 1, (byte 2), word 2 of an image of 3 bytes then 3 words.
inline constexpr int kSltDutyPositions[] = {0, 3, 4, 1, 5, 6, 2, 7, 8};
// Never taken from the unit nor sent to it: it reads as 0 and goes out as 0.
inline constexpr int kSltDutyForcedData = 6;
// Byte i, word i for i = 0-4 of an image of 5 bytes then 5 words.
inline constexpr int kPressureReadTimingPositions[] = {0,  5, 6,  1,  7, 8,  2, 9,
                                                       10, 3, 11, 12, 4, 13, 14};

}  // namespace transmissionblocks
