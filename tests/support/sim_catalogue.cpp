/*
 * Keeps a memory of bytes per command and answers read and write frames from it. The constructor
 * picks the catalogue entries whose conditions hold for this unit's codes and fills their stores.
 * Attach hooks Answer into the simulator, and a test looks at or changes the same bytes through
 * Data, SetData and MapCells. Several catalogue entries, called forms here, may share a command
 * byte and then share its store, so a write through one shows in the others.
 */
#include "tests/support/sim_catalogue.h"

#include <algorithm>

#include "document/link/EngineRecords.h"
#include "tests/support/sim_axes.h"
#include "tests/support/unit_frame.h"

namespace unitsim {

namespace {

constexpr int kMapCells = 400;

bool Readable(const UnitCommandDef& def) {
    return (def.transfers & (kShortRead | kBlockRead)) != 0;
}

// A map block's 100 bytes hold 100 byte cells or 50 word cells; the cell
// row of a map comes just before its first block.
const UnitCommandDef& CellRowOf(UnitBlock firstBlock) {
    return CommandDef(static_cast<UnitBlock>(static_cast<int>(firstBlock) - 1));
}

}  // namespace

CatalogueUnit::CatalogueUnit(const BlockVariants& variants, const ExtVariants& ext, int unitModel)
    : m_variants(variants), m_ext(ext), m_unitModel(unitModel) {
    const UnitCodes codes{m_variants, m_ext, m_unitModel};
    for (const UnitCommandDef& def : UnitCommandCatalogue()) {
        // A cell write has no store of its own: AnswerCell puts its value into the map's blocks.
        if (def.transfers == kCellWrite)
            continue;
        if (!def.readWhen.Holds(codes) && !def.writeWhen.Holds(codes))
            continue;
        std::vector<std::uint8_t>& store = m_store[def.command];
        // A longer form of the same command only extends the store; the bytes already filled in
        // stay. The remainder by 255 plus 1 keeps the pattern within 1 to 255: command 0x10 would
        // start with 113, then 126.
        const std::size_t oldSize = store.size();
        if (store.size() < static_cast<std::size_t>(def.dataBytes))
            store.resize(static_cast<std::size_t>(def.dataBytes));
        // Never 0, and different in every block and position.
        for (std::size_t i = oldSize; i < store.size(); ++i)
            store[i] = static_cast<std::uint8_t>(1 + (def.command * 7 + i * 13) % 255);
    }
    // The axes rise as a real unit's do.
    for (auto& [command, store] : m_store) {
        const std::vector<std::uint8_t> axes = UnitAxes(command);
        // UnitAxes is empty for other commands, so their pattern stays as it is.
        std::copy_n(axes.begin(), std::min(axes.size(), store.size()), store.begin());
    }
}

// Returns null when the table has no record for the model and variant, so callers have to check.
std::unique_ptr<CatalogueUnit> CatalogueUnit::ForModel(int unitModel, int modelVariant,
                                                       bool extensions) {
    const EngineRecord* record = FindEngineRecord(unitModel, modelVariant);
    if (record == nullptr)
        return nullptr;
    return std::make_unique<CatalogueUnit>(*record, ExtVariantTable[extensions ? 1 : 0], unitModel);
}

void CatalogueUnit::Attach(UnitSimulator& unit) {
    unit.AddResponder(
        [this](UnitSimulator&, const std::vector<std::uint8_t>& frame) { return Answer(frame); });
}

// A block counts as present when it can be either read or written under this unit's codes.
bool CatalogueUnit::Has(UnitBlock block) const {
    const UnitCommandDef& def = CommandDef(block);
    const UnitCodes codes{m_variants, m_ext, m_unitModel};
    return def.readWhen.Holds(codes) || def.writeWhen.Holds(codes);
}

// The span looks straight into the store, so writing to it changes what the unit answers next. It
// covers the first dataBytes of the command's store, and is empty for a block the unit does not
// have.
std::span<std::uint8_t> CatalogueUnit::Data(UnitBlock block) {
    const UnitCommandDef& def = CommandDef(block);
    auto it = m_store.find(def.command);
    if (it == m_store.end() || !Has(block))
        return {};
    return std::span<std::uint8_t>(it->second).first(static_cast<std::size_t>(def.dataBytes));
}

// Shorter data leave the rest of the block as it was, longer data are cut off, and a block the
// unit lacks takes nothing.
void CatalogueUnit::SetData(UnitBlock block, std::span<const std::uint8_t> data) {
    std::span<std::uint8_t> held = Data(block);
    std::copy_n(data.begin(), std::min(data.size(), held.size()), held.begin());
}

// The width of a cell comes from the map's cell row. Byte cells give 100 a block and 4 blocks,
// word cells 50 a block and 8 blocks. The unit must have all of these blocks, as the spans are
// indexed without a check.
std::vector<std::uint16_t> CatalogueUnit::MapCells(UnitBlock firstBlock) {
    const int width = CellRowOf(firstBlock).dataBytes;
    const int perBlock = 100 / width;
    std::vector<std::uint16_t> cells;
    for (int k = 0; k < kMapCells / perBlock; ++k) {
        std::span<std::uint8_t> data = Data(MapBlock(firstBlock, k));
        for (int i = 0; i < perBlock; ++i) {
            const std::size_t at = static_cast<std::size_t>(i * width);
            cells.push_back(width == 2 ? static_cast<std::uint16_t>(data[at] | data[at + 1] << 8)
                                       : data[at]);
        }
    }
    return cells;
}

std::vector<const UnitCommandDef*> CatalogueUnit::FormsOf(std::uint8_t command) const {
    std::vector<const UnitCommandDef*> forms;
    for (const UnitCommandDef& def : UnitCommandCatalogue())
        if (def.command == command && Has(def.block))
            forms.push_back(&def);
    return forms;
}

// The result has three meanings: nullopt leaves the frame to other responders, an empty vector is
// silence, and anything else is the reply.
std::optional<std::vector<std::uint8_t>> CatalogueUnit::Answer(
    const std::vector<std::uint8_t>& frame) {
    const std::vector<const UnitCommandDef*> forms = FormsOf(frame[0]);
    if (forms.empty())
        return std::nullopt;
    const UnitCodes codes{m_variants, m_ext, m_unitModel};
    const std::vector<std::uint8_t> silence;
    // Three bytes are command, length and checksum with no data, which makes the frame a read. The
    // first readable form in catalogue order answers.
    if (frame.size() == 3) {
        for (const UnitCommandDef* def : forms) {
            if (!Readable(*def) || !def->readWhen.Holds(codes))
                continue;
            return MakeFrame(def->command, Data(def->block));
        }
        return silence;
    }
    const std::size_t dataBytes = frame.size() - 3;
    for (const UnitCommandDef* def : forms) {
        if (!def->writeWhen.Holds(codes))
            continue;
        if (def->transfers == kCellWrite) {
            // A frame that does not fit as a cell write may still fit another form of the command,
            // so the search goes on.
            if (auto answer = AnswerCell(*def, frame))
                return answer;
            continue;
        }
        if (dataBytes != static_cast<std::size_t>(def->dataBytes))
            continue;
        // Skips command and length in front and the checksum at the end. The store is long enough,
        // since the constructor sized it for every form that can be written.
        std::copy(frame.begin() + 2, frame.end() - 1, m_store[def->command].begin());
        return std::vector<std::uint8_t>(std::begin(kAck), std::end(kAck));
    }
    return silence;
}

// [command][width + 4][index low][index high][value][checksum]
std::optional<std::vector<std::uint8_t>> CatalogueUnit::AnswerCell(
    const UnitCommandDef& def, const std::vector<std::uint8_t>& frame) {
    const int width = def.dataBytes;
    // A byte cell makes a frame of 6 bytes, a word cell one of 7.
    if (frame.size() != static_cast<std::size_t>(width + 5))
        return std::nullopt;
    const int cell = frame[2] | frame[3] << 8;
    if (cell >= kMapCells)
        return std::nullopt;
    const int perBlock = 100 / width;
    // The reverse of CellRowOf: the map's first block follows its cell row in the enumeration, so
    // that order must be kept.
    const UnitBlock firstBlock = static_cast<UnitBlock>(static_cast<int>(def.block) + 1);
    std::span<std::uint8_t> data = Data(MapBlock(firstBlock, cell / perBlock));
    // Word cell 123 has 50 cells to a block, so it goes to block 2 as cell 23, at byte 46.
    std::copy_n(frame.begin() + 4, width, data.begin() + (cell % perBlock) * width);
    return std::vector<std::uint8_t>(std::begin(kAck), std::end(kAck));
}

}  // namespace unitsim
