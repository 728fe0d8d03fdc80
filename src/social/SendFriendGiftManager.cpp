/*
 * Each load replaces the earlier list instead of adding to it: "7,,9" leaves the two entries 7 and
 * 9.
 */
#include "social/SendFriendGiftManager.h"

#include "text/Split.h"

namespace game {

void SendFriendGiftManager::LoadTodaySendGiftFriendListString(const std::string& _Text) {
    m_TodaySendGiftFriendList.clear();
    for (std::string& id : text::Split(_Text, ','))
        if (!id.empty()) m_TodaySendGiftFriendList.push_back(std::move(id));
}

}  // namespace game
