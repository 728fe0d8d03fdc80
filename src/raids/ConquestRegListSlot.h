#pragma once
// One row of a site window's registered clans (the azit battles) or unions
// (the union raid): rank, level, name, master, members, the share of the boss
// beaten, how many took part, and the boss HP left.  The row reads the
// progress from the record's own conquest fields: a clan's clan azit fields
// (which the union azit battle fills too), a union's union raid fields.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "social/ClanData.h"
#include "union/UnionData.h"

namespace widgets {
class Label;
class Slider;
}  // namespace widgets

namespace game {

class ConquestRegListSlot : public engine::Component {
public:
    static constexpr const char* kMembersText = "점령률 ({0}명 참여)";
    static void BuildRow(engine::SceneObject& row);

    // The share of the boss beaten, 1 - left / full, 0 .. 1; 0 for a boss without full HP.
    static float ConquestRatio(std::int64_t leftHP, std::int64_t maxHP);

    void SetData(const ClanData& clan, int position);
    void SetData(const UnionData& entry, int position);

    bool m_isUse = false;
    bool m_isUnionRow = false;
    // Copies of the records drawn, so a row never points into a list an answer replaced.
    ClanData m_ClanData;
    UnionData m_UnionData;
    widgets::Label* m_RankingLabel = nullptr;
    widgets::Label* m_ClanLevel = nullptr;
    widgets::Label* m_ClanNameLabel = nullptr;
    widgets::Label* m_ClanMasterNickName = nullptr;
    widgets::Label* m_ClanMemberCntLabel = nullptr;
    widgets::Slider* m_ConquerGauge = nullptr;
    widgets::Label* m_ConquerPercentLabel = nullptr;
    widgets::Label* m_CurRegAzitAttackMemberCntLabel = nullptr;
    widgets::Label* m_LeftHPLabel = nullptr;

private:
    // What both kinds of row show, once their own texts are made.
    struct Progress {
        int level;
        std::string master;
        int memberCnt;
        std::int64_t leftHP;
        std::int64_t maxHP;
        int attackMemberCnt;
    };
    void Draw(int position, const std::string& nameText, bool mine, const Progress& progress);
};

using AzitBattleRegClanListSlot = ConquestRegListSlot;
using UnionAzitBattleRegClanListSlot = ConquestRegListSlot;
using UnionRaidBattleRegUnionListSlot = ConquestRegListSlot;

}  // namespace game
