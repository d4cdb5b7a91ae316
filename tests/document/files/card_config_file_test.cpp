// The logging card's configuration file and the option file's card drive
// record, byte by byte.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "document/files/CardConfigFile.h"

namespace {

using cardfile::FileBytes;

// The 32 bytes by the file's table: 0-7 engine code ('_' for missing
// characters), 8 sampling code, 9 zero, 10-13 sensor types, 14-15 zero,
// 16-25 reserved zero, 26-29 averaging levels, 30-31 zero.
FileBytes Expected(const char (&code)[9], std::uint8_t sampling, std::array<std::uint8_t, 4> types,
                   std::array<std::uint8_t, 4> levels) {
    // Starts as zeros, so the reserved bytes need no further step.
    FileBytes bytes{};
    // The array of nine is eight characters and the literal's NUL, which is not copied. A literal
    // of another length does not compile.
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(code[i]);
    bytes[8] = sampling;
    for (int k = 0; k < 4; ++k) {
        bytes[10 + k] = types[k];
        bytes[26 + k] = levels[k];
    }
    return bytes;
}

TEST(CardConfigFile, AShortEngineCodeIsFilledWithUnderscoresAndReadsBack) {
    const cardfile::CardRecord record{"ABC", 5, {0, 1, 2, 14}, {3, 0, 10, 7}};
    const std::optional<FileBytes> bytes = cardfile::EncodeCardFile(record);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, Expected("ABC_____", 5, {0, 1, 2, 14}, {3, 0, 10, 7}));

    // Reading drops the underscores that writing added, and sampling code 5 comes back as the text
    // "200".
    const cardfile::CardConfig config = cardfile::DecodeCardFile(*bytes);
    EXPECT_EQ(config.engineCode, "ABC");
    EXPECT_EQ(config.sampling, "200");
    EXPECT_EQ(config.sensorTypes, (std::array<int, 4>{0, 1, 2, 14}));
}

TEST(CardConfigFile, ALongEngineCodeKeepsItsFirstEightCharacters) {
    const std::optional<FileBytes> bytes = cardfile::EncodeCardFile({"ABCDEFGHIJ", 3, {}, {}});
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, Expected("ABCDEFGH", 3, {0, 0, 0, 0}, {0, 0, 0, 0}));
    // A code of eight characters has neither an underscore nor a NUL to end it, so the reader has
    // to stop at the field's end.
    EXPECT_EQ(cardfile::DecodeCardFile(*bytes).engineCode, "ABCDEFGH");
}

TEST(CardConfigFile, TheSamplingByteReadsAsItsTime) {
    // Codes 3, 4 and 5 have their own times; the other codes tried here read as "100".
    const std::pair<std::uint8_t, const char*> cases[] = {{3, "50"},  {4, "100"}, {5, "200"},
                                                          {7, "100"}, {0, "100"}, {6, "100"}};
    for (const auto& [code, text] : cases) {
        FileBytes bytes = Expected("X_______", code, {}, {});
        EXPECT_EQ(cardfile::DecodeCardFile(bytes).sampling, text) << int{code};
    }
}

TEST(CardConfigFile, OnlyTheThreeSamplingTimesHaveACode) {
    EXPECT_EQ(cardfile::SamplingCodeOf("50"), 3);
    EXPECT_EQ(cardfile::SamplingCodeOf("100"), 4);
    EXPECT_EQ(cardfile::SamplingCodeOf("200"), 5);
    // The text must match exactly: a trailing blank is enough to leave "100 " without a code.
    for (const char* text : {"", "150", "100 ", "0", "6.25"})
        EXPECT_FALSE(cardfile::SamplingCodeOf(text)) << text;
}

TEST(CardConfigFile, ACardCodeEndsAtItsFirstUnderscoreOrNul) {
    EXPECT_EQ(cardfile::DecodeCardFile(Expected("AB_CD___", 4, {}, {})).engineCode, "AB");
    FileBytes bytes = Expected("ABCD____", 4, {}, {});
    // The bytes are now A, B, NUL, D and underscores. The D behind the NUL must not turn up in the
    // code.
    bytes[2] = 0;
    EXPECT_EQ(cardfile::DecodeCardFile(bytes).engineCode, "AB");
}

TEST(CardConfigFile, TheDriveRecordIsTheDriveAndTheFileNameInFifteenBytes) {
    const cardfile::PathRecord record = cardfile::EncodePathRecord("C:");
    const std::string expected = "C:\\qvorxcrd.cfg";
    // Two characters of drive and thirteen of backslash and file name fill the record, which
    // leaves no room for a NUL. That is why the text below is built from the record's begin and
    // end.
    ASSERT_EQ(expected.size(), 15u);
    EXPECT_EQ(std::string(record.begin(), record.end()), expected);
    EXPECT_EQ(cardfile::DriveOfPathRecord(record), "C:");
}

TEST(CardConfigFile, OnlyAnOfferedDriveIsTakenFromTheRecord) {
    // A: and K: are taken, while L: and the lower-case c: are refused. What follows the drive need
    // not be the usual file name, as the K: case shows.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"A:\\qvorxcrd.cfg", "A:"},
        {"K:\\anything....", "K:"},
        {"L:\\qvorxcrd.cfg", std::nullopt},
        {"c:\\qvorxcrd.cfg", std::nullopt},
        {"/etc/passwd\0\0\0\0", std::nullopt},
        {"..\\..\\secret.tx", std::nullopt},
    };
    for (const auto& [text, drive] : cases) {
        cardfile::PathRecord record{};
        // Copying stops at the record's size or at the text's NUL, whichever comes first.
        // "/etc/passwd" fills 11 bytes and the last four stay zero.
        for (std::size_t i = 0; i < record.size() && text[i] != '\0'; ++i)
            record[i] = static_cast<std::uint8_t>(text[i]);
        EXPECT_EQ(cardfile::DriveOfPathRecord(record), drive) << text;
    }
}

}  // namespace
