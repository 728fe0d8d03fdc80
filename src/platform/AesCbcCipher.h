#pragma once
// AES-256-CBC with PKCS#7 padding for a run of messages: the cipher is fetched
// from OpenSSL once, when the object is made, and one cipher context per
// direction serves every message after.  Each message starts its context
// afresh with its own key and IV, so no message depends on the one before it,
// a failed one included; a context started with the key it already holds
// keeps that key's schedule and only takes the IV.  An object serves one
// thread at a time.
//
// The contract is that of the Crypto functions of the same names: a key that
// is not 32 bytes, an IV that is not 16, and every failure of decryption
// (empty input, not whole blocks, bad padding, bad Base64) give std::nullopt.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_cipher_st;
struct evp_cipher_ctx_st;

namespace platform {

class AesCbcCipher {
public:
    AesCbcCipher();
    ~AesCbcCipher();
    AesCbcCipher(const AesCbcCipher&) = delete;
    AesCbcCipher& operator=(const AesCbcCipher&) = delete;

    std::optional<std::string> Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
    std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view iv);

    // Base64 of the cipher text, and back: the usual wire form.
    std::optional<std::string> EncryptToBase64(std::string_view plain, std::string_view key, std::string_view iv);
    std::optional<std::string> DecryptFromBase64(std::string_view base64, std::string_view key,
                                                 std::string_view iv);

private:
    // Decrypts the cipher text onto itself and cuts it to the plain text.
    std::optional<std::string> DecryptInPlace(std::string bytes, std::string_view key, std::string_view iv);
    // One message through the context, started afresh: `size` bytes from
    // `input` to `output`, which has room for them and one block more, or is
    // `input` itself when decrypting.  The bytes written, or std::nullopt.
    std::optional<std::size_t> Run(bool encrypt, const unsigned char* input, std::size_t size, std::string_view key,
                                   std::string_view iv, unsigned char* output);

    struct CipherFree {
        void operator()(evp_cipher_st* cipher) const;
    };
    struct ContextFree {
        void operator()(evp_cipher_ctx_st* context) const;
    };
    struct Direction {
        std::unique_ptr<evp_cipher_ctx_st, ContextFree> context;  // made on the direction's first message
        std::string key;  // the key the context holds; empty until it has started once
    };
    std::unique_ptr<evp_cipher_st, CipherFree> m_cipher;
    Direction m_encrypting;
    Direction m_decrypting;
};

}  // namespace platform
