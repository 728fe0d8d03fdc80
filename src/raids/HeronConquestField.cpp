/*
 * Gives the conquest war code its access to the units of the running battle. Units come in through
 * PlayerUnit, Boss or AddAllyUnit, which bind a raw pooled unit to a wrapper; reads and writes
 * then go through unit(), which checks on each call that the unit is in use and the room still
 * plays this war. Cells are numbered group by group, the player's own group first, and Reset
 * unbinds the wrappers for a new battle.
 */
#include "raids/HeronConquestField.h"

#include "battle/BattleManager.h"
#include "battle/Heron.h"
#include "core/Main.h"
#include "data/ArmyType.h"
#include "data/GameTableManager.h"
#include "raids/ConquestWarConfig.h"
#include "stage/Stage.h"
#include "stage/StageWindowManager.h"
#include "text/Format.h"

namespace game {

// ---- One unit ----

Heron* HeronConquestUnit::unit() const {
    // The room is looked up anew on each call, so a wrapper kept across a stage change turns null
    // without being told. The test battle's type counts only when the war has a test battle.
    const Stage* room = Main::m_Stage;
    if (m_Unit == nullptr || m_War == nullptr || room == nullptr || !m_Unit->m_isUse) return nullptr;
    const StageType type = room->m_StageType;
    return type == m_War->stageType || (m_War->hasTestBattle() && type == m_War->testStageType) ? m_Unit : nullptr;
}

double HeronConquestUnit::CurHP() const {
    const Heron* live = unit();
    // A lost unit reads as 0 HP, in line with isDie answering true for it.
    return live != nullptr ? live->m_CharStateValue.m_CurHP : 0;
}

void HeronConquestUnit::SetCurHP(double hp) {
    if (Heron* live = unit()) live->m_CharStateValue.m_CurHP = hp;
}

bool HeronConquestUnit::isDie() const {
    const Heron* live = unit();
    return live == nullptr || live->isDie();
}

void HeronConquestUnit::SetDie() {
    Heron* live = unit();
    if (live == nullptr) return;
    live->m_isDie = true;
    live->SetState(HeronState::Die);
}

void HeronConquestUnit::ShowHP() {
    Heron* live = unit();
    if (live == nullptr) return;
    const double full = live->m_CharStateValue.m_BuffDefaultHP;
    // The bar is a share of the buffed maximum: 300 of 1200 gives 0.25. A maximum of 0 gives an
    // empty bar instead of a division by zero.
    live->m_HPBarValue = full > 0 ? static_cast<float>(live->m_CharStateValue.m_CurHP / full) : 0.0f;
    live->m_CurHPLabel = text::Format("{0:N0}", live->m_CharStateValue.m_CurHP);
}

void HeronConquestUnit::UpdateHPBarHeight() {
    if (Heron* live = unit()) live->UpdateHPBarHeight();
}

// ---- The field ----

HeronConquestField::HeronConquestField(const ConquestWarConfig& config)
    : m_config(config),
      m_Cells(static_cast<std::size_t>(config.cellCount)),
      m_Records(static_cast<std::size_t>(config.cellCount)) {}

void HeronConquestField::Reset() {
    // Only the bindings go; the hero records stay until AddAllyUnit overwrites them.
    for (HeronConquestUnit& cell : m_Cells) cell.Bind(nullptr, nullptr);
    m_Boss.Bind(nullptr, nullptr);
}

HeronConquestUnit* HeronConquestField::Wrap(int cell, Heron* unit) {
    // A refused call leaves the cell's earlier binding as it was.
    if (unit == nullptr || cell < 0 || cell >= static_cast<int>(m_Cells.size())) return nullptr;
    HeronConquestUnit& wrapper = m_Cells[static_cast<std::size_t>(cell)];
    wrapper.Bind(unit, &m_config);
    return &wrapper;
}

ConquestBattleUnit* HeronConquestField::PlayerUnit(int position, Heron* unit) {
    // Without this bound a position of 5 could pass the check in Wrap and take the first cell of
    // group 1.
    if (position < 0 || position >= ConquestWarConfig::kCellsPerGroup) return nullptr;
    return Wrap(position, unit);
}

ConquestBattleUnit* HeronConquestField::Boss() {
    BattleManager* battle = Main::m_BattleManager;
    if (battle == nullptr) return nullptr;
    Heron* boss = nullptr;
    // The war's main stage type picks the boss, also while its test battle is played.
    switch (m_config.stageType) {
        case StageType::Azit: boss = battle->m_AzitBattleBoss; break;
        case StageType::UnionBattle: boss = battle->m_UnionAzitBattleBoss; break;
        case StageType::UnionRaid: boss = battle->m_UnionRaidBattleBoss; break;
        case StageType::RandomRaid: boss = battle->m_RandomRaidBattleBoss; break;
        default: break;
    }
    // The manager keeps the last boss it saw; a pooled unit that has since
    // become something else is not this battle's boss.
    if (boss == nullptr || !boss->m_isUse || boss->m_isAlly || !boss->m_CharStateValue.m_isEndLineBoss) return nullptr;
    m_Boss.Bind(boss, &m_config);
    // Asking unit() adds the room check, so a boss still in use yields null once the room plays
    // something else.
    return m_Boss.unit() != nullptr ? &m_Boss : nullptr;
}

ConquestBattleUnit* HeronConquestField::AddAllyUnit(int group, int position, const CharInvenData& hero,
                                                    const std::string& ownerName) {
    BattleManager* battle = Main::m_BattleManager;
    // With five cells to a group, group 2 position 3 is cell 13.
    const int cell = group * ConquestWarConfig::kCellsPerGroup + position;
    if (battle == nullptr || cell < 0 || cell >= static_cast<int>(m_Records.size())) return nullptr;
    CharInvenData& record = m_Records[static_cast<std::size_t>(cell)];
    // The record is filled first because AddChar is given its address. The vector keeps its size
    // after construction, so the address stays valid.
    record = hero;
    Heron* unit = battle->AddChar(&record, true, group, position, false);
    if (unit == nullptr) return nullptr;
    if (position == BattleManager::kPrincePosition) {
        // A co-attacker's princess carries its owner's name.
        unit->m_LevelLabel = ownerName;
        unit->m_LevelLabelActive = true;
    }
    return Wrap(cell, unit);
}

void HeronConquestField::SetArtifactState(int group, const std::string& state) {
    if (BattleManager* battle = Main::m_BattleManager) battle->SetArtifactState(true, group, state);
}

void HeronConquestField::SetGroupName(int group, const std::string& name, int battleRating) {
    if (StageWindowManager* screen = Main::m_StageWindowManager) screen->SetNameUI_Raid(group, name, battleRating);
}

void HeronConquestField::LinkCards(int cell, ConquestBattleUnit* unit) {
    StageWindowManager* screen = Main::m_StageWindowManager;
    if (screen == nullptr) return;
    // The cast holds only for units handed out by this field. A null or no longer live unit links
    // the cell to null.
    Heron* heron = unit != nullptr ? static_cast<HeronConquestUnit*>(unit)->unit() : nullptr;
    screen->LinkAlly(cell, heron);
}

void HeronConquestField::InitPrincessSkills(int group) {
    StageWindowManager* screen = Main::m_StageWindowManager;
    GameTableManager* tables = Main::m_GameTableManager;
    if (screen == nullptr || tables == nullptr) return;
    if (MaterialMixTable* dress = tables->Find_PartMaxMIX_Table(true, group, static_cast<int>(ArmyType::Prince), 0))
        screen->InitAllyPrincessSkill(dress, group);
}

}  // namespace game
