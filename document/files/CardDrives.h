#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the card reader's drives are: each drive letter "A:" to "K:" maps to
// a mount directory in the program's settings, shared by every start mode
// (profile key kCardDriveProfileKey, section kCardDriveSection, one entry
// per letter: "E=/media/card"). The card file's path is always that
// directory and the file's fixed name.
namespace cardfile {

inline constexpr char kCardDriveProfileKey[] = "Torvik QV ORX\\QV CARD";
inline constexpr char kCardDriveSection[] = "CardDrives";

// nullopt when the drive is none of "A:" to "K:" or has no directory set.
std::optional<std::string> CardFilePath(std::string_view drive);

}  // namespace cardfile
