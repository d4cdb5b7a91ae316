/*
 * Lays out at compile time one constant row per UnitBlock value, joining a command byte, a data
 * length, the transfers that use it and two conditions, one for reading and one for writing. The
 * conditions stay plain data until Presence::Holds tests them against the codes of a particular
 * unit. Lookups go straight to a row by the block's enum value without searching, so the order of
 * the rows is part of the contract and the compiler checks it. Command bytes can't serve as keys,
 * since some of them appear in two rows. Nothing here talks to the unit or changes state.
 */
#include "document/blocks/UnitCommands.h"

#include <algorithm>

namespace {

using B = UnitBlock;
using P = Presence;

// Short read plus write frame, 1 | 4 = 5: the block comes back as a frame of its own data and is
// sent in the same length, unless a separate row covers the other form.
constexpr unsigned RW = kShortRead | kWriteFrame;
// Block read plus write frame, 2 | 4 = 6. Rows with these bits hold 100 data bytes, the fixed size
// that a block read delivers.
constexpr unsigned BW = kBlockRead | kWriteFrame;
// Carries no read bit, which is how the shorter Row below knows to make the block unreadable. In
// these rows dataBytes is the width of one value: 1 in the byte maps, 2 in the injection maps.
constexpr unsigned C = kCellWrite;
// For a form that is only sent. KerrolSetting100 uses it because its read goes through the
// KerrolSetting row, which has the same command byte but 10 data bytes instead of 14.
constexpr unsigned W = kWriteFrame;

// The full form, for blocks whose two directions depend on different codes. FuelDeadTime2, for
// example, is read when variant 15 is 30 but written only when the unit model is 3, so a unit can
// pass one test and fail the other.
constexpr UnitCommandDef Row(UnitBlock block, UnitCommand command, int dataBytes,
                             unsigned transfers, Presence readWhen, Presence writeWhen) {
    return {block, command, dataBytes, transfers, readWhen, writeWhen};
}

// A block the unit has in both directions under one condition; a cell or a
// write-only form is never read.
constexpr UnitCommandDef Row(UnitBlock block, UnitCommand command, int dataBytes,
                             unsigned transfers, Presence when) {
    // Either read bit is enough. For RW the mask gives 5 & 3 = 1 and for BW 6 & 3 = 2, both
    // readable; for a cell write it gives 8 & 3 = 0 and for a write-only form 4 & 3 = 0.
    const bool readable = (transfers & (kShortRead | kBlockRead)) != 0;
    // The write side takes the condition unchanged in both cases. FuelMapCell thus gets Never for
    // reading and "variant 8 is 0" for writing, while FuelMap1 gets the variant test on both
    // sides.
    return {block, command, dataBytes, transfers, readable ? when : P::Never(), when};
}

// Rows in UnitBlock order.
constexpr std::array<UnitCommandDef, kUnitBlockCount> kCatalogue = {{
    // Maps and their axes: a map moves as 4 blocks of 100 cells (bytes) or 8 of
    // 50 cells (words), an edited cell on its own.
    Row(B::MapAxes, CmdMapAxes, 80, RW, P::Always()),
    Row(B::MapAxesLo, CmdMapAxesLo, 80, RW, P::Variant(0, {40})),
    Row(B::MapAxesHi, CmdMapAxesHi, 80, RW, P::Variant(1, {40})),
    Row(B::FuelMapCell, CmdFuelMapCell, 1, C, P::Variant(8, {0})),
    Row(B::FuelMap1, CmdFuelMap1, 100, BW, P::Variant(8, {0})),
    Row(B::FuelMap2, CmdFuelMap2, 100, BW, P::Variant(8, {0})),
    Row(B::FuelMap3, CmdFuelMap3, 100, BW, P::Variant(8, {0})),
    Row(B::FuelMap4, CmdFuelMap4, 100, BW, P::Variant(8, {0})),
    Row(B::IgnitionMapCell, CmdIgnitionMapCell, 1, C, P::Variant(2, {0, 30})),
    Row(B::IgnitionMap1, CmdIgnitionMap1, 100, BW, P::Variant(2, {0, 30})),
    Row(B::IgnitionMap2, CmdIgnitionMap2, 100, BW, P::Variant(2, {0, 30})),
    Row(B::IgnitionMap3, CmdIgnitionMap3, 100, BW, P::Variant(2, {0, 30})),
    Row(B::IgnitionMap4, CmdIgnitionMap4, 100, BW, P::Variant(2, {0, 30})),
    Row(B::IgnitionMap2Cell, CmdIgnitionMap2Cell, 1, C, P::Variant(3, {30, 80})),
    Row(B::IgnitionMap2Block1, CmdIgnitionMap2Block1, 100, BW, P::Variant(3, {30, 80})),
    Row(B::IgnitionMap2Block2, CmdIgnitionMap2Block2, 100, BW, P::Variant(3, {30, 80})),
    Row(B::IgnitionMap2Block3, CmdIgnitionMap2Block3, 100, BW, P::Variant(3, {30, 80})),
    Row(B::IgnitionMap2Block4, CmdIgnitionMap2Block4, 100, BW, P::Variant(3, {30, 80})),
    Row(B::VvtInMapCell, CmdVvtInMapCell, 1, C, P::Variant(4, {20, 50})),
    Row(B::VvtInMap1, CmdVvtInMap1, 100, BW, P::Variant(4, {20, 50})),
    Row(B::VvtInMap2, CmdVvtInMap2, 100, BW, P::Variant(4, {20, 50})),
    Row(B::VvtInMap3, CmdVvtInMap3, 100, BW, P::Variant(4, {20, 50})),
    Row(B::VvtInMap4, CmdVvtInMap4, 100, BW, P::Variant(4, {20, 50})),
    Row(B::VvtExMapCell, CmdVvtExMapCell, 1, C, P::Variant(5, {50})),
    Row(B::VvtExMap1, CmdVvtExMap1, 100, BW, P::Variant(5, {50})),
    Row(B::VvtExMap2, CmdVvtExMap2, 100, BW, P::Variant(5, {50})),
    Row(B::VvtExMap3, CmdVvtExMap3, 100, BW, P::Variant(5, {50})),
    Row(B::VvtExMap4, CmdVvtExMap4, 100, BW, P::Variant(5, {50})),
    Row(B::InjectionMapCell, CmdInjectionMapCell, 2, C, P::Variant(6, {10, 40})),
    Row(B::InjectionMap1, CmdInjectionMap1, 100, BW, P::Variant(6, {10, 40})),
    Row(B::InjectionMap2, CmdInjectionMap2, 100, BW, P::Variant(6, {10, 40})),
    Row(B::InjectionMap3, CmdInjectionMap3, 100, BW, P::Variant(6, {10, 40})),
    Row(B::InjectionMap4, CmdInjectionMap4, 100, BW, P::Variant(6, {10, 40})),
    Row(B::InjectionMap5, CmdInjectionMap5, 100, BW, P::Variant(6, {10, 40})),
    Row(B::InjectionMap6, CmdInjectionMap6, 100, BW, P::Variant(6, {10, 40})),
    Row(B::InjectionMap7, CmdInjectionMap7, 100, BW, P::Variant(6, {10, 40})),
    Row(B::InjectionMap8, CmdInjectionMap8, 100, BW, P::Variant(6, {10, 40})),
    Row(B::InjectionMapHiCell, CmdInjectionMapHiCell, 2, C, P::Variant(7, {40})),
    Row(B::InjectionMapHi1, CmdInjectionMapHi1, 100, BW, P::Variant(7, {40})),
    Row(B::InjectionMapHi2, CmdInjectionMapHi2, 100, BW, P::Variant(7, {40})),
    Row(B::InjectionMapHi3, CmdInjectionMapHi3, 100, BW, P::Variant(7, {40})),
    Row(B::InjectionMapHi4, CmdInjectionMapHi4, 100, BW, P::Variant(7, {40})),
    Row(B::InjectionMapHi5, CmdInjectionMapHi5, 100, BW, P::Variant(7, {40})),
    Row(B::InjectionMapHi6, CmdInjectionMapHi6, 100, BW, P::Variant(7, {40})),
    Row(B::InjectionMapHi7, CmdInjectionMapHi7, 100, BW, P::Variant(7, {40})),
    Row(B::InjectionMapHi8, CmdInjectionMapHi8, 100, BW, P::Variant(7, {40})),

    // Fuel setting pages (layout V15).
    Row(B::FuelExtraCell, CmdFuelExtraCell, 2, RW, P::Variant(15, {0, 20})),
    Row(B::FuelInjectorCorrection, CmdFuelInjectorCorrection, 24, RW, P::Always()),
    Row(B::FuelStartInjection, CmdFuelStartInjection, 12, RW, P::Always()),
    Row(B::FuelLowWaterTemp, CmdFuelLowWaterTemp, 14, RW, P::Always()),
    Row(B::FuelHighWaterTemp, CmdFuelHighWaterTemp, 6, RW, P::Always()),
    Row(B::FuelHighIntakeTemp, CmdFuelHighIntakeTemp, 8, RW, P::Always()),
    Row(B::FuelIntakeTemp, CmdFuelIntakeTemp, 12, RW, P::Variant(15, {10, 20, 21, 30, 40, 50})),
    Row(B::FuelThrottle, CmdFuelThrottle, 12, RW, P::Variant(15, {10, 20, 21, 30, 40, 50})),
    Row(B::FuelDeadTime, CmdFuelDeadTime, 12, RW, P::Always()),
    Row(B::FuelDeadTime2, CmdFuelDeadTime2, 12, RW, P::Variant(15, {30}), P::Model(3)),
    Row(B::FuelAccelEnrichment, CmdFuelAccelEnrichment, 25, RW, P::Always()),
    Row(B::FuelAccelCorrection, CmdFuelAccelCorrection, 9, RW, P::Always()),
    Row(B::FuelSecondaryInjection, CmdFuelSecondaryInjection, 6, RW, P::Variant(15, {30})),
    Row(B::FuelTempCorrection, CmdFuelTempCorrection, 9, RW, P::Variant(15, {30})),
    Row(B::FuelMopHighWaterTemp, CmdFuelMopHighWaterTemp, 6, RW, P::Variant(15, {30})),
    Row(B::PrimaryInjMinTime, CmdPrimaryInjMinTime, 2, RW, P::Variant(15, {30}).AndExt(6)),

    // Ignition setting pages (layout V14).
    Row(B::IgnitionStartTiming, CmdIgnitionStartTiming, 4, RW, P::Variant(14, {0})),
    Row(B::IgnitionLowWaterTemp, CmdIgnitionLowWaterTemp, 4, RW, P::Always()),
    Row(B::IgnitionRetardLoad, CmdIgnitionRetardLoad, 2, RW, P::Always()),
    Row(B::IgnitionHighWaterTemp, CmdIgnitionHighWaterTemp, 4, RW, P::Always()),
    Row(B::IgnitionThrottle0, CmdIgnitionThrottle0, 8, RW, P::Variant(14, {0})),
    Row(B::IgnitionThrottle, CmdIgnitionThrottle, 8, RW, P::Variant(14, {10, 20, 30})),
    Row(B::IgnitionIntakeTemp, CmdIgnitionIntakeTemp, 6, RW, P::Always()),
    Row(B::IgnitionCoilDwell, CmdIgnitionCoilDwell, 6, RW, P::Always()),
    Row(B::IgnitionCoilDwellTr, CmdIgnitionCoilDwellTr, 6, RW, P::Variant(14, {30})),
    Row(B::IgnitionCoilDwellCorrection, CmdIgnitionCoilDwellCorrection, 6, RW, P::Always()),
    Row(B::IgnitionColdIdleTarget, CmdIgnitionColdIdleTarget, 4, RW, P::Variant(14, {30})),
    Row(B::FuelCutRecoveryRetard, CmdFuelCutRecoveryRetard, 2, RW, P::Ext(3)),

    // Rev, warning, Kerrol and the other setup blocks. The Kerrol flags are
    // read as 10 bytes from every unit but written as 14 by item set 100.
    Row(B::RevSetting0, CmdRevSetting0, 12, RW, P::Variant(17, {0})),
    Row(B::RevSetting, CmdRevSetting, 14, RW, P::Variant(17, {10, 21})),
    Row(B::RevSetting100, CmdRevSetting, 18, RW, P::Variant(17, {100})),
    Row(B::RevSetting40, CmdRevSetting40, 16, RW, P::Variant(17, {40})),
    Row(B::RevSetting90, CmdRevSetting90, 16, RW, P::Variant(17, {90})),
    Row(B::AirFlowAlarm, CmdAirFlowAlarm, 4, RW, P::Variant(22, {0, 60})),
    Row(B::InjectorAlarm, CmdInjectorAlarm, 4, RW, P::Variant(22, {0, 10, 60})),
    Row(B::KnockAlarm, CmdKnockAlarm, 4, RW, P::VariantNot(22, {80, 81})),
    Row(B::InjectorAirFlowAlarm, CmdInjectorAirFlowAlarm, 7, RW, P::Variant(22, {20})),
    Row(B::AlarmSet, CmdAlarmSet, 10, RW, P::Variant(22, {80, 81})),
    Row(B::RegularJudgement, CmdRegularJudgement, 1, RW, P::Variant(22, {80})),
    Row(B::KerrolSetting, CmdKerrolSetting, 10, RW, P::Always(), P::VariantNot(23, {100})),
    Row(B::KerrolSetting100, CmdKerrolSetting, 14, W, P::Variant(23, {100})),
    Row(B::O2Feedback, CmdO2Feedback, 3, RW, P::Variant(20, {0})),
    Row(B::BoostSetting, CmdBoostSetting, 11, RW, P::Variant(18, {0, 30})),
    Row(B::Sequential, CmdSequential, 9, RW, P::Model(3), P::Variant(19, {30})),
    Row(B::FanSetting, CmdFanSetting, 3, RW, P::Variant(21, {30})),
    Row(B::AirFlowAxis, CmdAirFlowAxis, 64, RW, P::Variant(10, {0, 60})),
    Row(B::AirFlowData1, CmdAirFlowData1, 64, RW, P::Variant(10, {0, 60})),
    Row(B::AirFlowData2, CmdAirFlowData2, 64, RW, P::Variant(10, {0, 60})),
    Row(B::AirFlowData3, CmdAirFlowData3, 64, RW, P::Variant(10, {0, 60})),
    Row(B::AirFlowData4, CmdAirFlowData4, 64, RW, P::Variant(10, {0, 60})),
    Row(B::AirFlowData5, CmdAirFlowData5, 64, RW, P::Variant(10, {0, 60})),
    Row(B::AirFlowSelect, CmdAirFlowSelect, 1, RW, P::Variant(10, {0, 60})),
    Row(B::PressureSensor, CmdPressureSensor, 20, RW, P::Variant(11, {10})),
    Row(B::PressureSensorSelect, CmdPressureSensorSelect, 1, RW, P::Variant(11, {10})),
    Row(B::IdleIg, CmdIdleIg, 1, RW, P::Variant(13, {10})),
    Row(B::IdleIgnitionTiming, CmdIdleIgnitionTiming, 1, RW, P::Ext(2)),

    // Extension blocks. The idle-air values are read when X8/X9 allow and
    // sent when X5 does.
    Row(B::PredictedLoad, CmdPredictedLoad, 8, RW, P::Ext(0)),
    Row(B::LowRevLoadLimit, CmdLowRevLoadLimit, 3, RW, P::Ext(0)),
    Row(B::IdleD, CmdIdleD, 16, RW, P::Ext(1)),
    Row(B::LoadFuelCut, CmdLoadFuelCut, 4, RW, P::Ext(0)),
    Row(B::FuelCutRecovery, CmdFuelCutRecovery, 2, RW, P::Ext(4)),
    Row(B::DecelReduction, CmdDecelReduction, 9, RW, P::Ext(5)),
    Row(B::WaterTempRev, CmdWaterTempRev, 12, RW, P::Ext(7)),
    Row(B::IdleAirLearnTemp, CmdIdleAirLearnTemp, 1, RW, P::Ext(8), P::Ext(5)),
    Row(B::IdleAirInitial, CmdIdleAirInitial, 12, RW, P::Ext(9), P::Ext(5)),
    Row(B::FanTemperatures, CmdFanTemperatures, 4, RW, P::Ext(10)),

    // Transmission control and pressure read timing.
    Row(B::ShiftMapUp, CmdShiftMapUp, 24, RW, P::Variant(30, {100})),
    Row(B::ShiftMapDown, CmdShiftMapDown, 24, RW, P::Variant(30, {100})),
    Row(B::LockUpFull, CmdLockUpFull, 12, RW, P::Variant(30, {100})),
    Row(B::LockUpFlex, CmdLockUpFlex, 12, RW, P::Variant(30, {100})),
    Row(B::SltDuty, CmdSltDuty, 9, RW, P::Variant(32, {100})),
    Row(B::LockUpDisplay, CmdLockUpDisplay, 1, RW, P::Variant(31, {100})),
    Row(B::FullLockUpMode, CmdFullLockUpMode, 1, RW, P::Variant(31, {100})),
    Row(B::PressureReadTiming, CmdPressureReadTiming, 15, RW, P::Variant(12, {91})),
}};

// Compares each row's block with its position. It also catches a row left out at the end: the
// array would then be filled up with a value-initialised row, whose block is 0 (MapAxes) and can't
// match a last index above 0.
constexpr bool RowsInBlockOrder() {
    for (int i = 0; i < kUnitBlockCount; ++i)
        if (static_cast<int>(kCatalogue[i].block) != i)
            return false;
    return true;
}
// CommandDef indexes without looking at the row it returns, so one swapped or missing row would
// pair blocks with the wrong command and length. This turns such a slip into a build error; a new
// UnitBlock value needs its row at the same place in the table.
static_assert(RowsInBlockOrder(), "catalogue rows must follow UnitBlock order");

}  // namespace

// Runs the tests in turn and leaves at the first that fails. An index or model of -1 means that
// the test was not asked for, so Always(), which sets none, passes them all, and a condition made
// with AndExt has to pass both of its tests.
bool Presence::Holds(const UnitCodes& unit) const {
    // Has to be asked explicitly: a Never condition sets no other test and would otherwise run
    // through to true.
    if (m_never)
        return false;
    if (m_variantIndex >= 0) {
        // The index is used as it stands. The catalogue asks for variants up to index 32 and
        // extension codes up to index 10, so both containers must reach that far.
        const int code = unit.variants[static_cast<std::size_t>(m_variantIndex)];
        // Stops after the codes actually given, because the unused places of m_codes hold 0, which
        // is itself a valid code. With P::Variant(0, {40}), a search over all six places would
        // wrongly accept a unit whose code is 0.
        const auto end = m_codes.begin() + m_codeCount;
        const bool listed = std::find(m_codes.begin(), end, code) != end;
        // One comparison serves both kinds of test. For Variant(22, {0, 60}) and code 10, listed
        // and m_negate are both false, so the test fails; for VariantNot(22, {80, 81}) code 80
        // makes both true and fails, while code 20 makes them differ and passes.
        if (listed == m_negate)
            return false;
    }
    // Only -1 counts as absent; an extension code of 0 passes.
    if (m_extIndex >= 0 && unit.ext[static_cast<std::size_t>(m_extIndex)] == -1)
        return false;
    // A UnitCodes whose model was left at its default of -1 fails each Model condition, so an
    // unknown model never gains a block that way.
    if (m_unitModel >= 0 && unit.unitModel != m_unitModel)
        return false;
    return true;
}

// Takes the block rather than the command because the byte alone is ambiguous: RevSetting and
// RevSetting100 share one command but carry 14 and 18 data bytes. The block must be a real one,
// not UnitBlock::Count. The reference points into the constant table and stays valid for the whole
// run.
const UnitCommandDef& CommandDef(UnitBlock block) {
    return kCatalogue[static_cast<std::size_t>(block)];
}

// A view of the table itself, not a copy, in UnitBlock order. It includes rows the connected unit
// may lack, so callers have to test readWhen or writeWhen themselves.
std::span<const UnitCommandDef> UnitCommandCatalogue() {
    return kCatalogue;
}
