/*
 * Checks the AES-256-CBC and base64 form of messages against a known answer, and that bad keys and
 * broken input give no value.
 */
#include "server/WireCipher.h"

#include <gtest/gtest.h>

namespace devserver {
namespace {

// Exactly 32 characters, whose bytes serve directly as the AES-256 key.
constexpr const char* kKey = "DevServerTestKey-0123456789abcde";

TEST(WireCipherTest, KeyTextBytesAndZeroIvMatchTheOpenSslCommandLine) {
    // Made with the OpenSSL command line (one line; -K is the hex of kKey):
    //   printf '%s' 'getfarminfo?1&' | openssl enc -aes-256-cbc
    //     -K 446576536572766572546573744b65792d303132333435363738396162636465
    //     -iv 00000000000000000000000000000000 -base64 -A
    const WireCipher cipher(kKey);
    // The 14 characters are padded to one 16-byte block, which makes 24 characters of base64.
    EXPECT_EQ(cipher.Encrypt("getfarminfo?1&"), "ir73vnGH7gKgvVqi9p9lXw==");
    EXPECT_EQ(cipher.Decrypt("ir73vnGH7gKgvVqi9p9lXw=="), "getfarminfo?1&");
}

TEST(WireCipherTest, OnlyA32ByteKeyTextIsValid) {
    EXPECT_TRUE(WireCipher(kKey).valid());
    EXPECT_FALSE(WireCipher("short").valid());
    EXPECT_FALSE(WireCipher("short").Encrypt("x").has_value());
    EXPECT_FALSE(WireCipher(std::string(kKey) + "!").valid());
}

TEST(WireCipherTest, MismatchedCipherCannotReadTheAnswer) {
    const WireCipher cipher(kKey);
    const WireCipher other = cipher.Mismatched();
    ASSERT_TRUE(other.valid());
    const std::string answer = "login?1&a`b&c&";
    auto sealed = other.Encrypt(answer);
    ASSERT_TRUE(sealed.has_value());
    EXPECT_EQ(other.Decrypt(*sealed), answer);
    // Either outcome of the wrong key passes: a padding error with no value, or some other text.
    EXPECT_NE(cipher.Decrypt(*sealed), std::optional<std::string>(answer));
}

TEST(WireCipherTest, DecryptRefusesBrokenInput) {
    const WireCipher cipher(kKey);
    // "AAAA" is valid base64 but only three bytes, not a whole block; the last text is the known
    // answer without its "==".
    for (const char* broken : {"", "not base64!", "AAAA", "ir73vnGH7gKgvVqi9p9lXw"}) {
        EXPECT_FALSE(cipher.Decrypt(broken).has_value()) << broken;
    }
}

}  // namespace
}  // namespace devserver
