/*
 * Checks that int, float and string preferences written through one store come back from the
 * folder's file, also when a second store opens it. The fixture supplies a temporary folder, and
 * the tests either use the setters and getters or write the file by hand and read what the store
 * makes of it.
 */
#include "scene_scripts/PreferenceStore.h"

#include <gtest/gtest.h>

#include "platform/TempFolder.h"

namespace game {
namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    platform::testing::TempFolder temp;
    // Must stay declared after temp: members are built in order, and this one needs temp.path().
    platform::LocalFileFolder folder{temp.path()};
};

TEST_F(PreferenceStoreTest, ValuesSurviveAReopen) {
    {
        PreferenceStore store(folder);
        store.SetInt("Music", 0);
        store.SetFloat("volume", 0.1f);
        store.SetString("name", "a\tb\\c\nd");
        EXPECT_TRUE(store.lastSaveSucceeded());
    }
    PreferenceStore again(folder);
    EXPECT_EQ(again.GetInt("Music", 1), 0);
    EXPECT_EQ(again.GetFloat("volume"), 0.1f);
    EXPECT_EQ(again.GetString("name"), "a\tb\\c\nd");
}

TEST_F(PreferenceStoreTest, WrongTypeOrMissingKeyReadsTheDefault) {
    PreferenceStore store(folder);
    store.SetInt("n", 5);
    EXPECT_EQ(store.GetString("n", "x"), "x");
    // Types are not converted: the stored int 5 is ignored and the default 2 comes back.
    EXPECT_EQ(store.GetFloat("n", 2), 2);
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_TRUE(store.HasKey("n"));
}

TEST_F(PreferenceStoreTest, DeleteOneAndDeleteAll) {
    PreferenceStore store(folder);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    store.DeleteAll();
    EXPECT_FALSE(PreferenceStore(folder).HasKey("b"));
}

TEST_F(PreferenceStoreTest, DamagedLinesAreSkipped) {
    // Only "good" and "f" are accepted. The others fail on a non-numeric int, an unknown type
    // letter, missing tabs and an unknown escape, and none of them stops the lines after it.
    ASSERT_TRUE(folder.Write(PreferenceStore::kFileName, "i\tgood\t4\ni\tbad\tx\nq\tt\t1\nf\tf\t1.5\nnot a line\ns\tbadescape\t\\q\n"));
    PreferenceStore store(folder);
    EXPECT_EQ(store.GetInt("good"), 4);
    EXPECT_FALSE(store.HasKey("bad"));
    EXPECT_FALSE(store.HasKey("t"));
    EXPECT_FALSE(store.HasKey("badescape"));
    EXPECT_EQ(store.GetFloat("f"), 1.5f);
}

}  // namespace
}  // namespace game
