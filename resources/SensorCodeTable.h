#pragma once

#include <array>
#include <span>

// The names the sensor display gives the codes the unit labels its sensor
// inputs (4 characters) and switch inputs (3 characters) with. A code of a
// fixed-name row always has that name; the other rows take their name by
// engine code from the name overrides.
namespace sensorcodes {

inline constexpr int kFixedName = 1;

struct CodeName {
    const char* code;
    const char* name;  // empty for a code named by engine code, or whose name we do not know
    int kind;          // kFixedName, or 2, 3, 5: named by engine code
};

// A name and the engine codes that take it; an entry "Default" takes it for
// every engine code no earlier group lists, and an empty entry ends the list.
struct NameGroup {
    const char* name = "";
    std::array<const char*, 10> entries{};
};

struct NameOverride {
    const char* code;
    std::array<NameGroup, 5> groups;
};

std::span<const CodeName> SensorCodes();
std::span<const CodeName> SwitchCodes();
std::span<const NameOverride> SensorNameOverrides();
std::span<const NameOverride> SwitchNameOverrides();

}  // namespace sensorcodes
