#include "document/logs/LogInput.h"

#include <algorithm>
#include <climits>

#include "document/SessionState.h"
#include "platform/file_size.h"

namespace logfile {

bool LogInput::Open(const std::string& path) {
    const auto length = platform::RegularFileSize(path);
    if (!length || !m_file.Open(path, platform::BinaryFile::Access::Read))
        return false;
    m_length = *length;
    return true;
}

bool LogInput::Read(std::uint64_t offset, std::span<std::uint8_t> buffer) {
    std::fill(buffer.begin(), buffer.end(), 0);
    const std::uint64_t end = std::min<std::uint64_t>(offset + buffer.size(), INT_MAX);
    if (m_session.m_nFileReadEnd < 0 || end > static_cast<std::uint64_t>(m_session.m_nFileReadEnd))
        m_session.m_nFileReadEnd = static_cast<int>(end);
    std::size_t got = 0;
    if (!m_file.ReadAt(offset, buffer.data(), buffer.size(), got)) {
        m_failed = true;
        std::fill(buffer.begin(), buffer.end(), 0);
        return false;
    }
    return got == buffer.size();
}

}  // namespace logfile
