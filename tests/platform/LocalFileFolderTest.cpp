/*
 * Runs a LocalFileFolder on real files in a fresh temporary folder per test. Reads give an
 * optional, so a missing file and an empty one stay distinct, and writes report success as a bool.
 * The tests also look at the disk directly, to see that refused names and failed writes left it as
 * it was.
 */
#include "platform/LocalFileFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>

#include <sys/resource.h>

#include "platform/TempFolder.h"

namespace platform {
namespace {

class LocalFileFolderTest : public ::testing::Test {
protected:
    // Declared before the file folder, whose initializer uses its path. The data folder below it
    // does not exist until a write or a test creates it.
    testing::TempFolder temp;
    LocalFileFolder files{temp.path() / "data"};
};

TEST_F(LocalFileFolderTest, MissingFileReadsAsNothing) {
    EXPECT_FALSE(files.Exists("Option"));
    EXPECT_EQ(files.Read("Option"), std::nullopt);
}

TEST_F(LocalFileFolderTest, WriteCreatesTheFolderAndReadGivesTheWholeContent) {
    ASSERT_TRUE(files.Write("Option", "1,1,0\nsecond line\n"));
    EXPECT_TRUE(files.Exists("Option"));
    EXPECT_EQ(files.Read("Option"), "1,1,0\nsecond line\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(temp.path() / "data" / "Option"));
}

TEST_F(LocalFileFolderTest, WriteReplacesTheWholeContent) {
    ASSERT_TRUE(files.Write("UDID", "a much longer first text"));
    ASSERT_TRUE(files.Write("UDID", "short"));
    EXPECT_EQ(files.Read("UDID"), "short");
    // Emptying a file does not remove it: it then reads as an empty string, not as nullopt.
    ASSERT_TRUE(files.Write("UDID", ""));
    EXPECT_EQ(files.Read("UDID"), "");
}

TEST_F(LocalFileFolderTest, NamesThatCouldLeaveTheFolderAreRefused) {
    // The folder exists up front, so "../outside" would resolve to the real file below and a
    // refusal can only come from the name check.
    std::filesystem::create_directories(temp.path() / "data");
    {
        std::ofstream outside(temp.path() / "outside");
        outside << "kept";
    }
    for (const char* name : {"", ".", "..", "../outside", "sub/name", "sub\\name", "/etc/passwd", ".hidden",
                             "name with blank", "na\nme", "이름"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(LocalFileFolder::IsValidName(name));
        EXPECT_FALSE(files.Write(name, "x"));
        EXPECT_FALSE(files.Exists(name));
        EXPECT_EQ(files.Read(name), std::nullopt);
    }
    // The longest valid name has 128 characters, so 129 is the first length refused.
    EXPECT_FALSE(LocalFileFolder::IsValidName(std::string(129, 'a')));
    EXPECT_TRUE(LocalFileFolder::IsValidName(std::string(128, 'a')));
    for (const char* name : {"Option", "AutoToggle", "Tutorial", "UDID", "save_1.txt", "a-b"}) {
        EXPECT_TRUE(LocalFileFolder::IsValidName(name)) << name;
    }
    std::ifstream outside(temp.path() / "outside");
    std::string kept;
    outside >> kept;
    EXPECT_EQ(kept, "kept");
}

TEST_F(LocalFileFolderTest, AFolderInThePlaceOfTheFileIsNotAFile) {
    std::filesystem::create_directories(temp.path() / "data" / "Option");
    EXPECT_FALSE(files.Exists("Option"));
    EXPECT_EQ(files.Read("Option"), std::nullopt);
    EXPECT_FALSE(files.Write("Option", "x"));
}

TEST_F(LocalFileFolderTest, AWriteCutShortKeepsTheEarlierContent) {
    ASSERT_TRUE(files.Write("PlayerPrefs", "the earlier content"));
    // A file size limit makes the write fail part way, as a full disk would.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The default action of SIGXFSZ ends the process. With the signal ignored, the write call
    // fails with an error instead.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so the process may raise it again afterwards without privileges.
    // The 100,000 bytes written below go far past 64.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = files.Write("PlayerPrefs", std::string(100000, 'x'));
    // The limit holds for the whole process, so it is lifted before anything else writes to a
    // file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(files.Read("PlayerPrefs"), "the earlier content");
    // Nothing is left beside the file.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(temp.path() / "data")) ++entries;
    EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace platform
