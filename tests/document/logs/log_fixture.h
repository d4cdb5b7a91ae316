#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "document/QVCOMDoc.h"
#include "platform/headless/headless_toolkit.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "tests/document/file_messages.h"

// Log files built byte by byte, little-endian, from offset tables and by code
// of the tests' own, and a program directory with an engine-code table and
// the .phy files the readers of analog logs ask for.
namespace logtest {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& bytes, std::size_t offset, std::uint16_t value) {
    bytes.at(offset) = value & 0xFF;
    bytes.at(offset + 1) = value >> 8;
}
inline void PutFloat(Bytes& bytes, std::size_t offset, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    Put16(bytes, offset, bits & 0xFFFF);
    Put16(bytes, offset + 2, bits >> 16);
}
inline std::uint16_t Get16(const Bytes& bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes.at(offset) | bytes.at(offset + 1) << 8);
}

// Values of the tests: distinct per channel and sample, channel 7 using both
// of its bytes, analog words in the 10-bit range of the inputs.
inline std::uint16_t ChannelWord(int channel, int sample) {
    return static_cast<std::uint16_t>((channel + 1) * 3001 + sample * 13 + 0x0101);
}
inline std::uint16_t AnalogWord(int input, int sample) {
    return static_cast<std::uint16_t>(0x100 * input + (sample * 7) % 0x100 + 1);
}

// The units of the tests' engine-code table and the record layout each has:
// units with the shift-map block (model 10 here) record the wide layout,
// UnitModel 3 its own basic layout.
enum class Layout { Basic, Model3, Wide };
struct TestUnit {
    const char* code;
    int model;
    Layout layout;
    const char* name;
};
inline constexpr TestUnit kUnits[] = {
    {"LOGM00", 0, Layout::Basic, "Basic"},
    {"LOGM03", 3, Layout::Model3, "Model3"},
    {"LOGM10", 10, Layout::Wide, "Wide"},
};

// What a .hl1 or .hl0 header holds, as the tests set it.
struct HeaderContent {
    std::string code;
    std::array<std::uint8_t, 8> traces = {3, 1, 4, 1, 5, 9, 2, 6};
    std::uint8_t samplingCode = 5;  // "200"
    std::uint8_t rangeCode = 6;     // "6.25"
    std::array<std::uint16_t, 26> scaleMax{};
    std::array<std::uint16_t, 26> scaleMin{};
    std::uint16_t markedChannel = 12;
    std::array<std::uint16_t, 20> load{};
    std::array<std::uint16_t, 20> rpm{};
    std::array<std::uint8_t, 4> sensors = {7, 3, 11, 0};
    std::array<float, 8> ranges = {20.5f, 8.25f, 30, 10, 2.5f, -760, 1200, 300};

    explicit HeaderContent(std::string engineCode) : code(std::move(engineCode)) {
        for (int j = 0; j < 26; ++j) {
            scaleMax[j] = static_cast<std::uint16_t>(50000 + j);
            scaleMin[j] = static_cast<std::uint16_t>(100 + j);
        }
        for (int k = 0; k < 20; ++k) {
            load[k] = static_cast<std::uint16_t>(400 + 25 * k);
            rpm[k] = static_cast<std::uint16_t>(500 * (k + 1));
        }
    }
};

// One row per layout of the .hl1 and .hl0 offset tables.
struct HdShape {
    std::size_t scalePairs;    // pairs before the marked-channel word
    std::size_t model3Pairs;   // offset of max 20, min 20, max 21, min 21; 0 none
    std::size_t axesOrRanges;  // .hl1 load axis (rpm 40 later) / .hl0 analog ranges
    std::size_t records;
    std::size_t recordSize;
};
inline HdShape Hl1Shape(Layout layout) {
    switch (layout) {
        case Layout::Basic:
            return {20, 0, 100, 180, 30};
        case Layout::Model3:
            return {20, 100, 108, 188, 34};
        case Layout::Wide:
            break;
    }
    return {26, 0, 124, 204, 36};
}
inline HdShape Hl0Shape(Layout layout) {
    switch (layout) {
        case Layout::Basic:
            return {20, 0, 104, 136, 38};
        case Layout::Model3:
            return {20, 104, 112, 144, 42};
        case Layout::Wide:
            break;
    }
    return {26, 0, 128, 160, 44};
}

inline void PutCode(Bytes& file, const std::string& code) {
    for (std::size_t i = 0; i < code.size() && i < 8; ++i)
        file.at(i) = static_cast<std::uint8_t>(code[i]);
}

inline void PutTraceSetup(Bytes& file, std::size_t at, const HeaderContent& h) {
    for (int k = 0; k < 8; ++k)
        file.at(at + k) = h.traces[k];
    file.at(at + 8) = h.samplingCode;
    file.at(at + 9) = h.rangeCode;
}

inline void PutScales(Bytes& file, std::size_t at, const HdShape& shape, const HeaderContent& h) {
    for (std::size_t j = 0; j < shape.scalePairs; ++j) {
        Put16(file, at + 4 * j, h.scaleMax[j]);
        Put16(file, at + 4 * j + 2, h.scaleMin[j]);
    }
    Put16(file, at + 4 * shape.scalePairs, h.markedChannel);
    if (shape.model3Pairs != 0) {
        Put16(file, shape.model3Pairs, h.scaleMax[20]);
        Put16(file, shape.model3Pairs + 2, h.scaleMin[20]);
        Put16(file, shape.model3Pairs + 4, h.scaleMax[21]);
        Put16(file, shape.model3Pairs + 6, h.scaleMin[21]);
    }
}

// Records of ChannelWord/AnalogWord values; word 7 of a UnitModel 3 record
// is written 0 (not used), channel 7 going to the two byte words.
inline void PutRecord(Bytes& file, std::size_t at, Layout layout, bool analog, int i) {
    const int channels = layout == Layout::Wide ? 18 : 15;
    for (int k = 0; k < channels; ++k) {
        if (layout == Layout::Model3 && k == 7)
            continue;
        Put16(file, at + 2 * k, ChannelWord(k, i));
    }
    int word = channels;
    if (analog) {
        for (int a = 0; a < 4; ++a)
            Put16(file, at + 2 * (word + a), AnalogWord(a, i));
        word += 4;
    }
    if (layout == Layout::Model3) {
        Put16(file, at + 2 * word, ChannelWord(7, i) >> 8);
        Put16(file, at + 2 * (word + 1), ChannelWord(7, i) & 0xFF);
    }
}

inline Bytes BuildHl1(Layout layout, const HeaderContent& h, int records) {
    const HdShape shape = Hl1Shape(layout);
    Bytes file(shape.records + shape.recordSize * records, 0);
    PutCode(file, h.code);
    PutTraceSetup(file, 8, h);
    PutScales(file, 18, shape, h);
    for (int k = 0; k < 20; ++k) {
        Put16(file, shape.axesOrRanges + 2 * k, h.load[k]);
        Put16(file, shape.axesOrRanges + 40 + 2 * k, h.rpm[k]);
    }
    for (int i = 0; i < records; ++i)
        PutRecord(file, shape.records + shape.recordSize * i, layout, false, i);
    return file;
}

inline Bytes BuildHl0(Layout layout, const HeaderContent& h, int records) {
    const HdShape shape = Hl0Shape(layout);
    Bytes file(shape.records + shape.recordSize * records, 0);
    PutCode(file, h.code);
    for (int k = 0; k < 4; ++k)
        file.at(8 + k) = h.sensors[k];
    PutTraceSetup(file, 12, h);
    PutScales(file, 22, shape, h);
    for (int k = 0; k < 8; ++k)
        PutFloat(file, shape.axesOrRanges + 4 * k, h.ranges[k]);
    for (int i = 0; i < records; ++i)
        PutRecord(file, shape.records + shape.recordSize * i, layout, true, i);
    return file;
}

// A program directory and a document reading and writing logs in it, with a
// headless toolkit for the wait cursor and the message boxes.
class LogFileTest : public ::testing::Test {
protected:
    LogFileTest() {
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
        platform::SetLanguage(platform::Language::Japanese);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Per process: builds of the same tests may run at the same time.
        std::string name = "qvlog-" + std::to_string(::getpid()) + "-" + info->test_suite_name() +
                           "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream table(dir / "engine_codes.txt");
        for (const TestUnit& unit : kUnits)
            table << unit.code << " " << unit.model << " 0\n";
        table.close();
        for (const char* phy :
             {"AF_hrb", "AF_ngk", "Boost", "Extmp", "Press", "volt1", "volt2", "Temp"})
            std::ofstream(dir / (std::string(phy) + ".phy")) << "0\n";
        MakeDocument();
    }
    ~LogFileTest() override {
        doc.reset();
        std::filesystem::remove_all(dir);
    }

    template <class Doc = CQVCOMDoc>
    void MakeDocument() {
        doc = std::make_unique<Doc>();
        doc->m_strProgramDir = dir.string();
    }

    std::string PathOf(const std::string& name) const { return (dir / name).string(); }
    void WriteFile(const std::string& name, const Bytes& bytes) const {
        std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    Bytes ReadFile(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The document opens this file next.
    void Use(const std::string& name) { doc->SetFilePath(PathOf(name)); }

    // Samples a reader must overwrite or clear, so that a sample it leaves
    // alone shows.
    void FillSamplesWith(std::uint16_t value) {
        for (int k = 0; k < kSampleChannels; ++k)
            doc->m_awSample[k].fill(value);
        for (int a = 0; a < kAnalogInputs; ++a)
            doc->m_awAnalogSample[a].fill(value);
    }

    platform::headless::HeadlessToolkit toolkit;
    std::filesystem::path dir;
    std::unique_ptr<CQVCOMDoc> doc;
};

using filemessages::kUnsupportedCode;
inline constexpr char kBadSampling[] = "サンプリング時間が異常です。";
inline constexpr char kPhyMissing[] = "物理値変換ファイル（ｐｈｙファイル）がありません。";
using filemessages::CannotOpen;
using filemessages::kInvalidFile;

}  // namespace logtest
