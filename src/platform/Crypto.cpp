#include "platform/Crypto.h"

#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/AesCbcCipher.h"

namespace platform {

namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Value of each Base64 letter, or kNotBase64.
constexpr unsigned char kNotBase64 = 0xff;
constexpr std::array<unsigned char, 256> MakeBase64Values() {
    std::array<unsigned char, 256> values{};
    for (auto& v : values) v = kNotBase64;
    constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (unsigned char i = 0; i < 64; ++i) values[static_cast<unsigned char>(kLetters[i])] = i;
    return values;
}
constexpr std::array<unsigned char, 256> kBase64Values = MakeBase64Values();

// The same values already shifted to their place in the 24 bits of a group of
// four letters, one table per place; what is no letter sets bit 31, which no
// letter's value reaches.
constexpr std::uint32_t kNotBase64Bit = 0x80000000u;
constexpr std::array<std::uint32_t, 256> MakeShiftedBase64Values(int shift) {
    std::array<std::uint32_t, 256> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = kBase64Values[i] == kNotBase64 ? kNotBase64Bit : std::uint32_t{kBase64Values[i]} << shift;
    return values;
}
constexpr std::array<std::uint32_t, 256> kFirstLetter = MakeShiftedBase64Values(18);
constexpr std::array<std::uint32_t, 256> kSecondLetter = MakeShiftedBase64Values(12);
constexpr std::array<std::uint32_t, 256> kThirdLetter = MakeShiftedBase64Values(6);
constexpr std::array<std::uint32_t, 256> kFourthLetter = MakeShiftedBase64Values(0);

// The three bytes of a group's 24 bits, high first, in one four-byte store:
// the fourth byte written is the next group's first, or a spare one at the end.
void StoreGroup(unsigned char* dst, std::uint32_t bits) {
    std::uint32_t bytes = bits << 8;
    if constexpr (std::endian::native == std::endian::little) bytes = __builtin_bswap32(bytes);
    std::memcpy(dst, &bytes, sizeof bytes);
}

}  // namespace

std::optional<std::string> Crypto::AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return AesCbcCipher().Encrypt(plain, key, iv);
}

std::optional<std::string> Crypto::AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return AesCbcCipher().Decrypt(cipher, key, iv);
}

std::string Crypto::Base64Encode(std::string_view bytes) {
    if (bytes.empty()) return {};
    // EVP_EncodeBlock writes one line without breaks, plus a terminating NUL.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(Bytes(out), Bytes(bytes), static_cast<int>(bytes.size()));
    out.resize(written < 0 ? 0 : static_cast<std::size_t>(written));
    return out;
}

std::optional<std::string> Crypto::Base64Decode(std::string_view text) {
    if (text.empty()) return std::string{};
    if (text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;

    std::size_t padding = 0;
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

    // One pass that decodes four letters at a time and gathers their checks:
    // every letter before the padding must be of the alphabet, and the padding
    // stands only at the very end.
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t letters = text.size() - padding;
    const std::size_t whole = letters / 4 * 4;
    std::string out(letters * 3 / 4 + 1, '\0');  // a spare byte for the last group's store
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    std::size_t o = 0;
    std::uint32_t checks = 0;
    for (std::size_t i = 0; i < whole; i += 4, o += 3) {
        const std::uint32_t bits =
            kFirstLetter[in[i]] | kSecondLetter[in[i + 1]] | kThirdLetter[in[i + 2]] | kFourthLetter[in[i + 3]];
        checks |= bits;
        StoreGroup(dst + o, bits);
    }
    if (checks & kNotBase64Bit) return std::nullopt;
    std::uint32_t bits = 0;
    int pending = 0;
    for (std::size_t i = whole; i < letters; ++i, ++pending) {
        const unsigned char value = kBase64Values[in[i]];
        if (value == kNotBase64) return std::nullopt;
        bits = (bits << 6) | value;
    }
    if (pending == 3) {
        dst[o++] = static_cast<unsigned char>(bits >> 10);
        dst[o++] = static_cast<unsigned char>(bits >> 2);
    } else if (pending == 2) {
        dst[o++] = static_cast<unsigned char>(bits >> 4);
    }
    out.resize(o);
    return out;
}

std::optional<std::string> Crypto::EncryptToBase64(std::string_view plain, std::string_view key,
                                                   std::string_view iv) {
    return AesCbcCipher().EncryptToBase64(plain, key, iv);
}

std::optional<std::string> Crypto::DecryptFromBase64(std::string_view base64, std::string_view key,
                                                     std::string_view iv) {
    return AesCbcCipher().DecryptFromBase64(base64, key, iv);
}

std::optional<std::array<unsigned char, 16>> Crypto::Md5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size())
        return std::nullopt;
    return digest;
}

std::optional<std::string> Crypto::Md5Hex(std::string_view bytes) {
    const auto digest = Md5(bytes);
    if (!digest) return std::nullopt;
    return ToHex(std::string_view(reinterpret_cast<const char*>(digest->data()), digest->size()));
}

std::string Crypto::ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 0x0f]);
    }
    return hex;
}

std::optional<std::string> Crypto::RandomBytes(std::size_t count) {
    if (count > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    std::string bytes(count, '\0');
    if (count > 0 && RAND_bytes(Bytes(bytes), static_cast<int>(count)) != 1) return std::nullopt;
    return bytes;
}

}  // namespace platform
