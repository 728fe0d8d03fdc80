#pragma once
// The answer convention shared by the side activities' handlers: "0" queues a
// plain message box with an empty text, "1" carries records to apply, any
// other result changes nothing.  A "1" whose records do not read is treated
// like a refusal: the box shows and nothing is applied.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AnswerRecords.h"

namespace game {

class ActivityAnswer {
public:
    // True when the result is "1" and the records should be read; for "0"
    // queues the empty plain box first.
    static bool Accepted(const std::string& _Result);
    // The answer of a "1" that could not be read: the empty plain box, "0".
    static std::string Damaged();
    // Queues a plain message box with the text.
    static void ShowPlain(const std::string& text);

    // Reads every record of a "1" body into an entry before anything is
    // applied: read(record, entry) fills the entry and returns whether its
    // values are usable.  std::nullopt when a record lacks a field, holds a
    // non-number where a number belongs or fails the check; the reason is then
    // written to *reason when one is given.
    template <class Entry, class Read>
    static std::optional<std::vector<Entry>> ReadRecords(std::string_view body, Read read, std::string* reason = nullptr) {
        std::vector<Entry> entries;
        AnswerRecords records = AnswerRecords::Parse(body);
        for (AnswerRecord& record : records) {
            Entry entry{};
            const bool usable = read(record, entry);
            if (!usable || record.failed()) {
                if (reason != nullptr) *reason = record.failed() ? std::string(record.error()) : "a value is out of range";
                return std::nullopt;
            }
            entries.push_back(std::move(entry));
        }
        return entries;
    }
};

}  // namespace game
