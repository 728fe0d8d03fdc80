#include "social/FriendListById.h"

#include <algorithm>
#include <functional>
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
    // The answer's ids by their hash, with their record's place, sorted: the
    // index the list is checked against.  Texts are compared only where the
    // hashes agree.
    const std::hash<std::string_view> hashOf;
    std::vector<std::pair<std::size_t, std::size_t>> index;
    index.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) index.emplace_back(hashOf(records[i].m_UserID), i);
    std::sort(index.begin(), index.end());
    const auto inAnswer = [&](const FriendData& f) {
        const std::size_t hash = hashOf(f.m_UserID);
        auto at = std::lower_bound(index.begin(), index.end(), std::pair<std::size_t, std::size_t>(hash, 0));
        for (; at != index.end() && at->first == hash; ++at)
            if (records[at->second].m_UserID == f.m_UserID) return true;
        return false;
    };
    // The last record of an id is the one kept: one with the same id later in
    // the answer stands after it among the records of its hash.
    std::vector<bool> kept(records.size(), true);
    for (std::size_t k = 0; k < index.size(); ++k) {
        for (std::size_t later = k + 1; later < index.size() && index[later].first == index[k].first; ++later) {
            if (records[index[later].second].m_UserID == records[index[k].second].m_UserID) {
                kept[index[k].second] = false;
                break;
            }
        }
    }
    // Every entry an answer record replaces leaves; at most one per id is listed.
    std::erase_if(list, inAnswer);
    // An answer that lists every entry anew, each once, becomes the list as it stands.
    if (list.empty() && std::find(kept.begin(), kept.end(), false) == kept.end()) {
        list = std::move(records);
        return;
    }
    list.reserve(list.size() + records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        if (kept[i]) list.push_back(std::move(records[i]));
}

bool FriendListById::Contains(const std::vector<FriendData>& list, const std::string& userId) {
    return std::any_of(list.begin(), list.end(), [&](const FriendData& f) { return f.m_UserID == userId; });
}

}  // namespace game
