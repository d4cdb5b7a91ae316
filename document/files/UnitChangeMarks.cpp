// The blocks an engine-code change to another unit leaves without values of
// the user's.

#include "document/files/UnitChangeMarks.h"

#include <algorithm>
#include <vector>

#include "document/QVCOMDoc.h"
#include "document/blocks/MapCatalogue.h"
#include "document/files/SettingFileLayout.h"
#include "document/files/SettingFileReader.h"

namespace settingfile {

namespace {

// A block of a map's wire: the map is judged as a whole.
bool IsMapBlock(UnitBlock block) {
    return std::ranges::any_of(MapCatalogue(), [block](const MapInfo& info) {
        const int first = static_cast<int>(info.wire.firstBlock);
        const int index = static_cast<int>(block);
        return block == info.wire.cell || (index >= first && index < first + BlockCount(info.wire));
    });
}

// The fields of a settings file of this unit that fill the block: two units
// whose files fill it differently keep different values in it.
std::vector<const Field*> FieldsFilling(UnitBlock block, int unitModel,
                                        const BlockVariants& variants) {
    std::vector<const Field*> fields = FixedFieldsOf(unitModel, variants);
    for (const Field& field : ExtensionBlock())
        fields.push_back(&field);
    std::erase_if(fields, [&](const Field* field) {
        const FieldDestination destination = DestinationOf(field->source, variants);
        const auto* filled = std::get_if<UnitBlock>(&destination);
        return filled == nullptr || *filled != block;
    });
    return fields;
}

}  // namespace

void KeepLoadedUnit(CQVCOMDoc& doc) {
    if (!doc.m_loadedUnit) {
        doc.m_loadedUnit = {doc.m_nUnitModel, doc.m_aVariant, doc.m_aExtVariant,
                            doc.m_abBlockNotLoaded, doc.m_abMapNotLoaded};
    }
}

void MarkWhatTheChangeLacks(CQVCOMDoc& doc) {
    if (!doc.m_loadedUnit)
        return;
    const SessionState::LoadedUnit& loaded = *doc.m_loadedUnit;
    doc.m_abBlockNotLoaded = loaded.abBlockNotLoaded;
    doc.m_abMapNotLoaded = loaded.abMapNotLoaded;
    const UnitCodes now{doc.m_aVariant, doc.m_aExtVariant, doc.m_nUnitModel};
    const UnitCodes before{loaded.variants, loaded.ext, loaded.unitModel};
    for (const MapInfo& info : MapCatalogue()) {
        const Presence& has = CommandDef(info.wire.firstBlock).writeWhen;
        if (has.Holds(now) && !has.Holds(before))
            doc.m_abMapNotLoaded[info.index] = true;
    }
    for (const UnitCommandDef& def : UnitCommandCatalogue()) {
        if (IsMapBlock(def.block) || !def.writeWhen.Holds(now))
            continue;
        if (!def.writeWhen.Holds(before) ||
            FieldsFilling(def.block, loaded.unitModel, loaded.variants) !=
                FieldsFilling(def.block, doc.m_nUnitModel, doc.m_aVariant))
            doc.m_abBlockNotLoaded[static_cast<std::size_t>(def.block)] = true;
    }
}

}  // namespace settingfile
