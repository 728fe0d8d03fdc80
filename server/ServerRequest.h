#pragma once
// One request as the development server received it: the members of the
// request JSON in the order the client wrote them.  A value is a text or
// null.  A request that could not be read keeps the reason in problem().

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace devserver {

class ServerRequest {
public:
    using Field = std::pair<std::string, std::optional<std::string>>;

    // Parses the plain request JSON: one object whose values are all texts or
    // null, with no key twice and a text "select".  Anything else gives a
    // request with a problem and no fields.
    static ServerRequest Parse(std::string_view json);
    static ServerRequest Unreadable(std::string problem);
    // For tests and default handlers that build requests themselves.
    static ServerRequest FromFields(std::vector<Field> fields);

    bool ok() const { return m_problem.empty(); }
    const std::string& problem() const { return m_problem; }

    // The value of "select" (empty for an unreadable request).
    const std::string& command() const { return m_command; }
    const std::vector<Field>& fields() const { return m_fields; }
    std::vector<std::string> keys() const;
    // The plain JSON text exactly as received (empty when it was not readable
    // at all), so a test can check the client's exact wire form.
    const std::string& json() const { return m_json; }

    bool Has(std::string_view key) const;
    bool IsNull(std::string_view key) const;
    // The text value; std::nullopt when the key is absent or null.
    std::optional<std::string> Get(std::string_view key) const;
    std::string Value(std::string_view key, std::string_view fallback = {}) const;

private:
    static ServerRequest ParseMembers(std::string_view json);
    const Field* Find(std::string_view key) const;

    std::vector<Field> m_fields;
    std::string m_command;
    std::string m_problem;
    std::string m_json;
};

}  // namespace devserver
