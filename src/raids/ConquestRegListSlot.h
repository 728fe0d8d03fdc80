#pragma once
// One row of a site window's registered clans (azit battles) or unions (union
// raid): rank, level, name, master, members, the share of the boss beaten,
// how many took part, and the boss HP left.

#include "engine/Component.h"
#include "raids/ConquestRegEntry.h"

namespace widgets {
class Label;
class Slider;
}  // namespace widgets

namespace game {

class ConquestRegListSlot : public engine::Component {
public:
    static constexpr const char* kMembersText = "점령률 ({0}명 참여)";
    static void BuildRow(engine::SceneObject& row);

    // unionRow: the union raid's row ("[union]" name, the player's union highlighted).
    void SetData(const ConquestRegEntry& entry, int position, bool unionRow);

    bool m_isUse = false;
    ConquestRegEntry m_Entry;
    widgets::Label* m_RankingLabel = nullptr;
    widgets::Label* m_ClanLevel = nullptr;
    widgets::Label* m_ClanNameLabel = nullptr;
    widgets::Label* m_ClanMasterNickName = nullptr;
    widgets::Label* m_ClanMemberCntLabel = nullptr;
    widgets::Slider* m_ConquerGauge = nullptr;
    widgets::Label* m_ConquerPercentLabel = nullptr;
    widgets::Label* m_CurRegAzitAttackMemberCntLabel = nullptr;
    widgets::Label* m_LeftHPLabel = nullptr;
};

using AzitBattleRegClanListSlot = ConquestRegListSlot;
using UnionAzitBattleRegClanListSlot = ConquestRegListSlot;
using UnionRaidBattleRegUnionListSlot = ConquestRegListSlot;

}  // namespace game
