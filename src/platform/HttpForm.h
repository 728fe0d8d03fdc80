#pragma once
// The fields of a URL-encoded form POST, in the order they were added.

#include <string>
#include <utility>
#include <vector>

namespace platform {

class HttpForm {
public:
    HttpForm() = default;
    HttpForm(std::string name, std::string value) { AddField(std::move(name), std::move(value)); }

    void AddField(std::string name, std::string value) { m_fields.emplace_back(std::move(name), std::move(value)); }
    const std::vector<std::pair<std::string, std::string>>& fields() const { return m_fields; }

    // "name=value&name=value" with every byte outside A-Z a-z 0-9 - . _ ~
    // percent-encoded (so Base64's '+', '/' and '=' survive the trip).
    std::string Encode() const;

private:
    std::vector<std::pair<std::string, std::string>> m_fields;
};

}  // namespace platform
