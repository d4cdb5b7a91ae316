/*
 * Checks how the document opens and saves .hd1 settings files, against reference bytes built for a
 * unit. A FileMap pairs file offsets with the document bytes they load into; BuildFile turns it
 * into a file, WriteFile puts that on disk, Open loads it, and ExpectPlaces compares the two
 * sides. Further groups cover files cut short, names, failed opens, text fields on save, saves
 * that cannot be completed and the rule for when saving is allowed. Tests of refusals queue the
 * expected message before the call and then check that none is pending.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>

#include "tests/document/files/settings_fixture.h"

namespace {

using namespace settingstest;
using settingsref::FileMap;
using settingsref::UnitCase;

FileMap WholeFile(const UnitCase& unit) {
    FileMap map = settingsref::FixedPart(unit);
    settingsref::AddExtensionBlock(map, unit.extBase);
    return map;
}

// The end is exclusive and by default leaves no place out. A file cut short must pass its length,
// because file.at throws for an offset past its end: with 2731 bytes, places at 2731 and beyond
// are skipped.
void ExpectPlaces(const CQVCOMDoc& doc, const FileMap& map, const Bytes& file,
                  std::size_t end = SIZE_MAX) {
    for (const auto& place : map.places) {
        if (place.offset < end) {
            EXPECT_EQ(place.byte(doc), file.at(place.offset)) << "file offset " << place.offset;
        }
    }
}

const UnitCase& UnitOf(int model) {
    for (const UnitCase& unit : settingsref::kUnits) {
        if (unit.model == model)
            return unit;
    }
    throw std::logic_error("no such unit");
}

// ---- One file per unit --------------------------------------------------------

class UnitFileTest : public SettingsFileTest, public ::testing::WithParamInterface<UnitCase> {};

// Goes round the full path: reference bytes are opened, compared with the document, saved under a
// new name and compared again. The parameter makes it run once for each entry of kUnits.
TEST_P(UnitFileTest, LoadsEveryBlockInPlaceAndSavesTheSameBytes) {
    const UnitCase& unit = GetParam();
    const FileMap map = WholeFile(unit);
    const Bytes file = settingsref::BuildFile(unit, map);
    ASSERT_EQ(file.size(), unit.length);
    WriteFile("unit.hd1", file);

    CQVCOMDoc& doc = Open("unit.hd1");
    ASSERT_EQ(doc.m_nOpenCancelled, 0);
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    EXPECT_EQ(doc.m_nUnitModel, unit.model);
    EXPECT_EQ(doc.GetFilePath(), PathOf("unit.hd1"));
    EXPECT_EQ(doc.m_nExtBase, static_cast<int>(unit.extBase));
    ExpectPlaces(doc, map, file);
    for (std::size_t k = 0; k < 5; ++k) {
        // Only the fifth memo, at 2731 + 4 * 30 = 2851, is expected to give way to a unit's
        // blocks; the document then shows 30 blanks instead of the text.
        const bool covered = k == 4 && settingsref::Memo5Covered(unit);
        EXPECT_EQ(doc.m_astrAirFlowMemo[k],
                  covered ? std::string(30, ' ') : settingsref::Memos()[k].utf8)
            << "memo " << k + 1;
    }
    EXPECT_EQ(doc.m_byExtSettings, 1);
    EXPECT_EQ(doc.m_aExtVariant, ExtVariantTable[1]);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(doc.m_IdleD.afPressure[i], settingsref::kIdleDPressures[i]);
    EXPECT_EQ(doc.m_IdleD.awValue[4], 0);

    ASSERT_TRUE(doc.SaveSettingFile(PathOf("saved.hd1")));
    EXPECT_EQ(FirstDifference(ReadFile("saved.hd1"), file), std::nullopt);
    EXPECT_EQ(doc.m_nExtBase, static_cast<int>(unit.extBase));
    EXPECT_EQ(doc.m_nFileWriteEnd, static_cast<int>(unit.length));
    EXPECT_EQ(doc.GetFilePath(), PathOf("saved.hd1"));
}

INSTANTIATE_TEST_SUITE_P(Units, UnitFileTest, ::testing::ValuesIn(settingsref::kUnits),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Files of earlier versions and damaged files -----------------------------------

TEST_F(SettingsFileTest, AFileEndingBeforeTheMemosLoadsWithBlankMemos) {
    const UnitCase& unit = UnitOf(0);
    const FileMap map = WholeFile(unit);
    Bytes file = settingsref::BuildFile(unit, map);
    // Offset 2731 is where the first memo starts, so the last byte kept is at 2730, just before
    // it.
    file.resize(2731);
    WriteFile("old.hd1", file);
    // Old text is put in first to prove that opening replaces it with blanks and does not just
    // leave the memo alone.
    Doc().m_astrAirFlowMemo[2] = "kept?";

    CQVCOMDoc& doc = Open("old.hd1");
    ASSERT_EQ(doc.m_nOpenCancelled, 0);
    ExpectPlaces(doc, map, file, 2731);
    for (const std::string& memo : doc.m_astrAirFlowMemo)
        EXPECT_EQ(memo, std::string(30, ' '));
    EXPECT_EQ(doc.m_byExtSettings, 0);
    EXPECT_EQ(doc.m_aExtVariant, ExtVariantTable[0]);
}

TEST_F(SettingsFileTest, AFileEndingBeforeTheExtensionBlockKeepsTheExtensionsOfANewDocument) {
    const UnitCase& unit = UnitOf(0);
    const FileMap map = WholeFile(unit);
    Bytes file = settingsref::BuildFile(unit, map);
    // Five memos of 30 bytes from 2731 end at 2881, which for this unit is also where the
    // extension block starts.
    file.resize(2881);
    WriteFile("old.hd1", file);

    CQVCOMDoc& doc = Open("old.hd1");
    ASSERT_EQ(doc.m_nOpenCancelled, 0);
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_EQ(doc.m_astrAirFlowMemo[k], settingsref::Memos()[k].utf8);
    EXPECT_EQ(doc.m_byExtSettings, 0);
    EXPECT_EQ(doc.m_aExtVariant, ExtVariantTable[0]);
    EXPECT_EQ(doc.m_nExtBase, 2881);
    EXPECT_EQ(doc.m_IdleD.afPressure[4], -760.0f);
}

TEST_F(SettingsFileTest, AnExtensionFlagAboveOneCountsAsZero) {
    const UnitCase& unit = UnitOf(0);
    Bytes file = settingsref::BuildFile(unit, WholeFile(unit));
    // The flag is the first byte of the extension block. The 2 loads as 0, picks row 0 of the
    // table and is written back as 0, so the saved file differs from the opened one there.
    file.at(unit.extBase) = 2;
    WriteFile("flag.hd1", file);

    CQVCOMDoc& doc = Open("flag.hd1");
    ASSERT_EQ(doc.m_nOpenCancelled, 0);
    EXPECT_EQ(doc.m_byExtSettings, 0);
    EXPECT_EQ(doc.m_aExtVariant, ExtVariantTable[0]);
    ASSERT_TRUE(doc.SaveSettingFile(PathOf("saved.hd1")));
    EXPECT_EQ(ReadFile("saved.hd1").at(unit.extBase), 0);
}

TEST_F(SettingsFileTest, TheFifthIdleDPointIsAlwaysNone) {
    const UnitCase& unit = UnitOf(10);
    Bytes file = settingsref::BuildFile(unit, WholeFile(unit));
    // The pressures start 48 bytes into the block at 4 bytes each, so the fifth is at 48 + 4 * 4 =
    // 64.
    settingsref::PutFloat(file, unit.extBase + 48 + 16, 123.5f);
    // The five pressures end at 48 + 20 = 68, where the two-byte values start; the fifth takes
    // bytes 68 + 8 and 68 + 9. Both are set to nonzero so that a value read from the file would
    // show.
    file.at(unit.extBase + 68 + 8) = 0x44;
    file.at(unit.extBase + 68 + 9) = 0x33;
    WriteFile("idled.hd1", file);

    CQVCOMDoc& doc = Open("idled.hd1");
    ASSERT_EQ(doc.m_nOpenCancelled, 0);
    EXPECT_EQ(doc.m_IdleD.afPressure[4], -760.0f);
    EXPECT_EQ(doc.m_IdleD.awValue[4], 0);
}

struct CutCase {
    const char* name;
    int model;
    // Bytes kept from the unit's whole file. The line between refused and opened is 2731: a length
    // of 2730 is refused, while 2731 opens.
    std::size_t length;
    bool opens;
};

// A file cut short before the memos is damaged; one that ends from the memos
// on is a file of an earlier version, whatever blocks of its unit it lacks.
const CutCase kCuts[] = {
    {"Model0InsideTheMaps", 0, 2000, false},
    {"Model0BeforeTheKerrolFlagsEnd", 0, 2730, false},
    {"Model3InsideTheAirFlowData", 3, 2500, false},
    {"Model5InsideTheWarningSetting", 5, 2700, false},
    {"Model10InsideTheKerrolFlags", 10, 2725, false},
    {"Model0InsideTheMemos", 0, 2800, true},
    {"Model3InsideTheMemos", 3, 2745, true},
    {"Model3InsideIgnitionMap2", 3, 2870, true},
    {"Model4InsideTheAxesLo", 4, 3700, true},
    {"Model5InsideVvtExMap", 5, 4399, true},
    {"Model8WithoutIgnitionMap2", 8, 2881, true},
    {"Model9WithoutThePressureReadTiming", 9, 2731, true},
    {"Model10BeforeTheShiftMaps", 10, 2900, true},
    {"Model10WithoutTheExtensionBlock", 10, 2972, true},
    {"Model10InsideTheExtensionBlock", 10, 3000, true},
};

class CutFileTest : public SettingsFileTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CutFileTest, IsRefusedOnlyWhenCutBeforeTheMemos) {
    const UnitCase& unit = UnitOf(GetParam().model);
    Bytes file = settingsref::BuildFile(unit, WholeFile(unit));
    file.resize(GetParam().length);
    WriteFile("cut.hd1", file);
    if (!GetParam().opens)
        toolkit.ExpectMessageBox(platform::kIdOk, kInvalidFile);

    EXPECT_EQ(Open("cut.hd1").m_nOpenCancelled, GetParam().opens ? 0 : 1);
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, CutFileTest, ::testing::ValuesIn(kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, AnUnsupportedEngineCodeIsRefused) {
    const UnitCase& unit = UnitOf(0);
    Bytes file = settingsref::BuildFile(unit, WholeFile(unit));
    // The engine code fills the first 8 bytes, so the unknown code is padded with two blanks to
    // leave the rest of the file intact.
    std::copy_n("NOSUCH  ", 8, file.begin());
    WriteFile("other.hd1", file);
    toolkit.ExpectMessageBox(platform::kIdOk, kUnsupportedCode);

    EXPECT_EQ(Open("other.hd1").m_nOpenCancelled, 1);
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
}

// Without the engine-code table no code can be looked up: the message says
// the table is missing, not that this good file's code is unsupported, in
// the language of the run.
TEST_F(SettingsFileTest, WithoutTheEngineCodeTableTheMessageNamesTheTable) {
    const UnitCase& unit = UnitOf(0);
    WriteFile("good.hd1", settingsref::BuildFile(unit, WholeFile(unit)));
    std::filesystem::remove(dir / "engine_codes.txt");
    const std::string table = (dir / "engine_codes.txt").string();
    toolkit.ExpectMessageBox(platform::kIdOk,
                             "エンジンコード表が読み込めません。【" + table + "】");

    EXPECT_EQ(Open("good.hd1").m_nOpenCancelled, 1);

    platform::SetLanguage(platform::Language::English);
    toolkit.ExpectMessageBox(platform::kIdOk, "Cannot read the engine-code table. [" + table + "]");

    EXPECT_EQ(Open("good.hd1").m_nOpenCancelled, 1);
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
}

TEST_F(SettingsFileTest, TheLoadChainReadsTheDocumentsFileForTheUnitItKnows) {
    const UnitCase& unit = UnitOf(8);
    const FileMap map = WholeFile(unit);
    const Bytes file = settingsref::BuildFile(unit, map);
    WriteFile("unit.hd1", file);
    CQVCOMDoc& doc = Doc();
    const std::array<std::uint8_t, 8> code = {'T', '0', '8', '-', '0', ' ', ' ', ' '};
    // The unit must be known before the blocks are loaded, because their layout depends on it; the
    // code lookup returning 1 settles it.
    ASSERT_EQ(doc.CheckEngineCode(code.data()), 1);
    // Set to 1 beforehand so that the check at the end proves loading clears all the flags.
    doc.m_aViewBufLoaded.fill(1);

    doc.SetFilePath(PathOf("missing.hd1"));
    EXPECT_FALSE(doc.LoadAllBlocks());
    doc.SetFilePath(PathOf("unit.hd1"));
    ASSERT_TRUE(doc.LoadAllBlocks());
    ExpectPlaces(doc, map, file);
    EXPECT_EQ(doc.m_nExtBase, 3251);
    EXPECT_EQ(doc.m_aViewBufLoaded, (std::array<int, 10>{}));
}

// ---- The name decides the format -----------------------------------------------------

struct NameCase {
    const char* name;
    const char* file;
    bool settingsFile;  // else refused as not a settings file
};

const NameCase kNames[] = {
    {"LowerCase", "run.hd1", true},
    {"MixedCase", "run.Hd1", true},
    {"UpperCase", "RUN.HD1", true},
    {"FolderNamedLikeAnOldFile", "x.data/run.hd1", true},
    {"FolderNamedDat", "run.dat/run.hd1", true},
    {"SuffixNotLast", "run.hd1.txt", false},
    {"NoSuffix", "run", false},
    {"OtherSuffix", "run.hl1", false},
};

class NameTest : public SettingsFileTest, public ::testing::WithParamInterface<NameCase> {};

// Each case writes the same good file, so the name alone decides. Case does not matter and folder
// names do not count: x.data/run.hd1 opens, while run.hd1.txt ends in .txt and is refused.
TEST_P(NameTest, OnlyTheFinalSuffixCounts) {
    const UnitCase& unit = UnitOf(0);
    WriteFile(GetParam().file, settingsref::BuildFile(unit, WholeFile(unit)));
    if (!GetParam().settingsFile)
        toolkit.ExpectMessageBox(platform::kIdOk, kBadExtension);

    CQVCOMDoc& doc = Open(GetParam().file);
    EXPECT_EQ(doc.m_nOpenCancelled, GetParam().settingsFile ? 0 : 1);
    EXPECT_EQ(doc.m_nUnitModel, GetParam().settingsFile ? 0 : -1);
    EXPECT_TRUE(toolkit.DialogRuns().empty()) << "an .hd1 file asks for no engine code";
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Names, NameTest, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, AFileThatDoesNotOpenSaysSo) {
    // A directory with the right suffix passes the name check and fails only when it is opened, so
    // it must give the same message as a missing file.
    std::filesystem::create_directories(dir / "folder.hd1");
    for (const std::string name : {"missing.hd1", "folder.hd1"}) {
        toolkit.ExpectMessageBox(platform::kIdOk, CannotOpen(PathOf(name)));
        EXPECT_EQ(Open(name).m_nOpenCancelled, 1);
    }
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
    EXPECT_EQ(Doc().GetFilePath(), "");
}

// ---- Saving ------------------------------------------------------------------------------

class SavedFileTest : public SettingsFileTest {
public:
    // A model 0 document loaded from its fixture.
    CQVCOMDoc& Loaded() {
        const UnitCase& unit = UnitOf(0);
        WriteFile("unit.hd1", settingsref::BuildFile(unit, WholeFile(unit)));
        CQVCOMDoc& doc = Open("unit.hd1");
        EXPECT_EQ(doc.m_nOpenCancelled, 0);
        return doc;
    }
    Bytes Saved(CQVCOMDoc& doc) {
        EXPECT_TRUE(doc.SaveSettingFile(PathOf("saved.hd1")));
        return ReadFile("saved.hd1");
    }
};

struct CodeCase {
    const char* name;
    const char* code;
    // Eight characters in each case: leading blanks are dropped and the end is padded. " T00-0X "
    // loses its first blank, leaving 7 characters, and gets one more at the end.
    const char* written;
};

const CodeCase kCodes[] = {
    {"Full", "T00-0XYZ", "T00-0XYZ"},
    {"TrailingBlanks", "T00-0   ", "T00-0   "},
    {"BlanksAtBothEnds", " T00-0X ", "T00-0X  "},
    {"ThreeLeadingBlanks", "   T00-0", "T00-0   "},
    {"Short", "T00", "T00     "},
    {"EightBlanks", "        ", "        "},
};

class EngineCodeSaveTest : public SavedFileTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(EngineCodeSaveTest, LeadingBlanksMoveToTheEnd) {
    CQVCOMDoc& doc = Loaded();
    doc.m_strEngineCode = GetParam().code;
    const Bytes saved = Saved(doc);
    EXPECT_EQ(std::string(saved.begin(), saved.begin() + 8), GetParam().written);
    EXPECT_EQ(doc.m_strEngineCode, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Codes, EngineCodeSaveTest, ::testing::ValuesIn(kCodes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedFileTest, AMemoIsCutOnACharacterBoundary) {
    CQVCOMDoc& doc = Loaded();
    std::string fullWidth;
    for (int i = 0; i < 16; ++i)
        fullWidth += "空";
    // A memo field holds 30 bytes in CP932. Sixteen two-byte characters need 32, so 15 are kept.
    // Next, 29 + 2 = 31 would split the last character, so it is dropped whole and a zero takes
    // the spare byte.
    doc.m_astrAirFlowMemo[0] = fullWidth;                         // 32 bytes
    doc.m_astrAirFlowMemo[1] = std::string(29, 'A') + "燃";       // 31 bytes
    doc.m_astrAirFlowMemo[2] = std::string(28, 'B') + "ｱ" + "ｲ";  // 30 bytes
    doc.m_astrAirFlowMemo[3] =
        "\xF0\x9F\x98\x80"
        "abc";  // no CP932 form
    const Bytes saved = Saved(doc);

    // Memo k lies from 2731 + 30k up to but not including 2761 + 30k; with k = 1, the second memo,
    // that is 2761 to 2790.
    const auto field = [&saved](int k) {
        return Bytes(saved.begin() + 2731 + 30 * k, saved.begin() + 2761 + 30 * k);
    };
    Bytes first;
    for (int i = 0; i < 15; ++i)
        first.insert(first.end(), {0x8B, 0xF3});
    EXPECT_EQ(field(0), first);
    Bytes second(29, 'A');
    second.push_back(0);
    EXPECT_EQ(field(1), second);
    Bytes third(28, 'B');
    third.insert(third.end(), {0xB1, 0xB2});
    EXPECT_EQ(field(2), third);
    Bytes fourth = {'?', 'a', 'b', 'c'};
    fourth.resize(30, 0);
    EXPECT_EQ(field(3), fourth);

    CQVCOMDoc& reloaded = Open("saved.hd1");
    std::string fifteen;
    for (int i = 0; i < 15; ++i)
        fifteen += "空";
    EXPECT_EQ(reloaded.m_astrAirFlowMemo[0], fifteen);
    EXPECT_EQ(reloaded.m_astrAirFlowMemo[1], std::string(29, 'A'));
    EXPECT_EQ(reloaded.m_astrAirFlowMemo[2], std::string(28, 'B') + "ｱｲ");
    EXPECT_EQ(reloaded.m_astrAirFlowMemo[3], "?abc");
}

TEST_F(SavedFileTest, AMemoThatIsNotCp932TextKeepsItsFirstCharacters) {
    const UnitCase& unit = UnitOf(0);
    Bytes file = settingsref::BuildFile(unit, WholeFile(unit));
    // 0x82 0x51 is one full character, while 0x81 opens a two-byte character whose second byte is
    // a zero. Loading must keep what came before it rather than drop the whole memo.
    const Bytes memo = {'O', 'K', 0x82, 0x51, 0x81};  // "OK２" and half a character
    std::fill_n(file.begin() + 2731, 30, 0);
    std::copy(memo.begin(), memo.end(), file.begin() + 2731);
    WriteFile("memo.hd1", file);
    EXPECT_EQ(Open("memo.hd1").m_astrAirFlowMemo[0], "OK２");
}

// The process may write no file larger than 1 KiB, as on a full disk, so
// the save fails even for a user who may write anywhere.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // A write past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with an error instead, which the save can then report.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. A process without privileges cannot raise the hard limit
        // again, so the destructor could not undo a change to it.
        const rlimit limit{bytes, m_saved.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the signal handling returns, so no write in between can end the
    // process.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_saved{};
    void (*m_signal)(int) = nullptr;
};

TEST_F(SavedFileTest, AFailedSaveLeavesTheOldFileAndSaysSo) {
    CQVCOMDoc& doc = Loaded();
    const std::string name = "run.hd1";
    const Bytes old = {'o', 'l', 'd'};
    WriteFile(name, old);
    toolkit.ExpectMessageBox(platform::kIdOk, CannotWrite(PathOf(name)));

    {
        // The block ends the limit before the files are read and results reported. 1024 bytes is
        // less than the model 0 file, so the save cannot write it whole.
        FileSizeLimit full(1024);
        EXPECT_FALSE(doc.SaveSettingFile(PathOf(name)));
    }
    EXPECT_EQ(ReadFile(name), old);
    EXPECT_EQ(doc.GetFilePath(), PathOf("unit.hd1"));
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
}

// Any name the file system takes is saved: 255 bytes, its longest.
TEST_F(SavedFileTest, TheLongestNameIsSaved) {
    CQVCOMDoc& doc = Loaded();
    // 251 + 4 = 255 bytes. A save that wrote to a longer temporary name beside the target would
    // fail here.
    const std::string name = std::string(251, 'n') + ".hd1";
    ASSERT_TRUE(doc.SaveSettingFile(PathOf(name)));
    EXPECT_EQ(ReadFile(name), ReadFile("unit.hd1"));
}

TEST_F(SavedFileTest, ASaveIntoAReadOnlyDirectoryLeavesTheOldFile) {
    // Permission bits do not stop root, so the save would succeed and the test would prove
    // nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into any directory";
    CQVCOMDoc& doc = Loaded();
    const Bytes old = {'o', 'l', 'd'};
    WriteFile("locked/run.hd1", old);
    // Mode 0555 comes after WriteFile, which needs to create the old file; reading and listing
    // still work, but no entry can be added, removed or renamed.
    std::filesystem::permissions(dir / "locked", std::filesystem::perms(0555));
    toolkit.ExpectMessageBox(platform::kIdOk, CannotWrite(PathOf("locked/run.hd1")));

    EXPECT_FALSE(doc.SaveSettingFile(PathOf("locked/run.hd1")));
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFile("locked/run.hd1"), old);
    // One entry means the failed save left no partial file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "locked"),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
}

// ---- Whether the settings are the unit's to save --------------------------------------

struct SaveAllowedCase {
    const char* name;
    int mode;
    int downloadDue;
    bool mapIncomplete;
    bool axesIncomplete;
    bool allowed;
};

const SaveAllowedCase kSaveAllowed[] = {
    {"OnlineBeforeTheDownload", ModeOnline, 1, false, false, false},
    {"OnlineAfterACompleteDownload", ModeOnline, 0, false, false, true},
    {"OnlineWithAMapReadInPart", ModeOnline, 0, true, false, false},
    {"OnlineWithAnAxisSetReadInPart", ModeOnline, 0, false, true, false},
    {"SettingMode", ModeSettingFile, 0, true, true, true},
};

class SaveAllowedTest : public SettingsFileTest,
                        public ::testing::WithParamInterface<SaveAllowedCase> {};

// An unread block of either kind is enough to refuse a save online. In setting mode the same flags
// are both set and the save is still allowed, so they count only online.
TEST_P(SaveAllowedTest, OnlineOnlyWhatWasReadWhole) {
    const SaveAllowedCase& c = GetParam();
    app.m_nOperatingMode = c.mode;
    CQVCOMDoc& doc = Doc();
    doc.m_bDownloadDone = c.downloadDue;
    doc.m_abBlockUnread[static_cast<std::size_t>(UnitBlock::FuelMap3)] = c.mapIncomplete;
    doc.m_abBlockUnread[static_cast<std::size_t>(UnitBlock::MapAxesHi)] = c.axesIncomplete;
    EXPECT_EQ(doc.CanSaveSettingFile(), c.allowed);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveAllowedTest, ::testing::ValuesIn(kSaveAllowed),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
