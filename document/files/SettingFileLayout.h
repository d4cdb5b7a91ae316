#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "document/MapData.h"
#include "document/MapTypes.h"
#include "document/SetupImages.h"
#include "document/VariantCodes.h"
#include "document/blocks/BlockLayout.h"
#include "document/files/AirFlowMemo.h"

// The places of a settings file (.hd1) and of an old settings file (.dat):
// where each value of the document lies in the file. Blocks of the unit are
// named by their data bytes, which BlockLayout.h places in the images, so
// the files and the unit's frames cannot disagree on where a value lives.
namespace settingfile {

inline constexpr int kEngineCodeSize = 8;
// Files of earlier versions end here, before the memos.
inline constexpr int kFirstMemoOffset = 2731;
inline constexpr int kExtensionBlockSize = 78;

// When a field is in the file, by the unit model and the BlockVariant codes.
struct FileCondition {
    enum class Test : std::uint8_t { Always, Model, OtherModel, Variant, VariantNot };
    Test test = Test::Always;
    int index = 0;  // the unit model, or the m_aVariant index
    int code = 0;

    static constexpr FileCondition Always() { return {}; }
    static constexpr FileCondition Model(int model) { return {Test::Model, model, 0}; }
    static constexpr FileCondition OtherModel(int model) { return {Test::OtherModel, model, 0}; }
    // m_aVariant[index] == code, or != code.
    static constexpr FileCondition Variant(int index, int code) {
        return {Test::Variant, index, code};
    }
    static constexpr FileCondition VariantNot(int index, int code) {
        return {Test::VariantNot, index, code};
    }

    bool Holds(int unitModel, const BlockVariants& variants) const;
};

using ImageAccess = std::span<std::uint8_t> (*)(SetupImages&);

// Data bytes first, first + step, ... (count of them) of a block, one file
// byte each, or each widened to a word whose high byte is 0.
struct BlockData {
    const BlockLayout* layout;
    std::uint8_t first;
    std::uint8_t count;
    std::uint8_t step;
    bool widened;
};
// A map of byte cells as 400 low bytes, of word cells as 800 bytes.
struct ByteMap {
    MapTable MapData::*map;
};
struct WordMap {
    MapTable MapData::*map;
};
// The first words of the load or the rpm axis of an axis set, which travels
// to the unit as block.
struct AxisWords {
    MapAxes MapData::*axes;
    bool rpm;
    std::uint8_t words;
    UnitBlock block;
};
// Slots of the rev area (RevSlotWords), in the file order of a rev layout.
inline constexpr int kDocumentRevLayout = -1;  // the document's own, m_aVariant[17]
struct RevWords {
    int layout;
    std::uint8_t firstSlot;
    std::uint8_t slots;
};
// An air-flow memo: CP932 text, zero after it.
struct Memo {
    std::uint8_t index;
};
// Bytes of an image in data order; positions empty: the data fill it in order.
// The image travels to the unit as block.
struct ImageBytes {
    ImageAccess image;
    std::span<const int> positions;
    std::uint8_t count;
    int forcedZero;  // the data byte that is always 0 in the file and the image; -1 none
    UnitBlock block;
};
// m_byExtSettings: 0 or 1; on reading a larger value counts as 0.
struct ExtFlag {};
// m_byUnitInfo, the information byte the unit gave at identification.
struct UnitInfoByte {};
// IDLE-D: five pressures as IEEE floats, five value words.
struct IdleDPressures {};
struct IdleDValues {};
// Reading sets these image values to 0; nothing is in the file.
struct ClearedRun {
    BlockRun run;
};
// Reading makes every air-flow memo 30 blanks; nothing is in the file.
struct BlankMemos {};

using FieldSource =
    std::variant<BlockData, ByteMap, WordMap, AxisWords, RevWords, Memo, ImageBytes, ExtFlag,
                 UnitInfoByte, IdleDPressures, IdleDValues, ClearedRun, BlankMemos>;

struct Field {
    int offset;
    FieldSource source;
    FileCondition when = FileCondition::Always();
};

// A block's data bytes in file order: single bytes, runs, every other one.
constexpr FieldSource Data(const BlockLayout& layout, int first, int count = 1, int step = 1) {
    return BlockData{&layout, static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(count),
                     static_cast<std::uint8_t>(step), false};
}
constexpr FieldSource Widened(const BlockLayout& layout, int first, int count = 1) {
    return BlockData{&layout, static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(count), 1,
                     true};
}

// Bytes the field takes in the file.
constexpr int Width(const FieldSource& source) {
    struct Widths {
        constexpr int operator()(const BlockData& s) const { return s.count * (s.widened ? 2 : 1); }
        constexpr int operator()(const ByteMap&) const { return kMapCells; }
        constexpr int operator()(const WordMap&) const { return 2 * kMapCells; }
        constexpr int operator()(const AxisWords& s) const { return 2 * s.words; }
        constexpr int operator()(const RevWords& s) const { return 2 * s.slots; }
        constexpr int operator()(const Memo&) const { return static_cast<int>(kMemoBytes); }
        constexpr int operator()(const ImageBytes& s) const { return s.count; }
        constexpr int operator()(const ExtFlag&) const { return 1; }
        constexpr int operator()(const UnitInfoByte&) const { return 1; }
        constexpr int operator()(const IdleDPressures&) const { return 20; }
        constexpr int operator()(const IdleDValues&) const { return 10; }
        constexpr int operator()(const ClearedRun&) const { return 0; }
        constexpr int operator()(const BlankMemos&) const { return 0; }
    };
    return std::visit(Widths{}, source);
}

// The most data bytes of a block a field may name (an air-flow table has 64).
inline constexpr int kMaxBlockData = 128;

// Whether every block field names data bytes its block has.
constexpr bool FitsBlocks(std::span<const Field> fields) {
    for (const Field& field : fields) {
        if (const auto* data = std::get_if<BlockData>(&field.source)) {
            const int dataBytes = DataBytes(*data->layout);
            if (data->count == 0 || data->step == 0 || dataBytes > kMaxBlockData ||
                data->first + (data->count - 1) * data->step >= dataBytes)
                return false;
        }
        if (const auto* image = std::get_if<ImageBytes>(&field.source)) {
            if (!image->positions.empty() && image->positions.size() != image->count)
                return false;
        }
    }
    return true;
}

// Rev area: ten word slots, W0-W7 at 2088 and two at 2881, each holding one
// of the ten words of m_abRevSetting in the file order of the rev layout.
inline constexpr int kRevSlots = 10;
// The image word of each slot; nullptr for a rev layout without an order.
const std::array<int, kRevSlots>* RevSlotWords(int layout);
// The block a rev layout sends its words in; nullptr for a layout without an order.
const BlockLayout* RevBlockOf(int layout);
// The rev layout whose order the field follows on a unit of these codes.
int RevLayoutOf(const RevWords& field, const BlockVariants& variants);

// The extension block, offsets from m_nExtBase.
std::span<const Field> ExtensionBlock();

// The fields of the fixed part a unit's file holds, in the save chain's order.
std::vector<const Field*> FixedFieldsOf(int unitModel, const BlockVariants& variants);

}  // namespace settingfile
