/*
 * Exercises the two ways the document gets its display font: ReadDisplayFont takes face and size
 * from the option file or uses the fallback, and command 32796 asks the font dialog, applies the
 * answer and stores it. FontToolkit plays the dialog and the installed faces, and the fixture
 * supplies the document and its option file. The face lies in the first 20 bytes of the file and
 * the size in 16 bits at offset 50. The other bytes are a pattern, so a write outside the two
 * fields shows up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "document/DisplayFont.h"
#include "platform/font_dialog.h"
#include "platform/headless/headless_toolkit.h"
#include "tests/document/files/doc_option_fixture.h"

namespace {

// The test backend with a font dialog that answers as the test says and a
// given set of installed faces.
class FontToolkit : public platform::headless::HeadlessToolkit {
public:
    std::optional<platform::FontChoice> answer;  // none: the user cancels
    std::set<std::string> installed = {"Arial", "ＭＳ Ｐゴシック", "IPAGothic"};
    int dialogs = 0;
    // The font as the document passed it in, copied before an answer overwrites it, so it can be
    // checked after a cancelled dialog too.
    platform::FontChoice preselected;

    bool ChooseFont(platform::Window*, platform::FontChoice& choice) override {
        ++dialogs;
        preselected = choice;
        if (!answer)
            return false;
        choice = *answer;
        return true;
    }
    bool IsFontFaceAvailable(const std::string& face) override {
        return installed.count(face) != 0;
    }
};

class DisplayFontTest : public OptionFileTest {
protected:
    DisplayFontTest() {
        // Turns a call the test did not prepare for into a failure of the running test instead of
        // letting it pass silently.
        toolkit.onUnexpected = [](const std::string& what) { ADD_FAILURE() << what; };
    }

    // An option file whose font record holds the face bytes and the size.
    void WriteFontRecord(const Bytes& face, std::uint16_t size) {
        Bytes file = PatternBytes(kOptionFileSize);
        // The field is zeroed first so that a short face ends in zeros: "Arial" is followed by 15
        // of them. Without this the pattern bytes would be read as part of the name.
        PutBytes(file, 0, Bytes(20, 0));
        PutBytes(file, 0, face);
        Put16(file, 50, size);
        WriteOptionFile(file);
    }

    FontToolkit toolkit;
};

// Sizes count tenths, like FontChoice::sizeTenths, so 120 stands for 12.
struct StoredFontCase {
    const char* name;
    Bytes face;
    std::uint16_t size;
    const char* expectedFace;
    int expectedSize;
};

// The fallback replaces face and size together: SizeZero loses its installed Arial, and
// NotInstalled loses its size 14. In NotCp932 the byte 0x82 opens a two-byte character that 0x20
// cannot complete, so the face has no valid decoding.
const StoredFontCase kStoredFonts[] = {
    {"Installed", TextBytes("Arial"), 120, "Arial", 120},
    {"JapaneseFace",
     {0x82, 0x6C, 0x82, 0x72, 0x20, 0x82, 0x6F, 0x83, 0x53, 0x83, 0x56, 0x83, 0x62, 0x83, 0x4E},
     90,
     "ＭＳ Ｐゴシック",
     90},
    // A face name the program uses elsewhere, but not installed here.
    {"NotInstalled", TextBytes("System"), 14, kFallbackFontFace, kFallbackFontSize},
    {"NoFace", {}, 120, kFallbackFontFace, kFallbackFontSize},
    {"SizeZero", TextBytes("Arial"), 0, kFallbackFontFace, kFallbackFontSize},
    {"NotCp932", {0x82, 0x20}, 120, kFallbackFontFace, kFallbackFontSize},
};

class StoredFontTest : public DisplayFontTest,
                       public ::testing::WithParamInterface<StoredFontCase> {};

TEST_P(StoredFontTest, IsReadOrReplacedByTheFallback) {
    const StoredFontCase& c = GetParam();
    WriteFontRecord(c.face, c.size);
    doc->ReadDisplayFont();
    EXPECT_EQ(doc->m_strFontFace, c.expectedFace);
    EXPECT_EQ(doc->m_nFontSize, c.expectedSize);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredFontTest, ::testing::ValuesIn(kStoredFonts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayFontTest, TwentyByteFieldIsReadToItsNineteenthByte) {
    Bytes face = TextBytes("ABCDEFGHIJKLMNOPQRST");
    WriteFontRecord(face, 110);
    // Only the 19-letter name, ending in S, counts as installed. The 20 letters A to T fill the
    // field with no closing zero, and a read that took the T as well would find no such face and
    // end in the fallback.
    toolkit.installed.insert("ABCDEFGHIJKLMNOPQRS");
    doc->ReadDisplayFont();
    EXPECT_EQ(doc->m_strFontFace, "ABCDEFGHIJKLMNOPQRS");
}

TEST_F(DisplayFontTest, WithoutTheFileTheFallbackIsUsed) {
    // No option file has been written at this point, and reading must not create one.
    doc->ReadDisplayFont();
    EXPECT_EQ(doc->m_strFontFace, kFallbackFontFace);
    EXPECT_EQ(doc->m_nFontSize, kFallbackFontSize);
    EXPECT_FALSE(OptionFileExists());
}

TEST_F(DisplayFontTest, ChosenFontBecomesTheDisplayFontAndIsStored) {
    WriteOptionFile(PatternBytes(kOptionFileSize));
    toolkit.answer = platform::FontChoice{"IPAGothic", 105, 700, true, true, false};

    ASSERT_TRUE(doc->OnCommand(32796));
    EXPECT_EQ(toolkit.dialogs, 1);
    EXPECT_EQ(doc->m_strFontFace, "IPAGothic");
    EXPECT_EQ(doc->m_nFontSize, 105);
    EXPECT_EQ(doc->m_nFontWeight, 700);
    EXPECT_EQ(doc->m_bFontItalic, 1);
    EXPECT_EQ(doc->m_bFontUnderline, 1);
    EXPECT_EQ(doc->m_bFontStrikeOut, 0);

    // The pattern with just bytes 0 to 19 and 50 to 51 replaced: weight, italic, underline and
    // strike-out are applied to the document but not stored in the file.
    Bytes expected = PatternBytes(kOptionFileSize);
    PutBytes(expected, 0, Bytes(20, 0));
    PutBytes(expected, 0, TextBytes("IPAGothic"));
    Put16(expected, 50, 105);
    EXPECT_EQ(ReadOptionFile(), expected);
}

// The dialog opens on the font the views draw with, not on whatever face
// the system lists first.
TEST_F(DisplayFontTest, TheDialogOpensOnTheViewsFont) {
    doc->m_strFontFace = "ＭＳ Ｐゴシック";
    doc->m_nFontSize = 105;
    doc->m_nFontWeight = 200;
    doc->m_bFontItalic = 1;
    doc->m_bFontUnderline = 0;
    doc->m_bFontStrikeOut = 1;
    // No answer is set, so the dialog is cancelled; the preselection has been recorded by then.
    doc->OnCommand(32796);
    ASSERT_EQ(toolkit.dialogs, 1);
    EXPECT_EQ(toolkit.preselected.face, "ＭＳ Ｐゴシック");
    EXPECT_EQ(toolkit.preselected.sizeTenths, 105);
    EXPECT_EQ(toolkit.preselected.weight, 200);
    EXPECT_TRUE(toolkit.preselected.italic);
    EXPECT_FALSE(toolkit.preselected.underline);
    EXPECT_TRUE(toolkit.preselected.strikeOut);
}

TEST_F(DisplayFontTest, LongFaceIsStoredAsItsFirstNineteenCharacters) {
    WriteOptionFile(PatternBytes(kOptionFileSize));
    toolkit.answer =
        platform::FontChoice{"Bitstream Vera Sans Mono Oblique", 90, 400, false, false, true};
    doc->OnCommand(32796);
    EXPECT_EQ(doc->m_bFontStrikeOut, 1);
    const Bytes file = ReadOptionFile();
    // These are 19 characters, and with the closing zero they fill the 20 bytes exactly. The rest
    // of the chosen name is cut off in the file.
    Bytes field = TextBytes("Bitstream Vera Sans");
    field.push_back(0);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 20), field);
}

TEST_F(DisplayFontTest, JapaneseFaceIsStoredInCp932) {
    WriteOptionFile(PatternBytes(kOptionFileSize));
    toolkit.answer = platform::FontChoice{"ＭＳ Ｐゴシック", 120, 400, false, false, false};
    doc->OnCommand(32796);
    const Bytes file = ReadOptionFile();
    // The name takes 15 bytes in CP932 and five zeros pad the field. They are the bytes the
    // JapaneseFace case reads back, so a stored face survives the round trip.
    const Bytes field = {0x82, 0x6C, 0x82, 0x72, 0x20, 0x82, 0x6F, 0x83, 0x53, 0x83,
                         0x56, 0x83, 0x62, 0x83, 0x4E, 0,    0,    0,    0,    0};
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 20), field);
}

TEST_F(DisplayFontTest, FaceCp932CannotHoldIsUsedButNotStored) {
    WriteOptionFile(PatternBytes(kOptionFileSize));
    // CP932 has no Hangul. The whole record is left alone, size included, so the file keeps its
    // old face and size as a matching pair. The chosen face is used although the installed set
    // lacks it, as a dialog answer is not checked against that set.
    toolkit.answer = platform::FontChoice{"나눔고딕", 120, 400, false, false, false};
    doc->OnCommand(32796);
    EXPECT_EQ(doc->m_strFontFace, "나눔고딕");
    EXPECT_EQ(ReadOptionFile(), PatternBytes(kOptionFileSize));
}

TEST_F(DisplayFontTest, CancelChangesNothing) {
    WriteOptionFile(PatternBytes(kOptionFileSize));
    doc->m_strFontFace = "Arial";
    doc->m_nFontSize = 120;
    doc->OnCommand(32796);
    EXPECT_EQ(toolkit.dialogs, 1);
    EXPECT_EQ(doc->m_strFontFace, "Arial");
    EXPECT_EQ(doc->m_nFontSize, 120);
    // Still the constructor's default, as the test sets face and size only.
    EXPECT_EQ(doc->m_nFontWeight, 200);
    EXPECT_EQ(ReadOptionFile(), PatternBytes(kOptionFileSize));
}

TEST_F(DisplayFontTest, ChosenFontWithoutTheFileCreatesNone) {
    // With no file present the font still applies to the document, but the choice is not kept:
    // storing updates an existing option file and never starts one.
    toolkit.answer = platform::FontChoice{"Arial", 120, 400, false, false, false};
    doc->OnCommand(32796);
    EXPECT_EQ(doc->m_strFontFace, "Arial");
    EXPECT_FALSE(OptionFileExists());
}

}  // namespace
