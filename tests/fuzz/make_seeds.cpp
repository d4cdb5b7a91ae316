// Writes the seed corpora of the fuzz targets, one folder per target, from
// the test fixtures' builders: whole files of every unit the fixtures know,
// so that fuzzing starts from inputs that reach every part of a reader.
//
// make_seeds OUTPUT_DIR SOURCE_DIR (the shipped qv.ini and engine-code table
// are read from SOURCE_DIR/resources).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/document/files/doc_option_fixture.h"
#include "tests/document/files/settings_dat_reference.h"
#include "tests/document/files/settings_reference.h"
#include "tests/document/logs/log_fixture.h"
#include "tests/fuzz/fuzz_codes.h"

namespace {

namespace fs = std::filesystem;
using logtest::Bytes;

constexpr int kRecords = 3;

class SeedWriter {
public:
    explicit SeedWriter(fs::path root) : m_root(std::move(root)) {}

    void Write(const std::string& target, const std::string& name, const Bytes& bytes) const {
        fs::create_directories(m_root / target);
        std::ofstream(m_root / target / name, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    void Write(const std::string& target, const std::string& name, const std::string& text) const {
        Write(target, name, Bytes(text.begin(), text.end()));
    }

private:
    fs::path m_root;
};

Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Settings files of the fixtures' units, every block in its pattern.
void SettingsFiles(const SeedWriter& out) {
    for (const settingsref::UnitCase& unit : settingsref::kUnits)
        out.Write("hd1", unit.name, settingsref::BuildFile(unit, settingsref::FixedPart(unit)));
}

// Old settings files of models 0-2: each column in its pattern, the model's
// code at its own place and where the engine-code dialog shows it from.
void OldSettingsFiles(const SeedWriter& out) {
    constexpr std::size_t kShownCodeOffset = 1584;
    constexpr int kCodeColumn = 47;
    for (int model = 0; model < 3; ++model) {
        Bytes file(datref::kMinimumSizes[model], 0);
        for (const auto& place : datref::ReferenceOf(model).map.places)
            file.at(place.offset) = settingsref::Pattern(place.offset, place.block);
        const std::string code = "T0" + std::to_string(model) + "-0   ";
        for (std::size_t at :
             {static_cast<std::size_t>(datref::kOffsets[model][kCodeColumn]), kShownCodeOffset})
            std::copy_n(code.begin(), 8, file.begin() + static_cast<std::ptrdiff_t>(at));
        out.Write("dat", "model" + std::to_string(model), file);
    }
}

// .hl1 and .hl0 logs of every record layout.
void HdLogs(const SeedWriter& out) {
    for (const logtest::TestUnit& unit : logtest::kUnits) {
        const logtest::HeaderContent header(unit.code);
        out.Write("hl1", unit.name, logtest::BuildHl1(unit.layout, header, kRecords));
        out.Write("hl0", unit.name, logtest::BuildHl0(unit.layout, header, kRecords));
    }
}

// Section logs of every record length: engine code, log mode (inputs, extra
// items, record length, marked channel), trace setup, sensor types, scale
// pairs of 40 channels, analog ranges, records from 512.
void SectionLogs(const SeedWriter& out) {
    struct Kind {
        const char* target;
        std::vector<std::uint16_t> lengths;
    };
    const Kind kinds[] = {{"hl2", {38, 42, 44, 48}}, {"hl3", {30, 34, 36, 40}}};
    for (const Kind& kind : kinds) {
        for (const std::uint16_t length : kind.lengths) {
            Bytes file(512 + std::size_t{length} * kRecords, 0);
            logtest::PutCode(file, "LOGM00");
            logtest::Put16(file, 8, 1);
            logtest::Put16(file, 12, length);
            logtest::Put16(file, 14, 9);
            for (int k = 0; k < 8; ++k)
                file[16 + k] = static_cast<std::uint8_t>(k);
            file[24] = 4;
            file[25] = 2;
            for (int k = 0; k < 4; ++k)
                file[26 + k] = static_cast<std::uint8_t>(k + 1);
            for (int j = 0; j < 40; ++j) {
                logtest::Put16(file, 256 + 4 * j, static_cast<std::uint16_t>(40000 + j));
                logtest::Put16(file, 256 + 4 * j + 2, static_cast<std::uint16_t>(200 + j));
            }
            for (int k = 0; k < 8; ++k)
                logtest::PutFloat(file, 416 + 4 * k, static_cast<float>(k % 2 ? -k : k));
            for (int i = 0; i < kRecords; ++i) {
                for (std::size_t k = 0; k < length / 2; ++k)
                    logtest::Put16(file, 512 + length * i + 2 * k,
                                   logtest::ChannelWord(static_cast<int>(k), i));
            }
            out.Write(kind.target, "length" + std::to_string(length), file);
        }
    }
}

// A card log: engine code, sampling code 8, sensor types 10-13, 48-byte records.
void CardLogs(const SeedWriter& out) {
    Bytes file(16 + 48 * kRecords, 0);
    logtest::PutCode(file, "LOGM00");
    file[8] = 4;
    for (int k = 0; k < 4; ++k)
        file[10 + k] = static_cast<std::uint8_t>(k + 1);
    for (int i = 0; i < kRecords; ++i) {
        for (int k = 0; k < 22; ++k)
            logtest::Put16(file, 16 + 48 * i + 2 * k, logtest::ChannelWord(k, i));
    }
    out.Write("cl0", "card", file);
}

// Old logs: 30-byte records, with the full tail ('?', traces, sampling and
// range codes, marker word 0x003F, 20 scale pairs, marked channel), with the
// short tail and without one.
void OldLogs(const SeedWriter& out) {
    Bytes records(30 * kRecords, 0);
    for (int i = 0; i < kRecords; ++i) {
        for (int k = 0; k < 15; ++k)
            logtest::Put16(records, 30 * i + 2 * k, logtest::ChannelWord(k, i));
    }
    Bytes tail(96, 0);
    tail[0] = '?';
    for (int k = 0; k < 8; ++k)
        tail[1 + k] = static_cast<std::uint8_t>(10 + k);
    tail[9] = 2;
    tail[10] = 1;
    for (int j = 0; j < 20; ++j) {
        logtest::Put16(tail, 14 + 4 * j, static_cast<std::uint16_t>(30000 + j));
        logtest::Put16(tail, 16 + 4 * j, static_cast<std::uint16_t>(300 + j));
    }
    logtest::Put16(tail, 94, 17);
    out.Write("log", "plain", records);
    Bytes traceOnly = records;
    traceOnly.insert(traceOnly.end(), tail.begin(), tail.end());
    out.Write("log", "traces", traceOnly);
    logtest::Put16(tail, 12, 0x003F);
    records.insert(records.end(), tail.begin(), tail.end());
    out.Write("log", "scales", records);
}

// The shipped option file, and one whose every unit model has scale records
// (marker, max and min of 40 channels, marked channel) with analog ranges.
void OptionFiles(const SeedWriter& out, const fs::path& source) {
    Bytes file = ReadBytes(source / "resources" / "qv.ini");
    out.Write("option_file", "shipped", file);
    file.resize(kOptionFileSize, 0);
    for (int model = 0; model < 11; ++model) {
        const std::size_t scale = 1000 + 200 * static_cast<std::size_t>(model);
        Put8(file, scale, 'o');
        for (std::size_t j = 0; j < 40; ++j) {
            Put16(file, scale + 2 + 4 * j, static_cast<std::uint16_t>(1000 + j));
            Put16(file, scale + 4 + 4 * j, static_cast<std::uint16_t>(j));
        }
        Put16(file, scale + 162, 5);
        for (std::size_t k = 0; k < 4; ++k) {
            PutFloat(file, scale + 164 + 8 * k, 100.0f + static_cast<float>(k));
            PutFloat(file, scale + 168 + 8 * k, -1.0f * static_cast<float>(k));
        }
    }
    out.Write("option_file", "scales", file);
}

// Conversion tables: a full ramp, and short ones with the line forms the
// reader meets (blanks, text after the number, empty lines, no last line end).
void PhyTables(const SeedWriter& out) {
    std::string ramp;
    for (int k = 0; k < 1024; ++k)
        ramp += std::to_string(k * 0.125) + "\r\n";
    out.Write("phy", "ramp", ramp);
    out.Write("phy", "forms", std::string("  1.5\n-2e1 kPa\n\nx\n3.25"));
}

// The shipped engine-code table and the fuzz targets' own, with rows of each
// kind the reader refuses.
void EngineCodeTables(const SeedWriter& out, const fs::path& source) {
    out.Write("engine_codes", "shipped", ReadBytes(source / "resources" / "engine_codes.txt"));
    std::string table = "\xEF\xBB\xBF# codes\n";
    for (const fuzz::CodeRow& row : fuzz::kCodeRows) {
        table += std::string(row.code) + "\t" + std::to_string(row.model) + " " +
                 std::to_string(row.variant) + "  # row\r\n";
    }
    table += "T00-0 0 0\nABC 1 0\nabcd 1 0\nABCD 11 0\nABCD 1 2\nABCD 1\n";
    out.Write("engine_codes", "rows", table);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR SOURCE_DIR\n", argv[0]);
        return 2;
    }
    const SeedWriter out{fs::path(argv[1])};
    const fs::path source(argv[2]);
    SettingsFiles(out);
    OldSettingsFiles(out);
    HdLogs(out);
    SectionLogs(out);
    CardLogs(out);
    OldLogs(out);
    OptionFiles(out, source);
    PhyTables(out);
    EngineCodeTables(out, source);
    return 0;
}
