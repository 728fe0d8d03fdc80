#pragma once
// The text of one scalar field in the XML form of a record, as the standard XML
// serialiser writes and reads it: integers in decimal, bool as "true"/"false"
// ("1"/"0" also read), reals in round-trip form with "INF", "-INF" and "NaN",
// texts as they are.  FromText is false, leaving the value alone, for a text
// that is not a value of the type.

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class XmlValueText {
public:
    static std::string ToText(bool value);
    static std::string ToText(std::int64_t value);
    static std::string ToText(std::uint64_t value);
    static std::string ToText(float value);
    static std::string ToText(double value);
    static std::string ToText(const std::string& value) { return value; }

    static bool FromText(std::string_view text, bool& value);
    static bool FromText(std::string_view text, std::int64_t& value);
    static bool FromText(std::string_view text, std::uint64_t& value);
    static bool FromText(std::string_view text, float& value);
    static bool FromText(std::string_view text, double& value);
    static bool FromText(std::string_view text, std::string& value);
};

}  // namespace game
