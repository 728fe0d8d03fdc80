#pragma once
// One row of the random raid site window's registered players: last
// connection, name, clan, battle rating and the four party heroes.

#include <array>

#include "engine/Component.h"
#include "social/ClanPartyHeroes.h"
#include "social/FriendData.h"

namespace widgets {
class Label;
}

namespace game {

class RandomRaidBattleRegUserListSlot : public engine::Component {
public:
    static void BuildRow(engine::SceneObject& row);

    void SetData(const FriendData& user);

    bool m_isUse = false;
    FriendData m_User;
    widgets::Label* m_FriendNameLabel = nullptr;
    widgets::Label* m_ClanNameLabel = nullptr;
    widgets::Label* m_LastConnectDayLabel = nullptr;
    widgets::Label* m_BattleRatingLabel = nullptr;
    std::array<engine::SceneObject*, ClanPartyHeroes::kCardCount> m_FriendMasterCharSlot{};
};

}  // namespace game
