#include "server/ServerRequest.h"

#include <set>

#include <nlohmann/json.hpp>

namespace devserver {

ServerRequest ServerRequest::Unreadable(std::string problem) {
    ServerRequest request;
    request.m_problem = problem.empty() ? std::string("unreadable request") : std::move(problem);
    return request;
}

ServerRequest ServerRequest::FromFields(std::vector<Field> fields) {
    ServerRequest request;
    request.m_fields = std::move(fields);
    request.m_command = request.Value("select");
    return request;
}

ServerRequest ServerRequest::Parse(std::string_view json) {
    ServerRequest request = ParseMembers(json);
    request.m_json = std::string(json);
    return request;
}

ServerRequest ServerRequest::ParseMembers(std::string_view json) {
    // ordered_json keeps the members in the order written.  It would merge a
    // repeated key silently, so the keys are also watched as they are parsed.
    std::set<std::string> seen;
    bool repeated = false;
    std::string repeatedKey;
    nlohmann::ordered_json::parser_callback_t watchKeys =
        [&](int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json& parsed) {
            if (depth == 1 && event == nlohmann::ordered_json::parse_event_t::key && parsed.is_string()) {
                const auto& key = parsed.get_ref<const std::string&>();
                if (!seen.insert(key).second && !repeated) {
                    repeated = true;
                    repeatedKey = key;
                }
            }
            return true;
        };

    const auto document = nlohmann::ordered_json::parse(json.begin(), json.end(), watchKeys, false);
    if (document.is_discarded()) return Unreadable("request is not JSON");
    if (!document.is_object()) return Unreadable("request is not a JSON object");
    if (repeated) return Unreadable("key \"" + repeatedKey + "\" appears twice");

    std::vector<Field> fields;
    for (const auto& [key, value] : document.items()) {
        if (value.is_null()) {
            fields.emplace_back(key, std::nullopt);
        } else if (value.is_string()) {
            fields.emplace_back(key, value.get<std::string>());
        } else {
            return Unreadable("value of \"" + key + "\" is not a text");
        }
    }
    ServerRequest request = FromFields(std::move(fields));
    if (!request.Get("select") || request.m_command.empty()) return Unreadable("request has no \"select\"");
    return request;
}

std::vector<std::string> ServerRequest::keys() const {
    std::vector<std::string> names;
    names.reserve(m_fields.size());
    for (const auto& field : m_fields) names.push_back(field.first);
    return names;
}

const ServerRequest::Field* ServerRequest::Find(std::string_view key) const {
    for (const auto& field : m_fields) {
        if (field.first == key) return &field;
    }
    return nullptr;
}

bool ServerRequest::Has(std::string_view key) const { return Find(key) != nullptr; }

bool ServerRequest::IsNull(std::string_view key) const {
    const Field* field = Find(key);
    return field && !field->second;
}

std::optional<std::string> ServerRequest::Get(std::string_view key) const {
    const Field* field = Find(key);
    if (!field) return std::nullopt;
    return field->second;
}

std::string ServerRequest::Value(std::string_view key, std::string_view fallback) const {
    auto value = Get(key);
    return value ? *value : std::string(fallback);
}

}  // namespace devserver
