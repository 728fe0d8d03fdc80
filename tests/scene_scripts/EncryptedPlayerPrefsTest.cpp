/*
 * Exercises a preference wrapper that stores beside each value an MD5 check and the index of the
 * key used to make it. The fixture builds a real file-backed store in a temporary folder and a
 * wrapper over it, so a test can write through the wrapper, change the raw entries through the
 * store, and read back through the wrapper. A value whose check does not match reads as the
 * caller's default. Salt and keys must be accepted before checks are written or values returned.
 */
#include "scene_scripts/EncryptedPlayerPrefs.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/ClientConfig.h"
#include "platform/TempFolder.h"
#include "scene_scripts/PreferenceStore.h"

namespace game {
namespace {

const std::string kSalt = "testsalt0123456789";  // 18 characters
const std::vector<std::string> kKeys = {"key0aaaa", "key1bbbb", "key2cccc", "key3dddd", "key4eeee"};

// Members are built in declaration order and destroyed in reverse, so the folder outlives the
// store that writes into it and the store outlives the wrapper that refers to it. Keep this order.
class EncryptedPlayerPrefsTest : public ::testing::Test {
protected:
    // A constructor cannot use ASSERT_TRUE, which returns from the function, so a refused key list
    // is reported here and the test body still runs.
    EncryptedPlayerPrefsTest() { EXPECT_TRUE(prefs.InstallKeys(kKeys)); }

    platform::testing::TempFolder temp;
    PreferenceStore store{platform::LocalFileFolder(temp.path())};
    // The fixed seed 7 makes the choice of key repeatable from run to run.
    EncryptedPlayerPrefs prefs{store, kSalt, 7};
};

TEST_F(EncryptedPlayerPrefsTest, CheckValueIsMd5OfTypeSaltKeyAndValue) {
    prefs.SetInt("coins", -42);
    const int used = store.GetInt("coins_used_key", -1);
    ASSERT_GE(used, 0);
    ASSERT_LT(used, 5);
    EXPECT_EQ(store.GetInt("coins"), -42);
    // The check is rebuilt with whichever key the stored index names. For index 2 the hashed text
    // is int_testsalt0123456789_key2cccc_-42.
    EXPECT_EQ(store.GetString("coins_encryption_check"),
              EncryptedPlayerPrefs::Md5("int_" + kSalt + "_" + kKeys[static_cast<std::size_t>(used)] + "_-42"));
    EXPECT_EQ(EncryptedPlayerPrefs::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(EncryptedPlayerPrefsTest, EachSetOrDeleteWritesTheFileOnceAndAReopenReadsIt) {
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"int", [this] { prefs.SetInt("coins", 3); }},
        {"float", [this] { prefs.SetFloat("speed", 1.5f); }},
        {"string", [this] { prefs.SetString("name", "Ann"); }},
        {"delete", [this] { prefs.DeleteKey("coins"); }},
    };
    // The order matters: the delete comes last and removes the entries made by the first change. A
    // set touches three entries (value, check and key index) but may raise the save count by one
    // only.
    for (const auto& c : changes) {
        const int before = store.saveCount();
        c.change();
        EXPECT_EQ(store.saveCount() - before, 1) << c.what;
    }
    PreferenceStore reopened{platform::LocalFileFolder(temp.path())};
    // The new wrapper needs the same salt and keys in the same order, because the file holds just
    // the index of the key.
    EncryptedPlayerPrefs again{reopened, kSalt, 7};
    ASSERT_TRUE(again.InstallKeys(kKeys));
    EXPECT_EQ(again.GetString("name", "none"), "Ann");
    EXPECT_FLOAT_EQ(again.GetFloat("speed", 0), 1.5f);
    EXPECT_FALSE(reopened.HasKey("coins_encryption_check"));
}

TEST_F(EncryptedPlayerPrefsTest, SetThenGetForEveryTypeAndEveryKey) {
    for (unsigned seed = 0; seed < 20; ++seed) {
        EncryptedPlayerPrefs seeded(store, kSalt, seed);
        seeded.InstallKeys(kKeys);
        seeded.SetInt("i", 12);
        seeded.SetFloat("f", -1.2345f);
        seeded.SetString("s", "hello");
        EXPECT_EQ(seeded.GetInt("i", 0), 12);
        // Exact equality holds because the float itself is stored; only the text used for the
        // check is cut to thousandths.
        EXPECT_EQ(seeded.GetFloat("f", 0), -1.2345f);
        EXPECT_EQ(seeded.GetString("s", "d"), "hello");
    }
}

TEST_F(EncryptedPlayerPrefsTest, NeverWrittenOrForeignValuesReadAsDefault) {
    EXPECT_EQ(prefs.GetInt("none", 3), 3);
    EXPECT_EQ(prefs.GetInt("none"), 0);
    EXPECT_EQ(prefs.GetString("none"), "");
    // Writing through the store leaves no check or index entry, so the key exists but its value is
    // not accepted.
    store.SetInt("foreign", 99);
    EXPECT_TRUE(prefs.HasKey("foreign"));
    EXPECT_EQ(prefs.GetInt("foreign", 1), 1);
}

TEST_F(EncryptedPlayerPrefsTest, EditedValuesCheckOrKeyIndexFail) {
    struct Case {
        const char* name;
        void (*edit)(PreferenceStore&);
    };
    const Case cases[] = {
        {"value edited", [](PreferenceStore& s) { s.SetInt("gold", 1000000); }},
        {"check edited", [](PreferenceStore& s) { s.SetString("gold_encryption_check", std::string(32, '0')); }},
        {"check deleted", [](PreferenceStore& s) { s.DeleteKey("gold_encryption_check"); }},
        {"index out of range", [](PreferenceStore& s) { s.SetInt("gold_used_key", 5); }},
        {"index negative", [](PreferenceStore& s) { s.SetInt("gold_used_key", -1); }},
        {"check upper case", [](PreferenceStore& s) {
             std::string check = s.GetString("gold_encryption_check");
             for (char& c : check) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             s.SetString("gold_encryption_check", check);
         }},
    };
    for (const Case& c : cases) {
        // Setting the value again renews all the entries, which undoes the edit of the previous
        // case.
        prefs.SetInt("gold", 500);
        // Confirms a good starting state, so that the -1 below can come only from the edit.
        ASSERT_EQ(prefs.GetInt("gold", -1), 500);
        c.edit(store);
        EXPECT_EQ(prefs.GetInt("gold", -1), -1) << c.name;
    }
}

// The check covers floor(value * 1000). 1.2345 and 1.2341 both give 1234, so the edited value is
// accepted and returned as edited, while 1.2355 gives 1235 and fails.
TEST_F(EncryptedPlayerPrefsTest, RealsAreCheckedToThreeDecimals) {
    prefs.SetFloat("speed", 1.2345f);
    store.SetFloat("speed", 1.2341f);
    EXPECT_EQ(prefs.GetFloat("speed", -1), 1.2341f);
    store.SetFloat("speed", 1.2355f);
    EXPECT_EQ(prefs.GetFloat("speed", -1), -1);
}

// Floor rounds towards minus infinity, so -1234.5 becomes -1235 and not -1234. A large result is
// cut to seven significant digits: 12345678 is written 1.234568E+07. Changing this format would
// invalidate checks already saved.
TEST_F(EncryptedPlayerPrefsTest, FloatValueTextUsesFloorAndGeneralForm) {
    EXPECT_EQ(EncryptedPlayerPrefs::FloatValueText(1.2345f), "1234");
    EXPECT_EQ(EncryptedPlayerPrefs::FloatValueText(-1.2345f), "-1235");
    EXPECT_EQ(EncryptedPlayerPrefs::FloatValueText(12345.678f), "1.234568E+07");
    EXPECT_EQ(EncryptedPlayerPrefs::FloatValueText(0.0f), "0");
}

TEST_F(EncryptedPlayerPrefsTest, IntegerReadAsTextFails) {
    prefs.SetInt("mixed", 5);
    EXPECT_EQ(prefs.GetString("mixed", "default"), "default");
}

TEST_F(EncryptedPlayerPrefsTest, DeleteKeyRemovesAllThreeEntries) {
    prefs.SetString("name", "x");
    prefs.DeleteKey("name");
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_FALSE(store.HasKey("name_encryption_check"));
    EXPECT_FALSE(store.HasKey("name_used_key"));
    EXPECT_EQ(prefs.GetString("name", "gone"), "gone");
}

// Without accepted secrets a set still stores the plain value but no check, and a get returns the
// default even though the value is there. Key lists are refused for a five-character key or for
// holding one key instead of five.
TEST_F(EncryptedPlayerPrefsTest, NotConfiguredFailsClosed) {
    EncryptedPlayerPrefs noKeys(store, kSalt);
    EXPECT_FALSE(noKeys.ready());
    EXPECT_FALSE(noKeys.InstallKeys({"short", "key1bbbb", "key2cccc", "key3dddd", "key4eeee"}));
    EXPECT_FALSE(noKeys.InstallKeys({"key0aaaa"}));
    noKeys.SetInt("closed", 4);
    EXPECT_EQ(store.GetInt("closed"), 4);
    EXPECT_FALSE(store.HasKey("closed_encryption_check"));
    EXPECT_EQ(noKeys.GetInt("closed", -1), -1);

    // Good keys do not make up for a nine-character salt: the wrapper stays not ready.
    EncryptedPlayerPrefs badSalt(store, "too-short");
    badSalt.InstallKeys(kKeys);
    EXPECT_FALSE(badSalt.ready());
    EXPECT_EQ(badSalt.GetInt("closed", -1), -1);
}

TEST_F(EncryptedPlayerPrefsTest, SecretsComeFromTheConfiguration) {
    ClientConfig config;
    EXPECT_EQ(EncryptedPlayerPrefs::PrivateKeyFromConfig(config), "");
    EXPECT_TRUE(EncryptedPlayerPrefs::CheckKeysFromConfig(config).empty());
    // The keys form one comma-separated entry, and their order must survive parsing because saved
    // indexes refer to positions in the list.
    config.ReadText("PrefsPrivateKey=" + kSalt + "\nPrefsCheckKeys=key0aaaa,key1bbbb,key2cccc,key3dddd,key4eeee\n");
    EXPECT_EQ(EncryptedPlayerPrefs::PrivateKeyFromConfig(config), kSalt);
    EXPECT_EQ(EncryptedPlayerPrefs::CheckKeysFromConfig(config), kKeys);
}

}  // namespace
}  // namespace game
