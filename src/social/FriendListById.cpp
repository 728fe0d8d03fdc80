#include "social/FriendListById.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

namespace game {

namespace {

bool SameIdsInOrder(const std::vector<FriendData>& list, const std::vector<FriendData>& records) {
    return std::equal(list.begin(), list.end(), records.begin(), records.end(),
                      [](const FriendData& a, const FriendData& b) { return a.m_UserID == b.m_UserID; });
}

}  // namespace

void FriendListById::Remove(std::vector<FriendData>& list, const std::string& userId) {
    auto found = std::find_if(list.begin(), list.end(), [&](const FriendData& f) { return f.m_UserID == userId; });
    if (found != list.end()) list.erase(found);
}

void FriendListById::Replace(std::vector<FriendData>& list, FriendData data) {
    Remove(list, data.m_UserID);
    list.push_back(std::move(data));
}

void FriendListById::ReplaceAll(std::vector<FriendData>& list, std::vector<FriendData> records) {
    ReplaceAllFrom(list, records);
}

void FriendListById::ReplaceAllFrom(std::vector<FriendData>& list, std::vector<FriendData>& records) {
    if (records.empty()) return;
    // The answer's ids ordered by their hash, then (for equal hashes) by their
    // text, then by their record's place: the index the list is checked
    // against.  Texts are compared only where hashes agree, and ids alike stand
    // together, the last record of an id (the one kept) at the end.
    const std::hash<std::string_view> hashOf;
    struct Entry {
        std::size_t hash;
        std::size_t place;
    };
    const auto idOf = [&records](const Entry& entry) -> const std::string& { return records[entry.place].m_UserID; };
    std::vector<Entry> index;
    index.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) index.push_back({hashOf(records[i].m_UserID), i});
    std::sort(index.begin(), index.end(), [&](const Entry& a, const Entry& b) {
        if (a.hash != b.hash) return a.hash < b.hash;
        if (const int order = idOf(a).compare(idOf(b)); order != 0) return order < 0;
        return a.place < b.place;
    });
    const auto inAnswer = [&](const FriendData& f) {
        const std::size_t hash = hashOf(f.m_UserID);
        const auto at = std::lower_bound(index.begin(), index.end(), hash, [&](const Entry& entry, std::size_t key) {
            return entry.hash < key || (entry.hash == key && idOf(entry) < f.m_UserID);
        });
        return at != index.end() && at->hash == hash && idOf(*at) == f.m_UserID;
    };
    std::vector<bool> kept(records.size(), true);
    for (std::size_t k = 0; k + 1 < index.size(); ++k)
        if (index[k + 1].hash == index[k].hash && idOf(index[k + 1]) == idOf(index[k])) kept[index[k].place] = false;
    const bool everyRecordKept = std::find(kept.begin(), kept.end(), false) == kept.end();
    // Every entry an answer record replaces leaves; at most one per id is listed.
    // A list that holds the answer's ids in the answer's order, as a list
    // opened again comes back, leaves whole without a lookup per entry.
    const bool sameIds = SameIdsInOrder(list, records);
    if (!sameIds) std::erase_if(list, inAnswer);
    // An answer that lists every entry anew, each once, becomes the list as it
    // stands, and the records' storage takes the entries it replaces.
    if ((sameIds || list.empty()) && everyRecordKept) {
        list.swap(records);
        return;
    }
    if (sameIds) list.clear();
    list.reserve(list.size() + records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        if (kept[i]) list.push_back(std::move(records[i]));
    records.clear();
}

bool FriendListById::Contains(const std::vector<FriendData>& list, const std::string& userId) {
    return std::any_of(list.begin(), list.end(), [&](const FriendData& f) { return f.m_UserID == userId; });
}

}  // namespace game
