#pragma once
// The request cipher.  Every request travels as the Base64 text of
// AES-256-CBC over its JSON form; every answer comes back the same way.
//
// Cipher settings, both directions: the key is the UTF-8 bytes of the key
// text (32 bytes), the initialisation vector 16 zero bytes for every message,
// PKCS#7 padding, Base64 with the standard alphabet and no line breaks.
// Nothing here logs: the key text and the plain JSON (which carries the login
// key) never reach a log.
//
// Each operation takes the cipher it runs on: the server client keeps one for
// all its messages.  The forms without one set a cipher up for the one call.

#include <optional>
#include <string>
#include <string_view>

#include "core/RequestDictionary.h"
#include "platform/AesCbcCipher.h"

namespace game {

class UserData;

class AES256 {
public:
    // Appends "UserIDLoginKey" (the player id, null while none is known) and
    // "LoginKey" (the login key as decimal text, -1 before the first login)
    // after the caller's keys.  A dictionary that already holds one of them is
    // a programming error: it is refused (false) and left unchanged.
    static bool AppendLoginKeys(RequestDictionary& dictionary, const UserData* user);

    // The fixed JSON form of a request: one object, no white space, members in
    // insertion order, every value a JSON string (or null), escapes \" \\ \b \t
    // \n \f \r, every other character outside 32..126 as \u and four upper-case
    // hex digits of its UTF-16 code unit.
    static std::string ToJson(const RequestDictionary& dictionary);

    // The form value "data" of a request: login keys appended, JSON, encrypted.
    // Uses the hub's player record and the server client's key text and cipher.
    // std::nullopt when the keys are refused or the key text is not 32 bytes.
    static std::optional<std::string> GetEncryptString(RequestDictionary dictionary);
    static std::optional<std::string> GetEncryptString(RequestDictionary dictionary, const UserData* user,
                                                       std::string_view keyText, platform::AesCbcCipher& cipher);
    static std::optional<std::string> GetEncryptString(RequestDictionary dictionary, const UserData* user,
                                                       std::string_view keyText);

    // Base64 of the cipher text; std::nullopt when the key text is not 32 bytes.
    static std::optional<std::string> AESEncrypt256(std::string_view text, std::string_view keyText,
                                                    platform::AesCbcCipher& cipher);
    static std::optional<std::string> AESEncrypt256(std::string_view text, std::string_view keyText);
    // The plain text; std::nullopt for input that is not Base64, not whole
    // blocks, badly padded, empty, or a key text that is not 32 bytes.
    static std::optional<std::string> Decrypt256(std::string_view base64, std::string_view keyText,
                                                 platform::AesCbcCipher& cipher);
    static std::optional<std::string> Decrypt256(std::string_view base64, std::string_view keyText);
};

}  // namespace game
