#pragma once
// .NET composite formatting: text::Format("{0:N0} gold, {1:00}:{2:00}", gold, m, s).
//
// An item is "{index[,alignment][:spec]}"; "{{" and "}}" stand for single braces.
// Numbers follow NumberFormatter (invariant culture, .NET Framework rounding); a
// float argument prints as a single (7 significant digits), a double as a double
// (15).  A format text with a stray or unmatched brace, an index with no argument,
// or a spec that does not apply to its argument gives the format text unchanged:
// formats often come from data tables, and a bad one must never stop the game.

#include <span>
#include <string>
#include <string_view>

#include "text/FormatArg.h"

namespace text {

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);
// The same text written over `out`, which keeps its room: a string redrawn
// with texts no longer than before allocates nothing.  `format` and the text
// arguments must not view into `out`.
void FormatArgsInto(std::string& out, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(format, list);
    }
}

template <class... Args>
void FormatInto(std::string& out, std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        FormatArgsInto(out, format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        FormatArgsInto(out, format, list);
    }
}

}  // namespace text
