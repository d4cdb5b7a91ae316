/*
 * Checks the option file's layout and the class that reads and writes it. The record tests take
 * offsets and sizes from the program's layout and compare them with a table written by hand, once
 * by writing into a patterned file and once by reading from it. Further tests cover access at and
 * beyond the file's end and without a file. The layout tests need no file: they build raw bytes,
 * decode them into records and text, and encode them back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "document/files/OptionFile.h"
#include "document/files/OptionFileLayout.h"
#include "tests/document/files/doc_option_fixture.h"

namespace {

using Access = platform::BinaryFile::Access;

// Each record of the option file: where the program's layout puts it, and
// where the file's format puts it, written out here by hand.
struct RecordCase {
    const char* name;
    std::uint64_t offset;
    std::size_t size;
    std::size_t tableOffset;
    std::size_t tableSize;
};

// The sampling and range codes are the last two bytes of the graph selection record (150 to 160)
// and are listed again because they have offsets of their own. Models are 200 bytes apart, so
// model 4 starts at 1000 + 4 * 200 = 1800.
const RecordCase kRecords[] = {
    {"FontFace", optfile::kFontFaceOffset, optfile::kFontFaceSize, 0, 20},
    {"FontSize", optfile::kFontSizeOffset, optfile::kFontSizeSize, 50, 2},
    {"PortName", optfile::kPortNameOffset, optfile::kPortNameSize, 100, 20},
    {"GraphSelection", optfile::kTraceRecordOffset, optfile::kTraceRecordSize, 150, 11},
    {"SamplingCode", optfile::kSamplingCodeOffset, 1, 159, 1},
    {"RangeCode", optfile::kRangeCodeOffset, 1, 160, 1},
    {"CardConfigPath", optfile::kCardConfigOffset, optfile::kCardConfigSize, 300, 15},
    {"FilterLevels", optfile::kFilterLevelsOffset, optfile::kFilterLevelCount, 316, 20},
    {"AnalogTypes", optfile::kAnalogTypesOffset, optfile::kAnalogTypesSize, 850, 16},
    {"ScaleModel0", optfile::ScaleRecordOffset(0), optfile::kScaleRecordSize, 1000, 164},
    {"ScaleModel4", optfile::ScaleRecordOffset(4), optfile::kScaleRecordSize, 1800, 164},
    {"ScaleModel10", optfile::ScaleRecordOffset(10), optfile::kScaleRecordSize, 3000, 164},
    {"AnalogScaleModel0", optfile::AnalogScaleRecordOffset(0), optfile::kAnalogScaleRecordSize,
     1164, 32},
    {"AnalogScaleModel10", optfile::AnalogScaleRecordOffset(10), optfile::kAnalogScaleRecordSize,
     3164, 32},
};

class OptionRecordTest : public OptionFileTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(OptionRecordTest, WritesItsBytesAndNoOthers) {
    const RecordCase& c = GetParam();
    // The sizes must agree before anything else, because the record is built with one and the
    // expected slice in the reading test is cut with the other.
    ASSERT_EQ(c.size, c.tableSize);
    WriteOptionFile(PatternBytes(kOptionFileSize));
    Bytes record(c.size);
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<std::uint8_t>(0xF0 ^ i);
    {
        // The block ends the access object's life before the file is read back for the comparison.
        OptionFileAccess file(*doc, Access::Write);
        ASSERT_TRUE(file.Write(c.offset, record));
    }
    Bytes expected = PatternBytes(kOptionFileSize);
    PutBytes(expected, c.tableOffset, record);
    EXPECT_EQ(ReadOptionFile(), expected);
}

TEST_P(OptionRecordTest, ReadsItsBytes) {
    const RecordCase& c = GetParam();
    const Bytes file = PatternBytes(kOptionFileSize);
    WriteOptionFile(file);
    Bytes record(c.size);
    OptionFileAccess access(*doc, Access::Read);
    ASSERT_TRUE(access.Read(c.offset, record));
    EXPECT_EQ(record,
              Bytes(file.begin() + c.tableOffset, file.begin() + c.tableOffset + c.tableSize));
}

INSTANTIATE_TEST_SUITE_P(Layout, OptionRecordTest, ::testing::ValuesIn(kRecords),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionFileTest, ScaleRecordsOfNeighbouringModelsDoNotOverlap) {
    for (int m = 0; m + 1 < optfile::kModelCount; ++m) {
        // A model's two records take 164 + 32 = 196 of its 200 bytes, which leaves four unused
        // before the next model.
        EXPECT_LE(optfile::AnalogScaleRecordOffset(m) + optfile::kAnalogScaleRecordSize,
                  optfile::ScaleRecordOffset(m + 1));
    }
    // The last model's records end exactly at the full file size: 3000 + 196 = 3196.
    EXPECT_EQ(optfile::AnalogScaleRecordOffset(10) + optfile::kAnalogScaleRecordSize,
              kOptionFileSize);
    EXPECT_FALSE(optfile::IsRecordModel(-1));
    EXPECT_FALSE(optfile::IsRecordModel(11));
}

TEST_F(OptionFileTest, WritingPastTheEndLengthensTheFile) {
    WriteOptionFile(Bytes(100, 0x11));
    {
        OptionFileAccess file(*doc, Access::Write);
        // Bytes 100 to 849 were never written and must read as zeros; the file ends at 850 + 16 =
        // 866.
        ASSERT_TRUE(file.Write(850, Bytes(16, 0x22)));
    }
    Bytes expected(866, 0);
    PutBytes(expected, 0, Bytes(100, 0x11));
    PutBytes(expected, 850, Bytes(16, 0x22));
    EXPECT_EQ(ReadOptionFile(), expected);
}

TEST_F(OptionFileTest, ARecordBeyondTheEndIsNotRead) {
    WriteOptionFile(PatternBytes(1100));
    OptionFileAccess file(*doc, Access::Read);
    Bytes record(164);
    // The record would need bytes 1000 to 1163, and the file ends at 1100. A partial read counts
    // as a failure.
    EXPECT_FALSE(file.Read(1000, record));
}

TEST_F(OptionFileTest, WithoutTheFileNothingIsTransferredOrCreated) {
    // Access for writing must not create the file either. Read and Write are called although the
    // file is not open, and they must report failure.
    for (Access access : {Access::Read, Access::Write, Access::ReadWrite}) {
        OptionFileAccess file(*doc, access);
        Bytes record(2);
        EXPECT_FALSE(file.IsOpen());
        EXPECT_FALSE(file.Read(50, record));
        EXPECT_FALSE(file.Write(50, record));
    }
    EXPECT_FALSE(OptionFileExists());
}

TEST(OptionFileLayoutTest, ScaleRecordFields) {
    Bytes bytes(164, 0);
    Put8(bytes, 0, 'o');
    // Maxima and minima come from separate number ranges that count up by channel, so a swapped
    // pair or a shifted channel cannot pass.
    for (std::size_t i = 0; i < 40; ++i) {
        Put16(bytes, 2 + 4 * i, static_cast<std::uint16_t>(0x1000 + i));
        Put16(bytes, 4 + 4 * i, static_cast<std::uint16_t>(0x2000 + i));
    }
    // The count follows the marker, a zero byte and 40 pairs of words: 2 + 4 * 40 = 162.
    Put16(bytes, 162, 0x0123);
    optfile::ScaleRecordBytes raw{};
    std::copy(bytes.begin(), bytes.end(), raw.begin());

    const optfile::ScaleRecord record = optfile::DecodeScaleRecord(raw);
    EXPECT_EQ(record.byMarker, 'o');
    EXPECT_EQ(record.awMax[0], 0x1000);
    EXPECT_EQ(record.awMin[39], 0x2000 + 39);
    EXPECT_EQ(record.wCount, 0x0123);
    // Encoding must give back all 164 bytes, including the zero after the marker.
    EXPECT_EQ(optfile::EncodeScaleRecord(record), raw);
}

TEST(OptionFileLayoutTest, AnalogScaleRecordFields) {
    Bytes bytes(32, 0);
    const float maxima[] = {20.0f, 30.0f, 2.5f, 1200.0f};
    const float minima[] = {8.0f, 10.0f, -760.0f, 300.0f};
    // In the file the values alternate, maximum then minimum for each input, while the decoded
    // record keeps them in two arrays.
    for (std::size_t k = 0; k < 4; ++k) {
        PutFloat(bytes, 8 * k, maxima[k]);
        PutFloat(bytes, 8 * k + 4, minima[k]);
    }
    optfile::AnalogScaleRecordBytes raw{};
    std::copy(bytes.begin(), bytes.end(), raw.begin());

    const optfile::AnalogScaleRecord record = optfile::DecodeAnalogScaleRecord(raw);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(record.afMax[k], maxima[k]);
        EXPECT_EQ(record.afMin[k], minima[k]);
    }
    EXPECT_EQ(optfile::EncodeAnalogScaleRecord(record), raw);
}

TEST(OptionFileLayoutTest, AnalogTypesAreFourInt32) {
    Bytes bytes(16, 0);
    Put32(bytes, 0, 3);
    Put32(bytes, 4, 15);
    Put32(bytes, 8, 0);
    // All bits set must decode as -1, so the types are signed. Decoding and encoding pass such a
    // value through without a range check.
    Put32(bytes, 12, 0xFFFFFFFF);
    optfile::AnalogTypesBytes raw{};
    std::copy(bytes.begin(), bytes.end(), raw.begin());
    EXPECT_EQ(optfile::DecodeAnalogTypes(raw), (optfile::AnalogTypes{3, 15, 0, -1}));
    EXPECT_EQ(optfile::EncodeAnalogTypes({3, 15, 0, -1}), raw);
}

struct TextFieldCase {
    const char* name;
    Bytes field;
    std::optional<std::string> text;
};

// Text ends at the first NUL, and whatever follows it in the field is ignored. A byte pair that
// CP932 does not know, such as 0x82 0x20, gives no text at all instead of a partly decoded one.
const TextFieldCase kTextFields[] = {
    {"Ascii", {'C', 'O', 'M', '1', 0, 'x', 'x'}, "COM1"},
    {"Japanese",
     {0x82, 0x6C, 0x82, 0x72, 0x20, 0x82, 0x6F, 0x83, 0x53, 0x83, 0x56, 0x83, 0x62, 0x83, 0x4E, 0},
     "ＭＳ Ｐゴシック"},
    {"Empty", {0, 'A', 'B'}, ""},
    // Without a NUL the text ends before the field's last byte.
    {"NoTerminator", {'A', 'B', 'C', 'D'}, "ABC"},
    {"NotCp932", {0x82, 0x20, 0}, std::nullopt},
};

class TextFieldTest : public ::testing::TestWithParam<TextFieldCase> {};

TEST_P(TextFieldTest, DecodesWithinTheField) {
    EXPECT_EQ(optfile::DecodeTextField(GetParam().field), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Fields, TextFieldTest, ::testing::ValuesIn(kTextFields),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OptionFileLayoutTest, EncodedTextIsCutOnACharacterBoundaryAndNulFilled) {
    // Ten full-width characters are 20 CP932 bytes; nine fit before the NUL.
    const auto field = optfile::EncodeTextField("あいうえおかきくけこ", 20);
    ASSERT_TRUE(field);
    // One byte of the 20 is kept for the NUL. The nine characters take 18, and the tenth would
    // need two bytes where one is left, so it is dropped whole and both remaining bytes are zero.
    Bytes expected = {0x82, 0xA0, 0x82, 0xA2, 0x82, 0xA4, 0x82, 0xA6, 0x82, 0xA8,
                      0x82, 0xA9, 0x82, 0xAB, 0x82, 0xAD, 0x82, 0xAF, 0,    0};
    EXPECT_EQ(*field, expected);
    // Hangul has no CP932 codes. The encoder reports that with an empty result instead of putting
    // in replacement characters.
    EXPECT_EQ(optfile::EncodeTextField("나눔고딕", 20), std::nullopt);
}

}  // namespace
