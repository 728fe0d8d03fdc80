#pragma once
// The battle runtime that every battle mode shares (normal stages, dungeons,
// raids with friends' parties, PvP, logbridge, the conquest wars).  One scene
// component, registered as Main::m_BattleManager.  It keeps no server state:
// the mode fills its group slots and start record, a driver steps it (the room
// controller, or BattleKernel for tests and benchmarks), the result windows
// read the counted record.
//
// How to run a battle on it (what the room controller and the modes do):
//   1. ResetGroupInfo()                      the player becomes ally group 0
//   2. SetGroupInfo(...) / SetArtifactState  further groups (PvP opponent as
//                                            enemy group 0, friends as ally 1..3)
//   3. SetServerStageStartInfo(grant)        resets the counted record
//      SeedBattle()                          the game stream for this battle
//   4. AddChar(record, isAlly, group, position, isEndLine) per unit; position
//      0..3 heroes, 4 the group's princess; the unit starts Idle (allies) or
//      Battle (enemies)
//   5. SetArmyState(true/false, HeronState::Battle) when play starts
//   6. every frame of play: the engine steps the units, projectiles and
//      numbers; the room lowers the front line (StepFrontLine); it stops
//      when isAliveGroup(side) is false for a side
//   7. StageEnd(); results read GetClientStageStartInfo(); Reset() clears all.
//
// Groups and slots: every per-group array has 30 entries indexed by the battle
// group slot, ally group g at g, enemy group g at g + 25 (GetGroupSlot).  The
// hero lists hold 100 records per side, group g at 4g..4g+3.
//
// Units are pooled (m_UnitList, creation order = the search tie-break order)
// and never destroyed; every side-wide walk skips dead units, and units back
// in the pool count as dead.
//
// Randomness: every draw that decides the battle comes from GameRandom() (the
// runtime's game stream); presentation draws use the presentation stream.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/ArtifactState.h"
#include "battle/BattleEnums.h"
#include "battle/BuffArrayType.h"
#include "battle/EnemyFallRecord.h"
#include "data/ArmyType.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Random.h"
#include "stage/ServerStageStartInfo.h"

namespace engine {
class SceneObject;
struct Vector3;
}  // namespace engine

namespace game {

class AttackData;
class CharInvenData;
class Heron;
struct PrincessSkillTable;
struct SkillTable;

class BattleManager : public engine::Component {
public:
    using Record = std::shared_ptr<CharInvenData>;

    static constexpr int kGroupSlots = 30;
    static constexpr int kEnemyGroupSlotOffset = 25;
    static constexpr int kHeroListSize = 100;
    static constexpr int kStartPoolSize = 8;
    static constexpr int kPrincePosition = 4;

    // The slot of a group, or -1 when it lies outside the 30 slots.
    static int GetGroupSlot(bool _isAlly, int _Group);

    BattleManager();
    ~BattleManager() override;

    // Creation: makes the stage root (when none is set) and eight pooled units.
    void Awake() override;
    // The units made before the battle screen was set up get their HP bars
    // hung under its HP-bar root.
    void Start() override;
    // The boss attack speed bonus grows by 0.01 per second, up to 0.75.
    void Update() override;

    // ---- Fields ----
    Heron* m_AzitBattleBoss = nullptr;
    Heron* m_UnionAzitBattleBoss = nullptr;
    Heron* m_UnionRaidBattleBoss = nullptr;
    Heron* m_RandomRaidBattleBoss = nullptr;
    Heron* m_MyPrince = nullptr;
    std::vector<Heron*> m_UnitList;                 // the unit pool, creation order
    // Set with the scene: the template a new pooled unit is cloned from (a
    // clone without a unit gives none).  Without one the manager builds the
    // built-in unit template (Heron::BuildTemplate) when it wakes.
    engine::SceneObject* m_HeronPrefab = nullptr;
    engine::SceneObject* m_StageRoot = nullptr;     // parent of every unit object
    float m_fCurAllyFrontLine = 0;
    Heron* m_CurFrontLineHeron = nullptr;
    // Set with the scene: a unit's looks in its normal, hit, dying and hidden
    // states; the hidden one also serves the model views outside the battle.
    engine::Material m_NorMaterial;
    engine::Material m_HitMaterial;
    engine::Material m_DieMaterial;
    engine::Material m_HideMaterial;

    // The start record as the server granted it; null before the first run.
    std::shared_ptr<ServerStageStartInfo> m_ServerStageStartInfo;
    // The same record as counted in play; made once and reused for every run.
    ServerStageStartInfo m_ClientStageStartInfo;
    // The enemy units placed since the last Reset and what became of them:
    // told by AddChar and by every hit of the other side; read by watchers only.
    EnemyFallRecord m_EnemyFallRecord;

    std::array<ArtifactState, kGroupSlots> m_CharBuffState;
    // Auto-use switches of the skill cards: entry g for ally group g, g + 1 for
    // enemy group g (not the slot rule); only entry 0 ever changes.
    std::array<bool, kGroupSlots> m_AutoSkill{};
    std::array<Record, kHeroListSize> m_AllyCharsList;
    std::array<Record, kHeroListSize> m_EnemyCharsList;
    int m_AllyGroupCnt = 1;
    int m_EnemyGroupCnt = 1;
    std::array<std::string, kGroupSlots> m_GroupUserName;
    std::array<int, kGroupSlots> m_GroupUserBattleRating{};
    std::array<int, kGroupSlots> m_PrincessCostumIndex{};
    std::array<int, kGroupSlots> m_PrinceATKLevel{};
    std::array<int, kGroupSlots> m_PrinceHPLevel{};
    float m_NewStageBossAttackAniSpeedAdd = 0;
    std::array<int, kGroupSlots> m_Front{};

    // ---- Set-up and reset ----
    void ResetGroupInfo();
    // Fills one group slot (groups 0..3 only): name, rating, dress, princess
    // levels, buff state from the equipment string, the four hero records.
    void SetGroupInfo(bool _isAlly, int _Group, const std::array<Record, 4>& _Chars, int _PrincessCostumIndex,
                      const std::string& _UserName, int _BattleRating, const std::string& _ArtifactState,
                      int _PrinceATKLevel, int _PrinceHPLevel);
    void SetServerStageStartInfo(std::shared_ptr<ServerStageStartInfo> _Info);
    ServerStageStartInfo& GetClientStageStartInfo() { return m_ClientStageStartInfo; }
    // Takes a unit from the pool and initialises it; null when the record has
    // no hero row or the group lies outside the slots.  The record must outlive
    // the unit's use (the hero lists keep shared copies for their groups).
    Heron* AddChar(CharInvenData* _pCharInvenData, bool _isAlly, int _Group, int _ArrayIndex, bool _isEndLine);
    Heron* GetEmptySlot();
    void Reset();
    void StageEnd();

    // ---- Side-wide queries and commands (dead units skipped) ----
    void SetArmyState(bool _isAlly, HeronState _State);
    void SetAllDie(bool _isAlly);
    bool isAllReady(bool _isAlly) const;
    int GetAliveCnt(bool _isAlly) const;
    bool isAliveGroup(bool _isAlly) const;
    float GetFrontLineX(Heron& _Heron);
    void UpdateFrontXAllyHeron();
    // The room's per-frame front-line upkeep: the line falls by 1000 per second,
    // then follows the front-line unit (or a new one when it died).
    void StepFrontLine(float _DeltaTime);
    bool isExistLowHPChar(bool _isAlly, int _Group) const;
    static int GetSelectCurCharSortIndex(int _UniqueIndex, const std::string& _SelectCharList);
    int RandomMapIndex();

    // ---- Target search ----
    Heron* SerchTarget(SearchTargetType _Type, Heron& _Heron, bool _isSkill) const;
    Heron* SearchNearTarget(Heron& _Heron, bool _isSkill) const;
    Heron* SearchWeekAllyTarget(Heron& _Heron, bool _isSkill) const;
    int GetMultiSkillTargetInEnemyCnt(Heron& _Master, const SkillTable& _SKT) const;
    // The units a multi-target hit takes at a landing point, in pool order,
    // written into the caller's list (cleared first) so nothing is allocated
    // once the list has grown.
    void GetArrowNearUnits(const AttackData& _Data, const engine::Vector3& _Pos, std::vector<Heron*>& _Out) const;
    std::vector<Heron*> GetArrowNearUnits(const AttackData& _Data, const engine::Vector3& _Pos) const;

    // ---- Kills, drops and counters ----
    void KillMonster(Heron& _Monster);
    int GetPerMonsterDropGold(const Heron& _Monster) const;
    int GetPerMonsterDropExp(const Heron& _Monster) const;
    void DropItem(Heron& _Monster);
    void AddRaidTotalAttackValue(int _Damage);
    int CalculateStageBonusValue(int _MonsterLevel) const;

    // ---- Buff state ----
    void SetArtifactState(bool _isAlly, int _Group, const std::string& _strState);
    ArtifactState* GetArtifactState(bool _isAlly, int _Group);
    float GetBuffStateValue(BuffArrayType _BuffArrayType, bool _isAlly, int _Group) const;
    float GetEquipArtifactValue(bool _isAlly, int _Group, int _BuffIndex) const;
    int GetEquipBonusValue(int _ArmyType, bool _isAlly, int _Group, int _BuffValue, int _ArrayIndex,
                           bool _includeInchant) const;
    bool GetArtifactGodMode(const Heron& _Heron) const;
    float GetArtifactAttackDamageMultiple(const Heron& _Heron) const;
    float GetArtifactAttackSpeedBuff(const Heron& _Heron) const;
    float GetArtifactAttackSpeedBuffEx(ArmyType _ArmyType, bool _isAlly, int _Group, int _isMonster,
                                       const std::array<int, 4>& _BuffIndex, const std::array<int, 4>& _BuffValue,
                                       const std::array<int, 5>& _RuneIndexes,
                                       const std::array<int, 4>& _EquipState) const;
    // The equipment and rune parts of one buff for a hero (the combining rule):
    // what the hero's equipment slots of that buff index and its runes of that
    // effect add to the group's value.
    float GetHeroBuffAddition(const CharInvenData& _Record, bool _isAlly, int _Group, int _BuffIndex,
                              int _RuneEffect) const;

    // ---- Princess skills ----
    void OnPrincessSkill(bool _isAlly, int _Group, const PrincessSkillTable& _Skill);
    void OffPrincessSkill(bool _isAlly, int _Group, const PrincessSkillTable& _Skill);
    void OffAllPrincessSkill();
    bool ShowPrincessSkillEffects(bool _isAlly, int _Group, bool _Show, const std::string& _EffectName);
    void SetPrincessAni(const std::string& _Name, bool _isAlly, int _Group);
    void SetInstantAttack(bool _isAlly);
    float GetSkillNeedMP(ArmyType _ArmyType, const SkillTable& _SKT) const;

    // The stream of the draws that decide the battle: the runtime's game
    // stream, or a stream of the manager's own while it stands outside a scene.
    engine::Random& GameRandom();
    // Seeds the game stream for the battle about to be fought, once per
    // battle: with the grant's seed when it carries one (a battle fought
    // again), else with a new seed drawn from the stream; the counted record
    // keeps the seed used, so the battle replays from it.
    void SeedBattle();

private:
    void ClearPools();
    void BuildHeronPrefab();
    Heron* CreatePooledUnit();
    // Moves a pooled unit's HP bar under the battle screen's HP-bar root.
    static void HangHPBar(Heron& _Unit);

    engine::Random m_OwnRandom;
    bool m_InScene = false;
};

}  // namespace game
