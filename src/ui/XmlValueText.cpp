/*
 * Converts scalars to and from their XML text. Both real types share the RealText and RealFromText
 * templates, which handle the special values before the general formatter or parser sees them.
 * Each FromText assigns its output only once the text is accepted.
 */
#include "ui/XmlValueText.h"

#include <cmath>

#include "text/Format.h"
#include "text/Parse.h"
#include "text/Split.h"

namespace game {

namespace {

template <class Real>
std::string RealText(Real value) {
    // NaN and the infinities are spelled by hand because XML names them differently from the "R"
    // format, which gets only finite values.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    return text::Format("{0:R}", value);
}

template <class Real>
bool RealFromText(std::string_view s, Real& value) {
    const std::string trimmed = text::Trim(s);
    // The match is exact and case-sensitive, after trimming: " INF " is accepted here, while "inf"
    // goes on to the parser.
    if (trimmed == "INF") {
        value = INFINITY;
        return true;
    }
    if (trimmed == "-INF") {
        value = -INFINITY;
        return true;
    }
    if (trimmed == "NaN") {
        value = NAN;
        return true;
    }
    // XML numbers have no group separators and no other symbols.
    if (trimmed.find(',') != std::string::npos || trimmed == "Infinity" || trimmed == "-Infinity") return false;
    // Parsing into a local keeps the caller's value unchanged when the parse fails.
    Real parsed;
    if (!text::TryParse(trimmed, parsed)) return false;
    value = parsed;
    return true;
}

}  // namespace

std::string XmlValueText::ToText(bool value) { return value ? "true" : "false"; }
std::string XmlValueText::ToText(std::int64_t value) { return std::to_string(value); }
std::string XmlValueText::ToText(std::uint64_t value) { return std::to_string(value); }
std::string XmlValueText::ToText(float value) { return RealText(value); }
std::string XmlValueText::ToText(double value) { return RealText(value); }

bool XmlValueText::FromText(std::string_view s, bool& value) {
    const std::string trimmed = text::Trim(s);
    // Only these exact lower-case words and digits count; "True" or "2" is refused.
    if (trimmed == "true" || trimmed == "1") {
        value = true;
        return true;
    }
    if (trimmed == "false" || trimmed == "0") {
        value = false;
        return true;
    }
    return false;
}

bool XmlValueText::FromText(std::string_view s, std::int64_t& value) {
    std::int64_t parsed;
    if (!text::TryParse(s, parsed)) return false;
    value = parsed;
    return true;
}

bool XmlValueText::FromText(std::string_view s, std::uint64_t& value) {
    std::uint64_t parsed;
    if (!text::TryParse(s, parsed)) return false;
    value = parsed;
    return true;
}

bool XmlValueText::FromText(std::string_view s, float& value) { return RealFromText(s, value); }
bool XmlValueText::FromText(std::string_view s, double& value) { return RealFromText(s, value); }

// Text is taken whole, without trimming, so spaces around a name survive; this overload cannot
// fail.
bool XmlValueText::FromText(std::string_view s, std::string& value) {
    value.assign(s);
    return true;
}

}  // namespace game
