#pragma once
// The list an other-player record belongs to; sent and received as its decimal value.

namespace game {

enum class FriendType {
    Friend = 0,
    RequestFriend = 1,
    ClanMember = 2,
    ClanWantJoinUser = 3,
};

}  // namespace game
