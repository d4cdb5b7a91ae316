#pragma once

#include <cstdint>
#include <span>
#include <string>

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

private:
    SessionState& m_session;
    platform::BinaryFile m_file;
    std::uint64_t m_length = 0;
    bool m_failed = false;
};

}  // namespace logfile
