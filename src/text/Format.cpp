#include "text/Format.h"

#include <optional>

#include "text/Utf.h"

namespace text {

namespace {

constexpr int kMaxIndex = 1000000;
constexpr int kMaxAlignment = 1000000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Appends the formatted text; nullopt when the format text is malformed.
std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args) {
    // Grown as it fills: a short result stays in the string's own buffer.
    std::string out;
    const std::size_t size = format.size();
    std::size_t pos = 0;
    while (pos < size) {
        const char c = format[pos];
        if (c == '}') {
            if (pos + 1 < size && format[pos + 1] == '}') {
                out += '}';
                pos += 2;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            ++pos;
            continue;
        }
        if (pos + 1 < size && format[pos + 1] == '{') {
            out += '{';
            pos += 2;
            continue;
        }
        // An item: index, optional alignment, optional spec, closing brace.
        ++pos;
        if (pos >= size || !IsDigit(format[pos])) return std::nullopt;
        int index = 0;
        while (pos < size && IsDigit(format[pos])) {
            index = index * 10 + (format[pos] - '0');
            if (index >= kMaxIndex) return std::nullopt;
            ++pos;
        }
        if (static_cast<std::size_t>(index) >= args.size()) return std::nullopt;
        while (pos < size && format[pos] == ' ') ++pos;
        int alignment = 0;
        bool leftAlign = false;
        if (pos < size && format[pos] == ',') {
            ++pos;
            while (pos < size && format[pos] == ' ') ++pos;
            if (pos < size && format[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            if (pos >= size || !IsDigit(format[pos])) return std::nullopt;
            while (pos < size && IsDigit(format[pos])) {
                alignment = alignment * 10 + (format[pos] - '0');
                if (alignment >= kMaxAlignment) return std::nullopt;
                ++pos;
            }
        }
        while (pos < size && format[pos] == ' ') ++pos;
        std::string spec;
        if (pos < size && format[pos] == ':') {
            ++pos;
            for (;;) {
                if (pos >= size) return std::nullopt;
                const char s = format[pos];
                if (s == '{') {
                    if (pos + 1 < size && format[pos + 1] == '{') {
                        spec += '{';
                        pos += 2;
                        continue;
                    }
                    return std::nullopt;
                }
                if (s == '}') {
                    if (pos + 1 < size && format[pos + 1] == '}') {
                        spec += '}';
                        pos += 2;
                        continue;
                    }
                    break;
                }
                spec += s;
                ++pos;
            }
        }
        if (pos >= size || format[pos] != '}') return std::nullopt;
        ++pos;

        std::string piece;
        if (!args[static_cast<std::size_t>(index)].AppendTo(piece, spec)) return std::nullopt;
        const std::size_t width = Utf16Length(piece);
        const std::size_t padding = static_cast<std::size_t>(alignment) > width ? static_cast<std::size_t>(alignment) - width : 0;
        if (!leftAlign) out.append(padding, ' ');
        out += piece;
        if (leftAlign) out.append(padding, ' ');
    }
    return out;
}

}  // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::optional<std::string> result = TryFormat(format, args);
    return result ? std::move(*result) : std::string(format);
}

}  // namespace text
