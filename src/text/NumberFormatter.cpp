/*
 * Turns an integer or a real and a format spec into text. AppendTo first tries AppendPlainInteger,
 * a shortcut for a few integer specs, then FormatGeneral, which picks FormatStandard or
 * FormatCustom by the shape of the spec. Apart from hex, both work on a DecimalNumber that is
 * rounded to the digits the format shows before a text writer sees it, so the writers do no
 * rounding themselves. A custom pattern is walked twice: ReadLayout counts its placeholders before
 * the rounding, and EmitCustom writes the result after it. An empty optional or false means that
 * the spec does not apply.
 */
#include "text/NumberFormatter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "text/DecimalNumber.h"

namespace text {

namespace {

using Value = NumberFormatter::Value;
using Kind = NumberFormatter::Kind;

bool IsInteger(const Value& v) { return v.kind == Kind::Signed || v.kind == Kind::Unsigned; }

DecimalNumber IntegerNumber(const Value& v) {
    if (v.kind == Kind::Unsigned) return DecimalNumber::FromInteger(v.unsignedValue, false);
    const bool negative = v.signedValue < 0;
    // Negated as unsigned, because the lowest 64-bit integer has no positive signed counterpart:
    // -9223372036854775808 gives the magnitude 9223372036854775808 without overflow.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(v.signedValue)
                                             : static_cast<std::uint64_t>(v.signedValue);
    return DecimalNumber::FromInteger(magnitude, negative);
}

// Significant digits a real keeps before formatting.
int RealPrecision(const Value& v) { return v.kind == Kind::Single ? 7 : 15; }

// A real must be finite here, as FromReal demands. FormatGeneral answers NaN and the infinities
// before it calls FormatCustom, which leads here.
DecimalNumber NumberOf(const Value& v) {
    return IsInteger(v) ? IntegerNumber(v) : DecimalNumber::FromReal(v.realValue, RealPrecision(v));
}

// Digits of the "G" format without a precision, per integer type.
int IntegerTypeDigits(const Value& v) {
    // Enough digits for the largest value of the type (4294967295 has ten), so "G" without a
    // precision writes an integer out in full and not in scientific form.
    if (v.bits == 32) return 10;
    return v.kind == Kind::Signed ? 19 : 20;
}

// NaN is tested first: it compares false with everything, so the sign test below would call it
// "Infinity".
std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

void AppendExponent(std::string& out, int exponent, char expChar, std::size_t minDigits) {
    out += expChar;
    out += exponent < 0 ? '-' : '+';
    // Widened before the negation so that the lowest int cannot overflow. The sign is already
    // written, so the zeros go between it and the digits: -5 with three digits gives "-005".
    std::string digits = std::to_string(exponent < 0 ? -static_cast<long long>(exponent) : exponent);
    if (digits.size() < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// Appends the digits with a ',' between each group of three from the right.
void AppendGrouped(std::string& out, std::string_view digits) {
    const std::size_t size = digits.size();
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[i];
        // A comma follows a digit when a nonzero multiple of three digits is still to come: in
        // 1234567 after the 1 (six left) and after the 4 (three left).
        const std::size_t remaining = size - 1 - i;
        if (remaining > 0 && remaining % 3 == 0) out += ',';
    }
}

// Digits beyond `decimals` are dropped, not rounded, so a real must be rounded by the caller
// first. Integers need no rounding, having no fraction.
std::string FixedText(const DecimalNumber& n, int decimals, bool grouped) {
    std::string out = n.negative ? "-" : "";
    // The integer part is the first `scale` digits, running on in zeros where
    // the digits (which keep no trailing zeros) end first.
    std::string paddedDigits;
    // Stays "0" when the scale is zero or less, which covers both zero itself and values such as
    // 0.5.
    std::string_view integerPart = "0";
    if (n.scale > 0) {
        const std::size_t integerDigits = static_cast<std::size_t>(n.scale);
        if (n.digits.size() >= integerDigits) {
            integerPart = std::string_view(n.digits).substr(0, integerDigits);
        } else {
            // 1200 is held as digits "12" with scale 4, so two zeros are put back. The string is
            // declared outside this block because integerPart views into it until it is written.
            paddedDigits = n.digits;
            paddedDigits.append(integerDigits - n.digits.size(), '0');
            integerPart = paddedDigits;
        }
    }
    if (grouped) AppendGrouped(out, integerPart);
    else out += integerPart;
    if (decimals > 0) {
        out += '.';
        // The fraction starts at digit position `scale`: 12.5 has digits "125" and scale 2, so two
        // decimals read positions 2 and 3 and give "50".
        for (int j = 0; j < decimals; ++j) out += n.DigitAt(n.scale + j);
    }
    return out;
}

// Writes plain notation while the scale lies between -3 and maxDigits, and scientific outside that
// range: 0.0001234 (scale -3) stays as it is, 0.00001234 (scale -4) becomes "1.234E-05". The
// number must already be rounded to maxDigits, since all its digits are written.
std::string GeneralText(const DecimalNumber& n, int maxDigits, char expChar) {
    int digPos = n.scale;
    bool scientific = false;
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    std::string out = n.negative ? "-" : "";
    std::size_t next = 0;
    if (digPos > 0) {
        for (int i = 0; i < digPos; ++i) out += next < n.digits.size() ? n.digits[next++] : '0';
    } else {
        out += '0';
    }
    // The point is written only when something follows it. For 0.05 the scale is -1, so one zero
    // comes after the point before the digit 5.
    if (next < n.digits.size() || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos) out += '0';
        out.append(n.digits, next, std::string::npos);
    }
    // The scale counts from a point before the first digit, but the text has its point after that
    // digit, hence one less.
    if (scientific) AppendExponent(out, n.scale - 1, expChar, 2);
    return out;
}

// Takes a number already rounded to digitCount digits, of which one stands before the point:
// 1234.5 rounded to three digits gives "1.23E+003". Zero is given the exponent 0, as its scale
// says nothing about a leading digit.
std::string ScientificText(const DecimalNumber& n, int digitCount, char expChar) {
    std::string out = n.negative ? "-" : "";
    out += n.DigitAt(0);
    if (digitCount > 1) {
        out += '.';
        for (int i = 1; i < digitCount; ++i) out += n.DigitAt(i);
    }
    AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, expChar, 3);
    return out;
}

std::string HexText(const Value& v, int minDigits, bool lower) {
    std::uint64_t bits = v.kind == Kind::Signed ? static_cast<std::uint64_t>(v.signedValue) : v.unsignedValue;
    // A negative 32-bit value is sign-extended in the 64-bit field, so the upper half is cleared:
    // -1 prints as eight F digits and not sixteen.
    if (v.bits == 32) bits &= 0xFFFFFFFFull;
    const char* alphabet = lower ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string digits;
    // The loop body runs at least once, so zero gives "0". Digits come out lowest first and are
    // therefore put in at the front.
    do {
        digits.insert(digits.begin(), alphabet[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return digits;
}

// Whether the digits read back as the same value of the real's own type.
bool RoundTrips(const DecimalNumber& n, const Value& v) {
    // Spells the number as 0.digits with the scale as its exponent, which is exactly how
    // DecimalNumber defines its value, so no shifting of the point is needed.
    std::string text = (n.negative ? "-0." : "0.") + (n.IsZero() ? std::string("0") : n.digits) + "e" + std::to_string(n.scale);
    if (v.kind == Kind::Single) {
        float back = 0;
        auto result = std::from_chars(text.data(), text.data() + text.size(), back);
        // Compared as a float, since a single's seven digits need only lead back to the nearest
        // float, not to the same double. A failed parse counts as no round trip, and the caller
        // then takes more digits.
        return result.ec == std::errc() && back == static_cast<float>(v.realValue);
    }
    double back = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), back);
    return result.ec == std::errc() && back == v.realValue;
}

// ---- custom formats -------------------------------------------------------

// The ';'-separated sections of a custom format (three at most), quotes and
// escapes respected.  Held in place: formatting a number allocates no list.
struct Sections {
    std::array<std::string_view, 3> items;
    std::size_t count = 0;

    std::size_t size() const { return count; }
    std::string_view operator[](std::size_t index) const { return items[index]; }
    // Does not check for room: SplitSections has to stop at the third section.
    void push_back(std::string_view section) { items[count++] = section; }
};

// Gives at least one section, even for an empty format, so index 0 can be used without a check.
// The sections are views into `format`, which must outlive them.
Sections SplitSections(std::string_view format) {
    Sections sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Inside quotes only the same quote character counts, and a backslash there is plain text.
        // ReadLayout and EmitCustom treat quotes likewise; the three must agree on which
        // characters are literal.
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
            if (sections.size() == 3) return sections;  // a fourth section is ignored
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// What a section asks for, known before any digit is written. "#,##0.0#" gives four integer
// placeholders with the first zero at index 3, two fraction placeholders with a minimum of one,
// and grouping.
struct CustomLayout {
    int integerPlaceholders = 0;
    int firstIntegerZero = -1;  // placeholder index of the first '0' before the point
    int fractionPlaceholders = 0;
    int fractionMinimum = 0;  // fraction placeholders up to and including the last '0'
    bool grouping = false;
    int scaleAdjust = 0;  // powers of ten: +2 per '%', -3 per scaling comma
    bool scientific = false;
};

// An E is an exponent only when a 0 follows it, directly or after one sign; otherwise it is a
// literal letter, so words in a format keep theirs.
bool IsExponentStart(std::string_view s, std::size_t i) {
    if (i + 1 >= s.size()) return false;
    char next = s[i + 1];
    if (next == '0') return true;
    return (next == '+' || next == '-') && i + 2 < s.size() && s[i + 2] == '0';
}

CustomLayout ReadLayout(std::string_view section) {
    CustomLayout layout;
    bool afterPoint = false;
    int commaPosition = -1;  // integer placeholder count where the last comma run stands
    int commaCount = 0;
    char quote = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        switch (c) {
            case '\'':
            case '"':
                quote = c;
                break;
            case '\\':
                ++i;
                break;
            case '0':
            case '#':
                if (afterPoint) {
                    ++layout.fractionPlaceholders;
                    if (c == '0') layout.fractionMinimum = layout.fractionPlaceholders;
                } else {
                    // Only the first zero matters: each placeholder from there up to the point
                    // forces a digit, even a '#', so "0##" prints 5 as "005".
                    if (c == '0' && layout.firstIntegerZero < 0) layout.firstIntegerZero = layout.integerPlaceholders;
                    ++layout.integerPlaceholders;
                }
                break;
            case '.':
                afterPoint = true;
                break;
            case ',':
                // What a comma means depends on what comes later. One with a placeholder after it
                // groups, while a run standing right before the point or the end scales by a
                // thousand per comma, so position and length are kept until the scan ends.
                if (!afterPoint && layout.integerPlaceholders > 0) {
                    if (commaPosition == layout.integerPlaceholders) {
                        ++commaCount;
                    } else {
                        // A placeholder came between the earlier run and this one, so the earlier
                        // run was for grouping. "#,##0," thus groups and scales: 1234567 prints as
                        // "1,235".
                        if (commaPosition >= 0) layout.grouping = true;
                        commaPosition = layout.integerPlaceholders;
                        commaCount = 1;
                    }
                }
                break;
            case '%':
                layout.scaleAdjust += 2;
                break;
            case 'E':
            case 'e':
                if (IsExponentStart(section, i)) {
                    layout.scientific = true;
                    // The exponent's sign and digits are not placeholders of the number.
                    ++i;
                    if (section[i] == '+' || section[i] == '-') ++i;
                    while (i + 1 < section.size() && section[i + 1] == '0') ++i;
                }
                break;
            default:
                break;
        }
    }
    if (commaPosition >= 0) {
        if (commaPosition == layout.integerPlaceholders) {
            layout.scaleAdjust -= 3 * commaCount;
        } else {
            layout.grouping = true;
        }
    }
    return layout;
}

// Expects `n` already scaled and rounded for this same layout. Literals are copied, and the digits
// are fitted to the placeholders from the point outwards.
std::string EmitCustom(std::string_view section, const CustomLayout& layout, const DecimalNumber& n, bool withSign) {
    // Integer digits: in scientific form exactly one per placeholder, the exponent
    // taking up the rest; otherwise all of them, at least the forced zeros.
    std::string integerDigits;
    if (layout.scientific) {
        for (int i = 0; i < layout.integerPlaceholders; ++i) integerDigits += n.DigitAt(i);
    } else {
        for (int i = 0; i < n.scale; ++i) integerDigits += n.DigitAt(i);
        // Counts the placeholders from the first '0' to the point. With none the minimum is zero,
        // so "#" prints nothing for zero.
        const int minimumInteger = layout.firstIntegerZero < 0 ? 0 : layout.integerPlaceholders - layout.firstIntegerZero;
        if (static_cast<int>(integerDigits.size()) < minimumInteger) {
            integerDigits.insert(0, static_cast<std::size_t>(minimumInteger) - integerDigits.size(), '0');
        }
    }
    const int fractionStart = layout.scientific ? layout.integerPlaceholders : n.scale;
    std::string fractionDigits;
    for (int j = 0; j < layout.fractionPlaceholders; ++j) fractionDigits += n.DigitAt(fractionStart + j);
    // Zeros are dropped from the end only down to the last '0' placeholder: 1.5 under "0.0##"
    // starts as "500" and ends as "5", giving "1.5".
    while (static_cast<int>(fractionDigits.size()) > layout.fractionMinimum && fractionDigits.back() == '0') {
        fractionDigits.pop_back();
    }
    // The integer placeholders take that many digits before the point and the exponent covers the
    // rest: 1234.5 under "0.00e+00" has scale 4 and one placeholder, so it prints "1.23e+03".
    const int exponent = n.IsZero() ? 0 : n.scale - layout.integerPlaceholders;

    const int digitCount = static_cast<int>(integerDigits.size());
    std::string out = withSign ? "-" : "";
    auto emitIntegerDigit = [&](int index) {
        out += integerDigits[static_cast<std::size_t>(index)];
        const int remaining = digitCount - 1 - index;
        if (layout.grouping && remaining > 0 && remaining % 3 == 0) out += ',';
    };
    bool surplusWritten = false;
    // Digits beyond the number of placeholders go out together ahead of the first one, and only
    // once: 1234 under "0-0" writes "12" first, then "3-4", giving "123-4".
    auto emitSurplus = [&] {
        if (surplusWritten) return;
        surplusWritten = true;
        for (int i = 0; i < digitCount - layout.integerPlaceholders; ++i) emitIntegerDigit(i);
    };

    bool afterPoint = false;
    bool exponentWritten = false;
    int integerIndex = 0;
    int fractionIndex = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        switch (c) {
            case '\'':
            case '"': {
                // An unclosed quote runs to the end of the section, as it does in ReadLayout.
                std::size_t end = section.find(c, i + 1);
                if (end == std::string_view::npos) end = section.size();
                out.append(section.substr(i + 1, end - i - 1));
                i = end;
                break;
            }
            case '\\':
                if (i + 1 < section.size()) out += section[++i];
                break;
            case '0':
            case '#':
                if (afterPoint) {
                    if (fractionIndex < static_cast<int>(fractionDigits.size())) {
                        out += fractionDigits[static_cast<std::size_t>(fractionIndex)];
                    }
                    ++fractionIndex;
                } else {
                    emitSurplus();
                    // Aligns the digits to the right of the placeholders. With fewer digits than
                    // placeholders the index starts negative, and those leading '#' write nothing:
                    // 5 under "##0" skips two.
                    const int index = digitCount - layout.integerPlaceholders + integerIndex;
                    if (index >= 0) emitIntegerDigit(index);
                    ++integerIndex;
                }
                break;
            case '.':
                if (!afterPoint) {
                    // A section such as ".00" has no integer placeholder to trigger the surplus,
                    // so the whole integer part is written here: 12.5 gives "12.50".
                    emitSurplus();
                    afterPoint = true;
                    // With every fraction digit trimmed the point goes too, so 2 under "0.##"
                    // prints "2".
                    if (!fractionDigits.empty()) out += '.';
                }
                break;
            case ',':
                break;
            case 'E':
            case 'e':
                if (IsExponentStart(section, i)) {
                    ++i;
                    bool alwaysSign = false;
                    if (section[i] == '+' || section[i] == '-') alwaysSign = section[i++] == '+';
                    std::size_t minDigits = 0;
                    for (; i < section.size() && section[i] == '0'; ++i) ++minDigits;
                    // Steps back onto the last zero, because the outer loop moves on by one
                    // itself.
                    --i;
                    // Only the first exponent mark is written; a later one is still read past, so
                    // its zeros are not taken for placeholders.
                    if (!exponentWritten) {
                        exponentWritten = true;
                        out += c;
                        if (exponent < 0) out += '-';
                        else if (alwaysSign) out += '+';
                        std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
                        if (digits.size() < minDigits) out.append(minDigits - digits.size(), '0');
                        out += digits;
                    }
                } else {
                    out += c;
                }
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

// The formats labels use most on integers, appended straight from the value's
// digits: the default text (no spec, or "G" without a precision: an integer
// type never has more digits than its default precision), "N0", and custom
// formats of '0' placeholders only ("00").  The general path gives the same
// texts by way of a decimal number; false, with nothing appended, for every
// other case.
bool AppendPlainInteger(std::string& out, const Value& v, std::string_view spec) {
    if (!IsInteger(v)) return false;
    const bool byDefault = spec.empty() || spec == "G" || spec == "g";
    const bool grouped = spec == "N0" || spec == "n0";
    // A spec made of zeros alone asks for at least as many digits as it has characters.
    const bool padded = !spec.empty() && spec.find_first_not_of('0') == std::string_view::npos;
    if (!byDefault && !grouped && !padded) return false;
    const bool negative = v.kind == Kind::Signed && v.signedValue < 0;
    const std::uint64_t magnitude = v.kind == Kind::Unsigned ? v.unsignedValue
                                    : negative ? 0 - static_cast<std::uint64_t>(v.signedValue)
                                               : static_cast<std::uint64_t>(v.signedValue);
    char digits[24];
    const std::size_t count = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    // Leaves a value with more digits than its stated width to the general path, which rounds it.
    // This must stay ahead of the first append, as false promises an untouched `out`.
    if (byDefault && count > static_cast<std::size_t>(IntegerTypeDigits(v))) return false;
    if (negative) out += '-';
    // The sign is not counted in the width: -7 under "000" gives "-007".
    if (padded && spec.size() > count) out.append(spec.size() - count, '0');
    if (grouped) AppendGrouped(out, {digits, count});
    else out.append(digits, count);
    return true;
}

}  // namespace

// The sections serve positive, negative and zero values in that order. Rounding can turn a value
// into zero and so change the section, hence the loop; it ends at the latest on the second pass,
// because a section reached as the zero section is not left again.
std::optional<std::string> NumberFormatter::FormatCustom(const Value& value, std::string_view format) {
    const DecimalNumber original = NumberOf(value);
    const Sections sections = SplitSections(format);
    // A missing or empty section falls back to the first.
    auto usable = [&](std::size_t index) -> std::size_t {
        return index < sections.size() && !sections[index].empty() ? index : 0;
    };
    std::size_t section = usable(original.IsZero() ? 2 : original.negative ? 1 : 0);
    for (;;) {
        const CustomLayout layout = ReadLayout(sections[section]);
        // Starts again from the unrounded value on each pass, since another section may scale it
        // or round it differently.
        DecimalNumber n = original;
        if (!n.IsZero()) {
            n.scale += layout.scaleAdjust;
            // Scientific form keeps one digit per placeholder. Otherwise all integer digits count
            // as well, so the scale is added: 3.14159 under "0.00" has scale 1 and keeps three
            // digits.
            n.RoundTo(layout.scientific ? layout.integerPlaceholders + layout.fractionPlaceholders
                                        : n.scale + layout.fractionPlaceholders);
            // For example -0.4 under "0;(0)" starts in the negative section, rounds to zero there
            // and is written again by the first section as "0" and not "(0)".
            if (n.IsZero()) {
                const std::size_t zeroSection = usable(2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        }
        // Only the first section gets an automatic minus; the negative section is expected to show
        // the sign in its own text, such as brackets.
        return EmitCustom(sections[section], layout, n, n.negative && section == 0);
    }
}

// A precision of -1 means that none was given, and each letter then picks its own default. The
// case of the letter carries over to the exponent mark and the hex digits.
std::optional<std::string> NumberFormatter::FormatStandard(const Value& value, char letter, int precision) {
    const char upper = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
    const char expChar = (letter >= 'a' && letter <= 'z') ? 'e' : 'E';

    if (IsInteger(value)) {
        DecimalNumber n = IntegerNumber(value);
        switch (upper) {
            case 'D': {
                // Puts back the trailing zeros that DecimalNumber strips: 1200 is "12" with scale
                // 4. The sign is added after the padding, so -5 under "D3" gives "-005".
                std::string digits = n.IsZero() ? "0" : n.digits + std::string(static_cast<std::size_t>(n.scale) - n.digits.size(), '0');
                if (static_cast<int>(digits.size()) < precision) digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
                return (n.negative ? "-" : "") + digits;
            }
            case 'X':
                return HexText(value, precision, letter == 'x');
            case 'F':
            case 'N': {
                const int decimals = precision < 0 ? 2 : precision;
                return FixedText(n, decimals, upper == 'N');
            }
            case 'E': {
                const int decimals = precision < 0 ? 6 : precision;
                n.RoundTo(decimals + 1);
                return ScientificText(n, decimals + 1, expChar);
            }
            case 'G': {
                const int maxDigits = precision < 1 ? IntegerTypeDigits(value) : precision;
                n.RoundTo(maxDigits);
                return GeneralText(n, maxDigits, expChar);
            }
            default:
                return std::nullopt;
        }
    }

    // D and X do not apply to reals. This is tested before the value, so even NaN is refused under
    // "D" and does not print as "NaN".
    if (upper != 'E' && upper != 'F' && upper != 'G' && upper != 'N' && upper != 'R') return std::nullopt;
    if (!std::isfinite(value.realValue)) return NonFiniteText(value.realValue);
    const bool single = value.kind == Kind::Single;
    int digits = RealPrecision(value);
    // "E" shows one digit more than its precision, so its limit is one lower than that of "G".
    // Beyond the limit the usual 7 or 15 digits would not fill the text, and 9 or 17 are taken
    // from the binary value.
    if (upper == 'E' && precision > (single ? 6 : 14)) digits = single ? 9 : 17;
    if (upper == 'G' && precision > (single ? 7 : 15)) digits = single ? 9 : 17;
    if (upper == 'R') {
        DecimalNumber n = DecimalNumber::FromReal(value.realValue, digits);
        // The short form is kept if it reads back as the same value, so 0.1 prints as "0.1".
        // Otherwise 9 or 17 digits are used, which is enough to tell any two floats or doubles
        // apart.
        if (!RoundTrips(n, value)) {
            digits = single ? 9 : 17;
            n = DecimalNumber::FromReal(value.realValue, digits);
        }
        return GeneralText(n, digits, expChar);
    }
    DecimalNumber n = DecimalNumber::FromReal(value.realValue, digits);
    switch (upper) {
        case 'F':
        case 'N': {
            const int decimals = precision < 0 ? 2 : precision;
            // This is a second rounding, on digits already cut to the real's precision: the double
            // 2.675 lies slightly below that value, but 15 digits make it exactly 2.675, and "F2"
            // then gives "2.68".
            n.RoundTo(n.scale + decimals);
            return FixedText(n, decimals, upper == 'N');
        }
        case 'E': {
            const int decimals = precision < 0 ? 6 : precision;
            n.RoundTo(decimals + 1);
            return ScientificText(n, decimals + 1, expChar);
        }
        default: {  // 'G'
            const int maxDigits = precision < 1 ? digits : precision;
            n.RoundTo(maxDigits);
            return GeneralText(n, maxDigits, expChar);
        }
    }
}

std::optional<std::string> NumberFormatter::Format(const Value& value, std::string_view spec) {
    std::string out;
    if (!AppendTo(out, value, spec)) return std::nullopt;
    return out;
}

// The two routes must give the same text wherever the shortcut applies. The general text is built
// apart and added only on success, so `out` is unchanged when the result is false.
bool NumberFormatter::AppendTo(std::string& out, const Value& value, std::string_view spec) {
    if (AppendPlainInteger(out, value, spec)) return true;
    std::optional<std::string> text = FormatGeneral(value, spec);
    if (!text) return false;
    out += *text;
    return true;
}

// Decides by shape alone: "N2" is a standard format, while "N100" has a third digit and is read as
// a custom pattern. The precision is therefore at most 99.
std::optional<std::string> NumberFormatter::FormatGeneral(const Value& value, std::string_view spec) {
    if (spec.empty()) return FormatStandard(value, 'G', -1);
    const char first = spec[0];
    const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    if (letter) {
        // A letter with at most two digits is a standard format; anything else is custom.
        std::size_t i = 1;
        int precision = -1;
        if (i < spec.size() && spec[i] >= '0' && spec[i] <= '9') {
            precision = spec[i++] - '0';
            if (i < spec.size() && spec[i] >= '0' && spec[i] <= '9') precision = precision * 10 + (spec[i++] - '0');
        }
        if (i == spec.size()) return FormatStandard(value, first, precision);
    }
    // NaN and the infinities have no digits to lay out, so the custom pattern is passed over, its
    // literals and sections included.
    if (!IsInteger(value) && !std::isfinite(value.realValue)) return NonFiniteText(value.realValue);
    return FormatCustom(value, spec);
}

}  // namespace text
