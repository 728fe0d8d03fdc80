/*
 * Encrypts and decrypts messages by handing the stored key text and one shared IV to
 * platform::Crypto, whose optional result is passed on unchanged.
 */
#include "server/WireCipher.h"

#include "platform/Crypto.h"

namespace devserver {

namespace {

const std::string& ZeroIv() {
    static const std::string iv(platform::Crypto::kAesBlockBytes, '\0');
    return iv;
}

}  // namespace

bool WireCipher::valid() const { return m_key.size() == platform::Crypto::kAesKeyBytes; }

std::optional<std::string> WireCipher::Encrypt(std::string_view plain) const {
    return platform::Crypto::EncryptToBase64(plain, m_key, ZeroIv());
}

std::optional<std::string> WireCipher::Decrypt(std::string_view base64) const {
    return platform::Crypto::DecryptFromBase64(base64, m_key, ZeroIv());
}

WireCipher WireCipher::Mismatched() const {
    std::string other = m_key;
    // XOR with a nonzero constant changes each byte and keeps the length, so a valid key stays
    // valid.
    for (char& c : other) c = static_cast<char>(c ^ 0x5A);
    return WireCipher(std::move(other));
}

}  // namespace devserver
