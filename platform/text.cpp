#include "platform/text.h"

#include <iconv.h>
#include <locale.h>

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>

namespace platform {

namespace {

// Converts the whole text or nothing: a byte or character the target cannot
// hold, or a sequence cut off at the end, fails the conversion.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view text) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string out;
    char* in = const_cast<char*>(text.data());  // iconv's signature; the input is not written
    std::size_t inLeft = text.size();
    char buffer[256];
    bool ok = true;
    while (inLeft > 0) {
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        const std::size_t done = iconv(cd, &in, &inLeft, &dst, &dstLeft);
        out.append(buffer, dst);
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    if (!ok) {
        return std::nullopt;
    }
    return out;
}

// One character of a UTF-8 text: its length in bytes and its CP932 width. A byte
// that does not begin a well-formed character stands alone and counts 2, the
// width of every character that is neither ASCII nor half-width katakana.
struct Utf8Char {
    std::size_t length;
    int width;
};

Utf8Char CharAt(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<std::uint8_t>(text[pos]);
    if (lead < 0x80) {
        return {1, 1};
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || pos + length > text.size()) {
        return {1, 2};
    }
    std::uint32_t codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return {1, 2};
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const bool halfWidthKatakana = codePoint >= 0xFF61 && codePoint <= 0xFF9F;
    return {length, halfWidthKatakana ? 1 : 2};
}

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

}  // namespace

std::optional<std::string> Cp932ToUtf8(std::string_view cp932) {
    return Convert("UTF-8", "CP932", cp932);
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
    return Convert("CP932", "UTF-8", utf8);
}

int Cp932Width(std::string_view utf8) {
    int width = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Utf8Char c = CharAt(utf8, pos);
        width += c.width;
        pos += c.length;
    }
    return width;
}

std::string CutToCp932Width(std::string_view utf8, int maxBytes) {
    int width = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const Utf8Char c = CharAt(utf8, pos);
        if (width + c.width > maxBytes) {
            break;
        }
        width += c.width;
        pos += c.length;
    }
    return std::string(utf8.substr(0, pos));
}

std::string Format(const char* format, ...) {
    // The thread's locale is switched only around the formatting, so a comma
    // decimal mark of the user's locale never reaches a number we write.
    const locale_t previous = uselocale(CLocale());
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    va_end(args);
    uselocale(previous);
    return text;
}

}  // namespace platform
