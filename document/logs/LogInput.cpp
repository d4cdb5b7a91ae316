/*
 * Reads a log at given offsets through one open file and records how far the reading reached. Read
 * fills the caller's buffer and raises the read-end mark itself; ReadBlock lends out a view of one
 * shared buffer and leaves the mark to ReadRecords. Open has to succeed first, and a read error
 * stays remembered.
 */
#include "document/logs/LogInput.h"

#include <algorithm>
#include <climits>

#include "document/SessionState.h"
#include "platform/file_size.h"

namespace logfile {

namespace {

// Large enough that a whole log takes a few dozen reads, small enough to
// stay out of the way of the samples it fills.
constexpr std::size_t kBlockBytes = 64 * 1024;

}  // namespace

bool LogInput::Open(const std::string& path) {
    const auto length = platform::RegularFileSize(path);
    if (!length || !m_file.Open(path, platform::BinaryFile::Access::Read))
        return false;
    m_length = *length;
    return true;
}

bool LogInput::Read(std::uint64_t offset, std::span<std::uint8_t> buffer) {
    std::fill(buffer.begin(), buffer.end(), 0);
    RaiseReadEnd(offset + buffer.size());
    std::size_t got = 0;
    if (!m_file.ReadAt(offset, buffer.data(), buffer.size(), got)) {
        m_failed = true;
        std::fill(buffer.begin(), buffer.end(), 0);
        return false;
    }
    return got == buffer.size();
}

std::size_t LogInput::RecordsPerBlock(std::size_t size) {
    // A 48-byte record gives 65536 / 48 = 1365 per block; the minimum of 1 keeps ReadRecords
    // moving for a record larger than a block.
    return std::max<std::size_t>(1, kBlockBytes / size);
}

std::span<const std::uint8_t> LogInput::ReadBlock(std::uint64_t offset, std::size_t count,
                                                  bool& whole) {
    m_block.resize(count);
    std::size_t got = 0;
    if (!m_file.ReadAt(offset, m_block.data(), count, got)) {
        m_failed = true;
        whole = false;
        return {};
    }
    whole = got == count;
    // The view lasts only until the next ReadBlock, which refills m_block.
    return std::span(m_block).first(got);
}

void LogInput::RaiseReadEnd(std::uint64_t end) {
    end = std::min<std::uint64_t>(end, INT_MAX);
    if (m_session.m_nFileReadEnd < 0 || end > static_cast<std::uint64_t>(m_session.m_nFileReadEnd))
        m_session.m_nFileReadEnd = static_cast<int>(end);
}

}  // namespace logfile
