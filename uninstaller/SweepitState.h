#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/registry.h"
#include "platform/win_files.h"
#include "platform/win_system.h"

namespace sweepit {

inline constexpr int kHeaderFields = 12;
inline constexpr int kListFields = 120;
// Entries 1-120 hold the list fields; entry 0 and entries 121-200 stay empty,
// so every walk from entry 1 ends at an empty entry.
inline constexpr int kListEntries = 201;

using ListLinesArray = std::array<std::string, kListEntries>;

// What the list file Unins.dat holds: header fields 1-12 (at 0-11) and the list.
struct ListFile {
    std::array<std::string, kHeaderFields> header;
    ListLinesArray ListLines;
};

// The registry layouts: the Windows 98 registry and the Windows 2000 one.
inline constexpr int kWindows98 = 1;
inline constexpr int kWindows2000 = 2;

// The machine Sweepit works on.
struct Machine {
    platform::Registry& registry;
    platform::WinFiles& files;
    platform::WinSystem& system;
};

// Why a change of the registry or of the attributes could not be kept, or
// nothing while every change was.
inline std::optional<std::string> WriteFailure(const Machine& machine) {
    auto failure = machine.registry.WriteFailure();
    return failure ? failure : machine.files.WriteFailure();
}

}  // namespace sweepit
