#pragma once
// Lists of other players' summaries keyed by user id: the friend list, the
// friend requests, the search results, the clan's members and join requests.
// A player is listed at most once; adding one already listed replaces them
// and moves them to the end.  The records of one answer are added together
// (ReplaceAll): one pass over the list, its ids looked up in an index of the
// answer's, instead of a search and an erase for each record.

#include <string>
#include <vector>

#include "social/FriendData.h"

namespace game {

class FriendListById {
public:
    FriendListById() = delete;

    // Removes the first entry of that user id (nothing when absent).
    static void Remove(std::vector<FriendData>& list, const std::string& userId);
    // Removes the user's entry, then appends the new one.
    static void Replace(std::vector<FriendData>& list, FriendData data);
    // The same as Replace for each record in order.
    static void ReplaceAll(std::vector<FriendData>& list, std::vector<FriendData> records);
    // The same, the records taken from the caller's batch, which is left with
    // entries of no more use to the list: the ones the answer replaced when it
    // lists every entry anew, otherwise none.
    static void ReplaceAllFrom(std::vector<FriendData>& list, std::vector<FriendData>& records);
    static bool Contains(const std::vector<FriendData>& list, const std::string& userId);
};

}  // namespace game
