/*
 * Checks and encodes passwords in the unit's fixed-width, blank-padded form. Both directions raise
 * a-z to capitals first, so case makes no difference. The check compares CP932 bytes, while
 * storing takes the entry byte by byte.
 */
#include "document/link/PasswordRules.h"

#include <algorithm>
#include <string>

#include "document/link/SecureClear.h"
#include "platform/text.h"

namespace {

constexpr std::uint8_t kBlank = ' ';
constexpr std::uint8_t kLowestStored = 0x20;
constexpr std::uint8_t kHighestStored = 0x5A;

// Only ASCII letters change: their bytes never occur inside a multi-byte
// UTF-8 character, so no other character can be damaged.
std::string ToCapitals(std::string_view text) {
    std::string capitals(text);
    for (char& c : capitals) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return capitals;
}

}  // namespace

bool IsNoPassword(const UnitPassword& password) {
    return std::all_of(password.begin(), password.end(),
                       [](std::uint8_t c) { return c == kBlank; });
}

bool PasswordEntryMatches(std::string_view entry, const UnitPassword& password) {
    std::string capitals = ToCapitals(entry);
    // The unit holds the bytes its owner's program stored: compare in that code.
    std::optional<std::string> bytes = platform::Utf8ToCp932(capitals);
    // Cleared before the early return, so a failed conversion leaves no copy either.
    SecureClear(capitals);
    if (!bytes)
        return false;
    const std::size_t n = bytes->size();
    // "ABC" gives n = 3: bytes 0-2 must be equal and bytes 3-7 blank. Without n >= 1 an empty
    // entry would match eight blanks; the upper bound keeps std::equal inside the array.
    const bool matches =
        n >= 1 && n <= kPasswordLength &&
        std::equal(bytes->begin(), bytes->end(), password.begin(),
                   [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }) &&
        std::all_of(password.begin() + static_cast<std::ptrdiff_t>(n), password.end(),
                    [](std::uint8_t c) { return c == kBlank; });
    SecureClear(*bytes);
    return matches;
}

std::optional<UnitPassword> PasswordToStore(std::string_view entry) {
    if (entry.size() > kPasswordLength)
        return std::nullopt;
    UnitPassword stored;
    stored.fill(kBlank);
    for (std::size_t i = 0; i < entry.size(); ++i) {
        std::uint8_t c = static_cast<std::uint8_t>(entry[i]);
        if (c >= 'a' && c <= 'z')
            c = static_cast<std::uint8_t>(c - 'a' + 'A');
        // Tested after the conversion: "z" (0x7A) has become 0x5A and passes, "{" (0x7B) is
        // refused, as is each byte of a multi-byte UTF-8 character.
        if (c < kLowestStored || c > kHighestStored) {
            SecureClear(stored.data(), stored.size());
            return std::nullopt;
        }
        stored[i] = c;
    }
    return stored;
}
