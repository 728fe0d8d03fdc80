/*
 * Checks small one-line text files kept in a single folder: what a write puts on disk, what a read
 * gives back, and which names are refused. Each test works in its own temporary folder, named
 * after the test, and goes through FileIO except where WriteRaw or an ifstream has to control or
 * see the exact bytes.
 */
#include "data/FileIO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace game {
namespace {

class FileIOTest : public ::testing::Test {
protected:
    // The folder is declared before files because members are built in declaration order and files
    // is built from it. Clearing it here removes leftovers of a run that ended before its
    // destructor.
    FileIOTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("fileio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          files(platform::LocalFileFolder(folder)) {
        std::filesystem::remove_all(folder);
    }
    ~FileIOTest() override { std::filesystem::remove_all(folder); }

    void WriteRaw(const std::string& name, const std::string& content) {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary) << content;
    }

    std::filesystem::path folder;
    FileIO files;
};

TEST_F(FileIOTest, ANameNeverWrittenReadsAsNothing) {
    EXPECT_EQ(files.readStringFromFile("Option"), std::nullopt);
}

TEST_F(FileIOTest, TextComesBackUpToItsFirstLineEnd) {
    ASSERT_TRUE(files.writeStringToFile("1,0,1,1", "Option"));
    EXPECT_EQ(files.readStringFromFile("Option"), "1,0,1,1");
    ASSERT_TRUE(files.writeStringToFile("first\nsecond", "UDID"));
    EXPECT_EQ(files.readStringFromFile("UDID"), "first");
    std::ifstream in(folder / "Option", std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The write adds one line end, which the read strips again.
    EXPECT_EQ(raw, "1,0,1,1\n");
}

TEST_F(FileIOTest, WritingTwiceKeepsOnlyTheSecondText) {
    ASSERT_TRUE(files.writeStringToFile("a much longer first text", "Tutorial"));
    ASSERT_TRUE(files.writeStringToFile("0,1", "Tutorial"));
    EXPECT_EQ(files.readStringFromFile("Tutorial"), "0,1");
}

TEST_F(FileIOTest, EmptyFilesAndOtherLineEnds) {
    WriteRaw("Empty", "");
    WriteRaw("OnlyLineEnd", "\n");
    WriteRaw("Windows", "1,1\r\n0\r\n");
    WriteRaw("EmptyLine", "");
    EXPECT_EQ(files.readStringFromFile("Empty"), std::nullopt);
    EXPECT_EQ(files.readStringFromFile("OnlyLineEnd"), "");
    EXPECT_EQ(files.readStringFromFile("Windows"), "1,1");
    // The empty text is stored as a lone line end, so it reads back as an empty string. A file of
    // zero bytes reads as nullopt, which keeps "saved as empty" apart from "nothing saved".
    ASSERT_TRUE(files.writeStringToFile("", "EmptyLine"));
    EXPECT_EQ(files.readStringFromFile("EmptyLine"), "");
}

TEST_F(FileIOTest, NamesCannotLeaveTheFolder) {
    EXPECT_EQ(files.pathForDocumentsFile("Option"), (folder / "Option").string());
    // Refused are parent steps, subfolders, absolute paths, the empty name, a leading dot and a
    // backslash. The path comes back empty, and reads and writes fail the same way.
    for (const char* name : {"../Option", "sub/Option", "/etc/passwd", "", "..", ".hidden", "a\\b"}) {
        EXPECT_EQ(files.pathForDocumentsFile(name), "") << name;
        EXPECT_FALSE(files.writeStringToFile("1", name)) << name;
        EXPECT_EQ(files.readStringFromFile(name), std::nullopt) << name;
    }
}

}  // namespace
}  // namespace game
