/*
 * Sets up the battle managers on one object and runs a battle from its start to a win or a loss. A
 * battle goes through BeginBattle, then SetMonsterGroup and the allies, then StartPlay;
 * BeginBattle clears the group, so the group has to be set after it. From then on each Update
 * steps the front line, brings in enemy lines as the allies advance and checks which side still
 * lives. m_Outcome gates this: Update does nothing unless it is Playing.
 */
#include "battle/BattleKernel.h"

#include <cmath>

#include "battle/ArrowManager.h"
#include "battle/BattleMPManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleMapManager.h"
#include "battle/BattleStageRules.h"
#include "battle/DamageNumManager.h"
#include "battle/EnemyDieDropItemManager.h"
#include "battle/Heron.h"
#include "core/Main.h"
#include "data/CharStateValue.h"
#include "data/GameTableManager.h"
#include "data/StageRows.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace game {

namespace {

constexpr float kLineSpacing = 6;

template <class T>
T* AddRegistered(engine::SceneObject& object, T*& hubField) {
    T* component = object.AddComponent<T>();
    // A manager already registered in the hub stays there, but the caller still gets the new
    // component, and that is the one the kernel keeps.
    if (hubField == nullptr) hubField = component;
    return component;
}

}  // namespace

BattleKernel* BattleKernel::Create(engine::Runtime& runtime) {
    engine::SceneObject* object = runtime.CreateObject("BattleKernel");
    // The pool and its effect names are made when the manager is added: the
    // managers it clears and the tables must be reachable first.
    ArrowManager* arrows = AddRegistered(*object, Main::m_ArrowManager);
    DamageNumManager* numbers = AddRegistered(*object, Main::m_DamageNumManager);
    EnemyDieDropItemManager* drops = AddRegistered(*object, Main::m_EnemyDieDropItemManager);
    BattleMapManager* map = AddRegistered(*object, Main::m_BattleMapManager);
    BattleMPManager* mp = AddRegistered(*object, Main::m_BattleMPManager);
    BattleManager* battle = AddRegistered(*object, Main::m_BattleManager);
    BattleKernel* kernel = object->AddComponent<BattleKernel>();
    kernel->m_ArrowManager = arrows;
    kernel->m_DamageNumManager = numbers;
    kernel->m_EnemyDieDropItemManager = drops;
    kernel->m_BattleMapManager = map;
    kernel->m_BattleMPManager = mp;
    kernel->m_BattleManager = battle;
    return kernel;
}

std::shared_ptr<CharInvenData> BattleKernel::MakeRecord(int _CharIndex, int _Exp, int _Grade) {
    auto record = std::make_shared<CharInvenData>();
    record->m_CharIndex = _CharIndex;
    record->m_UniqueIndex = -1;
    record->m_CurExp = _Exp;
    record->m_CurGrade = _Grade;
    record->pCHT = Main::m_GameTableManager ? Main::m_GameTableManager->Find_CHT_Table(_CharIndex) : nullptr;
    return record;
}

StageStateTable* BattleKernel::FirstStageWithBossLine() {
    GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr) return nullptr;
    for (auto& row : tables->m_SST) {
        // Rows from the tutorial floor upwards are passed over. Only the last line of a group is
        // tested for the end mark, and the first match in table order wins. The returned pointer
        // refers to the table's own row.
        if (!row || row->m_Floor >= CharStateValue::kTutorialFloor) continue;
        const MonsterGroupTable* group = tables->Find_MGT_Table(row->m_iMGT_Index);
        if (group && !group->m_MonsterLines.empty() && group->m_MonsterLines.back().m_isEndLine) return &*row;
    }
    return nullptr;
}

void BattleKernel::BeginBattle(std::shared_ptr<ServerStageStartInfo> _Grant) {
    m_BattleManager->Reset();
    m_BattleManager->ResetGroupInfo();
    if (_Grant) m_BattleManager->SetServerStageStartInfo(std::move(_Grant));
    m_BattleManager->SeedBattle();
    m_Outcome = Outcome::Idle;
    m_PlayFrames = 0;
    m_LastSpawnLine = -1;
    m_SpawnedEnemyEnd = false;
    m_MonsterGroup = nullptr;
    // AddEnemy hands pointers to these records to the battle manager, so they are cleared only
    // after its Reset.
    m_MonsterRecords.Clear();
}

Heron* BattleKernel::AddAlly(CharInvenData* _Record, int _Group, int _Position) {
    return m_BattleManager->AddChar(_Record, true, _Group, _Position, false);
}

Heron* BattleKernel::AddEnemy(int _CharIndex, int _Group, int _Position, bool _isEndLine) {
    CharInvenData* record = m_MonsterRecords.Make(_CharIndex);
    if (record == nullptr) return nullptr;
    return m_BattleManager->AddChar(record, false, _Group, _Position, _isEndLine);
}

int BattleKernel::SpawnTargetLine(float _FrontLine, float _Spacing, int _Offset, bool _SingleBoss) {
    if (_SingleBoss) return 1;
    if (!std::isfinite(_FrontLine) || _Spacing <= 0) return -1;
    const float lines = std::trunc(_FrontLine / _Spacing);
    // A front line far out of the field cannot pass the int range.
    if (lines > 1e6f) return 1000000 - _Offset;
    if (lines < -1e6f) return -1000000 - _Offset;
    return static_cast<int>(lines) - _Offset;
}

int BattleKernel::MonsterRow(const MGTLine& _Line, int _MonsterIndex, int _CustomBoss) {
    // On the end line a positive custom boss replaces every monster of the line; zero or less
    // keeps the table's monsters.
    return _Line.m_isEndLine && _CustomBoss > 0 ? _CustomBoss : _MonsterIndex;
}

void BattleKernel::SetMonsterGroup(const MonsterGroupTable* _Group, int _CustomBoss) {
    m_MonsterGroup = _Group;
    m_CustomBoss = _CustomBoss;
    m_LastSpawnLine = -1;
    // Without a group there is nothing left to spawn, so the battle can be won by defeating units
    // placed through AddEnemy.
    m_SpawnedEnemyEnd = _Group == nullptr;
}

void BattleKernel::StartPlay() {
    m_BattleMPManager->Reset();
    // The first line spawns while the outcome is not yet Playing, so SpawnEnemy leaves its units'
    // state alone and the army calls below set it.
    SpawnEnemy();
    m_BattleManager->SetArmyState(true, HeronState::Battle);
    m_BattleManager->SetArmyState(false, HeronState::Battle);
    m_Outcome = Outcome::Playing;
}

void BattleKernel::SpawnEnemy() {
    if (m_SpawnedEnemyEnd || m_MonsterGroup == nullptr) return;
    const float front = m_BattleManager->m_fCurAllyFrontLine;
    const bool singleBoss = BattleStageRules::isRaidType();
    if (!singleBoss && front < 0) return;
    const int target = SpawnTargetLine(front, kLineSpacing, 0, singleBoss);
    if (m_LastSpawnLine >= target) return;
    ++m_LastSpawnLine;
    const auto& lines = m_MonsterGroup->m_MonsterLines;
    // A line without monsters ends the spawning just as the end of the table does, even if filled
    // lines follow it.
    if (m_LastSpawnLine >= static_cast<int>(lines.size()) || lines[m_LastSpawnLine].m_MonsterIndexes.empty()) {
        m_SpawnedEnemyEnd = true;
        return;
    }
    const MGTLine& line = lines[m_LastSpawnLine];
    for (int index : line.m_MonsterIndexes) {
        Heron* unit = AddEnemy(MonsterRow(line, index, m_CustomBoss), 0, 0, line.m_isEndLine);
        if (unit && m_Outcome == Outcome::Playing) unit->SetState(HeronState::Battle);
    }
    if (line.m_isEndLine) m_SpawnedEnemyEnd = true;
}

void BattleKernel::Update() {
    if (m_Outcome != Outcome::Playing) return;
    ++m_PlayFrames;
    m_BattleManager->StepFrontLine(runtime().time().deltaTime);
    SpawnEnemy();
    // The allies are checked first, so when both sides fall in the same frame the enemy wins. An
    // empty field counts as an ally win only once spawning has ended; before that it is just the
    // gap between two lines.
    if (!m_BattleManager->isAliveGroup(true)) {
        m_Outcome = Outcome::EnemyWon;
    } else if (m_SpawnedEnemyEnd && !m_BattleManager->isAliveGroup(false)) {
        m_Outcome = Outcome::AllyWon;
    }
    // The outcome leaves Playing just once per battle, and the check at the top then stops further
    // updates, so StageEnd is called from here a single time.
    if (m_Outcome != Outcome::Playing) m_BattleManager->StageEnd();
}

}  // namespace game
