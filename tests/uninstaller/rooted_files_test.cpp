// Windows files of the machine kept under a root: names without case,
// attributes kept by the layer, the directory search, the drive A: state.
#include <gtest/gtest.h>

#include "tests/uninstaller/machine_fixture.h"

namespace {

using sweepittest::MachineFixture;

// Each part of a path is matched without case, but ".." is not followed: that path would lead back
// to the very same file and still finds nothing.
TEST(RootedFiles, PathsMapUnderTheRootWithoutCase) {
    MachineFixture machine;
    machine.File("C:\\WINDOWS\\inf\\Kvx.Inf", "data");
    machine.Open();
    auto& files = machine.Files();
    EXPECT_TRUE(files.Exists("c:\\windows\\INF\\kvx.inf"));
    EXPECT_FALSE(files.Exists("C:\\WINDOWS\\inf"));  // a folder is no file
    EXPECT_FALSE(files.Exists("C:\\WINDOWS\\inf\\..\\inf\\Kvx.Inf"));
    EXPECT_EQ(files.ReadText("C:\\WINDOWS\\INF\\KVX.INF"), "data");
}

// The files are added out of order on purpose. By name, kvx0 and kvx1 come first but are hidden
// and system, so KVXA.INF is the answer: it sorts before kvxb.inf without regard to case, although
// it was added later.
TEST(RootedFiles, TheSearchSkipsFoldersHiddenAndSystemFilesAndFindsTheFirstName) {
    MachineFixture machine;
    machine.File("C:\\WINDOWS\\inf\\kvxb.inf");
    machine.File("C:\\WINDOWS\\inf\\KVXA.INF");
    machine.File("C:\\WINDOWS\\inf\\kvx0.inf");
    machine.File("C:\\WINDOWS\\inf\\kvx1.inf");
    // Makes a folder whose name fits the pattern.
    machine.File("C:\\WINDOWS\\inf\\kvxdir.inf\\inside");
    machine.File("C:\\WINDOWS\\inf\\kvxr.inf");
    machine.Attributes("H", "C:\\WINDOWS\\inf\\kvx0.inf");
    machine.Attributes("S", "c:\\windows\\inf\\KVX1.INF");
    machine.Attributes("R", "C:\\WINDOWS\\inf\\kvxr.inf");
    machine.Open();
    auto& files = machine.Files();
    EXPECT_EQ(files.FindFirst("C:\\WINDOWS\\INF\\", "kvx*.inf"), "KVXA.INF");  // stored spelling
    EXPECT_EQ(files.FindFirst("C:\\WINDOWS\\inf", "kvx?.inf"), "KVXA.INF");
    EXPECT_EQ(files.FindFirst("C:\\WINDOWS\\inf\\", "kvx0.inf"), std::nullopt);    // hidden
    EXPECT_EQ(files.FindFirst("C:\\WINDOWS\\inf\\", "kvx1.inf"), std::nullopt);    // system
    EXPECT_EQ(files.FindFirst("C:\\WINDOWS\\inf\\", "kvxdir.inf"), std::nullopt);  // a folder
    EXPECT_EQ(files.FindFirst("C:\\WINDOWS\\inf\\", "kvxr.inf"), "kvxr.inf");      // read-only
    // The pattern is for a name in the given folder only; with a folder part it finds nothing,
    // though the file exists.
    EXPECT_EQ(files.FindFirst("C:\\WINDOWS\\", "inf\\kvxr.inf"), std::nullopt);
    EXPECT_EQ(files.FindFirst("C:\\WINDOWS\\missing\\", "*"), std::nullopt);
}

// The search finds the file only after the reset, which shows that hidden and system are cleared
// along with read-only. A refused Delete must leave the file on the host untouched.
TEST(RootedFiles, ReadOnlyBlocksDeletionUntilTheAttributesAreReset) {
    MachineFixture machine;
    machine.File("C:\\WINDOWS\\system32\\drivers\\kvx.sys");
    machine.Attributes("RHS", "C:\\WINDOWS\\system32\\drivers\\kvx.sys");
    machine.Open();
    auto& files = machine.Files();
    EXPECT_FALSE(files.Delete("C:\\WINDOWS\\system32\\drivers\\kvx.sys"));
    EXPECT_TRUE(machine.HostFileExists("C:\\WINDOWS\\system32\\drivers\\kvx.sys"));
    files.ResetAttributes("c:\\windows\\system32\\drivers\\KVX.SYS");
    EXPECT_EQ(files.FindFirst("C:\\WINDOWS\\system32\\drivers\\", "*.sys"), "kvx.sys");
    EXPECT_TRUE(files.Delete("C:\\WINDOWS\\system32\\drivers\\kvx.sys"));
    EXPECT_FALSE(machine.HostFileExists("C:\\WINDOWS\\system32\\drivers\\kvx.sys"));
}

// The second Open forgets what was in memory, so a reset has to reach the disk. It must also leave
// the entries of other files alone: b.inf stays read-only.
TEST(RootedFiles, AttributesAreKeptAcrossRuns) {
    MachineFixture machine;
    machine.File("C:\\WINDOWS\\inf\\a.inf");
    machine.File("C:\\WINDOWS\\inf\\b.inf");
    machine.Attributes("R", "C:\\WINDOWS\\inf\\a.inf");
    machine.Attributes("R", "C:\\WINDOWS\\inf\\b.inf");
    machine.Open();
    machine.Files().ResetAttributes("C:\\WINDOWS\\inf\\a.inf");
    machine.Open();
    EXPECT_TRUE(machine.Files().Delete("C:\\WINDOWS\\inf\\a.inf"));
    EXPECT_FALSE(machine.Files().Delete("C:\\WINDOWS\\inf\\b.inf"));
}

// A reset clears R but not L, so the refusal here comes from L alone. The removal tests use it for
// a file that nothing can delete.
TEST(RootedFiles, AFileThatRefusesDeletionStaysAfterAReset) {
    MachineFixture machine;
    machine.File("C:\\WINDOWS\\inf\\locked.inf");
    machine.Attributes("RL", "C:\\WINDOWS\\inf\\locked.inf");
    machine.Open();
    machine.Files().ResetAttributes("C:\\WINDOWS\\inf\\locked.inf");
    EXPECT_FALSE(machine.Files().Delete("C:\\WINDOWS\\inf\\locked.inf"));
    EXPECT_TRUE(machine.Files().Exists("C:\\WINDOWS\\inf\\locked.inf"));
}

// The file remains on the host throughout; only the setting makes the drive look empty. A setting
// takes effect at the next Open, hence the second call.
TEST(RootedFiles, ADriveThatIsNotReadyHasNoFiles) {
    MachineFixture machine;
    machine.File("A:\\KVXSETUP.EXE");
    machine.Open();
    EXPECT_TRUE(machine.Files().DriveReady("a:\\KVXSETUP.EXE"));
    EXPECT_TRUE(machine.Files().Exists("a:\\kvxsetup.exe"));
    machine.Setting("not-ready", "A");
    machine.Open();
    EXPECT_FALSE(machine.Files().DriveReady("a:\\KVXSETUP.EXE"));
    EXPECT_FALSE(machine.Files().Exists("a:\\KVXSETUP.EXE"));
}

// Text comes out as UTF-8. A lead byte with no second byte makes the whole read fail: the caller
// gets nullopt, not the part that could be read.
TEST(RootedFiles, TextIsReadFromCp932) {
    MachineFixture machine;
    machine.File("C:\\WINDOWS\\inf\\ja.inf", "\x83\x54\x83\x93,\x82\xa0");  // "サン,あ"
    machine.File("C:\\WINDOWS\\inf\\bad.inf", "\x82");                      // a cut character
    machine.Open();
    EXPECT_EQ(machine.Files().ReadText("C:\\WINDOWS\\inf\\ja.inf"), "サン,あ");
    EXPECT_EQ(machine.Files().ReadText("C:\\WINDOWS\\inf\\bad.inf"), std::nullopt);
}

}  // namespace
