/*
 * Picks one of three constant block lists by the unit's code; the lists have static storage, so a
 * returned span stays valid for the whole program run.
 */
#include "document/blocks/LoadBlocks.h"

namespace {
constexpr UnitBlock kWithLowRevLoadLimit[] = {UnitBlock::LowRevLoadLimit, UnitBlock::LoadFuelCut};
constexpr UnitBlock kWithPredictedLoad[] = {UnitBlock::LoadFuelCut, UnitBlock::PredictedLoad};
constexpr UnitBlock kLoadFuelCutOnly[] = {UnitBlock::LoadFuelCut};
}  // namespace

std::span<const UnitBlock> LoadBlocksOf(int code) {
    switch (code) {
        case -1:
            return kWithLowRevLoadLimit;
        case 0:
            return kWithPredictedLoad;
        default:
            return kLoadFuelCutOnly;
    }
}
