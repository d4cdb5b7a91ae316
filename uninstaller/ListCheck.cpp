#include "uninstaller/ListCheck.h"

#include <algorithm>
#include <cctype>

#include "uninstaller/Sections.h"

namespace sweepit {

namespace {

bool IsHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

bool OnlyWildcardsAndDots(std::string_view text) {
    return text.find_first_not_of("*?.") == std::string_view::npos;
}

// A pattern matches the names of a driver only when it spells enough of
// them: "kvx*.sys" does, "*s.sys" or "*a*" would match a folder's other
// drivers as well.
constexpr std::size_t kLiteralStemCharacters = 3;

bool StemTooVague(std::string_view line) {
    if (line.find_first_of("*?") == std::string_view::npos)
        return false;  // a plain name matches only itself
    const std::string_view stem = line.substr(0, std::min(line.rfind('.'), line.size()));
    const auto literals = std::count_if(stem.begin(), stem.end(),
                                        [](char c) { return c != '*' && c != '?' && c != '.'; });
    return static_cast<std::size_t>(literals) < kLiteralStemCharacters;
}

// A file line may name files or patterns of its folder only, and a pattern
// must spell a name of its own, so that no line deletes a folder's every
// file or every file of a kind.
std::optional<ListRule> FileLineFault(std::string_view line) {
    if (line.find_first_of("\\/:") != std::string_view::npos ||
        line.find("..") != std::string_view::npos)
        return ListRule::NoPath;
    if (OnlyWildcardsAndDots(line))
        return ListRule::NotOnlyWildcards;
    if (StemTooVague(line))
        return ListRule::NamedStem;
    return std::nullopt;
}

}  // namespace

bool IsDeviceIdentifier(std::string_view text) {
    constexpr std::string_view kVid = "VID_";
    constexpr std::string_view kPid = "&PID_";
    if (!text.starts_with(kVid) || text.size() < kVid.size() + 4 + kPid.size() + 2)
        return false;
    const std::string_view vendor = text.substr(kVid.size(), 4);
    const std::string_view rest = text.substr(kVid.size() + 4);
    if (!IsHex(vendor) || !rest.starts_with(kPid))
        return false;
    const std::string_view product = rest.substr(kPid.size());
    return product.size() >= 2 && product.size() <= 4 && IsHex(product);
}

std::optional<ListFault> CheckList(const ListLinesArray& ListLines) {
    if (ListLines[1].empty())
        return std::nullopt;  // every walk ends at once
    int entry = 2;
    for (;; ++entry) {
        if (entry > 50 || ListLines[entry].empty())
            return ListFault{entry, ListRule::Separator};
        if (ListLines[entry] == kSeparator)
            break;
        if (!IsDeviceIdentifier(ListLines[entry]))
            return ListFault{entry, ListRule::Identifier};
    }
    Section section = Section::Registry;
    for (++entry; !ListLines[entry].empty(); ++entry) {
        section = SectionOfHeader(ListLines[entry]).value_or(section);
        if (RowOf(section).folder.empty())
            continue;
        if (const auto rule = FileLineFault(ListLines[entry]))
            return ListFault{entry, *rule};
    }
    return std::nullopt;
}

}  // namespace sweepit
