#include "text/Format.h"

#include "text/Utf.h"

namespace text {

namespace {

constexpr int kMaxIndex = 1000000;
constexpr int kMaxAlignment = 1000000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Appends the formatted text to `out`; false when the format text is malformed.
bool TryFormat(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    const std::size_t size = format.size();
    std::size_t pos = 0;
    while (pos < size) {
        const char c = format[pos];
        if (c != '{' && c != '}') {
            // A run of plain text goes over whole.
            std::size_t end = pos + 1;
            while (end < size && format[end] != '{' && format[end] != '}') ++end;
            out.append(format.substr(pos, end - pos));
            pos = end;
            continue;
        }
        if (c == '}') {
            if (pos + 1 < size && format[pos + 1] == '}') {
                out += '}';
                pos += 2;
                continue;
            }
            return false;
        }
        if (pos + 1 < size && format[pos + 1] == '{') {
            out += '{';
            pos += 2;
            continue;
        }
        // An item: index, optional alignment, optional format after a colon, closing brace.
        ++pos;
        if (pos >= size || !IsDigit(format[pos])) return false;
        int index = 0;
        while (pos < size && IsDigit(format[pos])) {
            index = index * 10 + (format[pos] - '0');
            if (index >= kMaxIndex) return false;
            ++pos;
        }
        if (static_cast<std::size_t>(index) >= args.size()) return false;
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
            if (pos >= size || !IsDigit(format[pos])) return false;
            while (pos < size && IsDigit(format[pos])) {
                alignment = alignment * 10 + (format[pos] - '0');
                if (alignment >= kMaxAlignment) return false;
                ++pos;
            }
        }
        while (pos < size && format[pos] == ' ') ++pos;
        // The item's format (the text after its colon) is read in place in the
        // format text; only one with doubled braces is copied, each pair
        // written as one brace.
        std::string_view itemFormat;
        std::string unescapedItemFormat;
        if (pos < size && format[pos] == ':') {
            ++pos;
            const std::size_t itemFormatStart = pos;
            bool unescaped = false;
            for (;;) {
                if (pos >= size) return false;
                const char s = format[pos];
                if (s == '{' || s == '}') {
                    if (pos + 1 < size && format[pos + 1] == s) {
                        if (!unescaped) unescapedItemFormat.assign(format.substr(itemFormatStart, pos - itemFormatStart));
                        unescaped = true;
                        unescapedItemFormat += s;
                        pos += 2;
                        continue;
                    }
                    if (s == '{') return false;
                    break;
                }
                if (unescaped) unescapedItemFormat += s;
                ++pos;
            }
            itemFormat = unescaped ? std::string_view(unescapedItemFormat) : format.substr(itemFormatStart, pos - itemFormatStart);
        }
        if (pos >= size || format[pos] != '}') return false;
        ++pos;

        // The piece is written in place, its padding put before or after it.
        const std::size_t pieceStart = out.size();
        if (!args[static_cast<std::size_t>(index)].AppendTo(out, itemFormat)) return false;
        if (alignment == 0) continue;
        const std::size_t width = Utf16Length(std::string_view(out).substr(pieceStart));
        const std::size_t padding = static_cast<std::size_t>(alignment) > width ? static_cast<std::size_t>(alignment) - width : 0;
        if (leftAlign) out.append(padding, ' ');
        else out.insert(pieceStart, padding, ' ');
    }
    return true;
}

}  // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    // Grown as it fills: a short result stays in the string's own buffer.
    std::string out;
    FormatArgsInto(out, format, args);
    return out;
}

void FormatArgsInto(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    out.clear();
    if (!TryFormat(out, format, args)) out.assign(format);
}

}  // namespace text
