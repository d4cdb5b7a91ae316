#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/file_replace.h"
#include "platform/file_size.h"

namespace {

namespace fs = std::filesystem;

class FileReplacementTest : public ::testing::Test {
protected:
    FileReplacementTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("qvreplace-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        target = (dir / "target.hl1").string();
    }
    ~FileReplacementTest() override {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    void WriteTarget(const std::string& text) const {
        std::ofstream(target, std::ios::binary) << text;
    }
    std::string ReadTarget() const {
        std::ifstream in(target, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    int EntryCount() const {
        return static_cast<int>(
            std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
    static bool Write(platform::FileReplacement& file, std::uint64_t offset,
                      const std::string& text) {
        return file.File().WriteAt(offset, text.data(), text.size());
    }

    fs::path dir;
    std::string target;
};

TEST_F(FileReplacementTest, TheTargetChangesOnlyWhenCommitted) {
    WriteTarget("old contents");
    {
        platform::FileReplacement file;
        ASSERT_TRUE(file.Begin(target));
        ASSERT_TRUE(Write(file, 0, "new"));
        EXPECT_EQ(ReadTarget(), "old contents");
        EXPECT_EQ(EntryCount(), 2);
        ASSERT_TRUE(file.Commit());
    }
    EXPECT_EQ(ReadTarget(), "new");
    EXPECT_EQ(EntryCount(), 1);
}

TEST_F(FileReplacementTest, AnAbandonedReplacementLeavesNoTrace) {
    WriteTarget("old contents");
    {
        platform::FileReplacement file;
        ASSERT_TRUE(file.Begin(target));
        ASSERT_TRUE(Write(file, 0, "half"));
    }
    EXPECT_EQ(ReadTarget(), "old contents");
    EXPECT_EQ(EntryCount(), 1);
}

TEST_F(FileReplacementTest, CreatesANewFileWithTheUsersPermissions) {
    const mode_t mask = ::umask(022);
    {
        platform::FileReplacement file;
        ASSERT_TRUE(file.Begin(target));
        ASSERT_TRUE(Write(file, 4, "x"));
        ASSERT_TRUE(file.Commit());
    }
    ::umask(mask);
    EXPECT_EQ(platform::RegularFileSize(target), 5u);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));
}

TEST_F(FileReplacementTest, AReplacedFileKeepsItsPermissions) {
    WriteTarget("old");
    fs::permissions(target, fs::perms(0640));
    platform::FileReplacement file;
    ASSERT_TRUE(file.Begin(target));
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
    EXPECT_EQ(ReadTarget(), "");
}

TEST_F(FileReplacementTest, RefusesTargetsThatCannotBeReplaced) {
    platform::FileReplacement file;
    EXPECT_FALSE(file.Begin((dir / "missing" / "x.hl1").string()));
    fs::create_directory(dir / "folder.hl1");
    EXPECT_FALSE(file.Begin((dir / "folder.hl1").string()));
    EXPECT_FALSE(file.Begin((dir / "").string()));
    if (::geteuid() != 0) {
        WriteTarget("kept");
        fs::permissions(target, fs::perms(0444));
        EXPECT_FALSE(file.Begin(target));
        EXPECT_EQ(ReadTarget(), "kept");
    }
    EXPECT_FALSE(file.Commit());
}

TEST_F(FileReplacementTest, ADirectoryThatTakesNoNewFileIsRefused) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes anywhere";
    WriteTarget("kept");
    fs::permissions(dir, fs::perms(0555));
    platform::FileReplacement file;
    EXPECT_FALSE(file.Begin(target));
    EXPECT_EQ(ReadTarget(), "kept");
}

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
