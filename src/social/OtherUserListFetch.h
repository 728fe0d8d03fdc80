#pragma once
// The fetch of a whole list of other players ("otheruserinfo" with the empty
// id text and the list type) that several callers wait on: the friend list is
// fetched by its window, the raid friend picker and the ranking board, each of
// which reads the list once the fetch has ended; the clan's member and
// join-request tabs fetch theirs on each opening.  The first call sends the
// fetch under its intent; a call while it is on its way sends nothing and ends
// when the fetch in flight has ended, its answer applied.

#include <memory>

#include "core/FriendType.h"
#include "core/SendGuard.h"
#include "engine/Task.h"

namespace game {

class OtherUserListFetch {
public:
    explicit OtherUserListFetch(FriendType type) : m_Type(type) {}

    // The fetch's intent taken on the owner's guard.
    engine::Task Run(SendGuard& guard);

private:
    static engine::Task Send(SendGuard::Hold hold, std::shared_ptr<const int> underway, FriendType type);
    static engine::Task WaitFor(std::weak_ptr<const int> underway);

    FriendType m_Type;
    // Alive while the fetch sent last runs; held by that fetch's task alone,
    // so it ends with the task however the task ends (answered, failed or
    // stopped with its component).
    std::weak_ptr<const int> m_underway;
};

}  // namespace game
