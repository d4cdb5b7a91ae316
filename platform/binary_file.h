#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// A binary file of fixed-offset records, opened by path as it exists (never
// created, never truncated) and read or written at absolute offsets. Writing
// past the end lengthens the file. Closed when it goes out of scope.
class BinaryFile {
public:
    enum class Access { Read, Write, ReadWrite };

    BinaryFile() = default;
    ~BinaryFile();
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    // False when the file does not exist, is no regular file (a FIFO, a
    // device, a directory) or cannot be opened so.
    bool Open(const std::string& path, Access access);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    // Reads up to count bytes at offset; got is less than count at the end of
    // the file. False on an error.
    bool ReadAt(std::uint64_t offset, void* buffer, std::size_t count, std::size_t& got);
    // True when all count bytes were written at offset.
    bool WriteAt(std::uint64_t offset, const void* data, std::size_t count);

private:
    int m_fd = -1;
};

}  // namespace platform
