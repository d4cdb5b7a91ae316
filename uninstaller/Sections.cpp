/*
 * Looks up the section table, by section or by header text.
 */
#include "uninstaller/Sections.h"

namespace sweepit {

const SectionRow& RowOf(Section section) {
    // The section's value is the index, so the table's rows must keep the enum's order.
    return kSections[static_cast<std::size_t>(section)];
}

// The whole line must equal the header, case included.
std::optional<Section> SectionOfHeader(std::string_view line) {
    for (const SectionRow& row : kSections) {
        if (row.header == line)
            return row.section;
    }
    return std::nullopt;
}

}  // namespace sweepit
