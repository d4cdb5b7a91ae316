/*
 * Checks the conversion between UTF-8 and CP932 in both directions, the width of a text in CP932
 * bytes, cutting a text to such a width, and printf-style formatting. Conversions return an
 * optional: input that can't be converted as a whole gives nullopt, not a partial text. Width and
 * cutting also accept characters that CP932 lacks, so they work on texts that the conversion
 * refuses.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/comma_locale.h"

namespace {

using platform::Cp932ToUtf8;
using platform::Cp932Width;
using platform::CutToCp932Width;
using platform::Format;
using platform::Utf8ToCp932;

// Texts as the program writes them to files: full-width, half-width katakana, ASCII.
const char* const kTexts[] = {
    "燃料マップ送信エラー：接続の確認をしてください。",
    "ＭＳ Ｐゴシック",
    "ﾌｧｲﾙを開く",
    "ｺﾏﾝﾄﾞの実行に失敗しました。",
    "Fuel map 1-2 (x0.5) \\ ~ |",
    "",
};

TEST(Cp932, TextsSurviveTheRoundTrip) {
    for (const char* text : kTexts) {
        const std::optional<std::string> cp932 = Utf8ToCp932(text);
        // Stops the test here on a failed conversion, because the lines below dereference the
        // optional.
        ASSERT_TRUE(cp932.has_value()) << text;
        EXPECT_EQ(Cp932ToUtf8(*cp932), text);
        // Each character takes as many bytes on disk as its width says.
        EXPECT_EQ(static_cast<int>(cp932->size()), Cp932Width(text)) << text;
    }
}

struct Encoding {
    const char* utf8;
    const char* cp932;
};

TEST(Cp932, CharactersHaveTheirWindowsCodes) {
    const Encoding cases[] = {
        {"あ", "\x82\xA0"},
        {"ア", "\x83\x41"},
        {"ｱ", "\xB1"},
        {"｡", "\xA1"},  // first half-width katakana
        {"ﾟ", "\xDF"},  // last one
        {"漢字", "\x8A\xBF\x8E\x9A"},
        {"：", "\x81\x46"},
        {"～", "\x81\x60"},  // CP932's full-width tilde, not Shift_JIS's wave dash
        {"①", "\x87\x40"},   // an NEC special character, only in CP932
        {"\\~", "\\~"},      // ASCII stays ASCII: no yen sign, no overline
    };
    // Each pair is checked both ways, so a code that decodes correctly but is never produced would
    // still fail.
    for (const Encoding& c : cases) {
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
        EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
    }
}

// A lead byte needs a valid second byte: "\x82" ends too early, and 0x20 can't follow it. In
// "abc\x82" the readable start doesn't rescue the text.
TEST(Cp932, RefusesBytesThatAreNoCp932) {
    for (const char* bytes : {"\x82", "abc\x82", "\x82\x20", "\x80", "\xA0", "\xFD"}) {
        EXPECT_EQ(Cp932ToUtf8(bytes), std::nullopt) << testing::PrintToString(bytes);
    }
}

// The first three inputs are broken UTF-8: an impossible byte, a character cut short and a stray
// continuation byte. The other three are valid UTF-8 whose characters have no CP932 code.
TEST(Cp932, RefusesTextItCannotHold) {
    for (const char* text : {"\xFF", "\xE3\x81", "a\x80z", "€", "😀", "한국어"}) {
        EXPECT_EQ(Utf8ToCp932(text), std::nullopt) << testing::PrintToString(text);
    }
}

// The emoji counts two although Utf8ToCp932 refuses it. In "ＭＳ Ｐゴシック" the seven full-width
// characters give 14 and the ASCII space 1, which makes 15.
TEST(Cp932Width, CountsOneForAsciiAndHalfWidthKatakanaAndTwoOtherwise) {
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"ABC 123", 7},
        {"ｱｲｳ", 3},
        {"｡ﾟ", 2},
        {"あ", 2},
        {"ＭＳ Ｐゴシック", 15},
        {"ﾌｧｲﾙを開く", 10},
        {"é", 2},
        {"😀", 2},
        {"～", 2},
    };
    for (const auto& [text, width] : cases) {
        EXPECT_EQ(Cp932Width(text), width) << text;
    }
}

// The limit counts CP932 bytes, not UTF-8 bytes, and a character that would cross it is left out
// whole. With a limit of 5, "燃料マップ" keeps two characters, 4 bytes, since a third would need 6.
// Limits of 0 and below give an empty text.
TEST(CutToCp932Width, KeepsWholeCharactersOnly) {
    struct Cut {
        const char* text;
        int maxBytes;
        const char* kept;
    };
    const Cut cases[] = {
        {"ABCDE", 3, "ABC"}, {"ABC", 10, "ABC"}, {"あいう", 4, "あい"},
        {"あいう", 3, "あ"}, {"あ", 1, ""},      {"Aあ", 2, "A"},
        {"ｱあ", 2, "ｱ"},     {"ｱあ", 3, "ｱあ"},  {"燃料マップ", 5, "燃料"},
        {"😀A", 2, "😀"},      {"😀A", 1, ""},      {"ABC", 0, ""},
        {"ABC", -1, ""},
    };
    for (const Cut& c : cases) {
        EXPECT_EQ(CutToCp932Width(c.text, c.maxBytes), c.kept) << c.text << " / " << c.maxBytes;
    }
}

TEST(Format, WritesLikePrintf) {
    EXPECT_EQ(Format("%d/%s/%.2f/%5.1f/%-3d|", -12, "ab", 3.14159, 2.34, 7),
              "-12/ab/3.14/  2.3/7  |");
    // Long output has to come back whole, so the result can't be limited to a short fixed buffer.
    EXPECT_EQ(Format("%s", std::string(5000, 'x').c_str()), std::string(5000, 'x'));
    EXPECT_EQ(Format("%s", ""), "");
}

TEST(Format, WritesAPointWhateverTheUserLocale) {
    const CommaLocale comma;
    // Without such a locale in the C library a plain printf would write a point too, and the
    // checks below would prove nothing.
    if (!comma.InCLibrary()) {
        GTEST_SKIP() << "no locale with a comma decimal mark could be installed or built";
    }
    EXPECT_EQ(Format("%.1f", 1.5), "1.5");
    EXPECT_EQ(Format("%g ms", 0.25), "0.25 ms");
}

}  // namespace
