/*
 * Turns a request dictionary into encrypted text and decrypts answers. The GetEncryptString forms
 * all end in the one that appends the login keys, writes the JSON and encrypts it, in that order,
 * so the login keys travel inside the cipher text. The dictionary is taken by value: a caller that
 * passes a copy keeps its own without the login keys. No state is kept here, and a failure at any
 * step comes back as std::nullopt.
 */
#include "core/AES256.h"


#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "data/UserData.h"
#include "text/Utf.h"

namespace game {

namespace {

// The length is spelled out because a view made from the literal alone would end at its first zero
// byte.
constexpr std::string_view kZeroIv{"\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16};
constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendUnicodeEscape(std::string& out, char16_t unit) {
    out += "\\u";
    out.push_back(kHexDigits[(unit >> 12) & 0xF]);
    out.push_back(kHexDigits[(unit >> 8) & 0xF]);
    out.push_back(kHexDigits[(unit >> 4) & 0xF]);
    out.push_back(kHexDigits[unit & 0xF]);
}

// One character below 128 (or a UTF-16 unit): the escape table of the form.
void AppendEscaped(std::string& out, char16_t c) {
    switch (c) {
        case u'"': out += "\\\""; return;
        case u'\\': out += "\\\\"; return;
        case u'\b': out += "\\b"; return;
        case u'\t': out += "\\t"; return;
        case u'\n': out += "\\n"; return;
        case u'\f': out += "\\f"; return;
        case u'\r': out += "\\r"; return;
        default: break;
    }
    if (c >= 32 && c <= 126) {
        out.push_back(static_cast<char>(c));
    } else {
        AppendUnicodeEscape(out, c);
    }
}

// A byte that gives false here is copied unchanged within a run, so this test has to cover every
// character that AppendEscaped rewrites.
bool NeedsEscape(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 32 || byte > 126 || c == '"' || c == '\\';
}

// Alternates between copying a plain run and escaping the byte that ended it: for a"b it copies a,
// writes \" and then copies b.
void AppendJsonString(std::string& out, std::string_view value) {
    out.push_back('"');
    std::size_t done = 0;
    while (done < value.size()) {
        // Printable ASCII goes out in runs; the first other byte ends the run.
        std::size_t end = done;
        while (end < value.size() && !NeedsEscape(value[end])) ++end;
        out.append(value, done, end - done);
        if (end == value.size()) break;
        // An ASCII byte can be escaped alone and the scan resumed after it. A byte from 0x80 up
        // belongs to a multi-byte character, which has to be decoded as a whole.
        if (static_cast<unsigned char>(value[end]) < 0x80) {
            AppendEscaped(out, static_cast<char16_t>(value[end]));
            done = end + 1;
            continue;
        }
        // Non-ASCII text: the rest goes out as UTF-16 code units.
        for (char16_t unit : text::Utf8ToUtf16(value.substr(end))) AppendEscaped(out, unit);
        break;
    }
    out.push_back('"');
}

}  // namespace

// Both names are checked before the first Add; that order is what keeps a refused dictionary
// unchanged.
bool AES256::AppendLoginKeys(RequestDictionary& dictionary, const UserData* user) {
    if (dictionary.Contains("UserIDLoginKey") || dictionary.Contains("LoginKey")) return false;
    // Stays empty both without a player record and with an empty id; ToJson then writes null.
    std::optional<std::string> id;
    int loginKey = -1;
    if (user) {
        if (!user->m_UserInfo.m_ID.empty()) id = user->m_UserInfo.m_ID;
        loginKey = user->iLoginKey;
    }
    dictionary.Add("UserIDLoginKey", std::move(id));
    dictionary.Add("LoginKey", loginKey);
    return true;
}

std::string AES256::ToJson(const RequestDictionary& dictionary) {
    // Starts with the two braces. The 6 per member covers four quotes, a colon and a comma, so a
    // one-letter key and value count 8. The quarter added below leaves room for escapes; a low
    // estimate only costs another allocation.
    std::size_t estimate = 2;
    for (const auto& [key, value] : dictionary.entries()) estimate += key.size() + (value ? value->size() : 4) + 6;
    std::string json;
    json.reserve(estimate + estimate / 4);
    json.push_back('{');
    bool first = true;
    for (const auto& [key, value] : dictionary.entries()) {
        if (!first) json.push_back(',');
        first = false;
        AppendJsonString(json, key);
        json.push_back(':');
        if (value) {
            AppendJsonString(json, *value);
        } else {
            json += "null";
        }
    }
    json.push_back('}');
    return json;
}

std::optional<std::string> AES256::GetEncryptString(RequestDictionary dictionary) {
    PHPServerLayer* server = Main::m_PHPServerLayer;
    if (!server) return std::nullopt;
    // The player record may be null here: AppendLoginKeys then sends a null id and -1.
    return GetEncryptString(std::move(dictionary), Main::m_UserData, server->tempkey, server->cipher());
}

std::optional<std::string> AES256::GetEncryptString(RequestDictionary dictionary, const UserData* user,
                                                    std::string_view keyText, platform::AesCbcCipher& cipher) {
    if (!AppendLoginKeys(dictionary, user)) return std::nullopt;
    return AESEncrypt256(ToJson(dictionary), keyText, cipher);
}

std::optional<std::string> AES256::GetEncryptString(RequestDictionary dictionary, const UserData* user,
                                                    std::string_view keyText) {
    platform::AesCbcCipher cipher;
    return GetEncryptString(std::move(dictionary), user, keyText, cipher);
}

std::optional<std::string> AES256::AESEncrypt256(std::string_view text, std::string_view keyText,
                                                 platform::AesCbcCipher& cipher) {
    return cipher.EncryptToBase64(text, keyText, kZeroIv);
}

std::optional<std::string> AES256::AESEncrypt256(std::string_view text, std::string_view keyText) {
    platform::AesCbcCipher cipher;
    return AESEncrypt256(text, keyText, cipher);
}

std::optional<std::string> AES256::Decrypt256(std::string_view base64, std::string_view keyText,
                                              platform::AesCbcCipher& cipher) {
    if (base64.empty()) return std::nullopt;
    return cipher.DecryptFromBase64(base64, keyText, kZeroIv);
}

std::optional<std::string> AES256::Decrypt256(std::string_view base64, std::string_view keyText) {
    platform::AesCbcCipher cipher;
    return Decrypt256(base64, keyText, cipher);
}

}  // namespace game
