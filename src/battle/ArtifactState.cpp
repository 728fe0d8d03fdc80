/*
 * Turns a group's equipment-ownership string into the buff values the battle reads.
 * MakeBuffMultipleValue parses the string, writes the owned states into the shared recipe table
 * under the group's slot, sums the buffs of the rows looked up per army type and part, and renews
 * the text. The dress sum becomes both the current and the resting value, so BuffReset can later
 * undo what was added on top of it.
 */
#include "battle/ArtifactState.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "data/LangTexts.h"
#include "data/UserData.h"
#include "text/Format.h"
#include "text/Parse.h"
#include "text/Split.h"

namespace game {

namespace {

int BuffRowCount() {
    const GameTableManager* tables = Main::m_GameTableManager;
    const int rows = tables ? static_cast<int>(tables->m_BUF.size()) : 0;
    // The cap keeps RebuildBuffText inside the value arrays when the buff table has more than 100
    // rows. Without tables the count is 0, so that loop never touches the null pointer.
    return std::min(rows, ArtifactState::kBuffCount);
}

void ZeroAll(std::vector<float>& values) { std::fill(values.begin(), values.end(), 0.0f); }

void AddBuffs(std::vector<float>& values, const MaterialMixTable& row) {
    // Entries with the same index add up, in one row or across rows; an index outside 0..99 is
    // dropped.
    for (const MaterialMixTable_BuffInfo& buff : row.m_BuffInfo)
        if (buff.m_BuffIndex >= 0 && buff.m_BuffIndex < ArtifactState::kBuffCount)
            values[buff.m_BuffIndex] += buff.m_EffectValue;
}

}  // namespace

ArtifactState::ArtifactState()
    : m_fDefaultMultiple(kBuffCount, 0.0f), m_fMultiple(kBuffCount, 0.0f), m_fEquipMultiple(kBuffCount, 0.0f) {}

void ArtifactState::Clear() {
    for (std::vector<float>* values : {&m_fDefaultMultiple, &m_fMultiple, &m_fEquipMultiple}) values->assign(kBuffCount, 0.0f);
    m_isGod = false;
    m_DamageMultiple = 1;
    m_CurBuffEffectString.clear();
}

// Every entry is cleared, not only those of the buff table's rows: equipment
// may add at any index, and an entry left out would grow on every rebuild.
void ArtifactState::Reset() {
    ZeroAll(m_fMultiple);
    ZeroAll(m_fEquipMultiple);
}

void ArtifactState::BuffReset() {
    m_fMultiple = m_fDefaultMultiple;
    m_isGod = false;
}

bool ArtifactState::MakeBuffMultipleValue(bool _isAlly, int _Group, std::string_view _strState) {
    GameTableManager* tables = Main::m_GameTableManager;
    const int slot = BattleManager::GetGroupSlot(_isAlly, _Group);
    if (_strState.empty() || tables == nullptr || slot < 0) return false;

    const std::vector<std::string_view> items = text::SplitViews(_strState, ',');
    const std::size_t rows = std::min(items.size(), tables->m_MIX.size());
    std::vector<int> owned(rows, 0);
    // Parsing ends before the first write, so a bad item leaves the recipe table untouched. With
    // two recipe rows, "1,x" fails, while "1,0,x" applies because the third item is never parsed.
    // Rows beyond a short string keep their earlier state.
    for (std::size_t i = 0; i < rows; ++i)
        if (!text::TryParse(items[i], owned[i])) return false;
    for (std::size_t i = 0; i < rows; ++i)
        if (tables->m_MIX[i]) tables->m_MIX[i]->m_isHave[slot] = owned[i];

    Reset();
    for (int armyType = 0; armyType < 4; ++armyType)
        for (int part = 0; part < 4; ++part)
            if (const MaterialMixTable* row = tables->Find_PartMaxMIX_Table(_isAlly, _Group, armyType, part))
                AddBuffs(m_fEquipMultiple, *row);
    if (const MaterialMixTable* dress = tables->Find_PartMaxMIX_Table(_isAlly, _Group, 4, 0)) AddBuffs(m_fMultiple, *dress);
    // Reset leaves the resting values alone, so they are replaced here; otherwise BuffReset would
    // bring back the previous dress.
    m_fDefaultMultiple = m_fMultiple;
    RebuildBuffText();
    return true;
}

void ArtifactState::RebuildBuffText() {
    m_CurBuffEffectString.clear();
    const GameTableManager* tables = Main::m_GameTableManager;
    const int language = Main::m_UserData ? Main::m_UserData->m_SelectedLanguageIndex : 0;
    const int n = BuffRowCount();
    for (int k = 0; k < n; ++k) {
        const auto& row = tables->m_BUF[k];
        if (!row || m_fMultiple[k] == 1.0f) continue;
        m_CurBuffEffectString += "-";
        m_CurBuffEffectString += text::Format(InLanguage(row->m_BuffDisplayText, language), m_fMultiple[k]);
        m_CurBuffEffectString += "\n";
    }
}

}  // namespace game
