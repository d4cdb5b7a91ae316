/*
 * Builds the card file's path from the directory that the settings assign to a drive letter; an
 * invalid drive, a profile that does not open and an unset directory all give nullopt.
 */
#include "document/files/CardDrives.h"

#include <memory>

#include "document/files/CardConfigFile.h"
#include "platform/profile.h"
#include "platform/toolkit.h"

namespace cardfile {

std::optional<std::string> CardFilePath(std::string_view drive) {
    if (!IsCardDrive(drive))
        return std::nullopt;
    const std::unique_ptr<platform::Profile> profile =
        platform::CurrentToolkit().OpenProfile(kCardDriveProfileKey);
    if (!profile)
        return std::nullopt;
    // The entry is the letter alone, "E" for "E:".
    std::string directory = profile->GetString(kCardDriveSection, std::string(1, drive.front()));
    if (directory.empty())
        return std::nullopt;
    if (directory.back() != '/')
        directory += '/';
    return directory + kFileName;
}

}  // namespace cardfile
