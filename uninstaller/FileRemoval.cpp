/*
 * Deletes the driver's files from the folders it is given. The two functions that return a
 * RemovalStop check after each deletion whether the file is still there, and if so give its name
 * back at once, leaving the remaining files untouched. An empty result means that no file
 * withstood deletion.
 */
#include "uninstaller/FileRemoval.h"

#include <array>
#include <string_view>

#include "uninstaller/OemInf.h"
#include "uninstaller/Sections.h"

namespace sweepit {

namespace {

std::optional<RemovalStop> Survived(const std::string& name) {
    return RemovalStop{RemovalStop::Kind::File, name};
}

}  // namespace

void Bin(platform::WinFiles& files, const std::string& WindowsDir) {
    struct Spellings {
        std::string_view usual;
        std::string_view capitals;
    };
    constexpr std::array<Spellings, 2> kFiles{
        {{"Drvdata.bin", "DRVDATA.BIN"}, {"Drvidx.bin", "DRVIDX.BIN"}}};
    const std::string inf = WindowsDir + std::string(kInfFolder);
    for (const Spellings& file : kFiles) {
        const auto found = files.FindFirst(inf, file.usual);
        if (found && (*found == file.usual || *found == file.capitals))
            files.Delete(inf + *found);
    }
}

std::optional<RemovalStop> DeleteListedFiles(platform::WinFiles& files, const std::string& folder,
                                             const std::string& line) {
    // Each round asks for the first match again, because the previous one is gone by then. The
    // count keeps the scan finite.
    for (int deletions = 0; deletions < kMaxDeletionsPerScan; ++deletions) {
        const auto name = files.FindFirst(folder, line);
        if (!name)
            return std::nullopt;
        const std::string path = folder + *name;
        files.ResetAttributes(path);
        files.Delete(path);
        if (files.Exists(path))
            return Survived(*name);
    }
    return std::nullopt;
}

std::optional<RemovalStop> DeleteOemInfFiles(platform::WinFiles& files,
                                             const std::string& WindowsDir) {
    const std::string inf = WindowsDir + std::string(kInfFolder);
    for (int n = 0; n <= kLastOemNumber; ++n) {
        const auto name = files.FindFirst(inf, OemInfName(n));
        // A missing number or an inf file of another device is skipped, not taken as the end.
        if (!name || !OemFileNamesAdapter(files, inf + *name))
            continue;
        files.ResetAttributes(inf + *name);
        files.Delete(inf + *name);
        if (files.Exists(inf + *name))
            return Survived(*name);
        // Swaps the last four characters, so "oem7.inf" gives "oem7.pnf". The inf file is already
        // gone at this point, so a .pnf file that stays is reported under its own name.
        const std::string pnf = name->substr(0, name->size() - 4) + ".pnf";
        if (files.Exists(inf + pnf)) {
            files.Delete(inf + pnf);
            if (files.Exists(inf + pnf))
                return Survived(pnf);
        }
    }
    return std::nullopt;
}

}  // namespace sweepit
