/*
 * Compile-time tables that tie each unit command to places in the document. A layout lists runs in
 * data order, and gathering a frame and placing a reply follow that one list, so changing a run
 * changes both directions at once. In byte images a run's start is a byte position; in word and
 * int images it is an element number. The layout groups end with a static_assert that stops the
 * build if a run leaves its image. The transmission arrays at the end use no runs: entry i is the
 * image position of data byte i, so data byte 3 of kSltDutyPositions goes to position 1.
 */
#pragma once

// Where the data bytes of each setup and extension block lie in the
// document's images. The unit's frames and the settings files both move
// blocks by these tables, so a value keeps its place whichever way it travels.

#include "document/BlockLayout.h"

// Fuel setting (m_abFuelSetting and m_wPrimaryInjMinTime).
namespace fuelblocks {

using enum BlockImage;

// One word in a byte image: the low byte at position 0, the high byte at 1.
inline constexpr BlockLayout kExtraCell{UnitBlock::FuelExtraCell, {Words(FuelSetting, 0)}};
// Two separate groups of six words, at positions 2-13 and 22-33, which makes 24 data bytes.
// Positions 14-21 are not part of this block.
inline constexpr BlockLayout kInjectorCorrection{
    UnitBlock::FuelInjectorCorrection, {Words(FuelSetting, 2, 6), Words(FuelSetting, 22, 6)}};
// Layout 30 keeps two words up front and ten after position 22.
inline constexpr BlockLayout kInjectorCorrection30{
    UnitBlock::FuelInjectorCorrection, {Words(FuelSetting, 2, 2), Words(FuelSetting, 22, 10)}};
// Starts at 42, directly after the last position kInjectorCorrection30 uses (22 + 10 * 2 = 42), so
// a longer second run there would overlap this block.
inline constexpr BlockLayout kStartInjection{UnitBlock::FuelStartInjection,
                                             {Words(FuelSetting, 42, 6)}};
// Fourteen single bytes at positions 56-69, in image order.
inline constexpr BlockLayout kLowWaterTemp{UnitBlock::FuelLowWaterTemp,
                                           {Bytes(FuelSetting, 56, 14)}};
// The second and third data bytes cross over: data bytes 0-5 go to positions 71, 73, 72, 74, 75
// and 76. The last three are consecutive, so one run carries them.
inline constexpr BlockLayout kHighWaterTemp{UnitBlock::FuelHighWaterTemp,
                                            {Bytes(FuelSetting, 71), Bytes(FuelSetting, 73),
                                             Bytes(FuelSetting, 72), Bytes(FuelSetting, 74, 3)}};
// Three pairs taken from two rows, 77-79 and 81-83, then two consecutive bytes at 85 and 86.
// Positions 80 and 84 lie between the rows and do not travel.
inline constexpr BlockLayout kHighIntakeTemp{
    UnitBlock::FuelHighIntakeTemp,
    {Bytes(FuelSetting, 77), Bytes(FuelSetting, 81), Bytes(FuelSetting, 78), Bytes(FuelSetting, 82),
     Bytes(FuelSetting, 79), Bytes(FuelSetting, 83), Bytes(FuelSetting, 85, 2)}};
// Six words fill positions 88-99; the count is in words, so the run is twelve bytes long.
inline constexpr BlockLayout kIntakeTemp{UnitBlock::FuelIntakeTemp, {Words(FuelSetting, 88, 6)}};
// Two rows of six bytes, sent interleaved.
inline constexpr BlockLayout kThrottle{
    UnitBlock::FuelThrottle,
    {Bytes(FuelSetting, 102), Bytes(FuelSetting, 109), Bytes(FuelSetting, 103),
     Bytes(FuelSetting, 110), Bytes(FuelSetting, 104), Bytes(FuelSetting, 111),
     Bytes(FuelSetting, 105), Bytes(FuelSetting, 112), Bytes(FuelSetting, 106),
     Bytes(FuelSetting, 113), Bytes(FuelSetting, 107), Bytes(FuelSetting, 114)}};
// The two dead time blocks have the same shape but separate places: this one ends at position 127,
// and kDeadTime2 covers 130-141.
inline constexpr BlockLayout kDeadTime{UnitBlock::FuelDeadTime, {Words(FuelSetting, 116, 6)}};
inline constexpr BlockLayout kDeadTime2{UnitBlock::FuelDeadTime2, {Words(FuelSetting, 130, 6)}};
// Unlike the interleaved blocks, this one sends whole rows one after another: five bytes, five
// words, five words, or 5 + 10 + 10 = 25 data bytes.
inline constexpr BlockLayout kAccelEnrichment{
    UnitBlock::FuelAccelEnrichment,
    {Bytes(FuelSetting, 144, 5), Words(FuelSetting, 150, 5), Words(FuelSetting, 162, 5)}};
// Three (byte, word) pairs in the frame, but the image keeps the bytes together at 174-176 and the
// words at 178-183. Data bytes 3-5, the second pair, therefore go to positions 175, 180 and 181.
inline constexpr BlockLayout kAccelCorrection{
    UnitBlock::FuelAccelCorrection,
    {Bytes(FuelSetting, 174), Words(FuelSetting, 178), Bytes(FuelSetting, 175),
     Words(FuelSetting, 180), Bytes(FuelSetting, 176), Words(FuelSetting, 182)}};
// Two rows of three bytes, 186-188 and 191-193, sent as pairs with one byte from each row.
inline constexpr BlockLayout kSecondaryInjection{
    UnitBlock::FuelSecondaryInjection,
    {Bytes(FuelSetting, 186), Bytes(FuelSetting, 191), Bytes(FuelSetting, 187),
     Bytes(FuelSetting, 192), Bytes(FuelSetting, 188), Bytes(FuelSetting, 193)}};
// The same (byte, word) pattern as kAccelCorrection, with the bytes at 196-198 and the words at
// 200-205.
inline constexpr BlockLayout kTempCorrection{
    UnitBlock::FuelTempCorrection,
    {Bytes(FuelSetting, 196), Words(FuelSetting, 200), Bytes(FuelSetting, 197),
     Words(FuelSetting, 202), Bytes(FuelSetting, 198), Words(FuelSetting, 204)}};
// Interleaved like kSecondaryInjection, but here the rows touch: 206-208 is followed at once by
// 209-211.
inline constexpr BlockLayout kMopHighWaterTemp{
    UnitBlock::FuelMopHighWaterTemp,
    {Bytes(FuelSetting, 206), Bytes(FuelSetting, 209), Bytes(FuelSetting, 207),
     Bytes(FuelSetting, 210), Bytes(FuelSetting, 208), Bytes(FuelSetting, 211)}};
// This value has an image of its own with a single word, so 0 is the element number and not a
// position in the fuel image.
inline constexpr BlockLayout kPrimaryInjMinTime{UnitBlock::PrimaryInjMinTime,
                                                {Words(PrimaryInjMinTime, 0)}};

// Checks bounds, nonzero counts and widths against the size of the document's arrays, so shrinking
// an array fails the build here. Order is not checked: two swapped runs still compile and would
// exchange values in the image. A new layout has to be added to this list to be checked. kThrottle
// uses all twelve runs a layout can hold, so its list ends with the array and not with an image
// None.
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

// Two rows of two, interleaved: the second data byte goes to position 2 and the third to position
// 1.
inline constexpr BlockLayout kStartTiming{UnitBlock::IgnitionStartTiming,
                                          {Bytes(IgnitionSetting, 0), Bytes(IgnitionSetting, 2),
                                           Bytes(IgnitionSetting, 1), Bytes(IgnitionSetting, 3)}};
// Four consecutive bytes at positions 4-7, in image order.
inline constexpr BlockLayout kLowWaterTemp{UnitBlock::IgnitionLowWaterTemp,
                                           {Bytes(IgnitionSetting, 4, 4)}};
// Rows 9-10 and 12-13, sent in pairs; position 11 between them does not travel.
inline constexpr BlockLayout kHighWaterTemp{
    UnitBlock::IgnitionHighWaterTemp,
    {Bytes(IgnitionSetting, 9), Bytes(IgnitionSetting, 12), Bytes(IgnitionSetting, 10),
     Bytes(IgnitionSetting, 13)}};
// Positions 15 and 16, directly before the rows of kThrottle0.
inline constexpr BlockLayout kRetardLoad{UnitBlock::IgnitionRetardLoad,
                                         {Bytes(IgnitionSetting, 15, 2)}};
// Two rows of four bytes, sent interleaved; layout 0 keeps its own rows.
inline constexpr BlockLayout kThrottle0{
    UnitBlock::IgnitionThrottle0,
    {Bytes(IgnitionSetting, 17), Bytes(IgnitionSetting, 21), Bytes(IgnitionSetting, 18),
     Bytes(IgnitionSetting, 22), Bytes(IgnitionSetting, 19), Bytes(IgnitionSetting, 23),
     Bytes(IgnitionSetting, 20), Bytes(IgnitionSetting, 24)}};
// The same interleaving as kThrottle0, eight positions further on: rows 25-28 and 29-32. The two
// tables share no position, so reading one block leaves the other's values alone.
inline constexpr BlockLayout kThrottle{
    UnitBlock::IgnitionThrottle,
    {Bytes(IgnitionSetting, 25), Bytes(IgnitionSetting, 29), Bytes(IgnitionSetting, 26),
     Bytes(IgnitionSetting, 30), Bytes(IgnitionSetting, 27), Bytes(IgnitionSetting, 31),
     Bytes(IgnitionSetting, 28), Bytes(IgnitionSetting, 32)}};
// Three pairs from rows 33-35 and 37-39; position 36 is skipped.
inline constexpr BlockLayout kIntakeTemp{
    UnitBlock::IgnitionIntakeTemp,
    {Bytes(IgnitionSetting, 33), Bytes(IgnitionSetting, 37), Bytes(IgnitionSetting, 34),
     Bytes(IgnitionSetting, 38), Bytes(IgnitionSetting, 35), Bytes(IgnitionSetting, 39)}};
// The three coil dwell blocks each take six bytes and start seven apart, at 41, 48 and 55, which
// leaves one position unused after each.
inline constexpr BlockLayout kCoilDwell{UnitBlock::IgnitionCoilDwell,
                                        {Bytes(IgnitionSetting, 41, 6)}};
inline constexpr BlockLayout kCoilDwellTr{UnitBlock::IgnitionCoilDwellTr,
                                          {Bytes(IgnitionSetting, 48, 6)}};
inline constexpr BlockLayout kCoilDwellCorrection{UnitBlock::IgnitionCoilDwellCorrection,
                                                  {Bytes(IgnitionSetting, 55, 6)}};
// Position 62 follows the gap after kCoilDwellCorrection, whose last byte is at 60.
inline constexpr BlockLayout kColdIdleTarget{UnitBlock::IgnitionColdIdleTarget,
                                             {Bytes(IgnitionSetting, 62, 4)}};
// Lives in the separate extension image, so its positions 0 and 1 do not collide with
// kStartTiming's.
inline constexpr BlockLayout kFuelCutRecoveryRetard{UnitBlock::FuelCutRecoveryRetard,
                                                    {Bytes(IgnitionExt, 0, 2)}};

// Covers both ignition images; each run is measured against the size of the image it names.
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

// Data words 0-6 go to image words 0, 3, 1, 5, 4, 2 and 6. The third data word, for example, lands
// in image word 1, at byte positions 2 and 3.
inline constexpr BlockLayout kLayout10{
    UnitBlock::RevSetting,
    {RevWord(0), RevWord(3), RevWord(1), RevWord(5), RevWord(4), RevWord(2), RevWord(6)}};
// Six words, 12 data bytes; image words 1 and 2 are not carried by this layout.
inline constexpr BlockLayout kLayout0{
    UnitBlock::RevSetting0,
    {RevWord(0), RevWord(3), RevWord(5), RevWord(4), RevWord(6), RevWord(7)}};
// Eight words in image order except that word 5 travels before word 4.
inline constexpr BlockLayout kLayout40{UnitBlock::RevSetting40,
                                       {RevWord(0), RevWord(1), RevWord(2), RevWord(3), RevWord(5),
                                        RevWord(4), RevWord(6), RevWord(7)}};
// Uses the same command as kLayout10 and the same seven words, in another order. Both make 14 data
// bytes, so the length cannot reveal a wrong choice between them; the values would just land in
// the wrong words.
inline constexpr BlockLayout kLayout21{
    UnitBlock::RevSetting,
    {RevWord(0), RevWord(1), RevWord(2), RevWord(3), RevWord(5), RevWord(4), RevWord(6)}};
// The order of kLayout10 with word 7 added at the end, 16 data bytes in all.
inline constexpr BlockLayout kLayout90{UnitBlock::RevSetting90,
                                       {RevWord(0), RevWord(3), RevWord(1), RevWord(5), RevWord(4),
                                        RevWord(2), RevWord(6), RevWord(7)}};
// Words 8 and 9 exist only here.
inline constexpr BlockLayout kLayout100{UnitBlock::RevSetting100,
                                        {RevWord(0), RevWord(8), RevWord(3), RevWord(1), RevWord(5),
                                         RevWord(9), RevWord(4), RevWord(2), RevWord(6)}};

// kLayout100 needs the most room: its word 9 occupies byte positions 18 and 19, so the rev image
// must have at least 20 positions.
static_assert(FitsImages(kLayout10) && FitsImages(kLayout0) && FitsImages(kLayout40) &&
              FitsImages(kLayout21) && FitsImages(kLayout90) && FitsImages(kLayout100));

}  // namespace revblocks

// Warning lamps: alarm k travels as [flag k][value k][time k].
namespace warningblocks {

using enum BlockImage;

// Alarm 1 in four data bytes. The flag is an int in the document but travels as one byte, and the
// index is an element number in all three images.
inline constexpr BlockLayout kAirFlowAlarm{
    UnitBlock::AirFlowAlarm,
    {Bytes(WarningFlags, 1), Words(WarningValues, 1), Bytes(WarningTimes, 1)}};
// Alarm 0, in the same four-byte form as kAirFlowAlarm.
inline constexpr BlockLayout kInjectorAlarm{
    UnitBlock::InjectorAlarm,
    {Bytes(WarningFlags, 0), Words(WarningValues, 0), Bytes(WarningTimes, 0)}};
// Alarm 2; its flag is the element that kRegularJudgement also uses.
inline constexpr BlockLayout kKnockAlarm{
    UnitBlock::KnockAlarm,
    {Bytes(WarningFlags, 2), Words(WarningValues, 2), Bytes(WarningTimes, 2)}};
// Two alarms behind one flag: flag 0, then value and time of alarms 0 and 1, seven data bytes.
// Flag 1 is not in this frame.
inline constexpr BlockLayout kInjectorAirFlowAlarm{
    UnitBlock::InjectorAirFlowAlarm,
    {Bytes(WarningFlags, 0), Words(WarningValues, 0), Bytes(WarningTimes, 0),
     Words(WarningValues, 1), Bytes(WarningTimes, 1)}};
// All three alarms behind flag 0 alone, 1 + 3 * 3 = 10 data bytes; flags 1 and 2 do not travel
// here.
inline constexpr BlockLayout kAlarmSet{
    UnitBlock::AlarmSet,
    {Bytes(WarningFlags, 0), Words(WarningValues, 0), Bytes(WarningTimes, 0),
     Words(WarningValues, 1), Bytes(WarningTimes, 1), Words(WarningValues, 2),
     Bytes(WarningTimes, 2)}};
// Carries only flag 2, with no value or time, so it shares that element with kKnockAlarm and
// whichever block is placed last sets it.
inline constexpr BlockLayout kRegularJudgement{UnitBlock::RegularJudgement,
                                               {Bytes(WarningFlags, 2)}};

// The flag image holds ints and accepts only width 1, while the value image accepts only width 2,
// so mixing up Bytes and Words for them fails here.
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
// Flags 0-9 keep the places they have in kKerrol, so the two layouts differ only in the four
// elements at the end.
inline constexpr BlockLayout kKerrol14{UnitBlock::KerrolSetting100, {Bytes(KerrolLock, 0, 14)}};
// Three data bytes from two images: the enable int as one byte, then the value word, low byte
// first.
inline constexpr BlockLayout kO2Feedback{UnitBlock::O2Feedback,
                                         {Bytes(O2Enable, 0), Words(O2Value, 0)}};
// The next three blocks fill their images straight through from position 0, so data byte i is
// image position i.
inline constexpr BlockLayout kBoost{UnitBlock::BoostSetting, {Bytes(BoostSetting, 0, 11)}};
inline constexpr BlockLayout kSequential{UnitBlock::Sequential, {Bytes(Sequential, 0, 9)}};
inline constexpr BlockLayout kFan{UnitBlock::FanSetting, {Bytes(FanSetting, 0, 3)}};
// A word image, so 32 counts elements; the frame carries 64 data bytes.
inline constexpr BlockLayout kAirFlowAxis{UnitBlock::AirFlowAxis, {Words(AirFlowAxis, 0, 32)}};
// Each of the five data blocks has an image of its own, one row of the document's air flow data,
// which is why they all start at element 0.
inline constexpr BlockLayout kAirFlowData1{UnitBlock::AirFlowData1, {Words(AirFlowData1, 0, 32)}};
inline constexpr BlockLayout kAirFlowData2{UnitBlock::AirFlowData2, {Words(AirFlowData2, 0, 32)}};
inline constexpr BlockLayout kAirFlowData3{UnitBlock::AirFlowData3, {Words(AirFlowData3, 0, 32)}};
inline constexpr BlockLayout kAirFlowData4{UnitBlock::AirFlowData4, {Words(AirFlowData4, 0, 32)}};
inline constexpr BlockLayout kAirFlowData5{UnitBlock::AirFlowData5, {Words(AirFlowData5, 0, 32)}};
inline constexpr BlockLayout kAirFlowSelect{UnitBlock::AirFlowSelect, {Bytes(AirFlowSelect, 0)}};
// Only the ten table words, 20 data bytes. The selection byte travels in its own block,
// kPressureSensorSelect, so moving one leaves the other unchanged.
inline constexpr BlockLayout kPressureSensor{UnitBlock::PressureSensor,
                                             {Words(PressureSensorTable, 0, 10)}};
inline constexpr BlockLayout kPressureSensorSelect{UnitBlock::PressureSensorSelect,
                                                   {Bytes(PressureSensorSelect, 0)}};
// One byte from an int image, zero-extended when read: a data byte of 0xFF arrives as 255, not -1.
inline constexpr BlockLayout kIdleIg{UnitBlock::IdleIg, {Bytes(IdleIg, 0)}};
// Also one data byte, but its image holds bytes, so no widening takes place.
inline constexpr BlockLayout kIdleIgnitionTiming{UnitBlock::IdleIgnitionTiming,
                                                 {Bytes(IdleIgnitionTiming, 0)}};

// kKerrol14 sets the smallest size the lock image can have, 14 elements, although kKerrol alone
// would fit in ten.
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

// Four words in a byte image, so they occupy positions 0-7.
inline constexpr BlockLayout kPredictedLoad{UnitBlock::PredictedLoad, {Words(PredictedLoad, 0, 4)}};
// The word follows the byte without padding, at the odd positions 1 (low) and 2 (high), for three
// data bytes in all.
inline constexpr BlockLayout kLowRevLoadLimit{
    UnitBlock::LowRevLoadLimit, {Bytes(LowRevLoadLimit, 0), Words(LowRevLoadLimit, 1)}};
// Two words at byte positions 0-3.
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
// A single word in an image of its own; 0 is its element number.
inline constexpr BlockLayout kFuelCutRecovery{UnitBlock::FuelCutRecovery,
                                              {Words(FuelCutRecovery, 0)}};
inline constexpr BlockLayout kIdleAirLearnTemp{UnitBlock::IdleAirLearnTemp,
                                               {Bytes(IdleAirLearnTemp, 0)}};
// Six elements of a word image, 12 data bytes.
inline constexpr BlockLayout kIdleAirInitial{UnitBlock::IdleAirInitial,
                                             {Words(IdleAirInitial, 0, 6)}};
// Four bytes in an image separate from the one setupblocks::kFan uses, so the two fan blocks do
// not overwrite each other.
inline constexpr BlockLayout kFanTemperatures{UnitBlock::FanTemperatures,
                                              {Bytes(FanTemperatures, 0, 4)}};

// Forced zero runs are checked like the rest: positions 2-5 of the kWaterTempRev image must exist,
// because a read sets them to 0.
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
