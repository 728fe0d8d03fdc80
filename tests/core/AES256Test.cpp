/*
 * Checks the path of a request from a list of keys and values to encrypted text and back. The
 * entries are written as JSON in the order they were added, with the player's login keys appended
 * last, and the result is encrypted with AES-256 in CBC mode and given as Base64. The JSON form,
 * the encryption and the decryption are tested separately against fixed strings, and the last test
 * runs the whole chain. Failures such as a key of the wrong length or damaged input come back as
 * an empty optional, which the tests check before reading a value.
 */
#include "core/AES256.h"

#include <gtest/gtest.h>

#include <string>

#include "data/UserData.h"
#include "harness/ClientHarness.h"

namespace game {
namespace {

// Has to be exactly 32 bytes long, or the encryptions below would give nothing.
constexpr std::string_view kKey = harness::ClientHarness::kTestKeyText;

// A player record outside a scene: only the two fields the cipher reads.
struct SignedInPlayer {
    SignedInPlayer(std::string id, int loginKey) {
        user.m_UserInfo.m_ID = std::move(id);
        user.iLoginKey = loginKey;
    }
    // Held by value; tests pass its address on, so the player must outlive the call that uses it.
    UserData user;
};

// The order of the Add calls matters, since the JSON keeps it and the tests compare whole strings.
RequestDictionary BuyGold(std::string userId) {
    RequestDictionary dictionary;
    dictionary.Add("select", "buygold");
    dictionary.Add("UserID", std::move(userId));
    dictionary.Add("productId", "gold_pack_01");
    return dictionary;
}

// The login key is an int in the player record but a quoted string in the JSON: 917 becomes "917".
TEST(AES256Test, BuyGoldRequestHasTheFixedJsonForm) {
    SignedInPlayer player("user-42", 917);
    RequestDictionary dictionary = BuyGold("user-42");
    ASSERT_TRUE(AES256::AppendLoginKeys(dictionary, &player.user));
    EXPECT_EQ(AES256::ToJson(dictionary),
              R"({"select":"buygold","UserID":"user-42","productId":"gold_pack_01",)"
              R"("UserIDLoginKey":"user-42","LoginKey":"917"})");
}

TEST(AES256Test, KoreanValueIsWrittenWithUpperCaseUnicodeEscapes) {
    RequestDictionary dictionary;
    dictionary.Add("select", "createnickname");
    dictionary.Add("NickName", "용사a");
    const std::string json = AES256::ToJson(dictionary);
    EXPECT_EQ(json, R"({"select":"createnickname","NickName":"\uC6A9\uC0ACa"})");
    // The cast is needed because char may be signed: a byte such as 0xEC would then be negative
    // and pass as less than 0x80.
    for (char c : json) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << json;
}

TEST(AES256Test, EscapesFollowTheFixedTable) {
    struct Case {
        std::string value;
        std::string written;
    };
    // The string with a zero byte is given its length, because a plain literal would end at that
    // byte. The four-byte case is U+1F600: less 0x10000 this is 0xF600, whose upper ten bits give
    // D800 + 3D and lower ten DC00 + 200.
    const Case cases[] = {
        {"say \"hi\"", R"("say \"hi\"")"},
        {"a\\b", R"("a\\b")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {"\v", R"("\u000B")"},
        {std::string("\0x", 2), R"("\u0000x")"},
        {"\x1f\x7f", R"("\u001F\u007F")"},
        {"a/b ~", R"("a/b ~")"},
        {"\xF0\x9F\x98\x80", R"("\uD83D\uDE00")"},  // outside the first plane: a surrogate pair
        {"", R"("")"},
    };
    for (const Case& c : cases) {
        RequestDictionary dictionary;
        dictionary.Add("k", c.value);
        EXPECT_EQ(AES256::ToJson(dictionary), "{\"k\":" + c.written + "}") << c.written;
    }
}

// The missing ID is written as a bare null, while the missing login key stays a quoted "-1".
TEST(AES256Test, BeforeTheFirstLoginTheIdIsNullAndTheLoginKeyMinusOne) {
    RequestDictionary dictionary;
    dictionary.Add("select", "login");
    ASSERT_TRUE(AES256::AppendLoginKeys(dictionary, nullptr));
    EXPECT_EQ(AES256::ToJson(dictionary), R"({"select":"login","UserIDLoginKey":null,"LoginKey":"-1"})");

    SignedInPlayer noId("", -1);
    // A new dictionary is needed: the first one now holds the login keys and would be refused.
    RequestDictionary again;
    again.Add("select", "login");
    ASSERT_TRUE(AES256::AppendLoginKeys(again, &noId.user));
    EXPECT_EQ(AES256::ToJson(again), R"({"select":"login","UserIDLoginKey":null,"LoginKey":"-1"})");
}

// Either of the two keys alone is enough for a refusal, which prevents a JSON object with the same
// key twice.
TEST(AES256Test, ADictionaryHoldingALoginKeyIsRefusedUnchanged) {
    for (const char* key : {"UserIDLoginKey", "LoginKey"}) {
        RequestDictionary dictionary;
        dictionary.Add("select", "score");
        dictionary.Add(key, "x");
        EXPECT_FALSE(AES256::AppendLoginKeys(dictionary, nullptr)) << key;
        // Still the two entries added above, so the refusal comes before anything is appended.
        EXPECT_EQ(dictionary.size(), 2u);
        EXPECT_FALSE(AES256::GetEncryptString(dictionary, nullptr, kKey).has_value()) << key;
    }
}

// Padding always adds at least one byte, so a text that fills its block gets a whole extra one: 16
// + 16 = 32 bytes, and Base64 turns each started group of 3 into 4 characters, 11 x 4 = 44.
TEST(AES256Test, SixteenPlainBytesGiveFortyFourBase64Characters) {
    const auto cipher = AES256::AESEncrypt256("0123456789abcdef", kKey);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(cipher->size(), 44u);
    // The same bytes as `openssl enc -aes-256-cbc` with a zero IV.
    EXPECT_EQ(*cipher, "/dEg+cbjnWGhpMr1lieiJ2Uebzplw0bewVecfntWZrU=");
}

TEST(AES256Test, EmptyTextEncryptsToOnePaddingBlockAndRoundTrips) {
    const auto cipher = AES256::AESEncrypt256("", kKey);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(*cipher, "C/ctnUISBn9Q0POA8h+kGg==");
    const auto plain = AES256::Decrypt256(*cipher, kKey);
    ASSERT_TRUE(plain.has_value());
    // An empty text is a valid result and differs from a failure, which has no value.
    EXPECT_EQ(*plain, "");
}

// The texts cover less than one block, multi-byte characters, and 4096 bytes, an exact multiple of
// the block size.
TEST(AES256Test, EveryTextRoundTrips) {
    const std::string texts[] = {"a", "buygold?1&0`1`50000`10&", "용사의 귀환 \"!\"", std::string(4096, 'x')};
    for (const std::string& text : texts) {
        const auto cipher = AES256::AESEncrypt256(text, kKey);
        ASSERT_TRUE(cipher.has_value());
        const auto plain = AES256::Decrypt256(*cipher, kKey);
        ASSERT_TRUE(plain.has_value());
        EXPECT_EQ(*plain, text);
    }
}

// A round trip would still pass if both directions were changed in the same way; a fixed cipher
// text pins the decryption by itself.
TEST(AES256Test, DecryptsAKnownAnswer) {
    const auto plain = AES256::Decrypt256("HNaykBjMKXyy4m/TbgSo5tukCaKY+B+2snp592kVVAI=", kKey);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(*plain, "buygold?1&0`1`50000`10&");
}

TEST(AES256Test, UndecryptableInputIsAnError) {
    const std::string good = *AES256::AESEncrypt256("0123456789abcdef", kKey);
    // The good text has 44 characters. Its first 20 decode to 15 bytes, one short of a block,
    // while the last case keeps the full length and changes only the final bytes.
    const std::string cases[] = {
        "",                                    // no block at all
        "not base64!",                         // outside the alphabet
        good.substr(0, 20),                    // not whole blocks
        good.substr(0, good.size() - 4) + "AAA=",  // the last block no longer ends in valid padding
    };
    for (const std::string& input : cases) EXPECT_FALSE(AES256::Decrypt256(input, kKey).has_value()) << input;
    // Under another key the padding almost never checks; when it does, the text is not the original.
    const auto wrongKey = AES256::Decrypt256(good, "another-key-of-thirty-two-bytes!");
    EXPECT_TRUE(!wrongKey || *wrongKey != "0123456789abcdef");
}

// The cipher text for decryption is the one that works in the empty-text test, so only the key can
// be the cause of the failure.
TEST(AES256Test, AKeyTextThatIsNot32BytesEncryptsNothing) {
    EXPECT_FALSE(AES256::AESEncrypt256("data", "short key").has_value());
    EXPECT_FALSE(AES256::Decrypt256("C/ctnUISBn9Q0POA8h+kGg==", "short key").has_value());
}

// The dictionary is passed without login keys; finding them in the decrypted JSON shows that
// GetEncryptString appends them itself.
TEST(AES256Test, GetEncryptStringGivesTheJsonWithTheLoginKeysEncrypted) {
    SignedInPlayer player("user-42", 5);
    const auto data = AES256::GetEncryptString(BuyGold("user-42"), &player.user, kKey);
    ASSERT_TRUE(data.has_value());
    const auto plain = AES256::Decrypt256(*data, kKey);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(*plain,
              R"({"select":"buygold","UserID":"user-42","productId":"gold_pack_01",)"
              R"("UserIDLoginKey":"user-42","LoginKey":"5"})");
}

}  // namespace
}  // namespace game
