// Attack point, battle point and the party's battle rating.

#include <cmath>

#include "battle/BattleManager.h"
#include "battle/BuffArrayType.h"
#include "battle/RuneBuffArrayType.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "data/ArmyType.h"
#include "data/CellParsers.h"
#include "data/CharStateValue.h"
#include "data/CharacterManager.h"
#include "data/EquipBonusValues.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/RewardTextManager.h"
#include "widgets/Label.h"

namespace game {

namespace {

// An attack of 200 with a skill multiple of 3 adds 200 * 3 * 0.05 = 30 points.
constexpr float kSkillWeight = 0.05f;
constexpr float kPercent = 100;

// Reads 0 while no battle manager exists, so a battle point can still be computed then. The pair
// true, 0 is the same player group that is passed for the bonuses and stats below.
float PlayerBuff(BuffArrayType kind) {
    return Main::m_BattleManager ? Main::m_BattleManager->GetBuffStateValue(kind, true, 0) : 0.0f;
}

}  // namespace

int CharacterManager::GetAttackPoint(CharInvenData& record, bool isDefault) {
    CharStateValue stats;
    stats.SetDefaultState(&record, true, 0, false, false);
    return CellParsers::TruncateToInt(isDefault ? stats.m_DefaultNormalAttackStr : stats.m_CurNormalAttackStr);
}

// Adds the hero's HP, its attack per second raised by percentages, and a small share for the
// chosen skill. With attack 100, interval 2, speed 1, critical 10, life steal 4, MP reduction -6
// and HP 500, the attack per second is 50, the extras are 5, 2 and 3, and the result is 560 before
// the skill.
int CharacterManager::GetBattlePoint(CharInvenData& record, BattlePointType type) {
    const CharTable* row = record.pCHT;
    if (!row) return 0;
    const int armyType = row->m_ArmyType;
    BattleManager* battle = Main::m_BattleManager;

    // Attack-speed factor of the player's group.
    float speed = 1;
    // The Default type keeps the factor at 1, so artifacts do not speed up that figure.
    if (type != BattlePointType::Default && battle)
        speed = battle->GetArtifactAttackSpeedBuffEx(static_cast<ArmyType>(armyType), true, 0, row->m_isMonster,
                                                     record.m_BuffIndex, record.m_BuffValue, record.m_RuneIndexes,
                                                     record.m_EquipState);

    // Life steal and skill MP reduction (held as a negative sum).
    float lifeSteal = 0;
    float mpReduce = 0;
    switch (static_cast<ArmyType>(armyType)) {
        case ArmyType::Knight:
            lifeSteal = PlayerBuff(BuffArrayType::KnightSuckbloodPercent);
            mpReduce = -PlayerBuff(BuffArrayType::KnightSkillMpReduceValue);
            break;
        case ArmyType::Archer: mpReduce = -PlayerBuff(BuffArrayType::ArcherSkillMpReduceValue); break;
        case ArmyType::Magician: mpReduce = -PlayerBuff(BuffArrayType::MagicianSkillMpReduceValue); break;
        case ArmyType::Healer: mpReduce = -PlayerBuff(BuffArrayType::HealerSkillMpReduceValue); break;
        default: break;
    }
    // One bonus object serves both the loop below and SetDefaultState, so a slot's bonus is asked
    // for once.
    EquipBonusValues bonuses(record, true, 0);
    for (int slot = 0; slot < CharInvenData::kOptionSlots; ++slot) {
        const int kind = CommonFuctions::GetArmyTypeBuffIndex(armyType, slot);
        // A slot whose own option value is 0 is passed over even when m_EquipState holds points
        // for it.
        if (record.m_BuffValue[slot] == 0 || !battle) continue;
        const float multiple = battle->GetEquipArtifactValue(true, 0, kind);
        const float points = static_cast<float>(CellParsers::ClampToInt(static_cast<std::int64_t>(bonuses[slot]) +
                                                                        record.m_EquipState[slot]));
        // The bonus counts per hundred: 50 points with a multiple of 20 add 10. The range test in
        // the other branch relies on the enumerators from KnightSkillMpReduceValue to
        // HealerSkillMpReduceValue standing together.
        if (kind == static_cast<int>(BuffArrayType::KnightSuckbloodPercent))
            lifeSteal += points * multiple / kPercent;
        else if (kind >= static_cast<int>(BuffArrayType::KnightSkillMpReduceValue) &&
                 kind <= static_cast<int>(BuffArrayType::HealerSkillMpReduceValue))
            mpReduce += points * (multiple / -kPercent);
    }
    // Rune values are added as they stand, without the artifact multiple; an index with no rune
    // row adds nothing.
    for (int rune : record.m_RuneIndexes) {
        const RuneTable* runeRow = Main::m_GameTableManager ? Main::m_GameTableManager->Find_RNT_Table(rune) : nullptr;
        if (!runeRow) continue;
        if (runeRow->RuneEffects == static_cast<int>(RuneBuffArrayType::SuckbloodPercent))
            lifeSteal += runeRow->RuneEffectsValue;
        else if (runeRow->RuneEffects == static_cast<int>(RuneBuffArrayType::MpReduceValue))
            mpReduce -= runeRow->RuneEffectsValue;
    }

    CharStateValue stats;
    stats.SetDefaultState(&record, true, 0, false, type == BattlePointType::MaxLevel, bonuses);
    const bool useDefault = type == BattlePointType::Default;
    const float attack = useDefault ? stats.m_DefaultNormalAttackStr : stats.m_CurNormalAttackStr;
    const float critical = useDefault ? stats.m_DefaultCriticalPercent : stats.m_CurCriticalPercent;
    const double hp = useDefault ? stats.m_DefaultHP : stats.m_CurHP;
    // Taken from the current stats for the Default type too.
    const float interval = stats.m_CurAttackInterval;

    // Equals attack * speed / interval: attack 100, interval 2 and speed 1.5 give 75.
    const float perSecond = attack * (1 / (interval / speed));
    // Each percentage is taken from the bare perSecond, so the extras add up and do not compound.
    float point = perSecond + critical * (perSecond / kPercent);
    point = point + lifeSteal * (perSecond / kPercent);
    point = point + std::fabs(mpReduce) * (perSecond / kPercent);
    const int skillSlot = record.m_SkillIndexi;
    // A slot outside the hero's skill list leaves the skill share out instead of failing.
    if (skillSlot >= 0 && skillSlot < static_cast<int>(row->m_SkillArray.size()) && Main::m_GameTableManager) {
        if (const SkillTable* skill = Main::m_GameTableManager->Find_SKT_Table(row->m_SkillArray[skillSlot]))
            point += attack * skill->m_AttackMultiple * kSkillWeight;
    }
    return CellParsers::TruncateToInt(static_cast<float>(hp) + point);
}

void CharacterManager::UpdateMyBattleRating() {
    // Summed in 64 bits and clamped afterwards, so large members cannot wrap the total. The stored
    // m_CurBP is used, so it must be up to date before this call.
    std::int64_t rating = 0;
    for (const Record& member : m_MYChars)
        if (member) rating += member->m_CurBP;
    const int total = CellParsers::ClampToInt(rating);
    UpdateMyBattleRating(total);
    LobbyWindowManager* lobby = Main::m_LobbyWindowManager;
    if (lobby && lobby->m_BattleRatingLabel) lobby->m_BattleRatingLabel->SetText(text::Format("전투력 {0}", total));
}

void CharacterManager::UpdateMyBattleRating(int rating) {
    if (Main::m_UserData) Main::m_UserData->m_UserInfo.m_BattleRating = rating;
    if (rating != m_nOldMyBattleRating) {
        // The ratings differ here, so the change is not 0; the 64-bit difference keeps it from
        // overflowing. A loss brings its own minus sign, while the plus sign is written in the
        // text.
        const int change = CellParsers::ClampToInt(static_cast<std::int64_t>(rating) - m_nOldMyBattleRating);
        std::string notice;
        if (m_ShowBRText)
            notice = change > 0 ? text::Format("총 전투력 [22ff22]+{0:N0}[-]", change)
                                : text::Format("총 전투력 [F68E56]{0:N0}[-]", change);
        if (Main::m_RewardTextManager) Main::m_RewardTextManager->AddRewardText(notice);
    }
    // Stored last, because the change above is measured against the previous rating.
    m_nOldMyBattleRating = rating;
}

}  // namespace game
