#pragma once
// One chat line as the boards and the live ticker hold it.  The display text
// is the sender's own, built by the sending client (kind label, nickname,
// typed text) and shown unchanged; the time only tracks the newest line seen.

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class ChatData {
public:
    std::string m_UserID;           // sender id of a channel line; "-1" on a local notice line
    std::int32_t m_UnionIndex = 0;  // union of a union line
    std::int32_t m_ClanIndex = 0;   // clan of a clan line
    std::int64_t m_CreateTime = 0;  // seconds, on the scale of Main::m_ServerTime
    std::string m_Message;

    // The sender id of a local notice line, which cannot be reported.
    static constexpr const char* kNoticeUserID = "-1";
};

using ChatDataPtr = std::shared_ptr<const ChatData>;

}  // namespace game
