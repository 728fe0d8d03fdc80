#pragma once
// Reads the chat records of a poll answer (boards and live ticker): fields
// [0] sender id or clan / union index, [1] time in seconds (64-bit), [2] the
// display text.  A short record or a bad number drops that record only; an
// answer of which no record reads is refused.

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

    // The lines of the body in the order asked, without the damaged records;
    // false (out untouched) when there were records and none of them read.
    // `error` tells how many were dropped and the first reason, for the log
    // (empty when every record read).
    static bool Read(std::string_view body, Owner owner, Order order, std::vector<ChatDataPtr>& out,
                     std::string& error);
};

}  // namespace game
