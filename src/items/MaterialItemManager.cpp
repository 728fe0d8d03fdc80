/*
 * Keeps the player's material counts usable for the item screens: server text is written into the
 * material table rows, and a cached total is summed from those rows. Since m_CurCnt in the rows is
 * the real state, whoever changes it has to call UpdateTotalMITCnt afterwards or the total goes
 * stale. The grade percentages loaded here feed UnitSellPrice, which works without an instance by
 * reading the global manager and sell window.
 */
#include "items/MaterialItemManager.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "activities/PositionalStateText.h"
#include "core/Main.h"
#include "data/CellParsers.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "engine/Runtime.h"
#include "items/SellMaterialWindow.h"
#include "text/Parse.h"
#include "text/Split.h"

namespace game {

void MaterialItemManager::LoadMaterialItemStateString(const std::string& _strState) {
    if (_strState.empty() || Main::m_GameTableManager == nullptr) return;
    if (!PositionalStateText::Apply(_strState, Main::m_GameTableManager->m_MIT, &MaterialItemTable::m_CurCnt))
        runtime().log().Warning("material state string does not match the material table; missing entries kept");
    // Recounts even after a mismatch, since the entries that did match may already have changed
    // their rows.
    UpdateTotalMITCnt();
}

void MaterialItemManager::SetServerDropPercentString(const std::string& _ServerRewardCntString) {
    if (_ServerRewardCntString.empty()) return;
    const auto entries = text::SplitViews(_ServerRewardCntString, ',');
    for (std::size_t k = 0; k < entries.size() && k < m_GradeDropPercent.size(); ++k) {
        int value = 0;
        if (text::TryParse(entries[k], value)) m_GradeDropPercent[k] = value;
    }
}

void MaterialItemManager::SetMaterialInvenLevel(int _MaterialInvenLevel) {
    m_MaterialInvenLevel = _MaterialInvenLevel;
    // Multiplied in 64 bits and clamped, so a huge level cannot overflow int.
    m_MaxMitCnt = CellParsers::ClampToInt(std::int64_t{kMaterialsPerLevel} * _MaterialInvenLevel);
}

void MaterialItemManager::UpdateTotalMITCnt() {
    std::int64_t total = 0;
    if (Main::m_GameTableManager)
        for (const auto& row : Main::m_GameTableManager->m_MIT)
            if (row) total += row->m_CurCnt;
    m_CurMITCnt = CellParsers::ClampToInt(total);
}

float MaterialItemManager::GetMITGradeDropPercent(int grade) const {
    if (grade < 1 || grade > kGradeCount) return 0.0f;
    return static_cast<float>(m_GradeDropPercent[static_cast<std::size_t>(grade - 1)]);
}

int MaterialItemManager::UnitSellPrice(const MaterialItemTable& row) {
    const float percent = Main::m_MaterialItemManager ? Main::m_MaterialItemManager->GetMITGradeDropPercent(row.m_Grade) : 0.0f;
    const int basePrice = Main::m_SellMaterialWindow ? Main::m_SellMaterialWindow->m_ServerSellBasePrice
                                                     : SellMaterialWindow::kDefaultSellBasePrice;
    // Before the login answer every percentage is 0: no price rather than 100 / 0.
    if (!(percent > 0.0f)) return 0;
    // Truncates rather than rounds: percentage 30 with base price 10 gives 33.33 and so 33.
    return CellParsers::TruncateToInt(100.0f / percent * static_cast<float>(basePrice));
}

}  // namespace game
