#include "social/FriendListById.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace game {

void FriendListById::Remove(std::vector<FriendData>& list, const std::string& userId) {
    auto found = std::find_if(list.begin(), list.end(), [&](const FriendData& f) { return f.m_UserID == userId; });
    if (found != list.end()) list.erase(found);
}

void FriendListById::Replace(std::vector<FriendData>& list, FriendData data) {
    Remove(list, data.m_UserID);
    list.push_back(std::move(data));
}

void FriendListById::ReplaceAll(std::vector<FriendData>& list, std::vector<FriendData> records) {
    if (records.empty()) return;
    // The last record of an id is the one kept, in its place among the others.
    std::unordered_map<std::string_view, std::size_t> lastOf;
    lastOf.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) lastOf[records[i].m_UserID] = i;
    std::vector<bool> kept(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) kept[i] = lastOf[records[i].m_UserID] == i;
    // Every entry an answer record replaces leaves; at most one per id is listed.
    std::erase_if(list, [&lastOf](const FriendData& f) { return lastOf.count(f.m_UserID) > 0; });
    for (std::size_t i = 0; i < records.size(); ++i)
        if (kept[i]) list.push_back(std::move(records[i]));
}

bool FriendListById::Contains(const std::vector<FriendData>& list, const std::string& userId) {
    return std::any_of(list.begin(), list.end(), [&](const FriendData& f) { return f.m_UserID == userId; });
}

}  // namespace game
