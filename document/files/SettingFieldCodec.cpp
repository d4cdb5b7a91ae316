/*
 * Moves one field between the document and its bytes in a settings file. PutField and TakeField
 * dispatch on the field's kind with std::visit, to Putter for saving and to Taker for loading. The
 * two visitors mirror each other and share the helpers that turn a field's description into
 * positions, so a layout change on one side needs the same change on the other. Neither checks the
 * span's size.
 */
#include "document/files/SettingFieldCodec.h"

#include <algorithm>
#include <bit>

#include "document/QVCOMDoc.h"
#include "document/blocks/UnitTransfer.h"

namespace settingfile {

namespace {

// The tables' FitsBlocks checks keep every block within it.
using BlockBuffer = std::array<std::uint8_t, kMaxBlockData>;

constexpr int kIdleDPoints = 5;

// Steps through interleaved data: first 1, count 3 and step 2 pick data bytes 1, 3 and 5.
int DataIndex(const BlockData& field, int i) {
    return field.first + i * field.step;
}

// Null when the layout has no file order; both visitors then skip the field.
const std::array<int, kRevSlots>* SlotWordsOf(const CQVCOMDoc& doc, const RevWords& field) {
    return RevSlotWords(RevLayoutOf(field, doc.m_aVariant));
}

// An empty position list means the image is stored in its own order.
std::size_t ImagePosition(const ImageBytes& field, int i) {
    return static_cast<std::size_t>(field.positions.empty() ? i : field.positions[i]);
}

// Returns a reference into the document, so Taker can assign through it.
std::array<std::uint16_t, kMapSide + 1>& AxisOf(CQVCOMDoc& doc, const AxisWords& field) {
    MapAxes& axes = doc.*field.axes;
    return field.rpm ? axes.awRpm : axes.awLoad;
}

// Needs one overload for each kind of FieldSource, as Taker does; a kind that neither an overload
// nor a conversion covers fails to compile in std::visit.
struct Putter {
    CQVCOMDoc& doc;
    std::span<std::uint8_t> out;

    void operator()(const BlockData& field) const {
        BlockBuffer data{};
        GatherBlockData(doc, *field.layout, data.data());
        // A widened byte takes two file bytes with the data in the first; the second is left as
        // the caller supplied it. Six widened values thus fill 12 bytes.
        const int width = field.widened ? 2 : 1;
        for (int i = 0; i < field.count; ++i)
            out[static_cast<std::size_t>(i * width)] = data[DataIndex(field, i)];
    }
    void operator()(const ByteMap& field) const {
        const MapTable& map = doc.*field.map;
        // Only the low byte of a cell is stored: 300 would come back as 44.
        for (int c = 0; c < kMapCells; ++c)
            out[c] = static_cast<std::uint8_t>(map[c]);
    }
    void operator()(const WordMap& field) const {
        const MapTable& map = doc.*field.map;
        for (int c = 0; c < kMapCells; ++c)
            PutWord(&out[2 * c], map[c]);
    }
    void operator()(const AxisWords& field) const {
        const auto& axis = AxisOf(doc, field);
        for (int k = 0; k < field.words; ++k)
            PutWord(&out[2 * k], axis[k]);
    }
    // A rev layout without a file order leaves the area zero.
    void operator()(const RevWords& field) const {
        const auto* words = SlotWordsOf(doc, field);
        if (words == nullptr)
            return;
        for (int k = 0; k < field.slots; ++k) {
            // The table gives word indexes, doubled here to byte positions. With firstSlot 8, k =
            // 0 and 1 take slots 8 and 9, but still go to the start of out.
            const auto at = static_cast<std::size_t>(2 * (*words)[field.firstSlot + k]);
            out[2 * k] = doc.m_abRevSetting[at];
            out[2 * k + 1] = doc.m_abRevSetting[at + 1];
        }
    }
    void operator()(const Memo& field) const {
        const auto bytes = EncodeMemo(doc.m_astrAirFlowMemo[field.index]);
        std::copy(bytes.begin(), bytes.end(), out.begin());
    }
    void operator()(const ImageBytes& field) const {
        const std::span<std::uint8_t> image = field.image(doc);
        // The forcedZero index is written as 0 whatever the image holds; -1 matches no index and
        // forces nothing.
        for (int i = 0; i < field.count; ++i)
            out[i] = i == field.forcedZero ? 0 : image[ImagePosition(field, i)];
    }
    void operator()(const ExtFlag&) const { out[0] = doc.m_byExtSettings; }
    void operator()(const UnitInfoByte&) const { out[0] = doc.m_byUnitInfo; }
    void operator()(const IdleDPressures&) const {
        for (int i = 0; i < kIdleDPoints; ++i) {
            // The float is stored as its bit pattern, low word first: 1.0 is 0x3F800000, so the
            // words are 0x0000 and 0x3F80. Five points take 20 bytes.
            const auto bits = std::bit_cast<std::uint32_t>(doc.m_IdleD.afPressure[i]);
            PutWord(&out[4 * i], static_cast<std::uint16_t>(bits & 0xFFFF));
            PutWord(&out[4 * i + 2], static_cast<std::uint16_t>(bits >> 16));
        }
    }
    void operator()(const IdleDValues&) const {
        for (int i = 0; i < kIdleDPoints; ++i)
            PutWord(&out[2 * i], doc.m_IdleD.awValue[i]);
    }
    // Nothing is stored for these two kinds, so out keeps what the caller put there; they act only
    // on loading.
    void operator()(const ClearedRun&) const {}
    void operator()(const BlankMemos&) const {}
};

struct Taker {
    CQVCOMDoc& doc;
    std::span<const std::uint8_t> in;

    // The block's other data bytes go back as they were.
    void operator()(const BlockData& field) const {
        BlockBuffer data{};
        // PlaceBlockData takes the whole block, so it is filled from the document first; otherwise
        // the bytes this field does not name would be placed as zeros.
        GatherBlockData(doc, *field.layout, data.data());
        const int width = field.widened ? 2 : 1;
        // For a widened value only the first of the two file bytes is read.
        for (int i = 0; i < field.count; ++i)
            data[DataIndex(field, i)] = in[static_cast<std::size_t>(i * width)];
        PlaceBlockData(doc, *field.layout, data.data());
    }
    // The spare word after the 400 cells keeps its value.
    void operator()(const ByteMap& field) const {
        MapTable& map = doc.*field.map;
        for (int c = 0; c < kMapCells; ++c)
            map[c] = in[c];
    }
    void operator()(const WordMap& field) const {
        MapTable& map = doc.*field.map;
        for (int c = 0; c < kMapCells; ++c)
            map[c] = WordAt(&in[2 * c]);
    }
    void operator()(const AxisWords& field) const {
        auto& axis = AxisOf(doc, field);
        for (int k = 0; k < field.words; ++k)
            axis[k] = WordAt(&in[2 * k]);
    }
    void operator()(const RevWords& field) const {
        const auto* words = SlotWordsOf(doc, field);
        if (words == nullptr)
            return;
        for (int k = 0; k < field.slots; ++k) {
            // Uses the same slot table as Putter, so each word returns to the image position it
            // was saved from.
            const auto at = static_cast<std::size_t>(2 * (*words)[field.firstSlot + k]);
            doc.m_abRevSetting[at] = in[2 * k];
            doc.m_abRevSetting[at + 1] = in[2 * k + 1];
        }
    }
    void operator()(const Memo& field) const {
        doc.m_astrAirFlowMemo[field.index] = DecodeMemo(in);
    }
    void operator()(const ImageBytes& field) const {
        const std::span<std::uint8_t> image = field.image(doc);
        // The forced byte becomes 0 in the document too, even if the file holds another value
        // there.
        for (int i = 0; i < field.count; ++i)
            image[ImagePosition(field, i)] = i == field.forcedZero ? 0 : in[i];
    }
    void operator()(const ExtFlag&) const {
        // Values above 1 fall back to 0, which must happen before the lookup since the byte
        // indexes ExtVariantTable. The variants are replaced with the flag so that the two stay in
        // step.
        doc.m_byExtSettings = in[0] > 1 ? 0 : in[0];
        doc.m_aExtVariant = ExtVariantTable[doc.m_byExtSettings];
    }
    void operator()(const UnitInfoByte&) const { doc.m_byUnitInfo = in[0]; }
    void operator()(const IdleDPressures&) const {
        for (int i = 0; i < kIdleDPoints; ++i) {
            // The high word is widened before the shift; as a 16-bit value it would be promoted to
            // signed int.
            const std::uint32_t bits = WordAt(&in[4 * i]) | std::uint32_t{WordAt(&in[4 * i + 2])}
                                                                << 16;
            doc.m_IdleD.afPressure[i] = std::bit_cast<float>(bits);
        }
    }
    void operator()(const IdleDValues&) const {
        for (int i = 0; i < kIdleDPoints; ++i)
            doc.m_IdleD.awValue[i] = WordAt(&in[2 * i]);
    }
    // Loading clears the run in the document and reads nothing from in; ClearRuns takes a span, so
    // the single run is passed as a span of one.
    void operator()(const ClearedRun& field) const { ClearRuns(doc, std::span(&field.run, 1)); }
    void operator()(const BlankMemos&) const {
        // Every memo becomes kMemoBytes blanks, not an empty string.
        doc.m_astrAirFlowMemo.fill(std::string(kMemoBytes, ' '));
    }
};

}  // namespace

// doc is not const even for saving, because the image accessors take a mutable object.
void PutField(CQVCOMDoc& doc, const FieldSource& source, std::span<std::uint8_t> out) {
    std::visit(Putter{doc, out}, source);
}

void TakeField(CQVCOMDoc& doc, const FieldSource& source, std::span<const std::uint8_t> in) {
    std::visit(Taker{doc, in}, source);
}

std::array<std::uint8_t, kEngineCodeSize> SettingEngineCode(const std::string& code) {
    std::array<std::uint8_t, kEngineCodeSize> field;
    field.fill(' ');
    // A code longer than the field is cut to its first 8 characters.
    std::copy_n(code.begin(), std::min(code.size(), field.size()), field.begin());
    // A code of eight blanks stays as it is.
    const auto first = std::find_if(field.begin(), field.end(), [](auto c) { return c != ' '; });
    // Rotating keeps all 8 characters: two blanks, AB and four blanks become AB and six blanks.
    // Blanks inside the code stay where they are.
    if (first != field.end())
        std::rotate(field.begin(), first, field.end());
    return field;
}

}  // namespace settingfile
