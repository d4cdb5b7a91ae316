#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "uninstaller/Detection.h"
#include "uninstaller/ListCheck.h"
#include "uninstaller/SweepitState.h"

namespace sweepit {

// Why the start failed; each failure is told to the user and ends the program.
enum class StartFailure {
    NoWindowsFolder,
    CannotReadList,
    ListTooLarge,
    TooFewEntries,
    LinkSwitchInvalid,
    ListEntryInvalid,
};

// What the start has ready for the window.
struct SweepitSetup {
    ListFile list;
    std::string WindowsDir;
    bool linkEnabled = false;  // header field 10 is not 0
    std::string linkAddress;   // header field 9 without "URL="; empty unless http or https
    std::string brandImage;    // host path of Brand.bmp in the current directory, or empty
    Detection detection;
};

struct StartResult {
    std::optional<SweepitSetup> setup;
    StartFailure failure = StartFailure::CannotReadList;
    ListFault fault;  // when ListEntryInvalid
};

// The list file is read whole; a larger one is refused before it is read.
inline constexpr std::uint64_t kMaxListFileBytes = 1024 * 1024;

// The start without its window: the Windows directory, the list file's size,
// the list file read and checked, the link, the logo, then check_one.
StartResult StartSweepit(const Machine& machine);

// The message of a failed start, in the current language.
std::string StartFailureText(const StartResult& result);

// The web address of header field 9: a leading "URL=" (any case) dropped;
// empty unless it is an http or https address.
std::string LinkAddress(std::string_view field);

}  // namespace sweepit
