#include "items/MaterialItemManager.h"

#include <cstdint>

#include "core/PendingFeature.h"
#include "data/CellParsers.h"

namespace game {

void MaterialItemManager::LoadMaterialItemStateString(const std::string&) {
    PendingFeature::Call(*this, "MaterialItemManager::LoadMaterialItemStateString");
}

void MaterialItemManager::SetServerDropPercentString(const std::string& _ServerRewardCntString) {
    // A list that is not all numbers leaves the table as it was.
    CellParsers::DotSplit(m_GradeDropPercent, _ServerRewardCntString);
}

float MaterialItemManager::GetMITGradeDropPercent(int grade) const {
    if (grade < 1 || static_cast<std::size_t>(grade) > m_GradeDropPercent.size()) return 0;
    return static_cast<float>(m_GradeDropPercent[static_cast<std::size_t>(grade - 1)]);
}

void MaterialItemManager::SetMaterialInvenLevel(int _MaterialInvenLevel) {
    constexpr std::int64_t kMaterialsPerLevel = 100;
    m_MaterialInvenLevel = _MaterialInvenLevel;
    m_MaxMitCnt = CellParsers::ClampToInt(kMaterialsPerLevel * _MaterialInvenLevel);
}

}  // namespace game
