#include "platform/AesCbcCipher.h"

#include <climits>

#include <openssl/evp.h>

#include "platform/Crypto.h"

namespace platform {

namespace {

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

bool ValidKeyAndIv(std::string_view key, std::string_view iv) {
    return key.size() == Crypto::kAesKeyBytes && iv.size() == Crypto::kAesBlockBytes;
}

bool WholeBlocks(std::string_view cipher) { return !cipher.empty() && cipher.size() % Crypto::kAesBlockBytes == 0; }

}  // namespace

void AesCbcCipher::CipherFree::operator()(evp_cipher_st* cipher) const { EVP_CIPHER_free(cipher); }

void AesCbcCipher::ContextFree::operator()(evp_cipher_ctx_st* context) const { EVP_CIPHER_CTX_free(context); }

AesCbcCipher::AesCbcCipher() : m_cipher(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr)) {}

AesCbcCipher::~AesCbcCipher() = default;

std::optional<std::string> AesCbcCipher::Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    if (plain.size() > static_cast<std::size_t>(INT_MAX) - Crypto::kAesBlockBytes) return std::nullopt;
    std::string cipher(plain.size() + Crypto::kAesBlockBytes, '\0');
    const std::optional<std::size_t> written = Run(true, Bytes(plain), plain.size(), key, iv, Bytes(cipher));
    if (!written) return std::nullopt;
    cipher.resize(*written);
    return cipher;
}

std::optional<std::string> AesCbcCipher::Decrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    if (!WholeBlocks(cipher)) return std::nullopt;
    return DecryptInPlace(std::string(cipher), key, iv);
}

std::optional<std::string> AesCbcCipher::EncryptToBase64(std::string_view plain, std::string_view key,
                                                         std::string_view iv) {
    const std::optional<std::string> cipher = Encrypt(plain, key, iv);
    if (!cipher) return std::nullopt;
    return Crypto::Base64Encode(*cipher);
}

std::optional<std::string> AesCbcCipher::DecryptFromBase64(std::string_view base64, std::string_view key,
                                                           std::string_view iv) {
    std::optional<std::string> cipher = Crypto::Base64Decode(base64);
    if (!cipher || !WholeBlocks(*cipher)) return std::nullopt;
    return DecryptInPlace(std::move(*cipher), key, iv);
}

// OpenSSL decrypts a buffer onto itself.  From a fresh start it writes all but
// the last block in the update and at most 15 bytes after them in the final
// step, so the plain text never runs past the cipher text it replaces.
std::optional<std::string> AesCbcCipher::DecryptInPlace(std::string bytes, std::string_view key,
                                                        std::string_view iv) {
    const std::optional<std::size_t> written = Run(false, Bytes(bytes), bytes.size(), key, iv, Bytes(bytes));
    if (!written) return std::nullopt;
    bytes.resize(*written);
    return bytes;
}

std::optional<std::size_t> AesCbcCipher::Run(bool encrypt, const unsigned char* input, std::size_t size,
                                             std::string_view key, std::string_view iv, unsigned char* output) {
    if (!m_cipher || !ValidKeyAndIv(key, iv)) return std::nullopt;
    if (size > static_cast<std::size_t>(INT_MAX) - Crypto::kAesBlockBytes) return std::nullopt;
    Direction& direction = encrypt ? m_encrypting : m_decrypting;
    if (!direction.context) direction.context.reset(EVP_CIPHER_CTX_new());
    evp_cipher_ctx_st* context = direction.context.get();
    if (!context) return std::nullopt;
    // Only the first start names the cipher; a later one keeps the cipher's
    // state and sets the IV (and a new key) afresh, which also drops whatever
    // a failed message left buffered.  Padding is on from the first start and
    // nothing turns it off.
    const bool started = !direction.key.empty();
    const bool sameKey = started && direction.key == key;
    direction.key.clear();  // until this start has succeeded
    if (EVP_CipherInit_ex2(context, started ? nullptr : m_cipher.get(), sameKey ? nullptr : Bytes(key), Bytes(iv),
                           encrypt ? 1 : 0, nullptr) != 1)
        return std::nullopt;
    direction.key.assign(key);
    int written = 0;
    if (EVP_CipherUpdate(context, output, &written, input, static_cast<int>(size)) != 1) return std::nullopt;
    int finalWritten = 0;
    if (EVP_CipherFinal_ex(context, output + written, &finalWritten) != 1) return std::nullopt;
    return static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten);
}

}  // namespace platform
