// Loading an old settings file (.dat) column by column.

#include "document/files/DatFile.h"

#include <array>

#include "document/QVCOMDoc.h"
#include "document/files/DatFileLayout.h"
#include "document/files/SettingFieldCodec.h"

namespace datfile {

namespace {

// Zeros for a part that is cleared instead of read: at most a word map.
constexpr std::array<std::uint8_t, 2 * kMapCells> kZeros{};

}  // namespace

void LoadDatBlocks(CQVCOMDoc& doc, std::span<const std::uint8_t> file) {
    const int model = doc.m_nUnitModel;
    if (model < 0 || model >= kDatModels)
        return;
    const auto bit = static_cast<ModelSet>(1 << model);
    for (const DatColumn& column : DatColumns()) {
        const bool read = (column.readFor & bit) != 0;
        if (!read && (column.clearedFor & bit) == 0)
            continue;
        const std::size_t base = DatOffsetTable[model][column.column];
        for (const settingfile::Field& part : column.parts) {
            const auto width = static_cast<std::size_t>(settingfile::Width(part.source));
            const std::size_t at = base + static_cast<std::size_t>(part.offset);
            if (!read)
                settingfile::TakeField(doc, part.source, std::span(kZeros).first(width));
            else if (at + width <= file.size())
                settingfile::TakeField(doc, part.source, file.subspan(at, width));
        }
    }
}

}  // namespace datfile
