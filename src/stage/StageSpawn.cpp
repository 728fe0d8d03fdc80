// The room's spawners: the ally groups, the PvP and logbridge enemy groups,
// the monster lines of a stage and the endless dungeon's boss waves.  Each is
// a task the room starts by name, when a wave is due, and waits for.

#include <memory>

#include "battle/BattleKernel.h"
#include "battle/Heron.h"
#include "core/Main.h"
#include "data/ArmyType.h"
#include "data/CharInvenData.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "data/SiteRows.h"
#include "engine/Runtime.h"
#include "raids/ConquestWarRoom.h"
#include "raids/DefenseTownWindow.h"
#include "stage/DayDungeonResultWindow.h"
#include "stage/InfinityDungeonWindow.h"
#include "stage/Stage.h"
#include "stage/StageResultWindow.h"
#include "stage/StageWindowManager.h"

namespace game {

namespace {

constexpr int kTutorialDressRow = 331;
constexpr int kTutorialCostumeRow = 98;
constexpr std::array<int, 4> kTutorialHeroRows = {7, 23, 20, 8};
constexpr int kTutorialHeroExp = 57767;
constexpr int kTutorialHeroGrade = 5;
constexpr int kInfinityMinionRow = 128;
constexpr int kLineSpacing = 6;
constexpr int kDayDungeonLineSpacing = 5;
// Allies, group enemies and minions wait after each placement, while a stage's monsters wait
// before it.
constexpr float kAllyPlaceSeconds = 0.5f;
constexpr float kEnemyGroupPlaceSeconds = 0.1f;
constexpr float kMonsterPlaceSeconds = 0.5f;
constexpr float kBossWarningSeconds = 3.2f;
constexpr float kMinionPlaceSeconds = 1.0f;
constexpr float kRaidPositionPollSeconds = 0.1f;

GameTableManager* Tables() { return Main::m_GameTableManager; }

using Party = std::array<CharacterManager::Record, 4>;

// The group's four hero records, each dropped when an earlier position of the
// group holds the same hero row.
template <class Lookup>
Party GroupParty(const Lookup& lookup, int group) {
    Party party;
    for (int position = 0; position < 4; ++position) {
        CharacterManager::Record record = lookup(4 * group + position);
        // Only the same group is searched, so two groups may field the same hero. Rows 7, 23, 7, 8
        // become 7, 23, none, 8: the later copy is dropped and the others keep their positions.
        // Clearing the record also ends the loop, whose condition keeps the null from being read.
        for (int earlier = 0; record != nullptr && earlier < position; ++earlier) {
            const CharacterManager::Record& other = party[static_cast<std::size_t>(earlier)];
            if (other != nullptr && other->m_CharIndex == record->m_CharIndex) record = nullptr;
        }
        party[static_cast<std::size_t>(position)] = std::move(record);
    }
    return party;
}

// The tutorial battle's fixed party, whatever the player owns.
CharacterManager::Record TutorialHero(int position) {
    // The index runs on across groups, so it is folded back to a position: index 5, group 1
    // position 1, gives row 23 again.
    return BattleKernel::MakeRecord(kTutorialHeroRows[static_cast<std::size_t>(position % 4)], kTutorialHeroExp,
                                    kTutorialHeroGrade);
}

// The next endless-dungeon boss row after this one: 141..154, 174..178, then 141 again.
int NextInfinityBoss(int row) {
    ++row;
    if (row == 155) return 174;
    if (row == 179) return Stage::kFirstInfinityBoss;
    return row;
}

}  // namespace

engine::Task Stage::SpawnAllyGroup() {
    // A raid's allies are held back until the battle has its raid position, which is asked for
    // again after each short wait.
    if (isRaidType()) {
        while (!m_Battle.RaidPositionPlaced()) {
            co_await engine::Wait(kRaidPositionPollSeconds);
            co_await engine::NextFrame();
        }
    }
    m_SpawnedAlly = false;
    const bool tutorial = GetCurStageTable().m_Floor == kTutorialFloor;
    StageWindowManager* screen = Main::m_StageWindowManager;
    for (int group = 0; group < m_Battle.AllyGroupCnt(); ++group) {
        GameTableManager* tables = Tables();
        MaterialMixTable* dress = nullptr;
        if (tables != nullptr)
            dress = tutorial ? tables->Find_MIX_Table(kTutorialDressRow)
                             : tables->Find_PartMaxMIX_Table(true, group, static_cast<int>(ArmyType::Prince), 0);
        // The dress feeds only the skill display here; the princess's body comes from the costume
        // looked up below. A missing dress is passed on as null.
        if (screen != nullptr) screen->InitAllyPrincessSkill(dress, group);

        const int costumeIndex = tutorial ? kTutorialCostumeRow
                                          : (Main::m_CharacterManager ? Main::m_CharacterManager->m_CurPrincessCostumIndex
                                                                      : CharacterManager::kDefaultPrincessCostumIndex);
        const MaterialMixTable* costume = tables ? tables->Find_MIX_Table(costumeIndex) : nullptr;
        // Position 4 is the princess, after the heroes' 0 to 3. Without a costume row the group
        // goes without her and its heroes are still placed.
        Heron* princess = costume != nullptr
                              ? m_Battle.AddChar(m_Battle.RowRecord(costume->m_iResultTypeArryIndex), true, group, 4, false)
                              : nullptr;
        // The first group's units are offered to the attacker record; in the other groups the
        // princess's level label carries the name of the group's user instead.
        if (group == 0) {
            RecordAttackerUnit(4, princess);
        } else if (princess != nullptr) {
            princess->m_LevelLabel = m_Battle.GroupUserName(true, group);
            princess->m_LevelLabelActive = true;
        }

        // The party is settled before the group's first wait, so duplicates are judged among the
        // same four records however long the placing takes.
        const Party party = tutorial ? GroupParty(TutorialHero, group)
                                     : GroupParty([this](int index) { return m_Battle.AllyChar(index); }, group);
        for (int position = 0; position < 4; ++position) {
            const CharacterManager::Record& record = party[static_cast<std::size_t>(position)];
            // Cards are numbered across all groups: group 2, position 1 is card 9.
            const int card = 4 * group + position;
            if (record == nullptr) {
                // An empty position is passed on as null, so that the screen and the result
                // windows hear of all four positions. It costs no wait.
                if (screen != nullptr) screen->LinkAlly(card, nullptr);
                if (group == 0) {
                    if (Main::m_StageResultWindow) Main::m_StageResultWindow->LinkStateWindow(nullptr, position);
                    if (Main::m_DayDungeonResultWindow) Main::m_DayDungeonResultWindow->LinkStateWindow(nullptr, position);
                }
                continue;
            }
            {
                // The hero's stat block and each of its cards ask the same top
                // equipment; placing a hero owns nothing new.  The answers are
                // kept only until the wait, when anything may change them.
                const TopEquipmentMemo::Scope sameEquipment(Tables());
                Heron* unit = m_Battle.AddChar(record, true, group, position, false);
                if (group == 0) RecordAttackerUnit(position, unit);
                if (screen != nullptr) screen->LinkAlly(card, unit);
                // Both result windows are linked whichever kind of run this is, and only with the
                // first group, whose heroes they show.
                if (group == 0) {
                    if (Main::m_StageResultWindow) Main::m_StageResultWindow->LinkStateWindow(unit, position);
                    if (Main::m_DayDungeonResultWindow) Main::m_DayDungeonResultWindow->LinkStateWindow(unit, position);
                }
            }
            co_await engine::Wait(kAllyPlaceSeconds);
        }
    }
    // Set only when the last group stands. A full group takes 4 x 0.5 = 2 s, so two full groups
    // take about 4 s.
    m_SpawnedAlly = true;
}

void Stage::RecordAttackerUnit(int _Position, Heron* _Unit) {
    // Other stage types record nothing, and a null unit leaves the earlier entry as it is.
    if (!isAzitType() || _Unit == nullptr) return;
    ConquestWarRoom::SetPlayerUnit(m_StageType, _Position, _Unit);
}

engine::Task Stage::SpawnEnemyGroups(bool) {
    // Leaving because of a negative front line does not set the end flag, so a later call can
    // still place the groups. Once they are placed, the flag makes further calls do nothing.
    if (m_SpawnedEnemyEnd || m_Battle.FrontLine() < 0) co_return;
    StageWindowManager* screen = Main::m_StageWindowManager;
    for (int group = 0; group < m_Battle.EnemyGroupCnt(); ++group) {
        MaterialMixTable* dress =
            Tables() ? Tables()->Find_PartMaxMIX_Table(false, group, static_cast<int>(ArmyType::Prince), 0) : nullptr;
        if (screen != nullptr) screen->InitEnemyPrincessSkill(dress, group);
        // Unlike the allies, the enemy princess takes both her skill and her body from the dress,
        // so without a dress she is not placed at all.
        if (dress != nullptr) m_Battle.AddChar(m_Battle.RowRecord(dress->m_iResultTypeArryIndex), false, group, 4, false);
        const Party party = GroupParty([this](int index) { return m_Battle.EnemyChar(index); }, group);
        for (int position = 0; position < 4; ++position) {
            const CharacterManager::Record& record = party[static_cast<std::size_t>(position)];
            const int card = 4 * group + position;
            if (record == nullptr) {
                if (screen != nullptr) screen->LinkEnemy(card, nullptr);
                continue;
            }
            Heron* unit = m_Battle.AddChar(record, false, group, position, false);
            if (screen != nullptr) screen->LinkEnemy(card, unit);
            co_await engine::Wait(kEnemyGroupPlaceSeconds);
        }
    }
    m_SpawnedEnemyEnd = true;
}

engine::Task Stage::SpawnPVPEnemyGroup() { return SpawnEnemyGroups(false); }

engine::Task Stage::SpawnLogbridgeEnemyGroup() { return SpawnEnemyGroups(true); }

// More than a question: in the tutorial the first call that passes the guard also opens the tip,
// whether or not a wave is due. The tip comes after the guard so that it waits for a valid front
// line. Raids bring a single boss and need no front line.
bool Stage::EnemyWaveDue() {
    const bool singleBoss = isRaidType();
    if (m_SpawnedEnemyEnd || (!singleBoss && m_Battle.FrontLine() < 0)) return false;
    if (GetCurStageTable().m_Floor == kTutorialFloor && tipShowOnce) {
        if (StageWindowManager* screen = Main::m_StageWindowManager) screen->ShowIntroTip(0);
        tipShowOnce = false;
    }
    const bool dayDungeon = m_StageType == StageType::DayDungeon;
    const int target = BattleKernel::SpawnTargetLine(m_Battle.FrontLine(), dayDungeon ? kDayDungeonLineSpacing : kLineSpacing,
                                                     dayDungeon ? 1 : 0, singleBoss);
    return m_LastSpawnLine < target;
}

engine::Task Stage::SpawnEnemy() {
    if (!EnemyWaveDue()) co_return;
    const bool singleBoss = isRaidType();
    const StageStateTable& row = GetCurStageTable();
    StageWindowManager* screen = Main::m_StageWindowManager;

    // Advanced before the lookup, so the index names the line being placed now, and the comparison
    // in EnemyWaveDue sees it as taken during the waits below.
    m_LastSpawnLine += 1;
    const MonsterGroupTable* group = Tables() ? Tables()->Find_MGT_Table(row.m_iMGT_Index) : nullptr;
    // A missing group, an index past the last line and an empty line all end the spawning. With
    // five lines, index 4 is the last that places anything and index 5 ends it.
    if (group == nullptr || m_LastSpawnLine >= static_cast<int>(group->m_MonsterLines.size()) ||
        group->m_MonsterLines[static_cast<std::size_t>(m_LastSpawnLine)].m_MonsterIndexes.empty()) {
        m_SpawnedEnemyEnd = true;
        co_return;
    }
    // A copy, into room the stage keeps across waves: the table may be reloaded
    // while the line is placed.  One spawn task runs at a time (the game loop awaits it).
    m_PlacingLine = group->m_MonsterLines[static_cast<std::size_t>(m_LastSpawnLine)];
    const MGTLine& line = m_PlacingLine;
    if (screen != nullptr) screen->ShowWave(m_LastSpawnLine + 1);

    for (int monster : line.m_MonsterIndexes) {
        co_await engine::Wait(kMonsterPlaceSeconds);
        // The flag is set before the waits, so the warning comes before the first monster of the
        // end line and not again for the others. A raid sets it too, but shows no warning and does
        // not wait.
        if (line.m_isEndLine && !m_isShowWarning) {
            m_isShowWarning = true;
            if (!singleBoss) {
                if (screen != nullptr) screen->OpenBossWarning();
                co_await engine::Wait(kBossWarningSeconds);
                if (screen != nullptr) screen->CloseBossWarning();
            }
        }
        int heroRow = BattleKernel::MonsterRow(line, monster, row.m_CustomBoss);
        // In a raid the boss chosen in the town window replaces whatever the line names; -1 stands
        // for no boss chosen.
        if (m_StageType == StageType::Raid) {
            const RaidBossTable* boss = Main::m_DefenseTownWindow ? Main::m_DefenseTownWindow->m_CurRaidBossTable : nullptr;
            heroRow = boss != nullptr ? boss->m_BossCHTIndex : -1;
        }
        m_Battle.AddChar(m_Battle.RowRecord(heroRow), false, 0, 0, line.m_isEndLine);
    }
    // Set after the loop, so spawning does not count as ended while the line is still being
    // placed. An end line closes it even if the table holds further lines.
    if (line.m_isEndLine) m_SpawnedEnemyEnd = true;
}

// No target line is involved here: the next wave is due as soon as no enemy of the current one is
// alive.
bool Stage::InfinityWaveDue() const {
    return !(m_SpawnedEnemyEnd || m_Battle.FrontLine() < 0 || m_Battle.isAliveGroup(false));
}

engine::Task Stage::SpawnInfinityEnemy() {
    if (!InfinityWaveDue()) co_return;
    // The level goes up as a wave comes, the first one included, and not at the moment a boss
    // falls.
    if (InfinityDungeonWindow* window = Main::m_InfinityDungeonWindow)
        window->m_InfinityDungeonBossData.m_iLastKillBossLevel += 1;
    const int bossRow = m_InfinityBossArrayIndex;
    // The boss for this wave was saved first, and the field already points to the next: after 154
    // it holds 174, after 178 it is back at 141.
    m_InfinityBossArrayIndex = NextInfinityBoss(m_InfinityBossArrayIndex);
    m_Battle.AddChar(m_Battle.RowRecord(bossRow), false, 0, 0, false);
    // The boss is placed without a wait and the four minions follow a second apart, so the task
    // lasts about 4 s.
    for (int position = 0; position < 4; ++position) {
        m_Battle.AddChar(m_Battle.RowRecord(kInfinityMinionRow), false, 0, position, false);
        co_await engine::Wait(kMinionPlaceSeconds);
    }
}

}  // namespace game
