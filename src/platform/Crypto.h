#pragma once
// Cryptographic primitives over OpenSSL 3 (EVP): AES-256-CBC with PKCS#7
// padding, Base64 without line breaks, MD5.
//
// Byte strings travel as std::string.  Nothing here throws on bad input:
// every failure of decryption or decoding is std::nullopt.  The AES functions
// set the cipher up for the one call; a caller with a run of messages keeps an
// AesCbcCipher, which sets it up once.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Crypto {
public:
    static constexpr std::size_t kAesKeyBytes = 32;
    static constexpr std::size_t kAesBlockBytes = 16;

    // AES-256-CBC with PKCS#7 padding.  The key must be 32 bytes and the IV
    // 16 bytes, otherwise the result is std::nullopt.  A plain text whose
    // length is a multiple of 16 gains a whole padding block, so the empty
    // text encrypts to one block.
    static std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key,
                                                 std::string_view iv);
    // The inverse.  Wrong key/IV sizes, an empty input, a length that is not a
    // whole number of blocks and bad padding all give std::nullopt.
    static std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key,
                                                 std::string_view iv);

    // Standard alphabet, '=' padding, no line breaks.
    static std::string Base64Encode(std::string_view bytes);
    // Strict: only the standard alphabet, a length that is a multiple of 4 and
    // at most two '=' at the very end.  White space, line breaks or any other
    // character give std::nullopt.  The empty text decodes to no bytes.
    static std::optional<std::string> Base64Decode(std::string_view text);

    // Base64 of the AES-256-CBC cipher text, and back: the usual wire form.
    static std::optional<std::string> EncryptToBase64(std::string_view plain, std::string_view key,
                                                      std::string_view iv);
    static std::optional<std::string> DecryptFromBase64(std::string_view base64, std::string_view key,
                                                        std::string_view iv);

    // Bytes from OpenSSL's cryptographic generator; std::nullopt if it fails.
    static std::optional<std::string> RandomBytes(std::size_t count);

    // std::nullopt when the digest cannot be made (MD5 refused by the library's set-up).
    static std::optional<std::array<unsigned char, 16>> Md5(std::string_view bytes);
    // 32 lower-case hexadecimal digits; std::nullopt as Md5.
    static std::optional<std::string> Md5Hex(std::string_view bytes);

    // Two lower-case hexadecimal digits per byte.
    static std::string ToHex(std::string_view bytes);
};

}  // namespace platform
