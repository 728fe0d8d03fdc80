/*
 * Lends the war code a view of the room's battle units and passes its calls on to the battle and
 * the stage screen. Each HeronConquestUnit wraps a Heron pointer it does not own and reads and
 * writes that unit directly. Views and hero records sit in two deques whose slots are reused: a
 * counter marks how many are taken, and Reset only sets the counters to zero. Reset must therefore
 * run between battles, and a pointer from an earlier battle must not be used after it.
 */
#include "stage/StageConquestField.h"

#include "battle/BattleManager.h"
#include "battle/Heron.h"
#include "core/Main.h"
#include "data/ArmyType.h"
#include "data/GameTableManager.h"
#include "stage/Stage.h"
#include "stage/StageWindowManager.h"

namespace game {

namespace {

constexpr int kCellsPerGroup = 5;
constexpr int kHeroesPerGroup = 4;

}  // namespace

double HeronConquestUnit::CurHP() const { return m_Unit->m_CharStateValue.m_CurHP; }

void HeronConquestUnit::SetCurHP(double _HP) { m_Unit->m_CharStateValue.m_CurHP = _HP; }

bool HeronConquestUnit::isDie() const { return m_Unit->isDie(); }

void HeronConquestUnit::SetDie() {
    m_Unit->m_isDie = true;
    m_Unit->SetState(HeronState::Die);
}

void HeronConquestUnit::ShowHP() { m_Unit->UpdateHPBarHeight(); }

void StageConquestField::Reset() {
    m_ViewsUsed = 0;
    m_RecordsUsed = 0;
}

HeronConquestUnit* StageConquestField::View(Heron* _Unit) {
    if (_Unit == nullptr) return nullptr;
    // A deque keeps the addresses of its elements when it grows at the end, so views handed out
    // earlier stay valid; a vector would move them. A slot left from before Reset is overwritten
    // instead.
    if (m_ViewsUsed == m_Views.size()) m_Views.emplace_back(_Unit);
    else m_Views[m_ViewsUsed] = HeronConquestUnit(_Unit);
    return &m_Views[m_ViewsUsed++];
}

ConquestBattleUnit* StageConquestField::Boss() {
    const BattleManager* battle = Main::m_BattleManager;
    if (battle == nullptr) return nullptr;
    Heron* boss = nullptr;
    switch (Main::m_Stage ? Main::m_Stage->m_StageType : StageType::Normal) {
        case StageType::Azit:
        case StageType::TestAzit: boss = battle->m_AzitBattleBoss; break;
        case StageType::UnionBattle:
        case StageType::TestUnionBattle: boss = battle->m_UnionAzitBattleBoss; break;
        case StageType::UnionRaid: boss = battle->m_UnionRaidBattleBoss; break;
        case StageType::RandomRaid: boss = battle->m_RandomRaidBattleBoss; break;
        default: break;
    }
    // A boss of an earlier battle back in the pool is not this battle's.
    if (boss == nullptr || !boss->m_isUse) return nullptr;
    // Reuses the boss's view if it has one, so repeated calls do not take a new slot each time.
    for (std::size_t i = 0; i < m_ViewsUsed; ++i)
        if (m_Views[i].unit() == boss) return &m_Views[i];
    return View(boss);
}

ConquestBattleUnit* StageConquestField::AddAllyUnit(int _Group, int _Position, const CharInvenData& _Hero,
                                                    const std::string& _OwnerName) {
    BattleManager* battle = Main::m_BattleManager;
    if (battle == nullptr || _Group <= 0 || _Position < 0 || _Position >= kCellsPerGroup) return nullptr;
    if (m_RecordsUsed == m_Records.size()) m_Records.emplace_back();
    // The unit is built from the field's own copy, whose address stays put as m_Records grows; the
    // slot stays taken even if AddChar returns null.
    CharInvenData& record = m_Records[m_RecordsUsed++];
    record = _Hero;
    Heron* unit = battle->AddChar(&record, true, _Group, _Position, false);
    if (unit == nullptr) return nullptr;
    if (_Position == BattleManager::kPrincePosition) {
        unit->m_LevelLabel = _OwnerName;
        unit->m_LevelLabelActive = true;
    }
    unit->SetState(HeronState::Battle);
    return View(unit);
}

void StageConquestField::SetArtifactState(int _Group, const std::string& _State) {
    if (BattleManager* battle = Main::m_BattleManager) battle->SetArtifactState(true, _Group, _State);
}

void StageConquestField::SetGroupName(int _Group, const std::string& _Name, int _BattleRating) {
    const int slot = BattleManager::GetGroupSlot(true, _Group);
    if (StageWindowManager* screen = Main::m_StageWindowManager; screen != nullptr && slot >= 0)
        screen->SetNameUI_Raid(slot, _Name, _BattleRating);
}

void StageConquestField::LinkCards(int _Cell, ConquestBattleUnit* _Unit) {
    // Five cells make a group but only four have cards: cell 13 is group 2, position 3, so card 4
    // * 2 + 3 = 11, while cell 14 is position 4 and is skipped.
    const int group = _Cell / kCellsPerGroup;
    const int position = _Cell % kCellsPerGroup;
    // The princess (position 4) has no card.
    if (_Cell < 0 || position >= kHeroesPerGroup) return;
    // A null unit, or one of another class, gives null here, and LinkAlly is still called with
    // that null.
    auto* view = dynamic_cast<HeronConquestUnit*>(_Unit);
    if (StageWindowManager* screen = Main::m_StageWindowManager)
        screen->LinkAlly(kHeroesPerGroup * group + position, view != nullptr ? view->unit() : nullptr);
}

void StageConquestField::InitPrincessSkills(int _Group) {
    GameTableManager* tables = Main::m_GameTableManager;
    StageWindowManager* screen = Main::m_StageWindowManager;
    if (tables == nullptr || screen == nullptr) return;
    screen->InitAllyPrincessSkill(tables->Find_PartMaxMIX_Table(true, _Group, static_cast<int>(ArmyType::Prince), 0), _Group);
}

}  // namespace game
