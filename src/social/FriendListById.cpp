#include "social/FriendListById.h"

#include <algorithm>
#include <string_view>
#include <utility>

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
    // The answer's ids, sorted with their record's place: the index the list is
    // checked against, and the last record of an id is the one kept.
    std::vector<std::pair<std::string_view, std::size_t>> ids;
    ids.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) ids.emplace_back(records[i].m_UserID, i);
    std::sort(ids.begin(), ids.end());
    std::vector<bool> kept(records.size());
    for (std::size_t k = 0; k < ids.size(); ++k)
        kept[ids[k].second] = k + 1 == ids.size() || ids[k + 1].first != ids[k].first;
    const auto inAnswer = [&ids](const FriendData& f) {
        const auto at = std::lower_bound(ids.begin(), ids.end(), std::string_view(f.m_UserID),
                                         [](const auto& id, std::string_view key) { return id.first < key; });
        return at != ids.end() && at->first == f.m_UserID;
    };
    // Every entry an answer record replaces leaves; at most one per id is listed.
    std::erase_if(list, inAnswer);
    for (std::size_t i = 0; i < records.size(); ++i)
        if (kept[i]) list.push_back(std::move(records[i]));
}

bool FriendListById::Contains(const std::vector<FriendData>& list, const std::string& userId) {
    return std::any_of(list.begin(), list.end(), [&](const FriendData& f) { return f.m_UserID == userId; });
}

}  // namespace game
