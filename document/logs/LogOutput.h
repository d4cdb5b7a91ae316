#pragma once

#include <cstdint>
#include <span>

#include "platform/binary_file.h"

class CQVCOMDoc;

namespace logfile {

// Blocks written one after another from m_nLogWritePos on through the
// document's positional primitive, advancing m_nLogWritePos and raising
// m_nFileWriteEnd. After a failed write nothing more is written.
class LogOutput {
public:
    LogOutput(CQVCOMDoc& doc, platform::BinaryFile& file);

    void Put(std::span<const std::uint8_t> block);
    bool Ok() const { return m_ok; }

private:
    CQVCOMDoc& m_doc;
    platform::BinaryFile& m_file;
    bool m_ok = true;
};

}  // namespace logfile
