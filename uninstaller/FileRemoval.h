#pragma once

#include <optional>
#include <string>

#include "platform/win_files.h"
#include "uninstaller/RemovalLog.h"

namespace sweepit {

// Deletes Drvdata.bin and Drvidx.bin of the inf folder when they are spelt
// exactly so or in capitals; any other spelling stays. Failures go unchecked.
void Bin(platform::WinFiles& files, const std::string& WindowsDir);

// Deletes every file of the folder that the line names or matches, one
// after the other, each made writable first; stops at a file that is still
// there after its deletion.
std::optional<RemovalStop> DeleteListedFiles(platform::WinFiles& files, const std::string& folder,
                                             const std::string& line);

// Deletes oem0.inf to oem50.inf of the inf folder where one of their first 50
// fields names the adapter (OemIdPairs), each with its .pnf file; stops at a
// file that is still there after its deletion.
std::optional<RemovalStop> DeleteOemInfFiles(platform::WinFiles& files,
                                             const std::string& WindowsDir);

}  // namespace sweepit
