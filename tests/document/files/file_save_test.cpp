/*
 * Checks the Save command: the name and filters the dialog proposes, which file is written, and
 * what the document remembers afterwards. Prepare builds a small recording with a known unit code,
 * the test queues the answers to the dialog and to message boxes, and Save sends the command. Mode
 * and final extension decide between a log, a settings file and a refusal. After a save the path,
 * the open path and the recent list name the new file; after a cancel, refusal or failed write
 * they stay as they were. An existing file is replaced only after the user agrees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "resources/CommandIds.h"
#include "tests/document/files/file_command_fixture.h"
#include "tests/support/failing_sync.h"

namespace {

using namespace logtest;

// Sizes of the basic record layout: header plus record × samples.
constexpr std::size_t kSamples = 4;
// With 4 samples this is 180 + 120 = 300 bytes. The .hl0 log below takes 136 + 152 = 288, so the
// size alone tells which of the two was written.
constexpr std::uintmax_t kHl1Size = 180 + 30 * kSamples;
constexpr std::uintmax_t kHl0Size = 136 + 38 * kSamples;

class SaveTest : public FileCommandTest {
protected:
    // A recording of a UnitModel 0 unit, the log's file set as an open would.
    template <class Doc = CQVCOMDoc>
    void Prepare(int mode, const std::string& currentFile = "current.hl1") {
        UseMode<Doc>(mode);
        std::array<std::uint8_t, 8> code{'L', 'O', 'G', 'M', '0', '0'};
        // The code must be accepted before saving, because it starts the written file. A failed
        // ASSERT here ends only Prepare, not the test that called it.
        ASSERT_EQ(doc->CheckEngineCode(code.data()), 1);
        doc->m_strSampling = "200";
        doc->m_nSampleCount = kSamples;
        // Both paths are set, as after an open, so that a test can see whether a save changed
        // either of them.
        doc->SetFilePath(PathOf(currentFile));
        doc->m_strOpenPath = PathOf(currentFile);
    }
    void Save() { ASSERT_TRUE(doc->OnCommand(cmdid::kSave)); }
    // A missing file gives nullopt instead of an exception, so a comparison with a size simply
    // fails.
    std::optional<std::uintmax_t> SizeOf(const std::string& name) const {
        if (!std::filesystem::exists(dir / name))
            return std::nullopt;
        return std::filesystem::file_size(dir / name);
    }
    // The unit's code as a log or settings file begins.
    std::string CodeOf(const std::string& name) const {
        const Bytes bytes = ReadFile(name);
        // Takes at most 6 bytes, so an empty or shorter file gives a short string instead of a
        // read past its end.
        return std::string(bytes.begin(), bytes.begin() + std::min<std::size_t>(6, bytes.size()));
    }
    std::size_t FileCount() const {
        // Counts the entries directly in the test's directory, to show that a command created no
        // file, whatever its name.
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir),
                                                      std::filesystem::directory_iterator()));
    }
    // The document was left as before the command.
    void ExpectDocumentFileKept() const {
        // Fits only documents prepared with the default file name, before any successful save.
        EXPECT_EQ(doc->GetFilePath(), PathOf("current.hl1"));
        EXPECT_EQ(doc->m_strOpenPath, PathOf("current.hl1"));
        // Prepare makes a new application with an empty list, so any entry would come from the
        // command under test.
        EXPECT_TRUE(Recent().empty());
    }
};

// ---- The dialog -----------------------------------------------------------------

struct SaveDialogCase {
    const char* name;
    int mode;
    // Online, 0 puts the log filter first and 1 the settings filter. The other modes ignore it.
    int saveKind;
    // Online, nonzero offers .hl0 in place of .hl1, since the recording then has external inputs.
    std::uint16_t extInput;
    const char* defaultExtension;
    std::vector<platform::FileFilter> filters;
};

const platform::FileFilter kHl0{"ﾛｸﾞﾌｧｲﾙ(*.hl0)", "*.hl0"};
const platform::FileFilter kHl1{"ﾛｸﾞﾌｧｲﾙ(*.hl1)", "*.hl1"};
const platform::FileFilter kHd1{"ｾｯﾃｨﾝｸﾞﾌｧｲﾙ(*.hd1)", "*.hd1"};
const platform::FileFilter kAll{"全てのﾌｧｲﾙ(*.*)", "*.*"};
const platform::FileFilter kExtHl0{"外部入力付ﾛｸﾞﾌｧｲﾙ(*.hl0)", "*.hl0"};

const SaveDialogCase kSaveDialogs[] = {
    {"OnlineLogWithInputs", ModeOnline, 0, 1, ".hl0", {kHl0, kHd1, kAll}},
    {"OnlineLog", ModeOnline, 0, 0, ".hl1", {kHl1, kHd1, kAll}},
    {"OnlineSettingsWithInputs", ModeOnline, 1, 1, ".hd1", {kHd1, kHl0, kAll}},
    {"OnlineSettings", ModeOnline, 1, 0, ".hd1", {kHd1, kHl1, kAll}},
    {"LogFile", ModeLogFile, 0, 0, ".hl1", {kExtHl0, kHl1, kAll}},
    {"LogFileKindAndInputsAside", ModeLogFile, 1, 1, ".hl1", {kExtHl0, kHl1, kAll}},
    {"SettingFile", ModeSettingFile, 0, 0, ".hd1", {kHd1}},
    {"SettingFileKindAndInputsAside", ModeSettingFile, 1, 1, ".hd1", {kHd1}},
};

class SaveDialogTest : public SaveTest, public ::testing::WithParamInterface<SaveDialogCase> {};

TEST_P(SaveDialogTest, OffersTheModesFilesAndACancelChangesNothing) {
    Prepare(GetParam().mode);
    doc->m_nSaveKind = GetParam().saveKind;
    doc->m_wExtInput = GetParam().extInput;
    // Counted after Prepare, so files that the setup itself makes are not taken for a save.
    const std::size_t filesBefore = FileCount();
    Cancel();

    Save();

    const platform::FileDialogRequest& request = LastRequest();
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.defaultExtension, GetParam().defaultExtension);
    EXPECT_EQ(request.filters, GetParam().filters);
    // A cancel must not turn the kind of save back to its default either.
    EXPECT_EQ(doc->m_nSaveKind, GetParam().saveKind);
    ExpectDocumentFileKept();
    EXPECT_EQ(FileCount(), filesBefore) << "nothing written";
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveDialogTest, ::testing::ValuesIn(kSaveDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

struct ProposalCase {
    int mode;
    const char* current;
    const char* proposed;
};

// Only a final extension is removed or replaced: "/logs/run.hl1.log" becomes "/logs/run.hl1", and
// the dots in "/logs.d/trip" or "/home/u/.local" stay.
const ProposalCase kProposals[] = {
    // A card log is saved as the .hl0 it holds; an old log's name loses its
    // extension and the dialog adds its own.
    {ModeLogFile, "/logs/drive.cl0", "/logs/drive.hl0"},
    {ModeLogFile, "/logs/drive.CL0", "/logs/drive.hl0"},
    {ModeLogFile, "/logs/drive.log", "/logs/drive"},
    {ModeLogFile, "/logs/run.hl1.log", "/logs/run.hl1"},
    {ModeLogFile, "/home/u/.local/drive.log", "/home/u/.local/drive"},
    {ModeLogFile, "/logs/trip.hl1", "/logs/trip.hl1"},
    {ModeLogFile, "/logs/trip.hl0", "/logs/trip.hl0"},
    {ModeLogFile, "/logs/trip.hl2", "/logs/trip.hl2"},
    {ModeLogFile, "/logs.d/trip", "/logs.d/trip"},
    // An old settings file's name loses its extension.
    {ModeSettingFile, "/set/car.dat", "/set/car"},
    {ModeSettingFile, "/set/car.DAT", "/set/car"},
    {ModeSettingFile, "/set/car.hd1", "/set/car.hd1"},
    {ModeSettingFile, "/my.data/car.hd1", "/my.data/car.hd1"},
    // Online nothing is proposed.
    {ModeOnline, "/logs/trip.hl1", ""},
};

TEST_F(SaveTest, ProposesANameFromTheDocumentsFileAndACancelKeepsTheFile) {
    for (const ProposalCase& c : kProposals) {
        // UseMode is enough without a recording, and the paths need not exist, because the dialog
        // is cancelled before anything is written.
        UseMode(c.mode);
        doc->SetFilePath(c.current);
        Cancel();

        Save();

        EXPECT_EQ(LastRequest().initialName, c.proposed) << c.current;
        EXPECT_EQ(doc->GetFilePath(), c.current);
    }
}

// ---- What is written -------------------------------------------------------------

struct WriteCase {
    const char* name;
    int mode;
    int saveKind;
    const char* typed;    // in the directory of the test
    // Counted from 1. In OnlineSettingsFilterLogTyped, 2 is the settings filter, yet the typed
    // .hl1 gives a log.
    int filterIndex;      // 0: as proposed
    const char* written;  // the file written, null for none
    // A 0 skips the size check; for a settings file only the code at its start is compared.
    std::uintmax_t size;  // of a log; 0 for a settings file
};

// The name "out" takes the dialog's default extension for the mode. A second suffix is not added
// to "out.hl1.txt", whose final extension makes it a refused name.
const WriteCase kWrites[] = {
    {"LogFileHl1", ModeLogFile, 0, "out.hl1", 0, "out.hl1", kHl1Size},
    {"LogFileHl0", ModeLogFile, 0, "out.hl0", 0, "out.hl0", kHl0Size},
    {"LogFileUpperCase", ModeLogFile, 0, "OUT.HL0", 0, "OUT.HL0", kHl0Size},
    {"LogFileDefaultExtension", ModeLogFile, 0, "out", 0, "out.hl1", kHl1Size},
    {"LogFileSectionLog", ModeLogFile, 0, "out.hl2", 0, nullptr, 0},
    {"LogFileFinalSuffixDecides", ModeLogFile, 0, "out.hl1.txt", 0, nullptr, 0},
    {"LogFileSettings", ModeLogFile, 0, "out.hd1", 0, nullptr, 0},
    // The extension decides, not the filter shown first or chosen.
    {"OnlineSettingsFirstLogTyped", ModeOnline, 1, "out.hl0", 0, "out.hl0", kHl0Size},
    {"OnlineSettingsFilterLogTyped", ModeOnline, 0, "out.hl1", 2, "out.hl1", kHl1Size},
    {"OnlineDefaultExtension", ModeOnline, 0, "out", 0, "out.hl1", kHl1Size},
    {"OnlineSettings", ModeOnline, 0, "out.hd1", 0, "out.hd1", 0},
    {"OnlineSettingsHda", ModeOnline, 0, "out.hda", 0, "out.hda", 0},
    {"OnlineUnknown", ModeOnline, 0, "out.txt", 0, nullptr, 0},
    {"SettingFile", ModeSettingFile, 0, "out.hd1", 0, "out.hd1", 0},
    {"SettingFileUpperCase", ModeSettingFile, 0, "OUT.HD1", 0, "OUT.HD1", 0},
    {"SettingFileDefaultExtension", ModeSettingFile, 0, "out", 0, "out.hd1", 0},
    {"SettingFileOld", ModeSettingFile, 0, "out.dat", 0, nullptr, 0},
    {"SettingFileLog", ModeSettingFile, 0, "out.hl1", 0, nullptr, 0},
};

class SaveWriteTest : public SaveTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(SaveWriteTest, WritesByTheModeAndTheExtension) {
    const WriteCase& c = GetParam();
    Prepare(c.mode);
    doc->m_nSaveKind = c.saveKind;
    Choose(PathOf(c.typed), c.filterIndex);
    // Said in every mode: nothing written must not pass for a save.
    if (c.written == nullptr)
        toolkit.ExpectMessageBox(platform::kIdOk, kBadExtension);

    Save();

    if (c.written == nullptr) {
        // Looked up under the typed name, as there is no written name in this case.
        EXPECT_FALSE(SizeOf(c.typed)) << "nothing written";
        ExpectDocumentFileKept();
        return;
    }
    if (c.size != 0) {
        EXPECT_EQ(SizeOf(c.written), c.size);
    }
    // The unit's code begins both logs and settings files, so the same check serves every case
    // that writes.
    EXPECT_EQ(CodeOf(c.written), "LOGM00");
    EXPECT_EQ(doc->GetFilePath(), PathOf(c.written));
    EXPECT_EQ(doc->m_strOpenPath, PathOf(c.written));
    EXPECT_EQ(Recent(), std::vector<std::string>{PathOf(c.written)});
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveWriteTest, ::testing::ValuesIn(kWrites),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Settings online only once every block was read ---------------------------------

struct DownloadCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and change only
    // the document they are given.
    void (*prepare)(CQVCOMDoc& doc);
    std::string refusal;
};

// Builds the expected refusal with the unread items named in the middle, followed by the advice on
// how to read them again.
std::string NotRead(const std::string& names) {
    return "ユニットから読み込めなかった項目があるため保存できません：" + names +
           "\n読み込むには、メインウィンドウを閉じ、オンライン通信で接続し直してください。";
}

// A single unread block is enough to refuse the settings file. The first case has no unread block:
// m_bDownloadDone set to 1 alone stands for a read that is still due, and its message names no
// item.
const DownloadCase kNotDownloaded[] = {
    {"DownloadDue", [](CQVCOMDoc& doc) { doc.m_bDownloadDone = 1; },
     "ユニットからの読込が完了していないため保存できません。"},
    {"AMapIncomplete",
     [](CQVCOMDoc& doc) {
         doc.m_abBlockUnread[static_cast<std::size_t>(UnitBlock::FuelMap2)] = true;
     },
     NotRead("燃料マップ")},
    {"AnAxisSetIncomplete",
     [](CQVCOMDoc& doc) {
         doc.m_abBlockUnread[static_cast<std::size_t>(UnitBlock::MapAxesHi)] = true;
     },
     NotRead("マップ格子データ(Hi)")},
    {"ASettingBlock",
     [](CQVCOMDoc& doc) {
         doc.m_abBlockUnread[static_cast<std::size_t>(UnitBlock::RevSetting0)] = true;
     },
     NotRead("回転系")},
};

class SaveNotDownloadedTest : public SaveTest,
                              public ::testing::WithParamInterface<DownloadCase> {};

TEST_P(SaveNotDownloadedTest, RefusesTheSettingsFileWithoutAskingToOverwrite) {
    Prepare(ModeOnline);
    // After Prepare, which makes a new document and would discard these flags.
    GetParam().prepare(*doc);
    // The file exists, so an overwrite question would be due. Only the refusal is queued, which
    // shows that the check comes before the question.
    WriteFile("unit.hd1", {'o', 'l', 'd'});
    Choose(PathOf("unit.hd1"));
    toolkit.ExpectMessageBox(platform::kIdOk, GetParam().refusal);

    Save();

    EXPECT_EQ(ReadFile("unit.hd1"), (Bytes{'o', 'l', 'd'}));
    ExpectDocumentFileKept();
}

TEST_P(SaveNotDownloadedTest, TheLogIsSavedAllTheSame) {
    Prepare(ModeOnline);
    GetParam().prepare(*doc);
    // The same unread state does not matter for a log, which holds the recording and not the
    // unit's settings.
    Choose(PathOf("run.hl1"));

    Save();

    EXPECT_EQ(SizeOf("run.hl1"), kHl1Size);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveNotDownloadedTest, ::testing::ValuesIn(kNotDownloaded),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTest, TheRefusalInEnglish) {
    platform::SetLanguage(platform::Language::English);
    Prepare(ModeOnline);
    // The same state as in the DownloadDue case, so the English text can be compared with that
    // refusal.
    doc->m_bDownloadDone = 1;
    Choose(PathOf("unit.hd1"));
    toolkit.ExpectMessageBox(platform::kIdOk,
                             "Not every block was read from the unit; the settings are not saved.");

    Save();

    EXPECT_FALSE(SizeOf("unit.hd1"));
}

// ---- Replacing an existing file ----------------------------------------------------

TEST_F(SaveTest, CancellingTheQuestionKeepsTheFileAndTheDialogOpen) {
    Prepare(ModeLogFile);
    WriteFile("kept.hl1", {'o', 'l', 'd'});
    Choose(PathOf("kept.hl1"));
    // The answers are used in order: the path, Cancel to the overwrite question, then Cancel to
    // the dialog, which has stayed open.
    toolkit.ExpectMessageBox(platform::kIdCancel, kOverwriteQuestion);
    Cancel();  // the dialog is still open; the user gives up

    Save();

    // One dialog, answered twice.
    ASSERT_EQ(toolkit.FileDialogs().size(), 1u);
    EXPECT_EQ(toolkit.PendingFileDialogs(), 0);
    EXPECT_FALSE(toolkit.FileDialogs().front().accepted);
    EXPECT_EQ(ReadFile("kept.hl1"), (Bytes{'o', 'l', 'd'}));
    ExpectDocumentFileKept();
}

TEST_F(SaveTest, AgreeingReplacesTheFile) {
    Prepare(ModeLogFile);
    WriteFile("kept.hl1", {'o', 'l', 'd'});
    Choose(PathOf("kept.hl1"));
    toolkit.ExpectMessageBox(platform::kIdOk, kOverwriteQuestion);

    Save();

    // The size of a full log shows that the 3 old bytes were replaced, not kept or added to.
    EXPECT_EQ(SizeOf("kept.hl1"), kHl1Size);
}

TEST_F(SaveTest, ANameThatIsNotWrittenIsNotAskedAboutAndTheFileStays) {
    Prepare(ModeLogFile);
    WriteFile("sect.hl2", {'o', 'l', 'd'});
    Choose(PathOf("sect.hl2"));
    toolkit.ExpectMessageBox(platform::kIdOk, kBadExtension);

    Save();

    // The one message is the refusal of the extension. Asking first would invite the user to
    // replace a file that is not going to be written.
    ASSERT_EQ(toolkit.MessageBoxes().size(), 1u);
    EXPECT_EQ(ReadFile("sect.hl2"), (Bytes{'o', 'l', 'd'}));
}

TEST_F(SaveTest, ANameInAnotherCaseIsAnotherFile) {
    Prepare(ModeLogFile);
    // Differs from the chosen name only in its first letter, so the test needs a file system that
    // keeps the two apart.
    WriteFile("Trip.hl1", {'o', 'l', 'd'});
    Choose(PathOf("trip.hl1"));

    Save();

    EXPECT_TRUE(toolkit.MessageBoxes().empty());
    EXPECT_EQ(ReadFile("Trip.hl1"), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(SizeOf("trip.hl1"), kHl1Size);
}

// Every write fails, as on a full disk; the writer runs under the wait cursor.
class FailingWriterDoc : public CQVCOMDoc {
public:
    bool WriteFileAt(platform::BinaryFile&, std::uint64_t, std::span<const std::uint8_t>) override {
        // Noted during the write, because the cursor is restored by the time Save returns.
        waitCursorShown = toolkit->WaitCursorDepth() > 0;
        // Makes the save fail at its first write, after the user has already agreed to replace the
        // file.
        return false;
    }
    // Not owned. It must be set before a save, since WriteFileAt uses it without a check.
    const platform::headless::HeadlessToolkit* toolkit = nullptr;
    bool waitCursorShown = false;
};

TEST_F(SaveTest, AFailedWriteAfterAgreeingLeavesTheOldFileAndSaysSo) {
    Prepare<FailingWriterDoc>(ModeLogFile);
    static_cast<FailingWriterDoc&>(*doc).toolkit = &toolkit;
    WriteFile("kept.hl1", {'o', 'l', 'd'});
    Choose(PathOf("kept.hl1"));
    // The order matters: the question comes before the write, the failure message after it.
    toolkit.ExpectMessageBox(platform::kIdOk, kOverwriteQuestion);
    toolkit.ExpectMessageBox(platform::kIdOk, CannotWrite(PathOf("kept.hl1")));

    Save();

    EXPECT_TRUE(static_cast<FailingWriterDoc&>(*doc).waitCursorShown);
    // The failure path must also end the wait cursor, or it would stay on after the command.
    EXPECT_EQ(toolkit.WaitCursorDepth(), 0);
    // The old content survives a failed write, so the target may not be emptied before the new
    // data is complete.
    EXPECT_EQ(ReadFile("kept.hl1"), (Bytes{'o', 'l', 'd'}));
    ExpectDocumentFileKept();
}

TEST_F(SaveTest, AFolderThatDoesNotExistTakesNothing) {
    for (const int mode : {ModeLogFile, ModeSettingFile}) {
        // Each round starts with a new application and document, so the checks on paths and recent
        // files do not see the round before.
        Prepare(mode);
        const std::string path =
            (dir / "missing" / (mode == ModeLogFile ? "run.hl1" : "run.hd1")).string();
        Choose(path);
        toolkit.ExpectMessageBox(platform::kIdOk, CannotWrite(path));

        Save();

        // The save must not create the folder to make the write succeed.
        EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
        ExpectDocumentFileKept();
    }
}

// The disk takes the new file but does not confirm its folder's entry: the
// file is in its place, so the document takes its name as after any save,
// and the user learns that a power loss may still undo it.
struct NotOnDiskCase {
    const char* name;
    int mode;
    const char* file;
    platform::Language language;
    // Kept in two parts because the path in the test's directory is known only at run time.
    const char* before;  // the message, the path between before and after
    const char* after;
};

const NotOnDiskCase kNotOnDisk[] = {
    {"Settings", ModeSettingFile, "out.hd1", platform::Language::Japanese,
     "ファイルを書き込みましたが、ディスクへの保存を確認できませんでした。"
     "停電などで失われるおそれがあります。【",
     "】"},
    {"Log", ModeLogFile, "out.hl1", platform::Language::English,
     "The file was written, but the disk did not confirm it: it may not survive a power loss. [",
     "]"},
};

TEST_F(SaveTest, AFolderTheDiskDoesNotConfirmKeepsTheFileAndSaysSo) {
    for (const NotOnDiskCase& c : kNotOnDisk) {
        // Set in each round, since the cases expect their messages in different languages.
        platform::SetLanguage(c.language);
        Prepare(c.mode);
        Choose(PathOf(c.file));
        toolkit.ExpectMessageBox(platform::kIdOk, c.before + PathOf(c.file) + c.after);
        // Made after the setup and destroyed at the end of the round, so the failure covers the
        // save and not the preparation of the next case. Only the sync of directories fails; the
        // file's own data is still confirmed.
        const testsupport::FailingSync disk(testsupport::FailingSync::Fails::Directories);

        Save();

        // No message left in the queue means that the warning was really shown.
        EXPECT_EQ(toolkit.PendingMessageBoxes(), 0) << c.name;
        EXPECT_EQ(CodeOf(c.file), "LOGM00") << c.name;
        // Unlike after a failed write, the document takes the new name, because the file is
        // complete and in its place.
        EXPECT_EQ(doc->GetFilePath(), PathOf(c.file)) << c.name;
        EXPECT_EQ(doc->m_strOpenPath, PathOf(c.file)) << c.name;
        // Stops here if the list is empty, because front() on an empty vector is undefined.
        ASSERT_FALSE(Recent().empty()) << c.name;
        EXPECT_EQ(Recent().front(), PathOf(c.file)) << c.name;
    }
}

}  // namespace
