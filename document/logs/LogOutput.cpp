/*
 * Writes blocks one after another at the document's write position, which moves on only after a
 * successful write; the first failure blocks all later ones.
 */
#include "document/logs/LogOutput.h"

#include <algorithm>

#include "document/QVCOMDoc.h"

namespace logfile {

LogOutput::LogOutput(CQVCOMDoc& doc, platform::BinaryFile& file) : m_doc(doc), m_file(file) {}

void LogOutput::Put(std::span<const std::uint8_t> block) {
    if (!m_ok)
        return;
    const auto position = static_cast<std::uint64_t>(m_doc.m_nLogWritePos);
    m_ok = m_doc.WriteFileAt(m_file, position, block);
    if (!m_ok)
        return;
    m_doc.m_nLogWritePos += static_cast<int>(block.size());
    // The end mark never moves back.
    m_doc.m_nFileWriteEnd = std::max(m_doc.m_nFileWriteEnd, m_doc.m_nLogWritePos);
}

}  // namespace logfile
