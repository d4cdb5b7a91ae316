// The save chain of a settings file (.hd1): the file is built in memory and
// put in the target's place only once all of it is written.

#include <algorithm>
#include <functional>
#include <vector>

#include "document/QVCOMDoc.h"
#include "document/files/Savefile.h"
#include "document/files/SettingFieldCodec.h"
#include "document/files/SettingFileMessages.h"
#include "platform/file_replace.h"

namespace {

using namespace settingfile;

// The file as the chain writes it; each write raises m_nFileWriteEnd, and a
// range no writer touches stays zero.
class FileImage {
public:
    explicit FileImage(CQVCOMDoc& doc) : m_doc(doc) { m_doc.m_nFileWriteEnd = 0; }

    std::span<std::uint8_t> WriteAt(int offset, int length) {
        const auto end = static_cast<std::size_t>(offset + length);
        if (m_bytes.size() < end)
            m_bytes.resize(end, 0);
        m_doc.m_nFileWriteEnd = std::max(m_doc.m_nFileWriteEnd, offset + length);
        return std::span(m_bytes).subspan(static_cast<std::size_t>(offset),
                                          static_cast<std::size_t>(length));
    }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    CQVCOMDoc& m_doc;
    std::vector<std::uint8_t> m_bytes;
};

std::vector<std::uint8_t> BuildSettingFile(CQVCOMDoc& doc,
                                           std::span<const std::uint8_t, kEngineCodeSize> code) {
    FileImage file(doc);
    std::ranges::copy(code, file.WriteAt(0, kEngineCodeSize).begin());
    for (const Field* field : FixedFieldsOf(doc.m_nUnitModel, doc.m_aVariant))
        PutField(doc, field->source, file.WriteAt(field->offset, Width(field->source)));
    doc.m_nExtBase = doc.m_nFileWriteEnd;
    for (const Field& field : ExtensionBlock())
        PutField(doc, field.source,
                 file.WriteAt(doc.m_nExtBase + field.offset, Width(field.source)));
    return file.Bytes();
}

}  // namespace

platform::Committed CQVCOMDoc::SaveAllBlocks() {
    const auto code = SettingEngineCode(m_strEngineCode);
    const std::vector<std::uint8_t> bytes = BuildSettingFile(*this, code);
    platform::FileReplacement file;
    if (!file.Begin(GetFilePath()) || !file.File().WriteAt(0, bytes.data(), bytes.size()))
        return platform::Committed::Failed;
    const platform::Committed committed = file.Commit();
    if (committed != platform::Committed::Failed)
        m_strEngineCode.assign(code.begin(), code.end());
    return committed;
}

bool CQVCOMDoc::SaveSettingFile(const std::string& path) {
    const std::string previous = GetFilePath();
    SetFilePath(path);
    if (ReportSave(SaveAllBlocks(), path))
        return true;
    SetFilePath(previous);
    return false;
}

bool CQVCOMDoc::CanSaveSettingFile() const {
    if (OperatingMode() != ModeOnline)
        return true;
    // A block the unit did not give holds placeholders, which the file would
    // later send to a unit as settings.
    return m_bDownloadDone == 0 && std::ranges::none_of(m_abBlockUnread, std::identity{});
}
