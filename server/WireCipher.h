#pragma once
// The cipher of the game protocol, seen from the server: the UTF-8 bytes of
// the shared key text are the AES-256 key (so the text must be 32 bytes), the
// IV is 16 zero bytes for every message, CBC with PKCS#7, Base64 on the wire.

#include <optional>
#include <string>
#include <string_view>

namespace devserver {

class WireCipher {
public:
    explicit WireCipher(std::string keyText) : m_key(std::move(keyText)) {}

    // The key text is usable (exactly 32 bytes).
    bool valid() const;

    // Base64 of the cipher text; std::nullopt with an invalid key.
    std::optional<std::string> Encrypt(std::string_view plain) const;
    // The plain text; std::nullopt for text that is not Base64, not whole
    // blocks, badly padded, empty, or under an invalid key.
    std::optional<std::string> Decrypt(std::string_view base64) const;

    // The same cipher under a different key of the right length: answers
    // encrypted with it cannot be read by a client holding this key.
    WireCipher Mismatched() const;

private:
    std::string m_key;
};

}  // namespace devserver
