#pragma once
// Reads the chat records of a poll answer (boards and live ticker): fields
// [0] sender id or clan / union index, [1] time in seconds (64-bit), [2] the
// display text.  The whole answer is read before anything is applied: one
// short record or bad number rejects it.

#include <string>
#include <string_view>
#include <vector>

#include "social/ChatData.h"

namespace game {

class ChatRecordReader {
public:
    ChatRecordReader() = delete;

    // What field [0] of a record holds.
    enum class Owner { SenderID, ClanIndex, UnionIndex };
    // Order in which the body's records become lines.
    enum class Order { FirstToLast, LastToFirst };

    // The lines of the body in the order asked; false (out untouched) when a
    // record is damaged.  `error` gets the first reason, for the log.
    static bool Read(std::string_view body, Owner owner, Order order, std::vector<ChatDataPtr>& out,
                     std::string& error);
};

}  // namespace game
