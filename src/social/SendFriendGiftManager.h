#pragma once
// The friends a gift was sent to today (Main::m_SendFriendGiftManager).

#include <string>
#include <vector>

#include "engine/Component.h"

namespace game {

class SendFriendGiftManager : public engine::Component {
public:
    std::vector<std::string> m_TodaySendGiftFriendList;

    // Fills the list from a ','-separated text, skipping empty entries.
    void LoadTodaySendGiftFriendListString(const std::string& _Text);
};

}  // namespace game
