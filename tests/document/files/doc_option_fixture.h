#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "document/QVCOMDoc.h"

// Bytes of an option file written field by field at the offsets of its
// layout, little-endian, independently of the program's own writers.
using Bytes = std::vector<std::uint8_t>;

inline void Put8(Bytes& bytes, std::size_t offset, std::uint8_t value) {
    bytes.at(offset) = value;
}
inline void Put16(Bytes& bytes, std::size_t offset, std::uint16_t value) {
    bytes.at(offset) = value & 0xFF;
    bytes.at(offset + 1) = value >> 8;
}
inline void Put32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    Put16(bytes, offset, value & 0xFFFF);
    Put16(bytes, offset + 2, value >> 16);
}
inline void PutFloat(Bytes& bytes, std::size_t offset, float value) {
    Put32(bytes, offset, std::bit_cast<std::uint32_t>(value));
}
inline void PutBytes(Bytes& bytes, std::size_t offset, const Bytes& field) {
    for (std::size_t i = 0; i < field.size(); ++i)
        bytes.at(offset + i) = field[i];
}
inline Bytes TextBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Every byte different from its neighbours, so a write shows each byte it touched.
inline Bytes PatternBytes(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 13 + 7) & 0xFF);
    return bytes;
}

// The last record ends here.
inline constexpr std::size_t kOptionFileSize = 3196;

// A temporary program directory; the document's option file is "qv.ini" in it.
class OptionFileTest : public ::testing::Test {
protected:
    OptionFileTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps runs of the same test in other build trees apart.
        std::string name = "qvdoc-" + std::to_string(::getpid()) + "-" +
                           std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        optionFile = (dir / "qv.ini").string();
        MakeDocument();
    }

    // A new document of the running application (if any), using the directory.
    void MakeDocument() {
        doc = std::make_unique<CQVCOMDoc>();
        doc->m_strOptionFile = optionFile;
        doc->m_strProgramDir = dir.string();
    }
    ~OptionFileTest() override { std::filesystem::remove_all(dir); }

    void WriteOptionFile(const Bytes& bytes) const {
        std::ofstream out(optionFile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    Bytes ReadOptionFile() const {
        std::ifstream in(optionFile, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool OptionFileExists() const { return std::filesystem::exists(optionFile); }

    std::filesystem::path dir;
    std::string optionFile;
    std::unique_ptr<CQVCOMDoc> doc;
};
