#include "platform/HttpForm.h"

#include <climits>
#include <memory>

#include <curl/curl.h>

namespace platform {

namespace {

std::string Escape(const std::string& text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(INT_MAX)) return {};
    // libcurl ignores the handle argument of curl_easy_escape.
    std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? std::string(escaped.get()) : std::string();
}

}  // namespace

std::string HttpForm::Encode() const {
    std::string body;
    for (const auto& [name, value] : m_fields) {
        if (!body.empty()) body.push_back('&');
        body += Escape(name);
        body.push_back('=');
        body += Escape(value);
    }
    return body;
}

}  // namespace platform
