#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "document/VariantCodes.h"

// The unit's command catalogue: every block the unit keeps, named by the
// command byte that moves it, with its data length, the transfers that use
// it and the codes that say whether a unit has it.

// The command byte of a request or frame. Two bytes carry two meanings: 0x5F
// (regular-fuel judgement of warning layout 80, pressure read timing of code
// 91) and 0x69/0x6A (injection Hi blocks 7 and 8 here; label query and sensor
// poll of other units). Code that sends one knows which it means from the
// code that guards the call; the byte alone never decides it.
enum UnitCommand : std::uint8_t {
    CmdMapAxes = 0x8A,
    CmdMapAxesLo = 0x60,
    CmdMapAxesHi = 0x61,
    CmdFuelMapCell = 0x85,
    CmdFuelMap1 = 0x86,
    CmdFuelMap2 = 0x87,
    CmdFuelMap3 = 0x88,
    CmdFuelMap4 = 0x89,
    CmdIgnitionMapCell = 0x80,
    CmdIgnitionMap1 = 0x81,
    CmdIgnitionMap2 = 0x82,
    CmdIgnitionMap3 = 0x83,
    CmdIgnitionMap4 = 0x84,
    CmdIgnitionMap2Cell = 0x75,
    CmdIgnitionMap2Block1 = 0x76,
    CmdIgnitionMap2Block2 = 0x77,
    CmdIgnitionMap2Block3 = 0x78,
    CmdIgnitionMap2Block4 = 0x79,
    CmdVvtInMapCell = 0x70,
    CmdVvtInMap1 = 0x71,
    CmdVvtInMap2 = 0x72,
    CmdVvtInMap3 = 0x73,
    CmdVvtInMap4 = 0x74,
    CmdVvtExMapCell = 0x6B,
    CmdVvtExMap1 = 0x6C,
    CmdVvtExMap2 = 0x6D,
    CmdVvtExMap3 = 0x6E,
    CmdVvtExMap4 = 0x6F,
    CmdInjectionMapCell = 0xAF,
    CmdInjectionMap1 = 0xB0,
    CmdInjectionMap2 = 0xB1,
    CmdInjectionMap3 = 0xB2,
    CmdInjectionMap4 = 0xB3,
    CmdInjectionMap5 = 0xB4,
    CmdInjectionMap6 = 0xB5,
    CmdInjectionMap7 = 0xB6,
    CmdInjectionMap8 = 0xB7,
    CmdInjectionMapHiCell = 0x62,
    CmdInjectionMapHi1 = 0x63,
    CmdInjectionMapHi2 = 0x64,
    CmdInjectionMapHi3 = 0x65,
    CmdInjectionMapHi4 = 0x66,
    CmdInjectionMapHi5 = 0x67,
    CmdInjectionMapHi6 = 0x68,
    CmdInjectionMapHi7 = 0x69,
    CmdInjectionMapHi8 = 0x6A,

    CmdFuelExtraCell = 0x8C,
    CmdFuelInjectorCorrection = 0x8D,
    CmdFuelStartInjection = 0x8E,
    CmdFuelLowWaterTemp = 0x8F,
    CmdFuelHighWaterTemp = 0x90,
    CmdFuelHighIntakeTemp = 0x91,
    CmdFuelIntakeTemp = 0xB9,
    CmdFuelThrottle = 0xBA,
    CmdFuelDeadTime = 0x92,
    CmdFuelDeadTime2 = 0x9F,
    CmdFuelAccelEnrichment = 0x93,
    CmdFuelAccelCorrection = 0x94,
    CmdFuelSecondaryInjection = 0x7B,
    CmdFuelTempCorrection = 0x7C,
    CmdFuelMopHighWaterTemp = 0x7E,
    CmdPrimaryInjMinTime = 0x39,

    CmdIgnitionStartTiming = 0x95,
    CmdIgnitionLowWaterTemp = 0x96,
    CmdIgnitionRetardLoad = 0x97,
    CmdIgnitionHighWaterTemp = 0x98,
    CmdIgnitionThrottle0 = 0x99,
    CmdIgnitionThrottle = 0xBB,
    CmdIgnitionIntakeTemp = 0x9A,
    CmdIgnitionCoilDwell = 0x9B,
    CmdIgnitionCoilDwellTr = 0x9E,
    CmdIgnitionCoilDwellCorrection = 0x9C,
    CmdIgnitionColdIdleTarget = 0x9D,
    CmdFuelCutRecoveryRetard = 0x35,

    CmdRevSetting0 = 0x8B,
    CmdRevSetting = 0xB8,
    CmdRevSetting40 = 0xBF,
    CmdRevSetting90 = 0x7A,
    CmdAirFlowAlarm = 0xA7,
    CmdInjectorAlarm = 0xA8,
    CmdKnockAlarm = 0xA9,
    CmdInjectorAirFlowAlarm = 0xAE,
    CmdAlarmSet = 0x5E,
    CmdRegularJudgement = 0x5F,
    CmdKerrolSetting = 0xAC,
    CmdO2Feedback = 0xAA,
    CmdBoostSetting = 0xAB,
    CmdSequential = 0x7D,
    CmdFanSetting = 0x7F,
    CmdAirFlowAxis = 0xA0,
    CmdAirFlowData1 = 0xA1,
    CmdAirFlowData2 = 0xA2,
    CmdAirFlowData3 = 0xA3,
    CmdAirFlowData4 = 0xA4,
    CmdAirFlowData5 = 0xA5,
    CmdAirFlowSelect = 0xA6,
    CmdPressureSensor = 0xBC,
    CmdPressureSensorSelect = 0xBD,
    CmdIdleIg = 0xBE,
    CmdIdleIgnitionTiming = 0x34,

    CmdPredictedLoad = 0x30,
    CmdLowRevLoadLimit = 0x31,
    CmdIdleD = 0x32,
    CmdLoadFuelCut = 0x36,
    CmdFuelCutRecovery = 0x37,
    CmdDecelReduction = 0x38,
    CmdWaterTempRev = 0x3B,
    CmdIdleAirLearnTemp = 0x3C,
    CmdIdleAirInitial = 0x3D,
    CmdFanTemperatures = 0x3F,

    CmdShiftMapUp = 0x40,
    CmdShiftMapDown = 0x41,
    CmdLockUpFull = 0x42,
    CmdLockUpFlex = 0x43,
    CmdSltDuty = 0x44,
    CmdLockUpDisplay = 0x4E,
    CmdFullLockUpMode = 0x4F,
    CmdPressureReadTiming = 0x5F,
};

// One row of the catalogue: a block in one form. A command whose length
// depends on the layout (0xB8 of rev layout 100, the 14-flag Kerrol frame)
// or whose byte has two meanings (0x5F) has one row per form. The blocks of
// a map follow their first block in order, just after the map's cell row.
// clang-format off
enum class UnitBlock : int {
    MapAxes, MapAxesLo, MapAxesHi,
    FuelMapCell, FuelMap1, FuelMap2, FuelMap3, FuelMap4,
    IgnitionMapCell, IgnitionMap1, IgnitionMap2, IgnitionMap3, IgnitionMap4,
    IgnitionMap2Cell, IgnitionMap2Block1, IgnitionMap2Block2, IgnitionMap2Block3, IgnitionMap2Block4,
    VvtInMapCell, VvtInMap1, VvtInMap2, VvtInMap3, VvtInMap4,
    VvtExMapCell, VvtExMap1, VvtExMap2, VvtExMap3, VvtExMap4,
    InjectionMapCell, InjectionMap1, InjectionMap2, InjectionMap3, InjectionMap4,
    InjectionMap5, InjectionMap6, InjectionMap7, InjectionMap8,
    InjectionMapHiCell, InjectionMapHi1, InjectionMapHi2, InjectionMapHi3, InjectionMapHi4,
    InjectionMapHi5, InjectionMapHi6, InjectionMapHi7, InjectionMapHi8,

    FuelExtraCell, FuelInjectorCorrection, FuelStartInjection, FuelLowWaterTemp,
    FuelHighWaterTemp, FuelHighIntakeTemp, FuelIntakeTemp, FuelThrottle, FuelDeadTime,
    FuelDeadTime2, FuelAccelEnrichment, FuelAccelCorrection, FuelSecondaryInjection,
    FuelTempCorrection, FuelMopHighWaterTemp, PrimaryInjMinTime,

    IgnitionStartTiming, IgnitionLowWaterTemp, IgnitionRetardLoad, IgnitionHighWaterTemp,
    IgnitionThrottle0, IgnitionThrottle, IgnitionIntakeTemp, IgnitionCoilDwell,
    IgnitionCoilDwellTr, IgnitionCoilDwellCorrection, IgnitionColdIdleTarget,
    FuelCutRecoveryRetard,

    RevSetting0, RevSetting, RevSetting100, RevSetting40, RevSetting90,
    AirFlowAlarm, InjectorAlarm, KnockAlarm, InjectorAirFlowAlarm, AlarmSet, RegularJudgement,
    KerrolSetting, KerrolSetting100,
    O2Feedback, BoostSetting, Sequential, FanSetting,
    AirFlowAxis, AirFlowData1, AirFlowData2, AirFlowData3, AirFlowData4, AirFlowData5,
    AirFlowSelect, PressureSensor, PressureSensorSelect, IdleIg, IdleIgnitionTiming,

    PredictedLoad, LowRevLoadLimit, IdleD, LoadFuelCut, FuelCutRecovery, DecelReduction,
    WaterTempRev, IdleAirLearnTemp, IdleAirInitial, FanTemperatures,

    ShiftMapUp, ShiftMapDown, LockUpFull, LockUpFlex, SltDuty, LockUpDisplay, FullLockUpMode,
    PressureReadTiming,

    Count
};
// clang-format on

inline constexpr int kUnitBlockCount = static_cast<int>(UnitBlock::Count);

// The four transfers that use a command byte.
enum UnitTransfer : unsigned {
    kShortRead = 1,   // request answered by a frame of the block's data
    kBlockRead = 2,   // request answered by a 100-byte map block (ReadBlock)
    kWriteFrame = 4,  // [command][L + 2][data][checksum], acknowledged
    kCellWrite = 8,   // [command][length][index low][index high][value][checksum]
};

// What a unit is, as far as the catalogue's conditions ask.
struct UnitCodes {
    const BlockVariants& variants;
    const ExtVariants& ext;
    int unitModel = -1;
};

// When a unit has a block in one direction: every test given must hold.
class Presence {
public:
    static constexpr Presence Always() { return Presence{}; }
    static constexpr Presence Never() {
        Presence p;
        p.m_never = true;
        return p;
    }
    // Vk is one of codes.
    static constexpr Presence Variant(int index, std::initializer_list<int> codes) {
        return WithCodes(index, codes, false);
    }
    // Vk is none of codes.
    static constexpr Presence VariantNot(int index, std::initializer_list<int> codes) {
        return WithCodes(index, codes, true);
    }
    // Xk is not -1.
    static constexpr Presence Ext(int index) {
        Presence p;
        p.m_extIndex = index;
        return p;
    }
    static constexpr Presence Model(int unitModel) {
        Presence p;
        p.m_unitModel = unitModel;
        return p;
    }
    // Both this variant test and Xk.
    constexpr Presence AndExt(int index) const {
        Presence p = *this;
        p.m_extIndex = index;
        return p;
    }

    bool Holds(const UnitCodes& unit) const;
    bool IsNever() const { return m_never; }

private:
    static constexpr Presence WithCodes(int index, std::initializer_list<int> codes, bool negate) {
        Presence p;
        p.m_variantIndex = index;
        p.m_negate = negate;
        for (int code : codes)
            p.m_codes[p.m_codeCount++] = code;
        return p;
    }

    bool m_never = false;
    int m_variantIndex = -1;
    bool m_negate = false;
    std::array<int, 6> m_codes{};
    int m_codeCount = 0;
    int m_extIndex = -1;
    int m_unitModel = -1;
};

struct UnitCommandDef {
    UnitBlock block;
    UnitCommand command;
    // Data bytes of the frame (L); for a cell write the width of the value.
    int dataBytes;
    unsigned transfers;  // UnitTransfer bits
    Presence readWhen;   // short or block read
    Presence writeWhen;  // write frame or cell write
};

const UnitCommandDef& CommandDef(UnitBlock block);
std::span<const UnitCommandDef> UnitCommandCatalogue();

// The blocks of a map follow their first block: block k of the map.
inline UnitBlock MapBlock(UnitBlock firstBlock, int k) {
    return static_cast<UnitBlock>(static_cast<int>(firstBlock) + k);
}
