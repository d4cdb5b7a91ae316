// Only a regular file opens: a FIFO, a directory or a missing name is
// refused at once, whichever way it is asked for; a FIFO without a writer
// would otherwise hold the program in open() for good.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/binary_file.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;
using Access = platform::BinaryFile::Access;

class FileKindTest : public ::testing::Test {
protected:
    FileKindTest() {
        m_dir = fs::temp_directory_path() / ("qv-file-kinds-" + std::to_string(getpid()));
        fs::create_directories(m_dir);
        std::ofstream(m_dir / "regular.bin", std::ios::binary) << "abc";
        fs::create_directory(m_dir / "folder");
        EXPECT_EQ(::mkfifo((m_dir / "fifo").c_str(), 0600), 0);
    }
    ~FileKindTest() override { fs::remove_all(m_dir); }

    std::string Path(const char* name) const { return (m_dir / name).string(); }

private:
    fs::path m_dir;
};

const Access kAccesses[] = {Access::Read, Access::Write, Access::ReadWrite};

TEST_F(FileKindTest, OnlyARegularFileOpens) {
    for (const Access access : kAccesses) {
        const int asked = static_cast<int>(access);
        platform::BinaryFile file;
        EXPECT_TRUE(file.Open(Path("regular.bin"), access)) << asked;
        EXPECT_TRUE(file.IsOpen()) << asked;
        for (const char* other : {"fifo", "folder", "missing"}) {
            EXPECT_FALSE(file.Open(Path(other), access)) << other << " " << asked;
            EXPECT_FALSE(file.IsOpen()) << other << " " << asked;
        }
    }
}

// The regular file reads and writes as before: the open's no-wait flag is
// not left on it.
TEST_F(FileKindTest, ARegularFileReadsAndWritesWhole) {
    platform::BinaryFile file;
    ASSERT_TRUE(file.Open(Path("regular.bin"), Access::ReadWrite));
    EXPECT_TRUE(file.WriteAt(5, "xy", 2));
    char bytes[8] = {};
    std::size_t got = 0;
    ASSERT_TRUE(file.ReadAt(0, bytes, sizeof bytes, got));
    ASSERT_EQ(got, 7u);
    EXPECT_EQ(std::string(bytes, 3), "abc");
    EXPECT_EQ(std::string(bytes + 5, 2), "xy");
}

TEST_F(FileKindTest, OnlyARegularFileIsReadable) {
    EXPECT_TRUE(platform::FileIsReadable(Path("regular.bin")));
    for (const char* other : {"fifo", "folder", "missing"})
        EXPECT_FALSE(platform::FileIsReadable(Path(other))) << other;
}

}  // namespace
