#include "platform/HttpForm.h"

#include <array>
#include <climits>
#include <memory>

#include <curl/curl.h>

namespace platform {

namespace {

// The bytes that go out as they are: A-Z a-z 0-9 - . _ ~ (what libcurl calls
// unreserved).
constexpr std::array<bool, 256> MakeUnreserved() {
    std::array<bool, 256> unreserved{};
    for (int c = 'A'; c <= 'Z'; ++c) unreserved[static_cast<std::size_t>(c)] = true;
    for (int c = 'a'; c <= 'z'; ++c) unreserved[static_cast<std::size_t>(c)] = true;
    for (int c = '0'; c <= '9'; ++c) unreserved[static_cast<std::size_t>(c)] = true;
    for (char c : {'-', '.', '_', '~'}) unreserved[static_cast<unsigned char>(c)] = true;
    return unreserved;
}
constexpr std::array<bool, 256> kUnreserved = MakeUnreserved();

// Texts up to this size are escaped here, in one pass into the body; longer
// ones go through libcurl's escaping with its own limits.
constexpr std::size_t kLocalEscapeMaxBytes = 1024 * 1024;

void AppendEscapedByLibcurl(std::string& body, const std::string& text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return;
    // libcurl ignores the handle argument of curl_easy_escape.
    std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (escaped) body += escaped.get();
}

// Every byte outside kUnreserved becomes '%' and two upper-case hex digits,
// as curl_easy_escape writes them.
void AppendEscaped(std::string& body, const std::string& text) {
    if (text.size() > kLocalEscapeMaxBytes) {
        AppendEscapedByLibcurl(body, text);
        return;
    }
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    const std::size_t start = body.size();
    body.resize(start + 3 * text.size());  // room for every byte escaped
    char* const begin = body.data() + start;
    char* out = begin;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (kUnreserved[byte]) {
            *out++ = c;
        } else {
            *out++ = '%';
            *out++ = kHexDigits[byte >> 4];
            *out++ = kHexDigits[byte & 0x0f];
        }
    }
    body.resize(start + static_cast<std::size_t>(out - begin));
}

}  // namespace

std::string HttpForm::Encode() const {
    std::string body;
    for (const auto& [name, value] : m_fields) {
        if (!body.empty()) body.push_back('&');
        AppendEscaped(body, name);
        body.push_back('=');
        AppendEscaped(body, value);
    }
    return body;
}

}  // namespace platform
