/*
 * Checks the Open command from the dialog to the reader that takes the log. The toolkit answers
 * dialogs and message boxes from a queue, so a test queues its answers before it sends the
 * command. The operating mode decides which filters are offered, and the final extension of the
 * chosen path decides which loader runs. ReaderDoc replaces the loaders to record that choice,
 * while other tests build small logs and read them for real. A log that opens enters the
 * recent-file list; one that fails stays out, or is dropped if it was chosen from there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "resources/CommandIds.h"
#include "tests/app/shell_fixture.h"
#include "tests/document/files/file_command_fixture.h"

namespace {

using namespace logtest;

// ---- The Open dialog ------------------------------------------------------

struct OpenDialogCase {
    const char* name;
    int mode;
    const char* defaultExtension;
    std::vector<platform::FileFilter> filters;
};

const OpenDialogCase kOpenDialogs[] = {
    {"LogFile",
     ModeLogFile,
     ".hl1",
     {{"外部入力付ﾛｸﾞﾌｧｲﾙ(*.hl2;*.hl0;*.cl0)", "*.hl2;*.hl0;*.cl0"},
      {"ﾛｸﾞﾌｧｲﾙ(*.hl3;*.hl1;*.log)", "*.hl3;*.hl1;*.log"}}},
    {"SettingFile",
     ModeSettingFile,
     ".dat",
     {{"ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)", "*.hd1"}, {"ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.dat)", "*.dat"}}},
};

class OpenDialogTest : public FileCommandTest,
                       public ::testing::WithParamInterface<OpenDialogCase> {
protected:
    OpenDialogTest() { UseMode(GetParam().mode); }
    // The fallback -1 differs from every filter index used here, so it shows that nothing was
    // stored.
    int StoredFilter() const { return app->GetProfile().GetInt("File Load", "Ext List Index", -1); }
};

TEST_P(OpenDialogTest, OffersTheModesFilesAndACancelLeavesNoFile) {
    Cancel();
    ASSERT_TRUE(doc->OnCommand(cmdid::kOpen));

    const platform::FileDialogRequest& request = LastRequest();
    EXPECT_FALSE(request.save);
    EXPECT_EQ(request.initialName, "");
    EXPECT_EQ(request.defaultExtension, GetParam().defaultExtension);
    EXPECT_EQ(request.filters, GetParam().filters);
    // Set to 1 not only by a cancel but also when the chosen log fails to open, as later tests
    // show.
    EXPECT_EQ(doc->m_nOpenCancelled, 1);
    EXPECT_EQ(StoredFilter(), -1) << "a cancelled dialog stores nothing";
}

TEST_P(OpenDialogTest, ShowsTheFilterLastChosenAndKeepsTheOneChosenNow) {
    // The file chosen does not exist: the filter is kept all the same.
    const std::string missing = PathOf(std::string("none") + GetParam().defaultExtension);
    // One message for each of the two opens below; both fail because the file does not exist.
    toolkit.ExpectMessageBox(platform::kIdOk, CannotOpen(missing));
    toolkit.ExpectMessageBox(platform::kIdOk, CannotOpen(missing));

    // Never chosen: the profile's default 0, which the dialog shows as its first.
    Choose(missing, 2);
    doc->OnCommand(cmdid::kOpen);
    // LastRequest holds the request as the document made it, not the user's answer: it still shows
    // 0 although the user picked 2.
    EXPECT_EQ(LastRequest().filterIndex, 0);
    EXPECT_EQ(StoredFilter(), 2);

    Choose(missing, 1);
    doc->OnCommand(cmdid::kOpen);
    // The 2 stored by the first open comes back as the proposal, and the new choice 1 then
    // replaces it in the profile.
    EXPECT_EQ(LastRequest().filterIndex, 2);
    EXPECT_EQ(StoredFilter(), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, OpenDialogTest, ::testing::ValuesIn(kOpenDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommandTest, OnlineOpensNothing) {
    UseMode(ModeOnline);
    // The command still counts as handled, although no dialog appears and the cancel flag stays 0.
    ASSERT_TRUE(doc->OnCommand(cmdid::kOpen));
    EXPECT_TRUE(toolkit.FileDialogs().empty());
    EXPECT_EQ(doc->m_nOpenCancelled, 0);
}

// ---- The reader by extension ------------------------------------------------

enum class Reader { None, OldLog, LogHD0, CardLog, LogHD1, SectionLogExt, SectionLog };

// Records which reader runs and what the document says of the log then.
class ReaderDoc : public CQVCOMDoc {
public:
    int LoadOldLog() override { return Ran(Reader::OldLog); }
    int LoadLogHD0() override { return Ran(Reader::LogHD0); }
    int LoadCardLog() override { return Ran(Reader::CardLog); }
    int LoadLogHD1() override { return Ran(Reader::LogHD1); }
    // The .hl2 and .hl3 logs share this loader; the argument is 1 only for the kind with external
    // inputs, so it is recorded as two readers.
    int LoadSectionLog(int extInput) override {
        return Ran(extInput == 1 ? Reader::SectionLogExt : Reader::SectionLog);
    }

    Reader ran = Reader::None;
    int ranCount = 0;
    // 0xFFFF is no value the document is expected to set, so it shows that no reader has run.
    std::uint16_t extInput = 0xFFFF;
    std::uint16_t extraItems = 0xFFFF;
    std::string path;
    // What each loader returns: nonzero accepts the log, 0 refuses it. OpenLogFile reports the
    // other way round, with 0 for success.
    int result = 1;

private:
    // Copies the document's state while the loader runs. Checking it after OpenLogFile would not
    // show whether the flags and the path were set before the reader needed them.
    int Ran(Reader reader) {
        ran = reader;
        ++ranCount;
        extInput = m_wExtInput;
        extraItems = m_wExtraItems;
        path = GetFilePath();
        return result;
    }
};

struct ReaderCase {
    const char* file;
    Reader reader;
    // Expected m_wExtInput while the reader runs: 1 for .hl0, .cl0 and .hl2, which hold external
    // inputs, otherwise 0.
    std::uint16_t extInput;
    // Expected m_wExtraItems while the reader runs: 1 only for the section logs, .hl2 and .hl3.
    std::uint16_t extraItems;
};

const ReaderCase kReaders[] = {
    {"run.hl1", Reader::LogHD1, 0, 0},
    {"run.HL1", Reader::LogHD1, 0, 0},
    {"run.Hl1", Reader::LogHD1, 0, 0},
    {"run.hl1.log", Reader::OldLog, 0, 0},  // the final extension decides
    {"trip.LOG", Reader::OldLog, 0, 0},
    {"run.hl0", Reader::LogHD0, 1, 0},
    {"drive.cl0", Reader::CardLog, 1, 0},
    {"drive.CL0", Reader::CardLog, 1, 0},
    {"sect.hl2", Reader::SectionLogExt, 1, 1},
    {"sect.HL3", Reader::SectionLog, 0, 1},
};

class OpenLogReaderTest : public FileCommandTest, public ::testing::WithParamInterface<ReaderCase> {
protected:
    OpenLogReaderTest() { UseMode<ReaderDoc>(ModeLogFile); }
    // The cast is valid because the constructor made the document as a ReaderDoc. It would not be
    // after a UseMode with another type.
    ReaderDoc& Doc() { return static_cast<ReaderDoc&>(*doc); }
};

TEST_P(OpenLogReaderTest, TheExtensionChoosesTheReaderAndWhatTheLogHolds) {
    doc->m_strOpenPath = PathOf(GetParam().file);
    // Leftovers from an earlier log. Both fields must be overwritten, also where the right value
    // is 0.
    doc->m_wExtInput = 7;
    doc->m_wExtraItems = 7;

    EXPECT_EQ(doc->OpenLogFile(), 0);

    EXPECT_EQ(Doc().ran, GetParam().reader);
    EXPECT_EQ(Doc().ranCount, 1);
    EXPECT_EQ(Doc().extInput, GetParam().extInput);
    EXPECT_EQ(Doc().extraItems, GetParam().extraItems);
    EXPECT_EQ(Doc().path, PathOf(GetParam().file)) << "the reader reads the chosen file";
    EXPECT_EQ(Recent().front(), PathOf(GetParam().file));
}

TEST_P(OpenLogReaderTest, ALogTheReaderRefusesIsNotOpenedNorListed) {
    // The loader runs but refuses the log, so OpenLogFile must return 1 and add nothing to the
    // recent files.
    Doc().result = 0;
    doc->m_strOpenPath = PathOf(GetParam().file);

    EXPECT_EQ(doc->OpenLogFile(), 1);

    EXPECT_EQ(Doc().ran, GetParam().reader);
    EXPECT_TRUE(Recent().empty());
}

INSTANTIATE_TEST_SUITE_P(Extensions, OpenLogReaderTest, ::testing::ValuesIn(kReaders),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "run.hl1" becomes "run_hl1". The cases in other letter
                             // case stay distinct.
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST_F(FileCommandTest, ANameWithoutALogExtensionIsNotReadAndNothingIsSaid) {
    UseMode<ReaderDoc>(ModeLogFile);
    doc->SetFilePath(PathOf("before.hl1"));
    // The first name has a log extension that is not the final one, and "logs.hl1/run" has it only
    // in the directory. Neither may select a reader.
    for (const std::string name : {"run.hl1.bak", "run.txt", "run", "logs.hl1/run", "run.hl4"}) {
        doc->m_strOpenPath = PathOf(name);

        EXPECT_EQ(doc->OpenLogFile(), 1) << name;

        EXPECT_EQ(static_cast<ReaderDoc&>(*doc).ranCount, 0) << name;
        // The document keeps its earlier path, since no reader was chosen.
        EXPECT_EQ(doc->GetFilePath(), PathOf("before.hl1"));
    }
    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    EXPECT_TRUE(Recent().empty());
}

// ---- Opening real logs --------------------------------------------------------

TEST_F(FileCommandTest, TheLogChosenInTheDialogIsRead) {
    UseMode(ModeLogFile);
    // Five samples under a known unit code; the count and the code are looked for in the document
    // after the open.
    WriteFile("drive.hl1", BuildHl1(Layout::Basic, HeaderContent("LOGM00"), 5));
    Choose(PathOf("drive.hl1"));

    doc->OnCommand(cmdid::kOpen);

    EXPECT_EQ(doc->m_nOpenCancelled, 0);
    EXPECT_EQ(doc->m_nSampleCount, 5);
    EXPECT_EQ(doc->m_strEngineCode, "LOGM00");
    EXPECT_EQ(doc->GetFilePath(), PathOf("drive.hl1"));
    EXPECT_EQ(Recent(), std::vector<std::string>{PathOf("drive.hl1")});
}

TEST_F(FileCommandTest, ALogOfAnUnknownUnitIsRefused) {
    UseMode(ModeLogFile);
    WriteFile("other.hl1", BuildHl1(Layout::Basic, HeaderContent("NOSUCH"), 5));
    Choose(PathOf("other.hl1"));
    toolkit.ExpectMessageBox(platform::kIdOk, kUnsupportedCode);

    doc->OnCommand(cmdid::kOpen);

    EXPECT_EQ(doc->m_nOpenCancelled, 1);
    EXPECT_TRUE(Recent().empty());
}

struct ByNameCase {
    const char* name;
    const char* file;
    bool valid;         // a log of a known unit
    const char* shown;  // the message, if any
    bool opened;
};

const ByNameCase kByName[] = {
    {"ALog", "run.hl1", true, nullptr, true},
    {"AnUnknownUnit", "run.hl1", false, kUnsupportedCode, false},
    {"NoLogExtension", "run.dat", true, nullptr, false},
};

class OpenByNameTest : public FileCommandTest, public ::testing::WithParamInterface<ByNameCase> {};

TEST_P(OpenByNameTest, OpensTheLogOrFails) {
    UseMode(ModeLogFile);
    // The code in the header is what makes a log valid or not. In the NoLogExtension case the
    // content is good, so only the name can cause the failure.
    WriteFile(GetParam().file,
              BuildHl1(Layout::Basic, HeaderContent(GetParam().valid ? "LOGM00" : "NOSUCH"), 3));
    if (GetParam().shown != nullptr)
        toolkit.ExpectMessageBox(platform::kIdOk, GetParam().shown);

    EXPECT_EQ(doc->OnOpenDocument(PathOf(GetParam().file)), GetParam().opened);

    EXPECT_EQ(doc->m_nOpenCancelled, GetParam().opened ? 0 : 1);
    // Stays 0 after a failed open, so it also shows that the steps following a successful read
    // were not taken.
    EXPECT_EQ(doc->m_nTraceNameState, GetParam().opened ? 1 : 0);
    EXPECT_EQ(toolkit.MessageBoxes().size(), GetParam().shown != nullptr ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenByNameTest, ::testing::ValuesIn(kByName),
                         [](const auto& info) { return std::string(info.param.name); });

// A recent-file entry that fails to open is the one dropped from the list.
TEST_F(ShellTest, ARecentLogThatFailsIsTheEntryDropped) {
    Start(kLogFileButton);
    const std::string bad = (startDir / "bad.hl1").string();
    const std::string good = (startDir / "good.hl1").string();
    // The length is given because the text contains null bytes; without it the string would end
    // after NOSUCH and the file would be two bytes short.
    std::ofstream(bad, std::ios::binary) << std::string("NOSUCH\0\0", 8);
    platform::RecentFiles& recent = *app->GetRecentFiles();
    recent.Add(bad);
    recent.Add(good);
    // Each Add puts its file in front, so the list is good, bad, start. Without the bad entry
    // these two remain in that order.
    const std::vector<std::string> others = {good, (startDir / "start.hl1").string()};
    ASSERT_EQ(recent.Entries()[1], bad);
    toolkit.ExpectMessageBox(platform::kIdOk, "サポートされていないエンジンコードです。");

    // Offset 1 selects the second entry. With the bad log in the middle, dropping the first or the
    // last entry by mistake would show.
    app->OnCommand(platform::cmd::kFileMru1 + 1);

    EXPECT_EQ(recent.Entries(), others);
}

}  // namespace
