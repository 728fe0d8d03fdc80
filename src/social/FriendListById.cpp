#include "social/FriendListById.h"

#include <algorithm>

namespace game {

void FriendListById::Remove(std::vector<FriendData>& list, const std::string& userId) {
    auto found = std::find_if(list.begin(), list.end(), [&](const FriendData& f) { return f.m_UserID == userId; });
    if (found != list.end()) list.erase(found);
}

void FriendListById::Replace(std::vector<FriendData>& list, FriendData data) {
    Remove(list, data.m_UserID);
    list.push_back(std::move(data));
}

bool FriendListById::Contains(const std::vector<FriendData>& list, const std::string& userId) {
    return std::any_of(list.begin(), list.end(), [&](const FriendData& f) { return f.m_UserID == userId; });
}

}  // namespace game
