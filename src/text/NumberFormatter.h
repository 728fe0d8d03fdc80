#pragma once
// .NET Framework / Mono number formatting under the invariant culture.
//
// Standard formats: D, E, F, G, N, R, X (upper or lower case, with an optional
// precision 0..99).  Custom formats: '0' and '#' placeholders, '.', ',' (thousands
// grouping between placeholders, or a scaling by 1000 right before the decimal
// point), '%', exponents ("0.0E+00", "0e-0"), quoted and '\'-escaped literals,
// and up to three ';' sections.  A standard letter the runtime does not know, or
// D or X on a real, gives no text (where .NET would throw).
//
// Reals are first reduced to 7 (single) or 15 (double) significant digits, and
// every rounding after that is half away from zero.  This is the Framework's
// behaviour: (2.25).ToString("F1") and (0.15).ToString("F1") give "2.3" and
// "0.2", where .NET Core 3.0 and later, which round the exact binary value, give
// "2.3" and "0.1".  Zero never carries a sign ("-0" does not appear).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

class NumberFormatter {
public:
    enum class Kind { Signed, Unsigned, Single, Double };

    struct Value {
        Kind kind = Kind::Signed;
        std::int64_t signedValue = 0;
        std::uint64_t unsignedValue = 0;
        double realValue = 0;
        int bits = 32;  // width of the integer type, for hexadecimal output

        static Value Int32(std::int32_t v) { return {Kind::Signed, v, 0, 0, 32}; }
        static Value Int64(std::int64_t v) { return {Kind::Signed, v, 0, 0, 64}; }
        static Value UInt32(std::uint32_t v) { return {Kind::Unsigned, 0, v, 0, 32}; }
        static Value UInt64(std::uint64_t v) { return {Kind::Unsigned, 0, v, 0, 64}; }
        static Value Single(float v) { return {Kind::Single, 0, 0, static_cast<double>(v), 32}; }
        static Value Double(double v) { return {Kind::Double, 0, 0, v, 64}; }
    };

    // The text of `value` under `spec`; an empty spec is the default text.
    static std::optional<std::string> Format(const Value& value, std::string_view spec);
    // The same text appended to `out`; false, with nothing appended, where
    // Format gives no text.
    static bool AppendTo(std::string& out, const Value& value, std::string_view spec);

private:
    // Every format by way of a decimal number.
    static std::optional<std::string> FormatGeneral(const Value& value, std::string_view spec);
    static std::optional<std::string> FormatStandard(const Value& value, char letter, int precision);
    static std::optional<std::string> FormatCustom(const Value& value, std::string_view format);
};

}  // namespace text
