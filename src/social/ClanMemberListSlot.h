#pragma once
// One member row of the clan members tab: rank, name, azit battle entries and
// points, join day, last connection, battle rating and up to four heroes of the
// member's party, with the master's expel button and the mail button.

#include <array>

#include "engine/Component.h"
#include "social/ClanPartyHeroes.h"
#include "social/FriendData.h"

namespace widgets {
class Label;
}

namespace game {

class ClanMemberListSlot : public engine::Component {
public:
    bool m_isUse = false;
    widgets::Label* m_RankingLabel = nullptr;
    widgets::Label* m_MemberNameLabel = nullptr;
    widgets::Label* m_MemberAzitBattleCntLabel = nullptr;
    widgets::Label* m_MemberAzitBattlePointLabel = nullptr;
    widgets::Label* m_ClanJoinDayLabel = nullptr;
    widgets::Label* m_LastConnectDayLabel = nullptr;
    widgets::Label* m_BattleRatingLabel = nullptr;
    engine::SceneObject* OutMemberBtn = nullptr;
    std::array<engine::SceneObject*, ClanPartyHeroes::kCardCount> m_FriendMasterCharSlot{};
    // The member shown; the row keeps its own copy so that a list change never
    // leaves it pointing at a removed record.
    FriendData m_pFriendData;
    ClanPartyHeroes::Party m_PartyHeroes{};

    void SetData(const FriendData& _Member, int _Index);

    void ClickOutMemberBtn();
    void ClickMessageBtn();

    static void BuildRow(engine::SceneObject& row);

    GC_MESSAGES(engine::Component,
                engine::Method("ClickOutMemberBtn", &ClanMemberListSlot::ClickOutMemberBtn),
                engine::Method("ClickMessageBtn", &ClanMemberListSlot::ClickMessageBtn))
};

}  // namespace game
