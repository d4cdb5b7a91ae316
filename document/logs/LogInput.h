#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/binary_file.h"

struct SessionState;

namespace logfile {

// A log opened for reading by one of the readers: its length and positional
// reads, each raising the document's m_nFileReadEnd to the end of what it
// asked for. A read error (as opposed to the end of the file) is remembered.
class LogInput {
public:
    explicit LogInput(SessionState& session) : m_session(session) {}

    // False when the path names no regular file or it does not open.
    bool Open(const std::string& path);
    std::uint64_t Length() const { return m_length; }

    // True when all of buffer was read at offset. What the file does not hold
    // is left zero.
    bool Read(std::uint64_t offset, std::span<std::uint8_t> buffer);
    bool Failed() const { return m_failed; }

    // Reads up to limit records of size bytes from offset on, a block of
    // many at a time, and gives each whole one to decode(record, index) in
    // order; returns how many it gave. m_nFileReadEnd ends where reading them
    // one by one, up to the first that is not whole, leaves it.
    template <typename Decode>
    int ReadRecords(std::uint64_t offset, std::size_t size, int limit, Decode&& decode) {
        int count = 0;
        bool whole = true;
        while (whole && count < limit) {
            const std::uint64_t at = offset + static_cast<std::uint64_t>(count) * size;
            const std::span<const std::uint8_t> block = ReadBlock(
                at, size * std::min<std::size_t>(limit - count, RecordsPerBlock(size)), whole);
            for (std::size_t record = 0; record + size <= block.size(); record += size)
                decode(block.subspan(record, size), count++);
        }
        if (limit > 0)
            RaiseReadEnd(offset + static_cast<std::uint64_t>(count + (whole ? 0 : 1)) * size);
        return count;
    }

private:
    static std::size_t RecordsPerBlock(std::size_t size);
    // The bytes at offset, at most count of them; whole is false when the
    // file ends first or the read fails.
    std::span<const std::uint8_t> ReadBlock(std::uint64_t offset, std::size_t count, bool& whole);
    void RaiseReadEnd(std::uint64_t end);

    SessionState& m_session;
    platform::BinaryFile m_file;
    std::uint64_t m_length = 0;
    bool m_failed = false;
    std::vector<std::uint8_t> m_block;
};

}  // namespace logfile
