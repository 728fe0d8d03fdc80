/*
 * Cuts, joins, searches, replaces, trims and case-maps text one byte at a time. Both cutting loops
 * keep the index just past the last separator and add the remaining tail after the loop, so a text
 * with n separators gives n + 1 pieces. The trims share one helper that only narrows a view, and
 * the public functions copy its result into a string at the end.
 */
#include "text/Split.h"

namespace text {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

template <class Piece>
std::vector<Piece> SplitWhere(std::string_view s, auto isSeparator) {
    std::vector<Piece> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (isSeparator(s[i])) {
            pieces.emplace_back(s.substr(start, i - start));
            // After a final separator start equals s.size(), where substr still succeeds and gives
            // the empty last piece.
            start = i + 1;
        }
    }
    pieces.emplace_back(s.substr(start));
    return pieces;
}

// The result is a view into s, or an empty view when every character is in the set. An empty set
// removes nothing.
std::string_view TrimView(std::string_view s, std::string_view characters, bool front, bool back) {
    if (front) {
        const std::size_t first = s.find_first_not_of(characters);
        s = first == std::string_view::npos ? std::string_view() : s.substr(first);
    }
    if (back) {
        // Searches the text already cut at the front, so last counts from the new beginning: "  ab
        // " becomes "ab ", last is 1 and two characters stay.
        const std::size_t last = s.find_last_not_of(characters);
        s = last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
    }
    return s;
}

}  // namespace

// One separator character: find() runs the search at memchr speed, which the
// table loader and the answer reader feel on large texts.
template <class Piece>
std::vector<Piece> SplitAt(std::string_view s, char separator) {
    std::vector<Piece> pieces;
    std::size_t start = 0;
    // For "a,,b" the hits are 1 and 2, giving "a" and "", and the tail after the loop gives "b".
    for (std::size_t hit = s.find(separator); hit != std::string_view::npos; hit = s.find(separator, start)) {
        pieces.emplace_back(s.substr(start, hit - start));
        start = hit + 1;
    }
    pieces.emplace_back(s.substr(start));
    return pieces;
}

std::vector<std::string> Split(std::string_view s, char separator) { return SplitAt<std::string>(s, separator); }

std::vector<std::string_view> SplitViews(std::string_view s, char separator) {
    return SplitAt<std::string_view>(s, separator);
}

std::vector<std::string> Split(std::string_view s, std::string_view separators) {
    // An empty set would match no character and leave the text in one piece, so white space takes
    // its place here.
    if (separators.empty()) separators = kWhiteSpace;
    return SplitWhere<std::string>(s, [separators](char c) { return separators.find(c) != std::string_view::npos; });
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The separator goes before each piece but the first, so no pieces give "" and a single
        // piece stands alone.
        if (i > 0) out += separator;
        out += pieces[i];
    }
    return out;
}

std::string Replace(std::string_view s, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position and would never move start forward, so the loop
    // below would not end.
    if (from.empty()) return std::string(s);
    std::string out;
    std::size_t start = 0;
    for (std::size_t hit = s.find(from); hit != std::string_view::npos; hit = s.find(from, start)) {
        out += s.substr(start, hit - start);
        out += to;
        // Continues in s after the match, so inserted text is not searched again: "aaa" with "aa"
        // replaced by "a" gives "aa".
        start = hit + from.size();
    }
    out += s.substr(start);
    return out;
}

std::string Trim(std::string_view s) { return std::string(TrimView(s, kWhiteSpace, true, true)); }
std::string TrimStart(std::string_view s) { return std::string(TrimView(s, kWhiteSpace, true, false)); }
std::string TrimEnd(std::string_view s) { return std::string(TrimView(s, kWhiteSpace, false, true)); }
std::string Trim(std::string_view s, std::string_view characters) { return std::string(TrimView(s, characters, true, true)); }
std::string TrimEnd(std::string_view s, std::string_view characters) {
    return std::string(TrimView(s, characters, false, true));
}

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }
bool StartsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }
bool EndsWith(std::string_view s, std::string_view suffix) { return s.ends_with(suffix); }

std::string ToLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // Bytes of multi-byte UTF-8 characters lie outside 'A'..'Z' and pass through unchanged.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string ToUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

}  // namespace text
