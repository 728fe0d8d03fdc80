#pragma once
// The buff state of one battle group: per buff index (BuffArrayType) the buff
// value and the equipment multiple in percent.  An index beyond the arrays
// reads 0.

#include <vector>

namespace game {

class ArtifactState {
public:
    std::vector<float> m_fMultiple;       // the group's buff value per buff index
    std::vector<float> m_fEquipMultiple;  // the owned equipment's multiple per buff index, in percent

    static float ValueAt(const std::vector<float>& values, int index) {
        return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : 0.0f;
    }
};

}  // namespace game
