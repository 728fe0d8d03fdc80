/*
 * Runs a list of encrypt and decrypt steps through AesCbcCipher and compares each result with a
 * fixed expectation. Each step runs twice in a row, first on one cipher object that lives through
 * the whole list and then on a newly built one, so state left behind by an earlier step shows up
 * as a difference between the two. The expected values come from constants at the top or, for the
 * long text, from the one-shot functions of Crypto, which also do the Base64 work here.
 */
#include "platform/AesCbcCipher.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/Crypto.h"

namespace platform {
namespace {

using namespace std::string_literals;

constexpr std::string_view kKey = "TestKey-0123456789abcdefghijklmn";
// Has the same 32 bytes of length as kKey and differs in the last letter only, so it passes a
// length check and the difference shows in the decryption itself.
constexpr std::string_view kOtherKey = "TestKey-0123456789abcdefghijklmX";
const std::string kZeroIv(16, '\0');
// The s suffix is needed because the first byte is zero: built from a plain char pointer, the
// string would end there and be empty.
const std::string kCountingIv = "\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f"s;

// Cipher texts made with the OpenSSL command line under kKey (see CryptoTest).
constexpr char kSixteenBytes[] = "5yskJEHXG/tSMAY/ftfE+JpxoDP6TBsy+0y6UJiqG0I=";  // "sixteen bytes!!!", zero IV
constexpr char kEmpty[] = "912p2fY4yE1PCeuMfvCjdg==";                            // "", zero IV
constexpr char kCounting[] = "CMCSFLoHsXYZUToFRe4eCQ==";                         // "login?1&a`b&", counting IV

// kSixteenBytes with the last byte of its cipher text changed: its padding fails.
std::string DamagedPadding() {
    std::string cipher = *Crypto::Base64Decode(kSixteenBytes);
    // Sixteen bytes of text make 32 bytes of cipher text, and the second block holds nothing but
    // padding. Changing one bit of that block scrambles all of its decrypted bytes, so the padding
    // no longer checks out.
    cipher.back() = static_cast<char>(cipher.back() ^ 0x01);
    return Crypto::Base64Encode(cipher);
}

// One cipher kept for a run of messages, as the server client keeps it: every
// message comes out as it would from a cipher set up for it alone, whatever
// came before it, failed decryptions, other keys, other IVs and the other
// direction included.
TEST(AesCbcCipherTest, OneKeptCipherGivesEveryMessageOfARunItsOwnResult) {
    const std::string longText = [] {
        std::string text;
        // Stops at the first record that brings the text to 4100 bytes or more, so the text is
        // longer than 4096 bytes. The running number makes the records differ.
        for (int i = 0; text.size() < 4100; ++i) text += "record-" + std::to_string(i) + "`nick`1.5&";
        return text;
    }();
    const std::string longCipher = *Crypto::EncryptToBase64(longText, kKey, kZeroIv);
    // The steps capture this string and the two long ones by reference, so all three must be
    // declared before the table and live as long as it does.
    const std::string damaged = DamagedPadding();
    using Run = std::function<std::optional<std::string>(AesCbcCipher&)>;
    // The order matters for the kept cipher: refused input (a 31-byte key, an 8-byte IV, 15 bytes
    // of cipher text) is followed by valid work that must still succeed.
    const struct {
        const char* name;
        Run run;
        std::optional<std::string> expected;
    } steps[] = {
        {"decrypt", [](AesCbcCipher& c) { return c.DecryptFromBase64(kSixteenBytes, kKey, kZeroIv); },
         "sixteen bytes!!!"},
        {"damaged padding", [&](AesCbcCipher& c) { return c.DecryptFromBase64(damaged, kKey, kZeroIv); },
         std::nullopt},
        {"decrypt after a failure, another IV",
         [](AesCbcCipher& c) { return c.DecryptFromBase64(kCounting, kKey, kCountingIv); }, "login?1&a`b&"},
        {"encrypt the empty text", [](AesCbcCipher& c) { return c.EncryptToBase64("", kKey, kZeroIv); }, kEmpty},
        {"key too short", [](AesCbcCipher& c) { return c.DecryptFromBase64(kEmpty, kKey.substr(1), kZeroIv); },
         std::nullopt},
        {"decrypt the empty text", [](AesCbcCipher& c) { return c.DecryptFromBase64(kEmpty, kKey, kZeroIv); }, ""},
        {"not Base64", [](AesCbcCipher& c) { return c.DecryptFromBase64("Zm9-", kKey, kZeroIv); }, std::nullopt},
        {"not whole blocks", [](AesCbcCipher& c) { return c.Decrypt("fifteen bytes!!", kKey, kZeroIv); },
         std::nullopt},
        {"IV too short",
         [](AesCbcCipher& c) { return c.EncryptToBase64("sixteen bytes!!!", kKey, kCountingIv.substr(8)); },
         std::nullopt},
        {"encrypt after a refused IV",
         [](AesCbcCipher& c) { return c.EncryptToBase64("sixteen bytes!!!", kKey, kZeroIv); }, kSixteenBytes},
        {"4 KB answer", [&](AesCbcCipher& c) { return c.DecryptFromBase64(longCipher, kKey, kZeroIv); }, longText},
        {"4 KB answer under another key",
         [&](AesCbcCipher& c) -> std::optional<std::string> {
             const auto plain = c.DecryptFromBase64(longCipher, kOtherKey, kZeroIv);
             // A wrong key can pass the padding check by chance and give garbage. Both outcomes
             // count as nullopt here, and only getting the original text back fails the step.
             return plain == longText ? plain : std::nullopt;
         },
         std::nullopt},
        {"4 KB request", [&](AesCbcCipher& c) { return c.EncryptToBase64(longText, kKey, kZeroIv); }, longCipher},
        {"raw bytes both ways",
         [](AesCbcCipher& c) -> std::optional<std::string> {
             const auto cipher = c.Encrypt("login?1&a`b&", kKey, kCountingIv);
             // A wrong cipher text ends the step with nullopt, which differs from the expected
             // text and so fails the comparison.
             if (!cipher || Crypto::Base64Encode(*cipher) != kCounting) return std::nullopt;
             return c.Decrypt(*cipher, kKey, kCountingIv);
         },
         "login?1&a`b&"},
    };
    AesCbcCipher kept;
    // The second round makes the first step run on a cipher that has already been through the
    // whole list.
    for (int round = 0; round < 2; ++round) {
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(step.name) + ", round " + std::to_string(round));
            EXPECT_EQ(step.run(kept), step.expected);
            AesCbcCipher fresh;
            EXPECT_EQ(step.run(fresh), step.expected);
        }
    }
}

}  // namespace
}  // namespace platform
