/*
 * Checks that DeviceId makes an id, stores it in a file of the given folder and gives the same id
 * again later, also when the file is damaged or can't be written.
 */
#include "platform/DeviceId.h"

#include <gtest/gtest.h>

#include "platform/TempFolder.h"

namespace platform {
namespace {

class DeviceIdTest : public ::testing::Test {
protected:
    // Must stay declared before files, which is built from its path.
    testing::TempFolder temp;
    LocalFileFolder files{temp.path()};
};

TEST_F(DeviceIdTest, IsCreatedOnceAndKept) {
    const std::string first = DeviceId(files).Get();
    EXPECT_TRUE(DeviceId::IsWellFormed(first));
    EXPECT_EQ(files.Read(DeviceId::kFileName), first);
    EXPECT_EQ(DeviceId(files).Get(), first);  // a later start reads the same id
}

TEST_F(DeviceIdTest, DifferentFoldersGetDifferentIds) {
    testing::TempFolder other;
    EXPECT_NE(DeviceId(files).Get(), DeviceId(LocalFileFolder(other.path())).Get());
}

TEST_F(DeviceIdTest, DamagedFileIsReplaced) {
    // The last two are near misses: 32 hex digits in upper case, and a good lower-case id with a
    // line break after it.
    for (const char* damaged : {"", "short", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcdef\n"}) {
        SCOPED_TRACE(damaged);
        ASSERT_TRUE(files.Write(DeviceId::kFileName, damaged));
        const std::string id = DeviceId(files).Get();
        EXPECT_TRUE(DeviceId::IsWellFormed(id));
        EXPECT_NE(id, damaged);
        EXPECT_EQ(files.Read(DeviceId::kFileName), id);
    }
}

TEST_F(DeviceIdTest, StaysStableWhenTheFolderCannotBeWritten) {
    // A file where the folder should be: nothing can be written below it.
    ASSERT_TRUE(files.Write("blocked", "x"));
    DeviceId id(LocalFileFolder(temp.path() / "blocked"));
    const std::string first = id.Get();
    EXPECT_TRUE(DeviceId::IsWellFormed(first));
    // With no file to read back, the same object has to remember the id it gave first.
    EXPECT_EQ(id.Get(), first);
}

}  // namespace
}  // namespace platform
