#pragma once
// One mail of the mail box, as the "getmaillist" answer gives it.

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class MailBoxData {
public:
    std::string m_From;     // sender; "Admin" marks a mail from the game
    std::string m_To;       // recipient as sent; kept, never shown
    std::string m_SendTime; // shown as the server formatted it
    std::string m_MailType; // "RaidReward", ..., "Mail" for a text mail
    std::int32_t m_TempValue = 0;
    std::int32_t m_Value = 0;
    std::int32_t m_UniqueIndex = 0;  // the server's id of the mail; claims go by it
    std::string m_Message;

    bool isTextMail() const { return m_MailType == "Mail"; }
};

// Rows and the reader share the mail with the box's list, so a list replaced
// while a row or the reader still shows a mail leaves nothing dangling.
using MailBoxDataPtr = std::shared_ptr<MailBoxData>;

}  // namespace game
