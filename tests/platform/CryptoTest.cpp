/*
 * Checks the static functions of Crypto: AES-256-CBC with padding, Base64, MD5, random bytes and
 * hex. Fixed answers tie the results to other implementations, round trips show that no byte is
 * lost, and the refusal cases show that bad input gives an empty optional instead of partial data.
 * EncryptToBase64 and DecryptFromBase64 join the cipher and Base64 halves, so several cases are
 * run through the halves and the joined form alike.
 */
#include "platform/Crypto.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// A test key of 32 ASCII bytes; its hex form is what the openssl command takes.
constexpr std::string_view kKey = "TestKey-0123456789abcdefghijklmn";
const std::string kZeroIv(16, '\0');
// Built byte by byte because the first value is zero, which would end a string made from a plain
// literal.
const std::string kCountingIv = [] {
    std::string iv;
    for (int i = 0; i < 16; ++i) iv.push_back(static_cast<char>(i));
    return iv;
}();

// The IV and the text are std::string because an IV may contain zero bytes; the Base64 form has
// none, so a char pointer is enough.
struct KnownAnswer {
    const char* name;
    std::string plain;
    std::string iv;
    const char* base64;
};

// Produced independently with the OpenSSL command line, for example (one line):
//   printf '%s' 'sixteen bytes!!!' | openssl enc -aes-256-cbc
//     -K 546573744b65792d303132333435363738396162636465666768696a6b6c6d6e
//     -iv 00000000000000000000000000000000 -base64 -A
// The -K value is the hex of kKey; the last case uses -iv 000102030405060708090a0b0c0d0e0f.
const KnownAnswer kKnownAnswers[] = {
    {"Request", R"({"select":"login","GoogleID":"device-1","LoginKey":"-1"})", kZeroIv,
     "8mxMCtPLhTgkBuTIAYyVGpIfjcfGe7hH5o8BqgQ9xfhGtDJVfVEmiGVFl7GOJTQ/qtNWTEivjk7QTyALOZfHWg=="},
    {"SixteenBytes", "sixteen bytes!!!", kZeroIv, "5yskJEHXG/tSMAY/ftfE+JpxoDP6TBsy+0y6UJiqG0I="},
    {"Empty", "", kZeroIv, "912p2fY4yE1PCeuMfvCjdg=="},
    {"CountingIv", "login?1&a`b&", kCountingIv, "CMCSFLoHsXYZUToFRe4eCQ=="},
};

TEST(CryptoTest, AgreesWithTheOpenSslCommandLineBothWays) {
    for (const auto& known : kKnownAnswers) {
        SCOPED_TRACE(known.name);
        // The function returns an optional, and an empty one compares unequal to any text, so a
        // refused call fails here without a separate has_value check.
        EXPECT_EQ(Crypto::EncryptToBase64(known.plain, kKey, known.iv), known.base64);
        EXPECT_EQ(Crypto::DecryptFromBase64(known.base64, kKey, known.iv), known.plain);
    }
}

// The padding is at least one byte, so a text that already fills its blocks grows by a whole one:
// 16 bytes become 32. Base64 then writes 4 letters for each started group of 3 bytes: 32 bytes are
// 11 groups, so 44 letters.
TEST(CryptoTest, PaddingAddsAWholeBlockAtBlockMultiples) {
    const struct {
        std::size_t plainBytes;
        std::size_t cipherBytes;
        std::size_t base64Chars;
    } cases[] = {{0, 16, 24}, {1, 16, 24}, {15, 16, 24}, {16, 32, 44}, {17, 32, 44}, {32, 48, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plainBytes);
        const std::string plain(c.plainBytes, 'x');
        auto cipher = Crypto::AesEncrypt(plain, kKey, kZeroIv);
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(cipher->size(), c.cipherBytes);
        EXPECT_EQ(Crypto::EncryptToBase64(plain, kKey, kZeroIv)->size(), c.base64Chars);
    }
}

TEST(CryptoTest, RoundTripKeepsEveryByte) {
    std::string allBytes;
    // Covers all 256 byte values, zero included, so a function that treated the text as a C string
    // would cut it at the first byte.
    for (int i = 0; i < 256; ++i) allBytes.push_back(static_cast<char>(i));
    for (const std::string& plain : {std::string(), std::string("a"), std::string("한국어 닉네임"), allBytes}) {
        auto encrypted = Crypto::EncryptToBase64(plain, kKey, kZeroIv);
        ASSERT_TRUE(encrypted.has_value());
        EXPECT_EQ(encrypted->find('\n'), std::string::npos);
        EXPECT_EQ(Crypto::DecryptFromBase64(*encrypted, kKey, kZeroIv), plain);
    }
}

TEST(CryptoTest, DecryptFailuresGiveNoResult) {
    // The text is exactly 16 bytes, so the cipher text has 32 and its last block is pure padding.
    // That is why damage to the last byte below hits the padding and not the text.
    const std::string good = *Crypto::AesEncrypt("some answer text", kKey, kZeroIv);
    std::string badPadding = good;
    badPadding.back() = static_cast<char>(badPadding.back() ^ 0x01);
    // Has the right length, so it gets past the size check that stops the 31-byte and 33-byte keys
    // in the table.
    const std::string wrongKey = "TestKey-0123456789abcdefghijklmX";
    const struct {
        const char* name;
        std::string cipher;
        std::string key;
        std::string iv;
    } cases[] = {
        {"empty input", "", std::string(kKey), kZeroIv},
        {"not whole blocks", good.substr(0, 20), std::string(kKey), kZeroIv},
        {"damaged padding", badPadding, std::string(kKey), kZeroIv},
        {"key too short", good, std::string(kKey.substr(0, 31)), kZeroIv},
        {"key too long", good, std::string(kKey) + "!", kZeroIv},
        {"iv too short", good, std::string(kKey), std::string(15, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Crypto::AesDecrypt(c.cipher, c.key, c.iv).has_value());
    }
    // Under another key the padding check almost always fails; it must never
    // give back the original text.
    EXPECT_NE(Crypto::AesDecrypt(good, wrongKey, kZeroIv), std::optional<std::string>("some answer text"));
    // The empty string is valid Base64 for no bytes, so the refusal comes from the decryption
    // step: even an empty text encrypts to one whole block, and zero bytes can't be a cipher text.
    EXPECT_FALSE(Crypto::DecryptFromBase64("", kKey, kZeroIv).has_value());
}

TEST(CryptoTest, EncryptRefusesWrongKeyOrIvSizes) {
    // Sixteen bytes would be a valid AES-128 key, but these functions take 32-byte keys only and
    // don't switch to the smaller variant.
    EXPECT_FALSE(Crypto::AesEncrypt("text", kKey.substr(0, 16), kZeroIv).has_value());
    EXPECT_FALSE(Crypto::AesEncrypt("text", kKey, std::string(8, '\0')).has_value());
}

TEST(CryptoTest, Base64EncodesWithoutLineBreaks) {
    // The first cases cover both padding forms and none. The last gives the two letters that
    // differ in the URL-safe alphabet: fb ff bf splits into the six-bit values 62, 63, 62, 63,
    // written as +/+/.
    const struct {
        std::string bytes;
        const char* base64;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
                 {"\xfb\xff\xbf", "+/+/"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Crypto::Base64Encode(c.bytes), c.base64);
        EXPECT_EQ(Crypto::Base64Decode(c.base64), c.bytes);
    }
    const std::string longText(200, 'z');
    const std::string encoded = Crypto::Base64Encode(longText);
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
    // 200 bytes are 66 full groups of three and one of two, so 67 groups of 4 letters make 268.
    // Line breaks would make it longer.
    EXPECT_EQ(encoded.size(), 268u);
    EXPECT_EQ(Crypto::Base64Decode(encoded), longText);
}

TEST(CryptoTest, Base64DecodeReadsEveryByteAndRefusesAStrayLetterAnywhere) {
    std::string bytes;
    // Makes 770 bytes. Since 7 is odd, i * 7 runs through all 256 byte values in each stretch of
    // 256, and i / 256 shifts the pattern by one from stretch to stretch, so the bytes meet
    // different neighbours and group positions.
    for (int i = 0; i < 3 * 256 + 2; ++i) bytes.push_back(static_cast<char>((i * 7 + i / 256) & 0xff));
    // Tries each length from 0 to 40, then 137, 234 and so on up to 719, so all three remainders
    // of a division by three occur among short and long inputs.
    for (std::size_t length = 0; length <= bytes.size(); length += length < 40 ? 1 : 97) {
        const std::string part = bytes.substr(0, length);
        const std::string encoded = Crypto::Base64Encode(part);
        ASSERT_EQ(Crypto::Base64Decode(encoded), part) << length;
    }
    const std::string encoded = Crypto::Base64Encode(bytes);
    // Covers the four places of the first group, the middle, and the end. 770 bytes leave two
    // over, so the text ends in three letters and one '='. The list stops at size() - 3, since '='
    // at size() - 2 would form the "==" ending that Base64 allows.
    for (std::size_t at : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3}, encoded.size() / 2,
                           encoded.size() - 5, encoded.size() - 4, encoded.size() - 3}) {
        for (char stray : {'-', '_', '\n', '\0', '=', '\x80', '\xff'}) {
            std::string damaged = encoded;
            damaged[at] = stray;
            EXPECT_FALSE(Crypto::Base64Decode(damaged).has_value()) << at << " " << int(stray);
        }
    }
}

TEST(CryptoTest, Base64DecodeIsStrict) {
    // Some entries have a length that is no multiple of four, some have '=' in the wrong place,
    // and others have a right length but foreign characters. The last entry has 24 characters, so
    // its spaces and its '!' have to be noticed.
    for (const char* invalid : {"Zg=", "Zg", "Z===", "====", "Zg==Zg==", "Zm9v\n", " Zm9v", "Zm 9v", "Zm9-",
                                "Zm9_", "=Zm9", "Zm=v", "!!!!", "this is not Base64 text!"}) {
        SCOPED_TRACE(invalid);
        EXPECT_FALSE(Crypto::Base64Decode(invalid).has_value());
        // The refusal must also reach the joined function, which has to give up before decrypting
        // anything.
        EXPECT_FALSE(Crypto::DecryptFromBase64(invalid, kKey, kZeroIv).has_value());
    }
}

TEST(CryptoTest, Md5KnownAnswers) {
    EXPECT_EQ(Crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // echo -n 'The quick brown fox' | openssl md5
    EXPECT_EQ(Crypto::Md5Hex("The quick brown fox"), "a2004f37730b9445670a738fa0fc9ee5");
    const auto raw = Crypto::Md5("");
    ASSERT_TRUE(raw.has_value());
    // The raw digest must hold the same bytes as the hex form above: d4 comes first and 7e last.
    EXPECT_EQ((*raw)[0], 0xd4);
    EXPECT_EQ((*raw)[15], 0x7e);
}

TEST(CryptoTest, RandomBytesHaveTheAskedLength) {
    auto first = Crypto::RandomBytes(16);
    auto second = Crypto::RandomBytes(16);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size(), 16u);
    // Two independent draws of 16 bytes are equal with a chance of 1 in 2^128, so equal results
    // mean that the source repeats itself.
    EXPECT_NE(*first, *second);
    // Each byte gives two lower-case digits, and the leading zero of 01 is kept.
    EXPECT_EQ(Crypto::ToHex("\x01\xab\xff"), "01abff");
}

}  // namespace
}  // namespace platform
