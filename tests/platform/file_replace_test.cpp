/*
 * Exercises the replacement of a file by a newly written one on the real file system. A save calls
 * Begin, writes through File() and ends with Commit; until then the old contents stay readable,
 * and a replacement destroyed without Commit leaves the directory as it was. Many tests run twice,
 * with a temporary file that has no directory entry and with a named one. Others kill a save in a
 * child process, make syncing fail, or save through symbolic links, and then compare the
 * directory's entries with the expected set.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/file_replace.h"
#include "platform/file_size.h"
#include "tests/support/failing_sync.h"

namespace {

namespace fs = std::filesystem;

using Temporary = platform::FileReplacement::Temporary;

// Gives each test a directory of its own, so that counting or listing its entries shows exactly
// what a save left there. The process id and the test name in the path keep parallel runs apart.
class FileReplacementTest : public ::testing::Test {
protected:
    FileReplacementTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A parameterised test's name holds a slash.
        std::string name = info->name();
        // Left in, the slash in a name such as "X/Named" would act as a path separator and nest
        // the directory one level deeper, and the clean-up would then remove just the inner one.
        std::replace(name.begin(), name.end(), '/', '-');
        dir = fs::temp_directory_path() / ("qvreplace-" + std::to_string(::getpid()) + "-" + name);
        // An earlier run with the same process id may have been stopped before its clean-up, and
        // the entry counts need an empty directory.
        fs::remove_all(dir);
        fs::create_directories(dir);
        target = (dir / "target.hl1").string();
    }
    ~FileReplacementTest() override {
        // A test may have made the directory read-only. Its entries could then not be deleted, and
        // the exception from remove_all would leave a destructor, which ends the process.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    void WriteTarget(const std::string& text) const {
        // The unnamed stream is destroyed at the end of the statement, so the text is flushed and
        // the file closed before the function returns.
        std::ofstream(target, std::ios::binary) << text;
    }
    std::string ReadTarget() const {
        std::ifstream in(target, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Counts the target too. A temporary file without a name does not show up here, which is how
    // the tests tell the two kinds apart.
    int EntryCount() const {
        return static_cast<int>(
            std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.insert(entry.path().filename().string());
        return names;
    }
    void MakeFile(const std::string& name) const {
        std::ofstream(dir / name, std::ios::binary) << "left over";
    }
    // A save in a child process that is killed while writing the new file, as
    // a crash or a power cut ends it: no destructor runs.
    void KillASaveMidWrite() const {
        // The child leaves through SIGKILL whether or not Begin succeeds, so it cannot fall back
        // into the test framework and run the remaining tests a second time.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::FileReplacement file(kind);
            if (file.Begin(target))
                Write(file, 0, std::string(4096, 'n'));
            ::raise(SIGKILL);
        }
        int status = 0;
        // Waiting makes sure that the child is gone, and the kernel has closed its files, before
        // the caller looks at the directory.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    static bool Write(platform::FileReplacement& file, std::uint64_t offset,
                      const std::string& text) {
        return file.File().WriteAt(offset, text.data(), text.size());
    }

    fs::path dir;
    std::string target;
    // Plain tests use this default or set it before KillASaveMidWrite; parameterised ones get it
    // from their parameter.
    Temporary kind = Temporary::Unnamed;
};

class EveryTemporaryKind : public FileReplacementTest,
                           public ::testing::WithParamInterface<Temporary> {
protected:
    // The base class has set its default by now, so this assignment is the one that lasts.
    EveryTemporaryKind() { kind = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(FileReplacement, EveryTemporaryKind,
                         ::testing::Values(Temporary::Unnamed, Temporary::Named),
                         [](const auto& info) {
                             return info.param == Temporary::Named ? "Named" : "Unnamed";
                         });

// The expected count before Commit is 1 for an unnamed temporary file (the target alone) and 2 for
// a named one. The inner scope destroys the replacement before the last checks, so they also show
// that its destructor leaves a committed file alone.
TEST_P(EveryTemporaryKind, TheTargetChangesOnlyWhenCommitted) {
    WriteTarget("old contents");
    {
        platform::FileReplacement file(kind);
        ASSERT_TRUE(file.Begin(target));
        ASSERT_TRUE(Write(file, 0, "new"));
        EXPECT_EQ(ReadTarget(), "old contents");
        // An unnamed file is in no directory until it is complete.
        EXPECT_EQ(EntryCount(), kind == Temporary::Unnamed ? 1 : 2);
        ASSERT_EQ(file.Commit(), platform::Committed::OnDisk);
    }
    EXPECT_EQ(ReadTarget(), "new");
    EXPECT_EQ(Entries(), std::set<std::string>{"target.hl1"});
}

// Leaving the scope without Commit is how a save is abandoned: the destructor has to discard the
// half-written file.
TEST_P(EveryTemporaryKind, AnAbandonedReplacementLeavesNoTrace) {
    WriteTarget("old contents");
    {
        platform::FileReplacement file(kind);
        ASSERT_TRUE(file.Begin(target));
        ASSERT_TRUE(Write(file, 0, "half"));
    }
    EXPECT_EQ(ReadTarget(), "old contents");
    EXPECT_EQ(EntryCount(), 1);
}

TEST_P(EveryTemporaryKind, CreatesANewFileWithTheUsersPermissions) {
    // The mask is pinned so that the expected mode is known: 0666 without the bits of 022 gives
    // 0644. It belongs to the whole process and is therefore put back afterwards.
    const mode_t mask = ::umask(022);
    {
        platform::FileReplacement file(kind);
        ASSERT_TRUE(file.Begin(target));
        // One byte written at offset 4 makes a file of 4 + 1 = 5 bytes, so writing need not start
        // at the beginning.
        ASSERT_TRUE(Write(file, 4, "x"));
        ASSERT_EQ(file.Commit(), platform::Committed::OnDisk);
    }
    ::umask(mask);
    EXPECT_EQ(platform::RegularFileSize(target), 5u);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));
}

TEST_P(EveryTemporaryKind, AReplacedFileKeepsItsPermissions) {
    WriteTarget("old");
    // Under the common mask 022 a new file would get 0644, so 0640 after the save shows that the
    // mode was taken from the old file.
    fs::permissions(target, fs::perms(0640));
    platform::FileReplacement file(kind);
    ASSERT_TRUE(file.Begin(target));
    // Nothing was written, so the commit puts an empty file in place of "old".
    ASSERT_EQ(file.Commit(), platform::Committed::OnDisk);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
    EXPECT_EQ(ReadTarget(), "");
}

TEST_P(EveryTemporaryKind, RefusesTargetsThatCannotBeReplaced) {
    platform::FileReplacement file(kind);
    EXPECT_FALSE(file.Begin((dir / "missing" / "x.hl1").string()));
    fs::create_directory(dir / "folder.hl1");
    EXPECT_FALSE(file.Begin((dir / "folder.hl1").string()));
    // Appending an empty name gives the directory with a trailing slash, a path that names no
    // file.
    EXPECT_FALSE(file.Begin((dir / "").string()));
    // Root is not bound by permission bits, so the read-only case would prove nothing there.
    if (::geteuid() != 0) {
        WriteTarget("kept");
        fs::permissions(target, fs::perms(0444));
        EXPECT_FALSE(file.Begin(target));
        EXPECT_EQ(ReadTarget(), "kept");
    }
    // No Begin succeeded, so there is nothing to put in place and Commit has to say so.
    EXPECT_EQ(file.Commit(), platform::Committed::Failed);
}

TEST_P(EveryTemporaryKind, ADirectoryThatTakesNoNewFileIsRefused) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes anywhere";
    WriteTarget("kept");
    // The target itself stays writable; what is lacking is the right to create the temporary file
    // beside it. The fixture's destructor gives the permission back.
    fs::permissions(dir, fs::perms(0555));
    platform::FileReplacement file(kind);
    EXPECT_FALSE(file.Begin(target));
    EXPECT_EQ(ReadTarget(), "kept");
}

// A disk that fails to sync: the new file's own data is synced before the
// rename, so its failure leaves the old file; the directory is synced after
// the rename, so its failure leaves the new file in place, said as such.
struct SyncFailure {
    const char* name;
    testsupport::FailingSync::Fails fails;
    platform::Committed committed;
    const char* contents;
};

const SyncFailure kSyncFailures[] = {
    {"TheFile", testsupport::FailingSync::Fails::Files, platform::Committed::Failed, "old"},
    {"TheDirectory", testsupport::FailingSync::Fails::Directories, platform::Committed::InPlace,
     "new"},
};

TEST_F(FileReplacementTest, AFailedSyncSaysWhereTheNewFileIs) {
    for (const SyncFailure& failure : kSyncFailures) {
        // The second row leaves "new" behind and both rows expect to start from "old", so the
        // target is written afresh for each.
        WriteTarget("old");
        // Built before the replacement and destroyed after it, so it covers the whole save.
        const testsupport::FailingSync disk(failure.fails);
        platform::FileReplacement file;
        ASSERT_TRUE(file.Begin(target));
        ASSERT_TRUE(Write(file, 0, "new"));

        EXPECT_EQ(file.Commit(), failure.committed) << failure.name;

        EXPECT_EQ(ReadTarget(), failure.contents) << failure.name;
        EXPECT_EQ(Entries(), std::set<std::string>{"target.hl1"}) << failure.name;
    }
}

// The fixture's default kind is used here: a file without a name is freed by the kernel when its
// last descriptor closes, so even a kill leaves no entry.
TEST_F(FileReplacementTest, ASaveKilledMidWriteLeavesOnlyTheOldFile) {
    WriteTarget("old contents");
    KillASaveMidWrite();
    EXPECT_EQ(Entries(), std::set<std::string>{"target.hl1"});
    EXPECT_EQ(ReadTarget(), "old contents");
}

// Where the temporary file has a name from the start, a killed save leaves
// it behind; the next save of the same target removes it.
TEST_F(FileReplacementTest, TheNextSaveRemovesWhatAKilledNamedSaveLeft) {
    kind = Temporary::Named;
    WriteTarget("old contents");
    KillASaveMidWrite();
    // The target and the left-over. Without this check the test could pass although the killed
    // save had left nothing to remove.
    ASSERT_EQ(EntryCount(), 2);
    EXPECT_EQ(ReadTarget(), "old contents");

    platform::FileReplacement file;
    ASSERT_TRUE(file.Begin(target));
    // Checked before Commit: the left-over is removed by Begin, and the new temporary file,
    // unnamed by default, adds no entry of its own.
    EXPECT_EQ(Entries(), std::set<std::string>{"target.hl1"});
    ASSERT_TRUE(Write(file, 0, "new"));
    ASSERT_EQ(file.Commit(), platform::Committed::OnDisk);
    EXPECT_EQ(ReadTarget(), "new");
}

// A save killed after its temporary file got its name (between the link and
// the rename, or a named one mid-write) leaves it behind; the next save into
// the same directory removes it, whichever file that save is for.
TEST_F(FileReplacementTest, TheNextSaveIntoTheDirectoryRemovesWhatAKilledSaveOfAnotherFileLeft) {
    kind = Temporary::Named;
    WriteTarget("old contents");
    KillASaveMidWrite();
    ASSERT_EQ(EntryCount(), 2);

    // This save is for a file that does not exist yet, so the left-over it removes cannot be one
    // of its own.
    platform::FileReplacement other;
    ASSERT_TRUE(other.Begin((dir / "other.hl1").string()));
    ASSERT_EQ(other.Commit(), platform::Committed::OnDisk);
    EXPECT_EQ(Entries(), (std::set<std::string>{"target.hl1", "other.hl1"}));
    EXPECT_EQ(ReadTarget(), "old contents");
}

TEST_F(FileReplacementTest, OnlyLeftOversOfOurNamingAreRemoved) {
    WriteTarget("old");
    // The naming is ".qvsave-", sixteen lower-case hexadecimal digits, a hyphen, decimal digits, a
    // hyphen and decimal digits, with nothing before or after. A change to the temporary name has
    // to change these lists as well.
    const std::set<std::string> leftOvers = {".qvsave-0123456789abcdef-123-4",
                                             ".qvsave-ffffffffffffffff-1-0",
                                             ".qvsave-0000000000000000-99999999-17"};
    // Near misses that must survive, since they could be a user's own files: 15 or 17 hexadecimal
    // digits, capitals, a missing or non-decimal number, a third number, or extra text at either
    // end.
    const std::set<std::string> lookAlikes = {".qvsave-0123456789abcdef-123-4.bak",
                                              ".qvsave-0123456789abcdef-123",
                                              ".qvsave-0123456789abcdef--4",
                                              ".qvsave-0123456789abcdef-12a-4",
                                              ".qvsave-0123456789abcdef-123-",
                                              "qvsave-0123456789abcdef-123-4",
                                              ".qvsave-0123456789abcde-123-4",
                                              ".qvsave-0123456789ABCDEF-123-4",
                                              ".qvsave-0123456789abcdefa-123-4",
                                              ".qvsave-0123456789abcdef-123-4-5",
                                              "x.qvsave-0123456789abcdef-123-4",
                                              ".QVSAVE-0123456789abcdef-123-4",
                                              ".target.hl1.tmp-123-4"};
    for (const std::string& name : leftOvers)
        MakeFile(name);
    for (const std::string& name : lookAlikes)
        MakeFile(name);
    // Things of our naming that are not files we write.
    fs::create_directory(dir / ".qvsave-0123456789abcdef-5-5");
    // The name fits the pattern, but the entry is a link. Both the link and the file it points to
    // have to remain.
    fs::create_symlink("kept.txt", dir / ".qvsave-0123456789abcdef-6-6");
    MakeFile("kept.txt");

    platform::FileReplacement file;
    ASSERT_TRUE(file.Begin(target));
    ASSERT_EQ(file.Commit(), platform::Committed::OnDisk);

    std::set<std::string> expected = lookAlikes;
    expected.insert(
        {"target.hl1", ".qvsave-0123456789abcdef-5-5", ".qvsave-0123456789abcdef-6-6", "kept.txt"});
    EXPECT_EQ(Entries(), expected);
}

// The temporary name does not grow with the target's: the longest name the
// file system takes is saved like any other.
TEST_P(EveryTemporaryKind, ANameOf255BytesIsSaved) {
    // 251 letters and the 4 bytes of ".hd1" make 255, the usual limit for one name. A temporary
    // name built by adding even one byte to it would be refused.
    const std::string name = std::string(251, 'n') + ".hd1";
    ASSERT_EQ(name.size(), 255u);
    target = (dir / name).string();
    WriteTarget("old");
    platform::FileReplacement file(kind);
    ASSERT_TRUE(file.Begin(target));
    ASSERT_TRUE(Write(file, 0, "new"));
    ASSERT_EQ(file.Commit(), platform::Committed::OnDisk);
    EXPECT_EQ(ReadTarget(), "new");
    EXPECT_EQ(Entries(), std::set<std::string>{name});
}

// The word serves as the link's name, as the text written through it and as the message on
// failure.
struct LinkCase {
    const char* what;
    bool absolute;
};

// A save through a link replaces the file it leads to, in that file's own
// directory, and leaves the link as it was.
TEST_P(EveryTemporaryKind, ASaveWritesThroughARelativeOrAnAbsoluteLink) {
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directory(elsewhere);
    std::ofstream(elsewhere / "real.hd1", std::ios::binary) << "old contents";
    for (const LinkCase& row : {LinkCase{"relative", false}, LinkCase{"absolute", true}}) {
        const fs::path link = dir / (std::string(row.what) + ".hd1");
        // A relative link is resolved from the directory that holds it, not from the process's
        // current directory, so the save has to join the two itself or let the system follow the
        // link.
        const fs::path leadsTo =
            row.absolute ? elsewhere / "real.hd1" : fs::path("elsewhere/real.hd1");
        fs::create_symlink(leadsTo, link);
        platform::FileReplacement file(kind);
        ASSERT_TRUE(file.Begin(link.string())) << row.what;
        ASSERT_TRUE(Write(file, 0, row.what));
        ASSERT_EQ(file.Commit(), platform::Committed::OnDisk);
        EXPECT_TRUE(fs::is_symlink(link)) << row.what;
        EXPECT_EQ(fs::read_symlink(link), leadsTo);
        std::ifstream in(elsewhere / "real.hd1", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), row.what);
        // The real file alone: the temporary file did not stay behind in the directory the link
        // leads to.
        EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
    }
    EXPECT_EQ(Entries(), (std::set<std::string>{"elsewhere", "relative.hd1", "absolute.hd1"}));
}

TEST_P(EveryTemporaryKind, ALinkThatLeadsToNoFileIsRefused) {
    fs::create_symlink("missing/real.hd1", dir / "dangling.hd1");
    // The two links lead to each other, so following them must end in a refusal rather than go
    // round for ever.
    fs::create_symlink("loop-b.hd1", dir / "loop-a.hd1");
    fs::create_symlink("loop-a.hd1", dir / "loop-b.hd1");
    for (const char* name : {"dangling.hd1", "loop-a.hd1"}) {
        platform::FileReplacement file(kind);
        EXPECT_FALSE(file.Begin((dir / name).string())) << name;
    }
    // A refused save creates neither the missing file nor a temporary one, and the links stay.
    EXPECT_EQ(Entries(), (std::set<std::string>{"dangling.hd1", "loop-a.hd1", "loop-b.hd1"}));
    EXPECT_EQ(fs::read_symlink(dir / "dangling.hd1"), "missing/real.hd1");
}

TEST_P(EveryTemporaryKind, ALinkIsNotWrittenWhereLinksAreRefused) {
    std::ofstream(dir / "real.txt", std::ios::binary) << "kept";
    fs::create_symlink("real.txt", dir / "link.txt");
    platform::FileReplacement file(kind);
    EXPECT_FALSE(file.Begin((dir / "link.txt").string(), platform::FileReplacement::Links::Refuse));
    // The same object is used again, so a refused Begin must leave it fit for another one.
    EXPECT_TRUE(file.Begin((dir / "real.txt").string(), platform::FileReplacement::Links::Refuse));
    ASSERT_EQ(file.Commit(), platform::Committed::OnDisk);
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    // The file held "kept", so a size of 0 shows that the commit with nothing written did replace
    // it.
    EXPECT_EQ(platform::RegularFileSize((dir / "real.txt").string()), 0u);
}

// A temporary file that a live save holds is not a left-over, even when it
// has our naming: the other save still puts it in place.
TEST_F(FileReplacementTest, ASaveInProgressKeepsItsTemporaryFile) {
    WriteTarget("old");
    // Named on purpose: the entry is then visible to the clean-up that the second save's Begin
    // performs.
    platform::FileReplacement first(Temporary::Named);
    ASSERT_TRUE(first.Begin(target));
    ASSERT_TRUE(Write(first, 0, "first"));
    {
        platform::FileReplacement second;
        ASSERT_TRUE(second.Begin(target));
        // The target and the first save's temporary file. The second save's own is unnamed and not
        // counted, and it is dropped at the end of this scope.
        EXPECT_EQ(EntryCount(), 2);
    }
    // Had the second save removed the temporary file, this commit would have nothing to rename.
    ASSERT_EQ(first.Commit(), platform::Committed::OnDisk);
    EXPECT_EQ(ReadTarget(), "first");
}

// A missing file, a directory and a device have no size at all, which a caller can tell apart from
// an empty regular file with size 0.
TEST(RegularFileSizeTest, OnlyRegularFilesHaveOne) {
    const fs::path file =
        fs::temp_directory_path() / ("qvsize-" + std::to_string(::getpid()) + ".bin");
    std::ofstream(file, std::ios::binary) << std::string(1234, 'a');
    EXPECT_EQ(platform::RegularFileSize(file.string()), 1234u);
    fs::remove(file);
    EXPECT_EQ(platform::RegularFileSize(file.string()), std::nullopt);
    EXPECT_EQ(platform::RegularFileSize(fs::temp_directory_path().string()), std::nullopt);
    EXPECT_EQ(platform::RegularFileSize("/dev/null"), std::nullopt);
}

}  // namespace
