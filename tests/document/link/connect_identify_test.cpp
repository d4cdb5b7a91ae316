// Identification of the unit: the engine code and its normalisation, the
// lookup in the engine-code table, and what the document takes over.

#include <sys/stat.h>

#include <array>
#include <cstring>
#include <string_view>

#include "document/files/EngineCodeTable.h"
#include "document/link/EngineCodeText.h"
#include "document/link/EngineRecords.h"
#include "resources/ChannelTable.h"
#include "tests/document/link/connect_fixture.h"

namespace connecttest {
namespace {

// Checks engine codes at three depths: the text functions alone, CheckEngineCode on bytes given
// directly, and IdentifyUnit or IdentifyConnectedUnit over the simulated port. Online, F3 brings
// the code, which is normalised and looked up in engine_codes.txt before F4 and F5 are asked; a
// known code gives the document its model, variant, capability codes and channels. A test that
// needs its own table writes it before the document's first lookup, because a table once read is
// kept. Message boxes are scripted before the call that shows them.
constexpr char kNoEcu[] = "ＥＣＵの接続を確認して下さい。";
constexpr char kUnsupported[] = "サポートされていないエンジンコードです。";
constexpr char kNoDetails[] = "接続の確認をしてください。";

// The 8 bytes a unit sends for the text, NUL-padded.
std::array<std::uint8_t, 8> CodeBytes(std::string_view text) {
    // The array starts zeroed, which gives the padding; text beyond eight characters is cut.
    // Taking a string_view lets a NUL inside the text through.
    std::array<std::uint8_t, 8> bytes{};
    std::copy_n(text.begin(), std::min<std::size_t>(8, text.size()), bytes.begin());
    return bytes;
}

// ---- The code as shown and as looked up ---------------------------------------

struct TextCase {
    const char* name;
    // The ninth element takes the NUL of an eight-character literal and is not passed on.
    char code[9];  // the 8 bytes the unit sends
    const char* shown;
    const char* lookup;
};

// The text is cut at the first NUL, then underscores at either end become blanks, while those
// inside stay. The order matters: A B _ _ NUL _ _ Z is cut to "AB__", shown as "AB" with two
// blanks and looked up as "AB".
const TextCase kTextCases[] = {
    {"Plain", "AB12CD34", "AB12CD34", "AB12CD34"},
    {"UnderscoresAtBothEnds", "__AB12__", "  AB12  ", "AB12"},
    {"NulAfterFive", {'A', 'B', 'C', 'D', 'E', 0, 'X', 'Y'}, "ABCDE", "ABCDE"},
    {"UnderscoreInsideStays", "_A_B-C__", " A_B-C  ", "A_B-C"},
    {"NulEndsBeforeTrailingUnderscores", {'A', 'B', '_', '_', 0, '_', '_', 'Z'}, "AB  ", "AB"},
    {"AllUnderscores", "________", "        ", ""},
    {"NulFirst", {0, 'A', 'B', 'C', 'D', 'E', 'F', 'G'}, "", ""},
    {"BlanksAreTrimmedForTheLookupOnly", " AB12  _", " AB12   ", "AB12"},
};

class EngineCodeTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(EngineCodeTextTest, ShownAndLookedUp) {
    const TextCase& c = GetParam();
    std::array<std::uint8_t, 8> bytes{};
    // Copies all eight bytes; a string copy would stop at the NUL and lose the characters after it
    // that the test needs.
    std::memcpy(bytes.data(), c.code, 8);
    const std::string shown = EngineCodeShownText(bytes);
    EXPECT_EQ(shown, c.shown);
    // The lookup text is made from the shown text, not from the bytes, so it only has the blanks
    // left to trim.
    EXPECT_EQ(EngineCodeLookupText(shown), c.lookup);
}

INSTANTIATE_TEST_SUITE_P(Cases, EngineCodeTextTest, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- What a known code brings ------------------------------------------------------

void ExpectSameChannel(const ChannelDef& actual, const ChannelDef& expected) {
    // Compared member by member, so that a failure names the value that differs.
    EXPECT_EQ(actual.m_nKind, expected.m_nKind);
    EXPECT_EQ(actual.m_nPosition, expected.m_nPosition);
    EXPECT_EQ(actual.m_nWidth, expected.m_nWidth);
    EXPECT_EQ(actual.m_dDivisor, expected.m_dDivisor);
    EXPECT_EQ(actual.m_wScaleMax, expected.m_wScaleMax);
    EXPECT_EQ(actual.m_nPanel, expected.m_nPanel);
    EXPECT_EQ(actual.m_nExtra, expected.m_nExtra);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(actual.m_astrName[k], expected.m_astrName[k]);
    EXPECT_EQ(actual.m_strShortName, expected.m_strShortName);
    EXPECT_EQ(actual.m_strUnit, expected.m_strUnit);
}

// Runs once for each row of the fixture's table, which is also what the constructor writes to
// engine_codes.txt.
class IdentifyEveryPairTest : public ConnectTest, public ::testing::WithParamInterface<CodeRow> {};

TEST_P(IdentifyEveryPairTest, TakesOverTheRecordAndChannelsOfItsModelAndVariant) {
    const CodeRow& row = GetParam();
    UseCode(row.code);
    Unit().Config().unitInfo = 0x5C;
    Unit().Config().unitId = "Q7.02";
    CQVCOMDoc& doc = OpenDoc();
    // Neither 0 nor 1, so the 0 expected below can only come from IdentifyUnit.
    doc.m_bIdentified = 7;

    ASSERT_EQ(doc.IdentifyUnit(), 1);
    EXPECT_EQ(Commands(), (std::vector<int>{0xF3, 0xF4, 0xF5}));
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    EXPECT_EQ(doc.m_nUnitModel, row.model);
    EXPECT_EQ(doc.m_nModelVariant, row.variant);
    EXPECT_EQ(doc.m_strEngineCode, row.code);
    EXPECT_EQ(doc.GetTitle(), row.code);
    EXPECT_EQ(doc.m_byUnitInfo, 0x5C);
    EXPECT_STREQ(doc.m_szUnitId, "Q7.02");
    EXPECT_EQ(doc.m_bIdentified, 0);
    const EngineRecord* record = FindEngineRecord(row.model, row.variant);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(std::equal(record->begin(), record->end(), doc.m_aVariant.begin()));
    // The channels go to two places, the document and the application object; both must match the
    // model's records.
    for (int r = 0; r < 40; ++r) {
        SCOPED_TRACE("channel " + std::to_string(r));
        ExpectSameChannel(doc.m_aChannel[r], ChannelRecord(row.model, r));
        ExpectSameChannel(app.m_aChannel[r], ChannelRecord(row.model, r));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, IdentifyEveryPairTest, ::testing::ValuesIn(kCodeRows),
                         [](const auto& info) {
                             std::string name = info.param.code;
                             // Test names may not contain a hyphen. T10-0 becomes T100, and the
                             // names stay distinct because the model has two digits and the
                             // variant one.
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

// A few codes of the EngineRecord table, written out here by hand, so
// a row taken from the wrong place shows.
TEST_F(ConnectTest, CapabilityCodesOfTheRightRow) {
    struct Spot {
        const char* code;
        int index;
        int value;
    };
    // In these spots the value is ten times the model plus the variant, 81 for T08-1 and 100 for
    // T10-0, so a value from a neighbouring row is noticed.
    const Spot spots[] = {{"T08-1", 22, 81}, {"T08-0", 22, 80}, {"T10-0", 27, 100},
                          {"T03-0", 3, 30},  {"T04-0", 0, 40},  {"T09-1", 12, 91},
                          {"T01-1", 23, 11}, {"T02-1", 15, 21}};
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.code);
        // The same document serves all the spots; the fill keeps a code left by the previous one
        // from passing.
        Doc().m_aVariant.fill(-7);
        ASSERT_EQ(Doc().CheckEngineCode(CodeBytes(spot.code).data()), 1);
        EXPECT_EQ(Doc().m_aVariant[spot.index], spot.value);
    }
}

TEST_F(ConnectTest, ChannelsOfTheModelAsTheTableGivesThem) {
    ASSERT_EQ(Doc().CheckEngineCode(CodeBytes("T01-0").data()), 1);
    EXPECT_EQ(Doc().m_aChannel[0].m_astrName[0], "エンジン回転数");
    EXPECT_EQ(Doc().m_aChannel[1].m_astrName[0], "吸入絶対圧力");
    EXPECT_EQ(app.m_aChannel[1].m_strUnit, "kg/c㎡");
}

// ---- Normalisation and the lookup ------------------------------------------------

TEST_F(ConnectTest, UnderscoresShowAsBlanksAndAreNotLookedUp) {
    // The table holds the trimmed form only, so a lookup with the underscores or blanks still on
    // would fail.
    WriteEngineCodes("AB12 2 1\n");
    ASSERT_EQ(Doc().CheckEngineCode(CodeBytes("__AB12__").data()), 1);
    EXPECT_EQ(Doc().m_strEngineCode, "  AB12  ");
    EXPECT_EQ(Doc().GetTitle(), "  AB12  ");
    EXPECT_EQ(Doc().m_nUnitModel, 2);
    EXPECT_EQ(Doc().m_nModelVariant, 1);
}

TEST_F(ConnectTest, ANulAfterFiveCharactersComparesThoseFive) {
    // The longer code comes first: if the bytes after the NUL counted, or a common beginning were
    // enough, the model would be 3.
    WriteEngineCodes("ABCDEXY 3 0\nABCDE 5 0\n");
    // The length is given because a string_view made from the literal alone would end at the NUL.
    ASSERT_EQ(Doc().CheckEngineCode(CodeBytes(std::string_view("ABCDE\0XY", 8)).data()), 1);
    EXPECT_EQ(Doc().m_nUnitModel, 5);
}

TEST_F(ConnectTest, CaseMatters) {
    WriteEngineCodes("AB12r 4 0\n");
    EXPECT_EQ(Doc().CheckEngineCode(CodeBytes("AB12R").data()), 0);
    // A failed lookup sets the model to -1 but does not stop the next code from being found.
    EXPECT_EQ(Doc().m_nUnitModel, -1);
    EXPECT_EQ(Doc().CheckEngineCode(CodeBytes("AB12r").data()), 1);
    EXPECT_EQ(Doc().m_nUnitModel, 4);
}

TEST_F(ConnectTest, AnUnknownCodeStillTitlesTheWindowAndKeepsTheUnitData) {
    ASSERT_EQ(Doc().CheckEngineCode(CodeBytes("T04-0").data()), 1);
    // Kept to show what a failed lookup leaves alone: the capability codes and channels stay,
    // while model and variant become -1.
    const BlockVariants before = Doc().m_aVariant;
    const std::string channel0 = Doc().m_aChannel[22].m_astrName[0];

    EXPECT_EQ(Doc().CheckEngineCode(CodeBytes("ZZ99ZZ99").data()), 0);
    EXPECT_EQ(Doc().GetTitle(), "ZZ99ZZ99");
    EXPECT_EQ(Doc().m_nUnitModel, -1);
    EXPECT_EQ(Doc().m_nModelVariant, -1);
    EXPECT_EQ(Doc().m_aVariant, before);
    EXPECT_EQ(Doc().m_aChannel[22].m_astrName[0], channel0);
    EXPECT_TRUE(toolkit.MessageBoxes().empty()) << "the caller says so";
}

TEST_F(ConnectTest, UnknownCodeFailsIdentificationAfterTheTitleChanged) {
    UseCode("ZZ99ZZ99");
    CQVCOMDoc& doc = OpenDoc();
    std::string titleAtMessage;
    // The title is taken while the box is up, as reading it after IdentifyUnit could not show
    // which of the two came first.
    toolkit.ExpectMessageBox([&](const platform::headless::MessageBoxShown& box) {
        EXPECT_EQ(box.text, kUnsupported);
        titleAtMessage = doc.GetTitle();
        return platform::kIdOk;
    });
    EXPECT_EQ(doc.IdentifyUnit(), 0);
    EXPECT_EQ(titleAtMessage, "ZZ99ZZ99");
    EXPECT_EQ(Commands(), std::vector<int>{0xF3}) << "no further request";
}

// ---- Failures ---------------------------------------------------------------------

TEST_F(ConnectTest, SilentUnitIsNoEcu) {
    CQVCOMDoc& doc = OpenDoc();
    Unit().InjectAlways(unitsim::Fault::Silence());
    // The flag is 1 after an unanswered code request and 0 after a successful identification, so
    // it starts at 0 here for the change to show.
    doc.m_bIdentified = 0;
    toolkit.ExpectMessageBox(platform::kIdOk, kNoEcu);
    EXPECT_EQ(doc.IdentifyUnit(), 0);
    EXPECT_EQ(doc.m_bIdentified, 1);
    EXPECT_EQ(doc.m_nUnitModel, -1);
    // A request without an answer is sent three times before identification gives up.
    EXPECT_EQ(Commands(), (std::vector<int>{0xF3, 0xF3, 0xF3}));
}

struct DetailFailure {
    const char* name;
    int spoiled;  // the answer with a bad checksum: 1 that of F4, 2 that of F5
};

class DetailFailureTest : public ConnectTest,
                          public ::testing::WithParamInterface<DetailFailure> {};

TEST_P(DetailFailureTest, SaysToCheckTheConnection) {
    CQVCOMDoc& doc = OpenDoc();
    // Each injected fault serves one answer, in order. With spoiled at 1, F3 is answered well and
    // F4 badly; at 2, F3 and F4 are answered well and F5 badly.
    for (int answer = 0; answer < GetParam().spoiled; ++answer)
        Unit().InjectOnce(unitsim::Fault::Slow(0));    // answered as it should be
    Unit().InjectOnce(unitsim::Fault::BadChecksum());  // not asked for again
    toolkit.ExpectMessageBox(platform::kIdOk, kNoDetails);
    EXPECT_EQ(doc.IdentifyUnit(), 0);
    EXPECT_EQ(doc.m_nUnitModel, 0) << "the code was known";
    EXPECT_EQ(Commands(), (std::vector<int>{0xF3, 0xF4, 0xF5})) << "both are asked for";
}

INSTANTIATE_TEST_SUITE_P(Cases, DetailFailureTest,
                         ::testing::Values(DetailFailure{"UnitInfo", 1},
                                           DetailFailure{"UnitId", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectTest, MissingCodeTableNamesTheFile) {
    std::filesystem::remove(dir / "engine_codes.txt");
    CQVCOMDoc& doc = OpenDoc();
    toolkit.ExpectMessageBox(platform::kIdOk, "エンジンコード表が読み込めません。【" +
                                                  (dir / "engine_codes.txt").string() + "】");
    EXPECT_EQ(doc.IdentifyUnit(), 0);
    // The title comes from the unit's answer, so it is set even where no lookup was possible.
    EXPECT_EQ(doc.GetTitle(), "T00-0");

    // Put in place, the table is read on the next try.
    WriteEngineCodes("T00-0 6 0\n");
    EXPECT_EQ(doc.IdentifyUnit(), 1);
    // The fixture's own table gives T00-0 model 0, so 6 shows that the new file was read and the
    // earlier failure was not kept.
    EXPECT_EQ(doc.m_nUnitModel, 6);
}

// A FIFO by the table's name is refused at once, as a table that cannot be
// read, instead of holding the program until something writes to it.
TEST_F(ConnectTest, CodeTableThatIsAFifoIsRefusedWithTheMessage) {
    // The fixture has already written a regular file here, and mkfifo fails on a name that exists.
    std::filesystem::remove(dir / "engine_codes.txt");
    ASSERT_EQ(::mkfifo((dir / "engine_codes.txt").c_str(), 0600), 0);
    CQVCOMDoc& doc = OpenDoc();
    toolkit.ExpectMessageBox(platform::kIdOk, "エンジンコード表が読み込めません。【" +
                                                  (dir / "engine_codes.txt").string() + "】");
    EXPECT_EQ(doc.IdentifyUnit(), 0);
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
}

// Rows with errors are skipped and named, in one message each time the table
// is read: a document reads it once.
TEST_F(ConnectTest, RowsWithErrorsAreNamedOnceWhenTheTableIsRead) {
    WriteEngineCodes("# codes\nT00-0 6 0\nAB 1 0\n\nT01-0 11 0\nT00-0 2 0\n");
    CQVCOMDoc& doc = OpenDoc();
    toolkit.ExpectMessageBox(platform::kIdOk,
                             "エンジンコード表の次の行は誤りがあるため読み込みませんでした。【" +
                                 (dir / "engine_codes.txt").string() + "】\n行：3, 5, 6");
    EXPECT_EQ(doc.IdentifyUnit(), 1);
    EXPECT_EQ(doc.m_nUnitModel, 6);

    // The second identification uses the table kept from the first, so the message does not come
    // again.
    EXPECT_EQ(doc.IdentifyUnit(), 1);
    EXPECT_EQ(toolkit.MessageBoxes().size(), 1u);
    EXPECT_EQ(toolkit.PendingMessageBoxes(), 0);
}

TEST_F(ConnectTest, OutsideOnlineIdentificationDoesNothing) {
    app.m_nOperatingMode = ModeSettingFile;
    // Reports success although no port is open and no request is sent.
    EXPECT_EQ(Doc().IdentifyUnit(), 1);
    EXPECT_TRUE(Commands().empty());
}

// The check other commands make before they write into a unit: the document
// keeps the model and codes of its settings file.
TEST_F(ConnectTest, ConnectedUnitIsIdentifiedWithoutChangingTheDocument) {
    app.m_nOperatingMode = ModeSettingFile;
    UseCode("T09-1");
    CQVCOMDoc& doc = OpenDoc();
    // Model, code and capability codes all differ from those of T09-1, so anything taken over from
    // the unit would show.
    doc.m_nUnitModel = 3;
    doc.m_strEngineCode = "FILECODE";
    doc.m_aVariant.fill(5);
    // The result is the table's entry for the unit, or null after a failure that the user has
    // already been told of.
    const EngineCodeEntry* entry = doc.IdentifyConnectedUnit();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_nUnitModel, 9);
    EXPECT_EQ(entry->m_nVariant, 1);
    EXPECT_EQ(Commands(), (std::vector<int>{0xF3, 0xF4, 0xF5}));
    EXPECT_EQ(doc.m_nUnitModel, 3);
    EXPECT_EQ(doc.m_strEngineCode, "FILECODE");
    EXPECT_EQ(doc.m_aVariant[0], 5);

    // The port stays open; the unit behind it merely gives another code from now on.
    UseCode("NOSUCH");
    toolkit.ExpectMessageBox(platform::kIdOk, kUnsupported);
    EXPECT_EQ(doc.IdentifyConnectedUnit(), nullptr);
}

}  // namespace
}  // namespace connecttest
