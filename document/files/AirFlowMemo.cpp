/*
 * Converts a memo between UTF-8 text and a fixed, zero-filled CP932 field. Encoding goes one
 * character at a time, so that a character is replaced or dropped whole, while decoding looks for
 * the longest beginning that converts.
 */
#include "document/files/AirFlowMemo.h"

#include <algorithm>
#include <string_view>

#include "platform/text.h"

namespace settingfile {

namespace {

// Bytes of the UTF-8 character that starts with lead; a stray byte stands alone.
std::size_t CharLength(std::uint8_t lead) {
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    // Bytes from 0xF5 up begin no UTF-8 character and count as one byte.
    if (lead >= 0xE0)
        return lead <= 0xEF ? 3 : 1;
    return lead >= 0xC2 && lead <= 0xDF ? 2 : 1;
}

}  // namespace

std::array<std::uint8_t, kMemoBytes> EncodeMemo(const std::string& memo) {
    std::array<std::uint8_t, kMemoBytes> field{};
    std::size_t used = 0;
    for (std::size_t pos = 0; pos < memo.size();) {
        // The limit to the remaining bytes matters when the memo ends in the middle of a
        // character.
        const std::size_t length =
            std::min(CharLength(static_cast<std::uint8_t>(memo[pos])), memo.size() - pos);
        const std::string encoded =
            platform::Utf8ToCp932(std::string_view(memo).substr(pos, length)).value_or("?");
        // Stops at the first character that does not fit, even if a later one would. With 29 bytes
        // used, a two-byte character ends the memo and the last byte stays zero.
        if (used + encoded.size() > kMemoBytes)
            break;
        std::copy(encoded.begin(), encoded.end(),
                  field.begin() + static_cast<std::ptrdiff_t>(used));
        used += encoded.size();
        pos += length;
    }
    return field;
}

std::string DecodeMemo(std::span<const std::uint8_t> field) {
    // A memo that fills the field has no NUL, and then the whole field is text.
    const auto end = std::find(field.begin(), field.end(), 0);
    std::string_view text(reinterpret_cast<const char*>(field.data()),
                          static_cast<std::size_t>(end - field.begin()));
    // The longest beginning that converts ends before the first bad byte.
    for (; !text.empty(); text.remove_suffix(1)) {
        if (auto converted = platform::Cp932ToUtf8(text))
            return *converted;
    }
    return {};
}

}  // namespace settingfile
