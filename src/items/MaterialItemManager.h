#pragma once
// Placeholder of MaterialItemManager until the equipment, runes, materials and
// shop feature is built.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace game {

class MaterialItemManager : public engine::Component {
public:
    // The owned count of each material, positional over the material table.
    void LoadMaterialItemStateString(const std::string& _strState);

    // The grade drop percentages of the login answer, in grade order.
    void SetServerDropPercentString(const std::string& _ServerRewardCntString);
    // The material inventory level of the login answer; the capacity is level x 100.
    void SetMaterialInvenLevel(int _MaterialInvenLevel);

    // Entry grade - 1 of the drop percentages as a real; 0 outside them.
    float GetMITGradeDropPercent(int grade) const;

    std::vector<int> m_GradeDropPercent;
    int m_MaterialInvenLevel = 0;
    int m_MaxMitCnt = 0;
};

}  // namespace game
