#include "text/Parse.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace text {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimWhite(std::string_view s) {
    while (!s.empty() && (IsWhite(s.front()) || s.front() == '\0')) s.remove_prefix(1);
    while (!s.empty() && (IsWhite(s.back()) || s.back() == '\0')) s.remove_suffix(1);
    return s;
}

// Sign and magnitude of a decimal integer text; false on any bad character or a
// magnitude above kLimit.  The limit is a constant of each integer type, so its
// tenth and last digit fold away.
template <std::uint64_t kLimit>
bool ParseMagnitude(std::string_view s, bool& negative, std::uint64_t& magnitude) {
    s = TrimWhite(s);
    negative = false;
    magnitude = 0;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    // magnitude * 10 + digit > kLimit, without a division per digit.
    constexpr std::uint64_t tenth = kLimit / 10;
    constexpr std::uint64_t lastDigit = kLimit % 10;
    for (char c : s) {
        if (!IsDigit(c)) return false;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        if (magnitude > tenth || (magnitude == tenth && digit > lastDigit)) return false;
        magnitude = magnitude * 10 + digit;
    }
    return true;
}

template <class T>
bool ParseSigned(std::string_view s, T& result) {
    result = 0;
    bool negative;
    std::uint64_t magnitude;
    constexpr std::uint64_t maxPositive = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (!ParseMagnitude<maxPositive + 1>(s, negative, magnitude)) return false;
    if (!negative && magnitude > maxPositive) return false;
    result = negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
    return true;
}

template <class T>
bool ParseUnsigned(std::string_view s, T& result) {
    result = 0;
    bool negative;
    std::uint64_t magnitude;
    if (!ParseMagnitude<std::numeric_limits<T>::max()>(s, negative, magnitude)) return false;
    if (negative && magnitude != 0) return false;
    result = static_cast<T>(magnitude);
    return true;
}

// Powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A text of at most 16 characters, digits with at most one point and a digit
// somewhere ("12", "0.5", ".5", "5."): too short to overflow or underflow, it
// reads directly.  False (and nothing read) for any other text.
bool ReadPlainDecimal(std::string_view s, double& result) {
    constexpr std::size_t kPlainLength = 16;
    constexpr int kExactDigits = 15;
    if (s.empty() || s.size() > kPlainLength) return false;
    std::uint64_t digits = 0;
    int digitCount = 0;
    int fractionDigits = 0;
    bool point = false;
    for (char c : s) {
        if (IsDigit(c)) {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++digitCount;
            fractionDigits += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (digitCount == 0) return false;
    // Up to 15 digits both the digits and the power of ten are exact doubles,
    // so their quotient is rounded once, as a full conversion rounds it.
    if (digitCount <= kExactDigits) {
        result = static_cast<double>(digits) / kExactPowersOfTen[fractionDigits];
        return true;
    }
    const auto parsed = std::from_chars(s.data(), s.data() + s.size(), result);
    return parsed.ec == std::errc() && parsed.ptr == s.data() + s.size();
}

// Reads a real in the invariant "Float | AllowThousands" style as a double.
bool ParseReal(std::string_view s, double& result) {
    result = 0;
    s = TrimWhite(s);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    // The common short text, digits with at most one point: read as it stands.
    if (ReadPlainDecimal(s.substr(i), result)) {
        if (negative) result = -result;
        return true;
    }

    if (s == "NaN") {
        result = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (s == "Infinity") {
        result = std::numeric_limits<double>::infinity();
        return true;
    }
    if (s == "-Infinity") {
        result = -std::numeric_limits<double>::infinity();
        return true;
    }

    // Rebuilt as "<digits>.<digits>e<exp>" for from_chars, without separators.
    std::string clean;
    int digitCount = 0;
    int integerSignificant = 0;     // integer digits from the first non-zero one on
    int fractionLeadingZeros = 0;   // zeros after the point before any non-zero digit
    bool seenNonZero = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            clean += s[i];
            ++digitCount;
            if (s[i] != '0') seenNonZero = true;
            if (seenNonZero) ++integerSignificant;
        } else if (s[i] != ',' || digitCount == 0) {
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        clean += '.';
        for (++i; i < s.size() && IsDigit(s[i]); ++i) {
            clean += s[i];
            ++digitCount;
            if (!seenNonZero) {
                if (s[i] == '0') ++fractionLeadingZeros;
                else seenNonZero = true;
            }
        }
    }
    if (digitCount == 0) return false;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        if (j >= s.size() || !IsDigit(s[j])) return false;
        for (; j < s.size() && IsDigit(s[j]); ++j) {
            if (exponent < 1000000) exponent = exponent * 10 + (s[j] - '0');
        }
        if (expNegative) exponent = -exponent;
        i = j;
    }
    if (i != s.size()) return false;
    clean += 'e';
    clean += std::to_string(exponent);
    // The value lies near 10^(position - 1): tells overflow from underflow.
    const long long position = (integerSignificant > 0 ? integerSignificant : -fractionLeadingZeros) + exponent;

    double value = 0;
    const auto parsed = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) {
        if (position > 0) return false;  // overflow
        value = 0;                       // underflow reads as zero
    } else if (parsed.ec != std::errc() || parsed.ptr != clean.data() + clean.size()) {
        return false;
    }
    if (std::isinf(value)) return false;
    result = negative ? -value : value;
    return true;
}

}  // namespace

namespace detail {

bool ParseInteger(std::string_view s, std::int32_t& result) { return ParseSigned(s, result); }
bool ParseInteger(std::string_view s, std::int64_t& result) { return ParseSigned(s, result); }
bool ParseInteger(std::string_view s, std::uint32_t& result) { return ParseUnsigned(s, result); }
bool ParseInteger(std::string_view s, std::uint64_t& result) { return ParseUnsigned(s, result); }

}  // namespace detail

bool TryParse(std::string_view s, double& result) { return ParseReal(s, result); }

bool TryParse(std::string_view s, float& result) {
    // As the Framework does: read a double, then narrow; a finite text that does
    // not fit a single fails.
    result = 0;
    double wide;
    if (!ParseReal(s, wide)) return false;
    const float narrow = static_cast<float>(wide);
    if (std::isinf(narrow) && !std::isinf(wide)) return false;
    result = narrow;
    return true;
}

bool TryParse(std::string_view s, bool& result) {
    result = false;
    s = TrimWhite(s);
    auto equalsIgnoreCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char x = a[i];
            if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
            if (x != b[i]) return false;
        }
        return true;
    };
    if (equalsIgnoreCase(s, "true")) {
        result = true;
        return true;
    }
    return equalsIgnoreCase(s, "false");
}

}  // namespace text
