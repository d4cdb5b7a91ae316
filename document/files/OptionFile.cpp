// Positional transfers on the option file, one record per call.

#include "document/files/OptionFile.h"

#include "document/QVCOMDoc.h"

// A failed read counts as zero bytes and a short one as what it brought, so the caller compares
// the count with the size it asked for.
std::size_t CQVCOMDoc::ReadFileAt(platform::BinaryFile& file, std::uint64_t offset,
                                  std::span<std::uint8_t> buffer) {
    std::size_t got = 0;
    if (!file.ReadAt(offset, buffer.data(), buffer.size(), got))
        return 0;
    return got;
}

bool CQVCOMDoc::WriteFileAt(platform::BinaryFile& file, std::uint64_t offset,
                            std::span<const std::uint8_t> data) {
    return file.WriteAt(offset, data.data(), data.size());
}

OptionFileAccess::OptionFileAccess(CQVCOMDoc& doc, platform::BinaryFile::Access access)
    : m_doc(doc) {
    // Without a path no open is tried, and m_bOpen is false for every later transfer.
    m_bOpen = !doc.m_strOptionFile.empty() && doc.m_fileOption.Open(doc.m_strOptionFile, access);
}

OptionFileAccess::~OptionFileAccess() {
    // The file object is the document's, so two accesses must not overlap: the first to end would
    // close the file under the other.
    m_doc.m_fileOption.Close();
}

bool OptionFileAccess::Read(std::uint64_t offset, std::span<std::uint8_t> record) {
    return m_bOpen && m_doc.ReadFileAt(m_doc.m_fileOption, offset, record) == record.size();
}

bool OptionFileAccess::Write(std::uint64_t offset, std::span<const std::uint8_t> record) {
    return m_bOpen && m_doc.WriteFileAt(m_doc.m_fileOption, offset, record);
}

bool OptionFileAccess::ReadAll(std::vector<std::uint8_t>& contents) {
    contents.clear();
    if (!m_bOpen)
        return false;
    std::uint8_t buffer[4096];
    std::size_t got = 0;
    // contents.size() doubles as the next offset. A full buffer means more may follow: 5000 bytes
    // end after reads of 4096 and 904, while 8192 bytes need a third.
    do {
        if (!m_doc.m_fileOption.ReadAt(contents.size(), buffer, sizeof buffer, got))
            return false;
        contents.insert(contents.end(), buffer, buffer + got);
    } while (got == sizeof buffer);
    return true;
}
