#pragma once
// A battle without the room controller: the driver that tests, benchmarks and
// a server-side re-check use.  It puts the battle components on one object
// (registering each in the hub where the hub has none yet), sets up a line
// battle, places the monster lines of a monster group as the front line
// advances (one line per frame, line k once the front line reaches 6k), keeps
// the front line each frame, and stops when a side is gone.
//
//   BattleKernel* kernel = BattleKernel::Create(runtime);
//   kernel->BeginBattle(grant);            // Reset, ResetGroupInfo, start record, seed
//   kernel->AddAlly(record, 0, position);  // 0..3 heroes, 4 the princess
//   kernel->SetMonsterGroup(group, customBoss);
//   kernel->StartPlay();                   // MP filled, both sides to Battle
//   while (kernel->m_Outcome == BattleKernel::Outcome::Playing) { clock.Advance(dt); runtime.Step(); }
//
// The hub's Stage (when set) gives the stage type and row; without one the
// battle is a normal stage on floor 0.

#include <memory>
#include <vector>

#include "battle/UnitRecordPool.h"
#include "data/CharInvenData.h"
#include "engine/Component.h"

namespace engine {
class Runtime;
}

namespace game {

class ArrowManager;
class BattleMPManager;
class BattleManager;
class BattleMapManager;
class DamageNumManager;
class EnemyDieDropItemManager;
class Heron;
class ServerStageStartInfo;
struct MGTLine;
struct MonsterGroupTable;
struct StageStateTable;

class BattleKernel : public engine::Component {
public:
    enum class Outcome { Idle, Playing, AllyWon, EnemyWon };

    static BattleKernel* Create(engine::Runtime& runtime);
    // A hero record of a hero row, outside the player's inventory (other
    // players' heroes, tests, benchmarks, a re-check of a reported run).
    static std::shared_ptr<CharInvenData> MakeRecord(int _CharIndex, int _Exp, int _Grade);
    // The first stage row below the intro floor whose monster group ends in a
    // boss line; null when the tables have none.
    static StageStateTable* FirstStageWithBossLine();

    // The monster-line rules the kernel and the room share.  The line the
    // front line has reached: line 1 at once in a single-boss battle, else
    // trunc(front / spacing) - offset (line k once the front reaches spacing x (k + offset)).
    static int SpawnTargetLine(float _FrontLine, float _Spacing, int _Offset, bool _SingleBoss);
    // The hero row of a monster of a line: a custom boss (above 0) replaces
    // the monsters of the end line.
    static int MonsterRow(const MGTLine& _Line, int _MonsterIndex, int _CustomBoss);

    BattleManager* m_BattleManager = nullptr;
    BattleMPManager* m_BattleMPManager = nullptr;
    ArrowManager* m_ArrowManager = nullptr;
    DamageNumManager* m_DamageNumManager = nullptr;
    EnemyDieDropItemManager* m_EnemyDieDropItemManager = nullptr;
    BattleMapManager* m_BattleMapManager = nullptr;

    Outcome m_Outcome = Outcome::Idle;
    long m_PlayFrames = 0;
    int m_LastSpawnLine = -1;
    bool m_SpawnedEnemyEnd = false;

    // Clears the last battle, puts the player into ally group 0, keeps the
    // start record (none: the counted record is not reset) and seeds the game
    // stream from it (BattleManager::SeedBattle), so a grant with a seed
    // replays its battle.
    void BeginBattle(std::shared_ptr<ServerStageStartInfo> _Grant);
    // Places an ally unit; the record must outlive the battle.
    Heron* AddAlly(CharInvenData* _Record, int _Group, int _Position);
    // Places an enemy unit from a hero row, with a record the kernel keeps.
    Heron* AddEnemy(int _CharIndex, int _Group, int _Position, bool _isEndLine);
    // The monster lines to place as the front line advances; a custom boss
    // (above 0) replaces the monsters of the end line.
    void SetMonsterGroup(const MonsterGroupTable* _Group, int _CustomBoss = -1);
    void StartPlay();

    void Update() override;

private:
    void SpawnEnemy();

    const MonsterGroupTable* m_MonsterGroup = nullptr;
    int m_CustomBoss = -1;
    UnitRecordPool m_MonsterRecords;  // reused from battle to battle
};

}  // namespace game
