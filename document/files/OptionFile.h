#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/binary_file.h"

class CQVCOMDoc;

// One access to the option file through the document's file object: opened
// by its full path as it exists (never created) and closed when the access
// ends. Without the file every transfer fails quietly.
class OptionFileAccess {
public:
    OptionFileAccess(CQVCOMDoc& doc, platform::BinaryFile::Access access);
    ~OptionFileAccess();
    OptionFileAccess(const OptionFileAccess&) = delete;
    OptionFileAccess& operator=(const OptionFileAccess&) = delete;

    bool IsOpen() const { return m_bOpen; }
    // True only when the whole record was read.
    bool Read(std::uint64_t offset, std::span<std::uint8_t> record);
    bool Write(std::uint64_t offset, std::span<const std::uint8_t> record);
    // The whole file; false on a read error.
    bool ReadAll(std::vector<std::uint8_t>& contents);

private:
    CQVCOMDoc& m_doc;
    bool m_bOpen = false;
};
