#pragma once
// One row of the clan master's join-request tab: the requester's clan, name,
// last connection, battle rating and party, with accept and reject buttons.

#include <array>

#include "engine/Component.h"
#include "social/ClanPartyHeroes.h"
#include "social/FriendData.h"

namespace widgets {
class Label;
}

namespace game {

class ClanWantMemberListSlot : public engine::Component {
public:
    bool m_isUse = false;
    widgets::Label* m_ClanNameLabel = nullptr;
    widgets::Label* m_WantMemberNameLabel = nullptr;
    widgets::Label* m_BattleRatingLabel = nullptr;
    widgets::Label* m_LastConnectDayLabel = nullptr;
    std::array<engine::SceneObject*, ClanPartyHeroes::kCardCount> m_FriendMasterCharSlot{};
    // The requester shown (the row's own copy).
    FriendData m_pFriendData;
    ClanPartyHeroes::Party m_PartyHeroes{};

    void SetData(const FriendData& _Requester);

    void ClickJoinOK();
    void ClickJoinNo();

    static void BuildRow(engine::SceneObject& row);

    GC_MESSAGES(engine::Component,
                engine::Method("ClickJoinOK", &ClanWantMemberListSlot::ClickJoinOK),
                engine::Method("ClickJoinNo", &ClanWantMemberListSlot::ClickJoinNo))
};

}  // namespace game
