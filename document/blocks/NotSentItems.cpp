#include "document/blocks/NotSentItems.h"

#include <algorithm>
#include <utility>

#include "document/QVCOMDoc.h"
#include "document/blocks/MapCatalogue.h"
#include "document/blocks/MapTransfer.h"
#include "resources/BlockTexts.h"
#include "resources/EngineSettingTexts.h"
#include "resources/FuelTexts.h"
#include "resources/IdleTexts.h"
#include "resources/IgnitionTexts.h"
#include "resources/MapTexts.h"

namespace {

using B = UnitBlock;
namespace t = blocktext;

// Blocks first to last of the catalogue and the group they are named by.
struct BlockGroup {
    UnitBlock first;
    UnitBlock last;
    const LocalText& name;
};

constexpr BlockGroup kGroups[] = {
    {B::MapAxes, B::MapAxes, maptext::kAxisSetAName},
    {B::MapAxesLo, B::MapAxesLo, maptext::kAxisSetBName},
    {B::MapAxesHi, B::MapAxesHi, maptext::kAxisSetCName},
    {B::FuelExtraCell, B::PrimaryInjMinTime, t::kItemFuelSystem},
    {B::IgnitionStartTiming, B::FuelCutRecoveryRetard, t::kItemIgnitionSystem},
    {B::RevSetting0, B::RevSetting90, t::kItemRev},
    {B::AirFlowAlarm, B::RegularJudgement, t::kItemWarning},
    {B::KerrolSetting, B::KerrolSetting100, t::kItemKerrol},
    {B::O2Feedback, B::O2Feedback, t::kItemO2},
    {B::BoostSetting, B::BoostSetting, t::kItemBoost},
    {B::Sequential, B::Sequential, t::kItemSequential},
    {B::FanSetting, B::FanSetting, t::kItemFan},
    {B::AirFlowAxis, B::AirFlowSelect, t::kItemAirFlow},
    {B::PressureSensor, B::PressureSensorSelect, t::kItemPressureSensor},
    {B::IdleIg, B::IdleIgnitionTiming, t::kItemIdle},
    {B::PredictedLoad, B::LowRevLoadLimit, t::kItemLoad},
    {B::IdleD, B::IdleD, t::kItemIdleD},
    {B::LoadFuelCut, B::LoadFuelCut, t::kItemLoad},
    {B::FuelCutRecovery, B::DecelReduction, t::kItemFuelSystem},
    {B::WaterTempRev, B::WaterTempRev, t::kItemRev},
    {B::IdleAirLearnTemp, B::IdleAirInitial, t::kItemIdle},
    {B::FanTemperatures, B::FanTemperatures, t::kItemFan},
    {B::ShiftMapUp, B::LockUpFlex, t::kItemShiftMap},
    {B::SltDuty, B::SltDuty, t::kItemSlt},
    {B::LockUpDisplay, B::FullLockUpMode, t::kItemLockUp},
    {B::PressureReadTiming, B::PressureReadTiming, t::kItemPressureTiming},
};

// Blocks a group holds beside its main blocks that their views show apart.
// When such a block alone was not read, the list of what was not read names
// it by its own title: naming its group would take the group's other blocks,
// which the unit gave and which stay editable, for unread too.
struct OwnName {
    UnitBlock block;
    const LocalText& name;
};

constexpr OwnName kOwnNames[] = {
    {B::FuelCutRecoveryRetard, ignitiontext::kFuelCutRetardTitle},
    {B::LoadFuelCut, enginetext::kLoadFuelCutTitle},
    {B::FuelCutRecovery, fueltext::kFuelCutRecoveryTitle},
    {B::DecelReduction, fueltext::kDecelTitle},
    {B::WaterTempRev, enginetext::kWaterTempTitle},
    {B::IdleAirLearnTemp, idletext::kLearnTempTitle},
    {B::IdleAirInitial, idletext::kIdleAirTitle},
};

const LocalText* OwnNameOf(UnitBlock block) {
    for (const OwnName& own : kOwnNames) {
        if (own.block == block)
            return &own.name;
    }
    return nullptr;
}

// Whether every block of the group that the unit has was not read.
bool WholeGroupUnread(const CQVCOMDoc& doc, const LocalText& group, const UnitCodes& unit) {
    return std::ranges::all_of(UnitCommandCatalogue(), [&](const UnitCommandDef& def) {
        return BlockGroupName(def.block) != &group || !def.readWhen.Holds(unit) ||
               doc.BlockUnread(def.block);
    });
}

void AddOnce(std::vector<std::string>& names, const LocalText& name) {
    std::string text = InCurrentLanguage(name);
    if (std::find(names.begin(), names.end(), text) == names.end())
        names.push_back(std::move(text));
}

}  // namespace

std::vector<std::string> NotSentItemNames(const CQVCOMDoc& doc) {
    const UnitCodes unit{doc.m_aVariant, doc.m_aExtVariant, doc.m_nUnitModel};
    std::vector<std::string> names;
    for (const MapInfo& info : MapCatalogue()) {
        if (doc.m_abMapNotLoaded[info.index] &&
            CommandDef(info.wire.firstBlock).writeWhen.Holds(unit))
            AddOnce(names, info.name);
    }
    for (const UnitCommandDef& def : UnitCommandCatalogue()) {
        const LocalText* group = BlockGroupName(def.block);
        if (group != nullptr && doc.BlockNotLoaded(def.block) && def.writeWhen.Holds(unit))
            AddOnce(names, *group);
    }
    return names;
}

std::vector<std::string> UnreadItemNames(const CQVCOMDoc& doc) {
    const UnitCodes unit{doc.m_aVariant, doc.m_aExtVariant, doc.m_nUnitModel};
    std::vector<std::string> names;
    for (const MapInfo& info : MapCatalogue()) {
        if (CommandDef(info.wire.firstBlock).readWhen.Holds(unit) && MapUnread(doc, info.index))
            AddOnce(names, info.name);
    }
    // Only blocks asked for are marked: the unit has each of them.
    for (const UnitCommandDef& def : UnitCommandCatalogue()) {
        const LocalText* group = BlockGroupName(def.block);
        if (group == nullptr || !doc.BlockUnread(def.block))
            continue;
        const LocalText* own = OwnNameOf(def.block);
        AddOnce(names, own != nullptr && !WholeGroupUnread(doc, *group, unit) ? *own : *group);
    }
    return names;
}

std::string UnreadItemList(const CQVCOMDoc& doc) {
    std::string joined;
    for (const std::string& name : UnreadItemNames(doc))
        joined += (joined.empty() ? "" : InCurrentLanguage(blocktext::kItemSeparator)) + name;
    return joined;
}

const LocalText* BlockGroupName(UnitBlock block) {
    for (const BlockGroup& group : kGroups) {
        if (block >= group.first && block <= group.last)
            return &group.name;
    }
    return nullptr;  // a block of a map: named with its map
}
