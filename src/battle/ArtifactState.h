#pragma once
// The buff state of one battle group: per buff index (BuffArrayType) the
// resting value (what the princess's dress grants), the current value (resting
// plus running princess skills) and the summed value of the group's owned
// equipment; god mode and the damage bonus of princess skills; the buff text
// of the battle screen (one line per buff table row).  An index beyond the
// arrays reads 0.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ArtifactState {
public:
    static constexpr int kBuffCount = 100;

    ArtifactState();

    std::vector<float> m_fDefaultMultiple;  // resting values
    std::vector<float> m_fMultiple;         // current values
    std::vector<float> m_fEquipMultiple;    // summed values of the owned equipment
    bool m_isGod = false;
    float m_DamageMultiple = 1;  // percent
    std::string m_CurBuffEffectString;

    // Every value as a new state has it, in the storage it already has.
    void Clear();
    // Every current and equipment entry becomes 0 (defaults, god mode and
    // damage bonus stay).
    void Reset();
    // Every current entry takes its resting value; god mode off.
    void BuffReset();
    // Rebuilds the group's values from its equipment-ownership string (the
    // owned state per recipe row, ',' separated).  The whole string is read
    // first: an empty string, or one with an item that is not a decimal
    // integer, changes nothing at all; items beyond the recipe rows are
    // ignored.  Returns whether the string was applied.
    bool MakeBuffMultipleValue(bool _isAlly, int _Group, std::string_view _strState);

    static float ValueAt(const std::vector<float>& values, int index) {
        return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : 0.0f;
    }

private:
    void RebuildBuffText();
};

}  // namespace game
