// The settings file (.hd1), area by area. Offsets are absolute; those of
// the extension block count from m_nExtBase, which follows the highest block
// the unit's fixed part holds.

#include "document/files/SettingFileLayout.h"

namespace settingfile {

namespace {

namespace fuel = fuelblocks;
namespace ign = ignitionblocks;
namespace setup = setupblocks;
namespace ext = extensionblocks;
namespace trans = transmissionblocks;
using M = MapData;
using S = SetupImages;
using When = FileCondition;

constexpr int kModel3 = 3;
constexpr int kRevLayoutIndex = 17;

// SaveMaps / LoadMaps: the engine code at 0 is the opener's.
constexpr Field kMaps[] = {
    {8, ByteMap{&M::m_mapIgnition}},
    {408, WordMap{&M::m_mapInjection}},
    {1208, ByteMap{&M::m_mapVvtIn}},
    {1608, ByteMap{&M::m_mapFuel}},
    {2008, AxisWords{&M::m_axisA, false, kMapSide, UnitBlock::MapAxes}},
    {2048, AxisWords{&M::m_axisA, true, kMapSide, UnitBlock::MapAxes}},
};

constexpr Field kRevSetting[] = {
    {2088, RevWords{kDocumentRevLayout, 0, 8}},
    {2881, RevWords{kDocumentRevLayout, 8, 2}, When::Variant(kRevLayoutIndex, 100)},
};

// UnitModel 3 (fuel layout 30) keeps ten correction words after position 22
// and two before; its file has no room for the last two.
constexpr Field kFuelSetting[] = {
    {2104, Data(fuel::kExtraCell, 0, 2)},
    {2106, Data(fuel::kInjectorCorrection, 12, 12), When::OtherModel(kModel3)},
    {2118, Data(fuel::kInjectorCorrection, 0, 12), When::OtherModel(kModel3)},
    {2106, Data(fuel::kInjectorCorrection30, 4, 16), When::Model(kModel3)},
    {2122, Data(fuel::kInjectorCorrection30, 0, 4), When::Model(kModel3)},
    // Positions the layout-30 block leaves alone; the document keeps them.
    {2126, Data(fuel::kInjectorCorrection, 4, 4), When::Model(kModel3)},
    {2130, Data(fuel::kStartInjection, 0, 12)},
    {2142, Data(fuel::kLowWaterTemp, 0, 14)},
    {2156, Data(fuel::kHighWaterTemp, 0)},
    {2157, Data(fuel::kHighWaterTemp, 2)},
    {2158, Data(fuel::kHighWaterTemp, 1)},
    {2159, Data(fuel::kHighWaterTemp, 3, 3)},
    {2162, Data(fuel::kHighIntakeTemp, 0, 3, 2)},
    {2165, Data(fuel::kHighIntakeTemp, 1, 3, 2)},
    {2168, Data(fuel::kHighIntakeTemp, 6, 2)},
    {2170, Data(fuel::kIntakeTemp, 0, 12)},
    {2182, Data(fuel::kThrottle, 0, 6, 2)},
    {2188, Data(fuel::kThrottle, 1, 6, 2)},
    {2194, Data(fuel::kDeadTime, 0, 12)},
    {2206, Data(fuel::kAccelEnrichment, 0, 5)},
    {2211, Data(fuel::kAccelEnrichment, 5, 20)},
    {2231, Data(fuel::kAccelCorrection, 0, 3, 3)},
    {2234, Data(fuel::kAccelCorrection, 1, 2)},
    {2236, Data(fuel::kAccelCorrection, 4, 2)},
    {2238, Data(fuel::kAccelCorrection, 7, 2)},
};

// Both throttle rows are stored, whichever one the ignition layout uses.
constexpr Field kIgnitionSetting[] = {
    {2240, Data(ign::kStartTiming, 0, 2, 2)},   {2242, Data(ign::kStartTiming, 1, 2, 2)},
    {2244, Data(ign::kLowWaterTemp, 0, 4)},     {2248, Data(ign::kHighWaterTemp, 0, 2, 2)},
    {2250, Data(ign::kHighWaterTemp, 1, 2, 2)}, {2252, Data(ign::kRetardLoad, 0, 2)},
    {2254, Data(ign::kThrottle, 0, 4, 2)},      {2258, Data(ign::kThrottle, 1, 4, 2)},
    {2262, Data(ign::kThrottle0, 0, 4, 2)},     {2266, Data(ign::kThrottle0, 1, 4, 2)},
    {2270, Data(ign::kIntakeTemp, 0, 3, 2)},    {2273, Data(ign::kIntakeTemp, 1, 3, 2)},
    {2276, Data(ign::kCoilDwell, 0, 6)},        {2282, Data(ign::kCoilDwellCorrection, 0, 6)},
};

constexpr Field kAirFlowData[] = {
    {2288, Data(setup::kAirFlowAxis, 0, 64)},
    {2352, Data(setup::kAirFlowData1, 0, 64)},
    {2416, Data(setup::kAirFlowData2, 0, 64)},
    {2480, Data(setup::kAirFlowData3, 0, 64)},
    {2544, Data(setup::kAirFlowData4, 0, 64)},
    {2608, Data(setup::kAirFlowData5, 0, 64)},
    {2672, Data(setup::kAirFlowSelect, 0)},
    {2673, Data(setup::kPressureSensor, 0, 20)},
    {2693, Data(setup::kPressureSensorSelect, 0)},
    {kFirstMemoOffset, Memo{0}},
    {2761, Memo{1}},
    {2791, Memo{2}},
    {2821, Memo{3}},
    {2851, Memo{4}},
};

// Alarm 2, alarm 1 and alarm 3 as [flag][value][time]: every warning layout
// puts alarm k in the same fields, and a layout without one of them leaves
// those fields as the document holds them.
constexpr Field kWarningSetting[] = {
    {2694, Data(warningblocks::kAirFlowAlarm, 0, 4)},
    {2698, Data(warningblocks::kInjectorAlarm, 0, 4)},
    {2702, Data(warningblocks::kKnockAlarm, 0, 4)},
};

constexpr Field kKerrolSetting[] = {
    {2721, Data(setup::kKerrol, 0, 10)},
    {2968, Data(setup::kKerrol14, 10, 4), When::Variant(23, 100)},
};

constexpr Field kO2Feedback[] = {
    {2706, Data(setup::kO2Feedback, 0)},
    {2707, Data(setup::kO2Feedback, 1, 2)},
    {2720, Data(setup::kIdleIg, 0)},
};

constexpr Field kBoostSetting[] = {
    {2709, Data(setup::kBoost, 0, 11)},
};

constexpr Field kModel3Extras[] = {
    {2851, ByteMap{&M::m_mapIgnition2}},
    {3251, Data(fuel::kDeadTime2, 0, 12)},
    {3263, Widened(fuel::kSecondaryInjection, 0, 6)},
    {3275, Widened(fuel::kTempCorrection, 0)},
    {3277, Data(fuel::kTempCorrection, 1, 2)},
    {3279, Widened(fuel::kTempCorrection, 3)},
    {3281, Data(fuel::kTempCorrection, 4, 2)},
    {3283, Widened(fuel::kTempCorrection, 6)},
    {3285, Data(fuel::kTempCorrection, 7, 2)},
    {3287, Data(fuel::kMopHighWaterTemp, 0, 6)},
    {3293, Widened(ign::kCoilDwellTr, 0, 6)},
    {3305, Data(ign::kColdIdleTarget, 2)},
    {3306, Data(ign::kColdIdleTarget, 0)},
    {3307, Data(ign::kColdIdleTarget, 3)},
    {3308, Data(ign::kColdIdleTarget, 1)},
    {3309, Data(setup::kFan, 0, 3)},
    {3312, Data(setup::kSequential, 0, 9)},
};

// Axis sets B and C with their spare words, 80 bytes apart.
constexpr Field kModel4Extras[] = {
    {2851, WordMap{&M::m_mapInjectionHi}},
    {3651, AxisWords{&M::m_axisB, false, kMapSide + 1, UnitBlock::MapAxesLo}, When::Variant(0, 40)},
    {3731, AxisWords{&M::m_axisB, true, kMapSide + 1, UnitBlock::MapAxesLo}, When::Variant(0, 40)},
    {3811, AxisWords{&M::m_axisC, false, kMapSide + 1, UnitBlock::MapAxesHi}, When::Variant(1, 40)},
    {3891, AxisWords{&M::m_axisC, true, kMapSide + 1, UnitBlock::MapAxesHi}, When::Variant(1, 40)},
};

constexpr Field kModel5Extras[] = {
    {4000, ByteMap{&M::m_mapVvtEx}},
};

constexpr Field kModel8Extras[] = {
    {2851, ByteMap{&M::m_mapIgnition2}},
};

constexpr Field kTransmission[] = {
    {2851,
     ImageBytes{[](S& d) { return std::span<std::uint8_t>(d.m_abPressureReadTiming); },
                trans::kPressureReadTimingPositions, 15, -1, UnitBlock::PressureReadTiming},
     When::VariantNot(12, -1)},
    {2885,
     ImageBytes{[](S& d) { return std::span<std::uint8_t>(&d.m_byLockUpDisplay, 1); },
                {},
                1,
                -1,
                UnitBlock::LockUpDisplay},
     When::VariantNot(31, -1)},
    {2886,
     ImageBytes{[](S& d) { return std::span<std::uint8_t>(&d.m_byFullLockUpMode, 1); },
                {},
                1,
                -1,
                UnitBlock::FullLockUpMode},
     When::VariantNot(31, -1)},
    {2887,
     ImageBytes{[](S& d) { return std::span<std::uint8_t>(d.m_abSltDuty); },
                trans::kSltDutyPositions, 9, trans::kSltDutyForcedData, UnitBlock::SltDuty},
     When::VariantNot(32, -1)},
    {2896,
     ImageBytes{[](S& d) { return std::span<std::uint8_t>(d.m_abShiftMapUp); },
                {},
                24,
                -1,
                UnitBlock::ShiftMapUp},
     When::VariantNot(30, -1)},
    {2920,
     ImageBytes{[](S& d) { return std::span<std::uint8_t>(d.m_abShiftMapDown); },
                {},
                24,
                -1,
                UnitBlock::ShiftMapDown},
     When::VariantNot(30, -1)},
    {2944,
     ImageBytes{[](S& d) { return std::span<std::uint8_t>(d.m_abLockUpFlex); },
                {},
                12,
                -1,
                UnitBlock::LockUpFlex},
     When::VariantNot(30, -1)},
    {2956,
     ImageBytes{[](S& d) { return std::span<std::uint8_t>(d.m_abLockUpFull); },
                {},
                12,
                -1,
                UnitBlock::LockUpFull},
     When::VariantNot(30, -1)},
};

// An area of the fixed part: one writer and its reader, present when its
// condition holds.
struct Area {
    FileCondition when;
    std::span<const Field> fields;
};

// In the order of the save chain: where areas share bytes (the fifth memo and
// what lies from 2851) the later one owns them.
// clang-format off
constexpr Area kFixedPart[] = {
    {When::Always(), kMaps},
    {When::Always(), kRevSetting},
    {When::Always(), kFuelSetting},
    {When::Always(), kIgnitionSetting},
    {When::Always(), kAirFlowData},
    {When::Always(), kWarningSetting},
    {When::Always(), kKerrolSetting},
    {When::Always(), kO2Feedback},
    {When::Always(), kBoostSetting},
    {When::Model(kModel3), kModel3Extras},
    {When::Model(4), kModel4Extras},
    {When::Model(5), kModel5Extras},
    {When::Model(8), kModel8Extras},
    {When::Always(), kTransmission},
};
// clang-format on

// Words 1 and 2 of the water temperature rev offsets are the document's own
// (the unit's block carries zeros there), so the file keeps the whole image.
constexpr Field kExtensionBlock[] = {
    {0, ExtFlag{}},
    {1, Data(setup::kIdleIgnitionTiming, 0)},
    {2, Data(ign::kFuelCutRecoveryRetard, 0, 2)},
    {4, Data(ext::kLoadFuelCut, 0, 4)},
    {8, Data(ext::kFuelCutRecovery, 0, 2)},
    {10, Data(ext::kDecelReduction, 0, 9)},
    {19, ImageBytes{[](S& d) { return std::span<std::uint8_t>(d.m_abWaterTempRev); },
                    {},
                    12,
                    -1,
                    UnitBlock::WaterTempRev}},
    {31, Data(ext::kFanTemperatures, 0, 4)},
    {35, Data(ext::kPredictedLoad, 0, 8)},
    {43, Data(ext::kLowRevLoadLimit, 0, 3)},
    {46, Data(fuel::kPrimaryInjMinTime, 0, 2)},
    {48, IdleDPressures{}},
    {68, IdleDValues{}},
};

constexpr bool EveryFieldFits() {
    for (const Area& area : kFixedPart) {
        if (!FitsBlocks(area.fields))
            return false;
    }
    return FitsBlocks(kExtensionBlock);
}
static_assert(EveryFieldFits());

constexpr bool EndsAt(std::span<const Field> fields, int end) {
    for (const Field& field : fields) {
        if (field.offset + Width(field.source) > end)
            return false;
    }
    return true;
}
static_assert(EndsAt(kExtensionBlock, kExtensionBlockSize));

// A rev layout's file order: each slot names a data word of the layout's
// block or is one the layout does not fill. Those take the image words the
// block leaves, in ascending order, so that the area keeps all ten words.
struct RevOrder {
    int layout;  // m_aVariant[17]
    const BlockLayout* block;
    std::array<std::uint8_t, kRevSlots> slots;
};

constexpr std::uint8_t U = 0xFF;  // a slot the layout does not fill

constexpr RevOrder kRevOrders[] = {
    {0, &revblocks::kLayout0, {0, 2, U, 1, 4, U, 3, 5, U, U}},
    {10, &revblocks::kLayout10, {0, 3, 2, 1, 6, 5, 4, U, U, U}},
    {21, &revblocks::kLayout21, {0, 4, 1, 3, 6, 2, 5, U, U, U}},
    {40, &revblocks::kLayout40, {0, 1, 2, 3, 4, 5, 6, 7, U, U}},
    {90, &revblocks::kLayout90, {0, 3, 2, 1, 6, 5, 4, 7, U, U}},
    {100, &revblocks::kLayout100, {0, 4, 3, 2, 8, 7, 6, U, 1, 5}},
};

// The image word of each slot; -1 where the order names a data word the
// block does not have.
constexpr std::array<int, kRevSlots> SlotWords(const RevOrder& order) {
    std::array<int, kRevSlots> imageWordOf{};  // by data word
    std::array<bool, kRevSlots> filled{};
    int dataWords = 0;
    for (const BlockRun& run : order.block->runs) {
        if (run.image == BlockImage::None)
            break;
        for (int i = 0; i < run.count && dataWords < kRevSlots; ++i) {
            imageWordOf[dataWords] = run.first / 2 + i;
            filled[imageWordOf[dataWords]] = true;
            ++dataWords;
        }
    }
    std::array<int, kRevSlots> words{};
    int nextUnfilled = 0;
    for (int s = 0; s < kRevSlots; ++s) {
        const int slot = order.slots[s];
        if (slot != U) {
            words[s] = slot < dataWords ? imageWordOf[slot] : -1;
            continue;
        }
        while (nextUnfilled < kRevSlots && filled[nextUnfilled])
            ++nextUnfilled;
        words[s] = nextUnfilled < kRevSlots ? nextUnfilled++ : -1;
    }
    return words;
}

// Each of the ten image words in exactly one slot: the area loses nothing.
constexpr bool TakesEveryWordOnce(const std::array<int, kRevSlots>& words) {
    std::array<int, kRevSlots> seen{};
    for (int word : words) {
        if (word < 0 || word >= kRevSlots || seen[word]++ != 0)
            return false;
    }
    return true;
}

constexpr auto kRevSlotWords = [] {
    std::array<std::array<int, kRevSlots>, std::size(kRevOrders)> all{};
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = SlotWords(kRevOrders[i]);
    return all;
}();

static_assert([] {
    for (const auto& words : kRevSlotWords) {
        if (!TakesEveryWordOnce(words))
            return false;
    }
    return true;
}());

}  // namespace

bool FileCondition::Holds(int unitModel, const BlockVariants& variants) const {
    const auto variant = [&] {
        return index >= 0 && index < kBlockVariantCount ? variants[static_cast<std::size_t>(index)]
                                                        : -1;
    };
    switch (test) {
        case Test::Always:
            return true;
        case Test::Model:
            return unitModel == index;
        case Test::OtherModel:
            return unitModel != index;
        case Test::Variant:
            return variant() == code;
        case Test::VariantNot:
            return variant() != code;
    }
    return false;
}

const std::array<int, kRevSlots>* RevSlotWords(int layout) {
    for (std::size_t i = 0; i < std::size(kRevOrders); ++i) {
        if (kRevOrders[i].layout == layout)
            return &kRevSlotWords[i];
    }
    return nullptr;
}

int RevLayoutOf(const RevWords& field, const BlockVariants& variants) {
    return field.layout == kDocumentRevLayout ? variants[kRevLayoutIndex] : field.layout;
}

const BlockLayout* RevBlockOf(int layout) {
    for (const RevOrder& order : kRevOrders) {
        if (order.layout == layout)
            return order.block;
    }
    return nullptr;
}

std::span<const Field> ExtensionBlock() {
    return kExtensionBlock;
}

std::vector<const Field*> FixedFieldsOf(int unitModel, const BlockVariants& variants) {
    std::vector<const Field*> fields;
    for (const Area& area : kFixedPart) {
        if (!area.when.Holds(unitModel, variants))
            continue;
        for (const Field& field : area.fields) {
            if (field.when.Holds(unitModel, variants))
                fields.push_back(&field);
        }
    }
    return fields;
}

}  // namespace settingfile
