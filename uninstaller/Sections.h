#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace sweepit {

// The sections of the list, in the order of their removal codes
// (UninstallSection): the registry lines first, then the files of four
// folders below the Windows directory, then the numbered inf files.
enum class Section { Registry, System, System32, Inf, Other, W2kinf };

struct SectionRow {
    Section section;
    std::string_view header;
    std::string_view folder;  // below the Windows directory; empty: no file section
    int firstBox;             // the progress boxes shown after each of its lines
    int lastBox;
    int pauseMs;
};

inline constexpr std::array<SectionRow, 6> kSections{{
    {Section::Registry, "[Delete Registry]", "", 0, 3, 0},
    {Section::System, "[Delete System]", "\\system\\", 4, 9, 50},
    {Section::System32, "[Delete System32]", "\\system32\\drivers\\", 10, 11, 50},
    {Section::Inf, "[Delete Inf]", "\\inf\\", 12, 15, 50},
    {Section::Other, "[Delete Other]", "\\inf\\other\\", 16, 19, 50},
    {Section::W2kinf, "[Delete W2kinf]", "", 20, 26, 0},
}};

inline constexpr std::string_view kSeparator = "==========";
inline constexpr std::string_view kInfFolder = "\\inf\\";

const SectionRow& RowOf(Section section);
// The section a header line starts; nothing for any other line.
std::optional<Section> SectionOfHeader(std::string_view line);

}  // namespace sweepit
