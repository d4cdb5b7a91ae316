// The load chain of a settings file (.hd1).

#include "document/files/SettingFileReader.h"

#include <algorithm>

#include "document/QVCOMDoc.h"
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

}  // namespace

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

bool HoldsFixedPart(const CQVCOMDoc& doc, std::size_t size) {
    if (size < static_cast<std::size_t>(kFirstMemoOffset))
        return false;
    for (const Field* field : FixedFieldsOf(doc.m_nUnitModel, doc.m_aVariant)) {
        const bool memo = std::holds_alternative<Memo>(field->source);
        if (!memo && static_cast<std::size_t>(field->offset + Width(field->source)) > size)
            return false;
    }
    return true;
}

void LoadBlocks(CQVCOMDoc& doc, std::span<const std::uint8_t> file) {
    doc.m_aViewBufLoaded.fill(0);
    doc.m_nFileReadEnd = 0;
    const std::vector<const Field*> fields = FixedFieldsOf(doc.m_nUnitModel, doc.m_aVariant);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& field = *fields[i];
        const int width = Width(field.source);
        doc.m_nFileReadEnd = std::max(doc.m_nFileReadEnd, field.offset + width);
        const bool held = InFile(field.offset, width, file) && !OwnedByLater(fields, i);
        if (held) {
            TakeField(doc, field.source,
                      file.subspan(static_cast<std::size_t>(field.offset),
                                   static_cast<std::size_t>(width)));
        } else if (const auto* memo = std::get_if<Memo>(&field.source)) {
            doc.m_astrAirFlowMemo[memo->index] = std::string(kMemoBytes, ' ');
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
        }
    }
    // A flag kept from before the load decides as a read one would.
    doc.m_aExtVariant = ExtVariantTable[doc.m_byExtSettings == 1 ? 1 : 0];
    doc.m_IdleD.afPressure[kIdleDNone] = kNoPressure;
    doc.m_IdleD.awValue[kIdleDNone] = 0;
}

}  // namespace settingfile
