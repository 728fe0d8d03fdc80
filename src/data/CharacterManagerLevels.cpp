// Hero levels, grade caps, option grade and deck cost.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "data/CellParsers.h"
#include "data/CharacterManager.h"
#include "data/EquipBonusValues.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"

namespace game {

namespace {

constexpr int kMaxLevelPerGrade = 10;
constexpr int kMaxLevelBase = 40;

}  // namespace

// ---- Levels and experience ----

int CharacterManager::GetLevel(int exp) {
    const CharLevelTable* row = GetLVT(exp);
    return row ? row->m_iLevel : 1;
}

namespace {

// The row an experience reaches: every row reached replaces the result, so the
// last one in table order wins.  The smallest minimum of the rows after it that
// it does not reach is where another row would take over.  The walk goes from
// the end of the table and stops at the first row reached: every row it passed
// on the way lies after that row and is not reached.
CharLevelTable* ReachedRow(int exp, std::int64_t& nextRowMinExp) {
    nextRowMinExp = std::numeric_limits<std::int64_t>::max();
    auto& rows = Main::m_GameTableManager->m_LVT;
    for (auto slot = rows.rbegin(); slot != rows.rend(); ++slot) {
        if (!*slot) continue;
        if ((*slot)->m_iMinExp <= exp) return &**slot;
        nextRowMinExp = std::min<std::int64_t>(nextRowMinExp, (*slot)->m_iMinExp);
    }
    return nullptr;
}

}  // namespace

CharLevelTable* CharacterManager::GetLVT(int exp) {
    if (!Main::m_GameTableManager) return nullptr;
    std::int64_t nextRowMinExp = 0;
    return ReachedRow(exp, nextRowMinExp);
}

CharacterManager::LevelSpan CharacterManager::GetLevelSpan(int exp) {
    LevelSpan span;
    if (!Main::m_GameTableManager) return span;
    const CharLevelTable* row = ReachedRow(exp, span.to);
    span.from = row ? row->m_iMinExp : std::numeric_limits<std::int64_t>::min();
    span.level = row ? row->m_iLevel : 1;
    if (const CharLevelTable* gaugeRow = Main::m_GameTableManager->Find_LVT_Table(span.level)) {
        span.hasGaugeRow = true;
        span.gaugeMinExp = gaugeRow->m_iMinExp;
        span.gaugeNeedExp = gaugeRow->m_iNextLevelNeedExp;
    }
    return span;
}

float CharacterManager::LevelSpan::Gauge(int exp) const {
    if (!hasGaugeRow) return 0;
    // A float division: a level span of 0 gives an infinite or undefined bar, left to the view.
    return static_cast<float>(static_cast<std::int64_t>(exp) - gaugeMinExp) / static_cast<float>(gaugeNeedExp);
}

float CharacterManager::GetLevelAttackStr(const CharInvenData& record) { return LevelAttackStr(GetLVT(record.m_CurExp)); }

float CharacterManager::GetLevelHP(const CharInvenData& record) {
    return LevelHP(GetLVT(record.m_CurExp), record.pCHT && record.pCHT->m_isMonster == 1);
}

float CharacterManager::LevelAttackStr(const CharLevelTable* row) {
    if (!row) return 20;
    return static_cast<float>(row->m_iLevel * 30 + 10);
}

float CharacterManager::LevelHP(const CharLevelTable* row, bool isMonster) {
    if (!row) return 110;
    return static_cast<float>(row->m_iLevel * (isMonster ? 300 : 40) + 100);
}

int CharacterManager::GetMaxLevel(int grade) {
    return CellParsers::ClampToInt(static_cast<std::int64_t>(grade) * kMaxLevelPerGrade + kMaxLevelBase);
}

int CharacterManager::GetThisGardeMaxExp(int grade) {
    const CharLevelTable* row =
        Main::m_GameTableManager ? Main::m_GameTableManager->Find_LVT_Table(GetMaxLevel(grade)) : nullptr;
    return row ? row->m_iMinExp : kNoLevelRowMaxExp;
}

bool CharacterManager::isMaxLevel(const CharInvenData& record) {
    return GetLevel(record.m_CurExp) >= GetMaxLevel(record.m_CurGrade);
}

float CharacterManager::GetExpGauge(int exp) { return GetLevelSpan(exp).Gauge(exp); }

int CharacterManager::GetCurLevelMaxExpValue(int exp) {
    const CharLevelTable* row =
        Main::m_GameTableManager ? Main::m_GameTableManager->Find_LVT_Table(GetLevel(exp)) : nullptr;
    return row ? row->m_iNextLevelNeedExp : 0;
}

int CharacterManager::GetCurLevelExpValue(int exp) {
    const CharLevelTable* row =
        Main::m_GameTableManager ? Main::m_GameTableManager->Find_LVT_Table(GetLevel(exp)) : nullptr;
    return row ? CellParsers::ClampToInt(static_cast<std::int64_t>(exp) - row->m_iMinExp) : 0;
}

// The level of each hero is that of the row its experience reaches (GetLevel);
// all of them are found in one walk from the end of the table, where the first
// row a hero reaches is its row.  A row above every experience still waiting is
// passed with one comparison.
int CharacterManager::GetCharAverageLevel() const {
    std::array<int, kPartySlots> waiting{};
    std::size_t waitingCount = 0;
    for (const Record& member : m_MYChars)
        if (member) waiting[waitingCount++] = member->m_CurExp;
    if (waitingCount == 0) return 0;
    if (!Main::m_GameTableManager) return GetLevel(waiting[0]);
    const auto highestWaiting = [&] { return *std::max_element(waiting.begin(), waiting.begin() + waitingCount); };
    int highestExp = highestWaiting();
    int highest = 0;
    auto& rows = Main::m_GameTableManager->m_LVT;
    for (auto slot = rows.rbegin(); slot != rows.rend() && waitingCount > 0; ++slot) {
        if (!*slot || (*slot)->m_iMinExp > highestExp) continue;
        for (std::size_t i = 0; i < waitingCount;) {
            if ((*slot)->m_iMinExp <= waiting[i]) {
                highest = std::max(highest, (*slot)->m_iLevel);
                waiting[i] = waiting[--waitingCount];
            } else {
                ++i;
            }
        }
        if (waitingCount > 0) highestExp = highestWaiting();
    }
    // A hero whose experience reaches no row is at level 1.
    if (waitingCount > 0) highest = std::max(highest, 1);
    return highest;
}

void CharacterManager::AddExpCurSelectedChars(int exp) {
    for (const Record& member : m_MYChars) {
        if (!member) continue;
        member->m_CurExp = CellParsers::ClampToInt(static_cast<std::int64_t>(member->m_CurExp) + exp);
        const int cap = GetThisGardeMaxExp(member->m_CurGrade);
        if (member->m_CurExp > cap) member->m_CurExp = cap;
        if (!Main::m_UserData) continue;
        UserInfo& account = Main::m_UserData->m_UserInfo;
        if (account.m_Exp < static_cast<float>(member->m_CurExp)) {
            account.m_Exp = static_cast<float>(member->m_CurExp);
            account.m_CurExpCharCurGrade = member->m_CurGrade;
            if (Main::m_LobbyWindowManager) Main::m_LobbyWindowManager->UpdateUserInfo();
        }
    }
}

// ---- Option grade ----

int CharacterManager::GetBuffGrade_One(int value) {
    if (value <= 0) return 0;
    if (value < 50) return 1;
    if (value >= 300) return 7;
    return value / 50 + 1;
}

int CharacterManager::GetBuffGrade(const CharInvenData& record) {
    EquipBonusValues bonuses(record, true, 0);
    return GetBuffGrade(record, bonuses);
}

int CharacterManager::GetBuffGrade(const CharInvenData& record, EquipBonusValues& playerGroupBonuses) {
    if (!playerGroupBonuses.isFor(true, 0)) return GetBuffGrade(record);
    int sum = 0;
    for (int slot = 0; slot < CharInvenData::kOptionSlots; ++slot) {
        const std::int64_t value = static_cast<std::int64_t>(playerGroupBonuses[slot]) + record.m_EquipState[slot];
        sum += GetBuffGrade_One(CellParsers::ClampToInt(value));
    }
    // The mean of the four slot grades, rounded half up.
    return static_cast<int>(static_cast<float>(sum) * 0.25f + 0.5f);
}

const char* CharacterManager::GetBuffGradeFileName(int grade) {
    switch (grade) {
        case 2: return "ui_gradeicon_E";
        case 3: return "ui_gradeicon_D";
        case 4: return "ui_gradeicon_C";
        case 5: return "ui_gradeicon_B";
        case 6: return "ui_gradeicon_A";
        case 7: return "ui_gradeicon_S";
        default: return "ui_gradeicon_F";
    }
}

// ---- Deck cost ----

int CharacterManager::GetCurDeckCost() const {
    std::int64_t cost = 0;
    for (const Record& member : m_MYChars)
        if (member) cost += member->m_CurGrade;
    return CellParsers::ClampToInt(cost);
}

int CharacterManager::GetMaxDeckCost() {
    const int maxDress = Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIX_MaxDressArrayIndex() : 0;
    return maxDress + kDeckCostLimitOffset;
}

}  // namespace game
