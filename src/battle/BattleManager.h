#pragma once
// Placeholder of BattleManager until the battle feature is built: it holds the
// two start records of the current battle run, which the end-of-run reports read.

#include <array>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "battle/ArtifactState.h"
#include "battle/BuffArrayType.h"
#include "data/ArmyType.h"
#include "stage/ServerStageStartInfo.h"

namespace game {

struct SkillTable;

class BattleManager : public engine::Component {
public:
    // The start record as the server granted it; null before the first run.
    std::shared_ptr<ServerStageStartInfo> m_ServerStageStartInfo;
    // The same record as counted in play; made once and reused for every run.
    ServerStageStartInfo m_ClientStageStartInfo;

    ServerStageStartInfo& GetClientStageStartInfo() { return m_ClientStageStartInfo; }

    // Battle group slots: ally group g at slot g, enemy group g at slot g + 25.
    static constexpr int kGroupSlots = 30;
    static constexpr int kEnemyGroupSlotOffset = 25;
    // The slot of a group, or -1 when it lies outside the slots.
    static int GetGroupSlot(bool _isAlly, int _Group);

    // Prince attack and HP levels per group slot.
    std::array<int, kGroupSlots> m_PrinceATKLevel{};
    std::array<int, kGroupSlots> m_PrinceHPLevel{};
    // The buff state of each group slot.
    std::array<ArtifactState, kGroupSlots> m_ArtifactState;

    // One entry of the group's buff state; 0 beyond the array.
    float GetBuffStateValue(BuffArrayType _BuffArrayType, bool _isAlly, int _Group) const;
    // The group's equipment multiple, in percent, for one buff index; 0 beyond the array.
    float GetEquipArtifactValue(bool _isAlly, int _Group, int _BuffIndex) const;
    // The option value, plus (with enchantment) the rebirth count of the class's
    // top equipment of that slot as the group owns it.
    int GetEquipBonusValue(int _ArmyType, bool _isAlly, int _Group, int _BuffValue, int _ArrayIndex,
                           bool _includeInchant) const;
    // The attack-speed factor of a hero: 1 for a monster row; otherwise 1 + (the
    // group's class attack-speed buff + the options of attack-speed slots + the
    // attack-speed runes) / 100.
    float GetArtifactAttackSpeedBuffEx(ArmyType _ArmyType, bool _isAlly, int _Group, int _isMonster,
                                       const std::array<int, 4>& _BuffIndex, const std::array<int, 4>& _BuffValue,
                                       const std::array<int, 5>& _RuneIndexes,
                                       const std::array<int, 4>& _EquipState) const;
    // 30 for a skill that targets the weakest ally, 60 otherwise.
    float GetSkillNeedMP(ArmyType _ArmyType, const SkillTable& _SKT) const;
    // Hands one group's owned-equipment string to its buff record.
    void SetArtifactState(bool _isAlly, int _Group, const std::string& _strState);
    // The position of the first item of the ','-list whose decimal value is the
    // hero's unique index (every item counts, empty ones never match), or -1.
    static int GetSelectCurCharSortIndex(int _UniqueIndex, const std::string& _SelectCharList);

    // Not built yet: each of these only writes its debug line.
    void Reset();
};

}  // namespace game
