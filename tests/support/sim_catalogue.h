#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "document/VariantCodes.h"
#include "document/blocks/UnitCommands.h"
#include "tests/support/unit_simulator.h"

namespace unitsim {

// The blocks of the command catalogue as a unit of one kind keeps them: it
// answers a read of every block it has with the block's data (a map block
// with the 100-byte block reply), stores every write of the right length and
// every cell write, and acknowledges them. A write of another length is
// recorded by the unit and not acknowledged. Commands the unit does not have
// are left to the other responders.
class CatalogueUnit {
public:
    CatalogueUnit(const BlockVariants& variants, const ExtVariants& ext, int unitModel);
    // A unit of a model and variant of the EngineRecord table, with or without
    // the extension blocks.
    static std::unique_ptr<CatalogueUnit> ForModel(int unitModel, int modelVariant,
                                                   bool extensions);

    // Adds the responder; this object must outlive the simulator's use of it.
    void Attach(UnitSimulator& unit);

    bool Has(UnitBlock block) const;
    // The block's data as the unit keeps them (the block's own length). Every
    // block starts with a pattern of non-zero bytes of its own, but the map
    // axes, which rise as a unit's do (UnitAxes).
    std::span<std::uint8_t> Data(UnitBlock block);
    void SetData(UnitBlock block, std::span<const std::uint8_t> data);
    // The 400 cells of the map whose first block this is.
    std::vector<std::uint16_t> MapCells(UnitBlock firstBlock);

    const BlockVariants& Variants() const { return m_variants; }
    const ExtVariants& Ext() const { return m_ext; }
    int UnitModel() const { return m_unitModel; }

private:
    std::optional<std::vector<std::uint8_t>> Answer(const std::vector<std::uint8_t>& frame);
    std::optional<std::vector<std::uint8_t>> AnswerCell(const UnitCommandDef& def,
                                                        const std::vector<std::uint8_t>& frame);
    // The forms of the command this unit has.
    std::vector<const UnitCommandDef*> FormsOf(std::uint8_t command) const;

    BlockVariants m_variants;
    ExtVariants m_ext;
    int m_unitModel;
    // One store per command byte, as long as its longest form.
    std::map<std::uint8_t, std::vector<std::uint8_t>> m_store;
};

}  // namespace unitsim
