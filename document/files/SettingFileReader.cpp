// The load chain of a settings file (.hd1).

#include "document/files/SettingFileReader.h"

#include <algorithm>

#include "document/QVCOMDoc.h"
#include "document/blocks/MapCatalogue.h"
#include "document/files/SettingFieldCodec.h"
#include "platform/binary_file.h"

namespace settingfile {

namespace {

constexpr std::size_t kReadLimit = 8192;
constexpr std::size_t kIdleDNone = 4;  // the fifth point, which means none
constexpr float kNoPressure = -760.0f;

bool Overlaps(const Field& a, const Field& b) {
    return a.offset < b.offset + Width(b.source) && b.offset < a.offset + Width(a.source);
}

// Whether a later field of the chain writes over some of this one's bytes.
bool OwnedByLater(const std::vector<const Field*>& fields, std::size_t i) {
    return std::any_of(fields.begin() + static_cast<std::ptrdiff_t>(i) + 1, fields.end(),
                       [&](const Field* later) { return Overlaps(*fields[i], *later); });
}

bool InFile(int offset, int width, std::span<const std::uint8_t> file) {
    return static_cast<std::size_t>(offset) + static_cast<std::size_t>(width) <= file.size();
}

// The block or map a field's values travel to the unit in.
struct Destination {
    const BlockVariants& variants;

    FieldDestination Map(MapTable MapData::*map) const {
        for (const MapInfo& info : MapCatalogue()) {
            if (info.member == map)
                return info.index;
        }
        return std::monostate{};
    }

    FieldDestination operator()(const BlockData& field) const { return field.layout->block; }
    FieldDestination operator()(const ByteMap& field) const { return Map(field.map); }
    FieldDestination operator()(const WordMap& field) const { return Map(field.map); }
    FieldDestination operator()(const AxisWords& field) const { return field.block; }
    FieldDestination operator()(const RevWords& field) const {
        if (const BlockLayout* block = RevBlockOf(RevLayoutOf(field, variants)))
            return block->block;
        return std::monostate{};
    }
    FieldDestination operator()(const ImageBytes& field) const { return field.block; }
    FieldDestination operator()(const IdleDPressures&) const { return UnitBlock::IdleD; }
    FieldDestination operator()(const IdleDValues&) const { return UnitBlock::IdleD; }
    // The extension flag and the memos never travel; the rest are the old format's.
    FieldDestination operator()(const auto&) const { return std::monostate{}; }
};

void MarkNotLoaded(CQVCOMDoc& doc, const FieldSource& source) {
    const FieldDestination destination = DestinationOf(source, doc.m_aVariant);
    if (const auto* block = std::get_if<UnitBlock>(&destination))
        doc.m_abBlockNotLoaded[static_cast<std::size_t>(*block)] = true;
    else if (const auto* map = std::get_if<MapHistoryIndex>(&destination))
        doc.m_abMapNotLoaded[*map] = true;
}

// A field the file does not hold takes the value of a new document (every
// image, map and axis starts at zero, and so does the extension flag) rather
// than keep what an earlier file or the unit left; and it is never sent.
void LeaveOut(CQVCOMDoc& doc, const FieldSource& source) {
    static constexpr std::array<std::uint8_t, 2 * kMapCells> kZeros{};
    TakeField(doc, source, std::span(kZeros).first(static_cast<std::size_t>(Width(source))));
    MarkNotLoaded(doc, source);
}

}  // namespace

FieldDestination DestinationOf(const FieldSource& source, const BlockVariants& variants) {
    return std::visit(Destination{variants}, source);
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path) {
    platform::BinaryFile file;
    if (!file.Open(path, platform::BinaryFile::Access::Read))
        return std::nullopt;
    std::vector<std::uint8_t> bytes(kReadLimit);
    std::size_t got = 0;
    // A directory opens but does not read.
    if (!file.ReadAt(0, bytes.data(), bytes.size(), got))
        return std::nullopt;
    bytes.resize(got);
    return bytes;
}

bool HoldsBlocksBeforeMemos(const CQVCOMDoc& doc, std::size_t size) {
    for (const Field* field : FixedFieldsOf(doc.m_nUnitModel, doc.m_aVariant)) {
        const auto end = static_cast<std::size_t>(field->offset + Width(field->source));
        if (field->offset < kFirstMemoOffset && end > size)
            return false;
    }
    return true;
}

void LoadBlocks(CQVCOMDoc& doc, std::span<const std::uint8_t> file) {
    doc.m_aViewBufLoaded.fill(0);
    doc.m_nFileReadEnd = 0;
    doc.ClearNotLoaded();
    const std::vector<const Field*> fields = FixedFieldsOf(doc.m_nUnitModel, doc.m_aVariant);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& field = *fields[i];
        const int width = Width(field.source);
        doc.m_nFileReadEnd = std::max(doc.m_nFileReadEnd, field.offset + width);
        const bool inFile = InFile(field.offset, width, file);
        if (inFile && !OwnedByLater(fields, i)) {
            TakeField(doc, field.source,
                      file.subspan(static_cast<std::size_t>(field.offset),
                                   static_cast<std::size_t>(width)));
        } else if (const auto* memo = std::get_if<Memo>(&field.source)) {
            doc.m_astrAirFlowMemo[memo->index] = std::string(kMemoBytes, ' ');
        } else if (!inFile) {
            LeaveOut(doc, field.source);
        }
    }

    doc.m_nExtBase = doc.m_nFileReadEnd;
    for (const Field& field : ExtensionBlock()) {
        const int offset = doc.m_nExtBase + field.offset;
        const int width = Width(field.source);
        if (InFile(offset, width, file)) {
            TakeField(
                doc, field.source,
                file.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(width)));
        } else {
            LeaveOut(doc, field.source);
        }
    }
    doc.m_IdleD.afPressure[kIdleDNone] = kNoPressure;
    doc.m_IdleD.awValue[kIdleDNone] = 0;
}

}  // namespace settingfile
