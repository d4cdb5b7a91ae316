// The conversion tables of the external analog inputs, read from the .phy
// text files in the program directory: line k holds the value of raw value k.

#include <string_view>

#include "document/QVCOMDoc.h"
#include "platform/binary_file.h"
#include "platform/number.h"

namespace {

struct PhyFile {
    const char* name;
    PhyTableIndex table;
};

constexpr PhyFile kRequiredPhyFiles[] = {
    {"AF_hrb", kPhyAfHrb}, {"AF_ngk", kPhyAfNgk}, {"Boost", kPhyBoost}, {"Extmp", kPhyExtmp},
    {"Press", kPhyPress},  {"volt1", kPhyVolt1},  {"volt2", kPhyVolt2}, {"Temp", kPhyTemp},
};

constexpr PhyFile kOptionalPhyFiles[] = {
    {"AF_blitz", kPhyAfBlitz},   {"AF_integral", kPhyAfIntegral}, {"AF_neko", kPhyAfNeko},
    {"AF_ramuda", kPhyAfRamuda}, {"AF_sard", kPhyAfSard},
};

constexpr std::size_t kChunkSize = 4096;
// Longer lines are kept only this far: a number never needs more.
constexpr std::size_t kMaxLineLength = 256;

// Fills the table from the file's lines, in order; a line without a number
// repeats the previous line's value (0 before the first). Entries after the
// last line keep what they hold. False when the file cannot be opened.
bool LoadPhyFile(const std::string& path, PhyTable& table) {
    platform::BinaryFile file;
    if (!file.Open(path, platform::BinaryFile::Access::Read))
        return false;
    std::size_t entry = 0;
    float previous = 0.0f;
    std::string line;
    auto storeLine = [&] {
        previous = platform::ParseTypedNumber(line).value_or(previous);
        table[entry++] = previous;
        line.clear();
    };
    char chunk[kChunkSize];
    std::uint64_t offset = 0;
    while (entry < table.size()) {
        std::size_t got = 0;
        if (!file.ReadAt(offset, chunk, sizeof chunk, got) || got == 0)
            break;
        offset += got;
        for (std::size_t i = 0; i < got && entry < table.size(); ++i) {
            if (chunk[i] == '\n') {
                storeLine();
            } else if (line.size() < kMaxLineLength) {
                line.push_back(chunk[i]);
            }
        }
    }
    // A last line without its line end still counts.
    if (!line.empty() && entry < table.size())
        storeLine();
    return true;
}

}  // namespace

int CQVCOMDoc::LoadPhyTables() {
    const auto pathOf = [this](const PhyFile& file) {
        return m_strProgramDir + "/" + file.name + ".phy";
    };
    int missing = 0;
    for (const PhyFile& file : kRequiredPhyFiles) {
        if (!LoadPhyFile(pathOf(file), m_aPhy[file.table]))
            missing = 1;
    }
    m_bExtraAfPhy = 1;
    for (const PhyFile& file : kOptionalPhyFiles) {
        if (!LoadPhyFile(pathOf(file), m_aPhy[file.table]))
            m_bExtraAfPhy = 0;
    }
    return missing;
}
