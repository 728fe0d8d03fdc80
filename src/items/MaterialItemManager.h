#pragma once
// The owned materials: the counts live in the material rows (m_CurCnt); this
// manager loads them from the material state string, keeps the number of
// items held and the inventory capacity, and holds the drop percentage of each
// material grade, which the sell price and the equipment rebirth read.
//
// Calls from other subsystems: the stage entry check asks GetiEmptySpace; the
// stage and day-dungeon results add dropped materials with
// MakingWindow::AddMaterialItem and then recount with UpdateTotalMITCnt.

#include <array>
#include <string>

#include "engine/Component.h"

namespace game {

struct MaterialItemTable;

class MaterialItemManager : public engine::Component {
public:
    static constexpr int kGradeCount = 11;
    static constexpr int kRunePieceIndex = 108;
    static constexpr int kMaterialsPerLevel = 100;

    // The owned count of each material, positional over the material table.
    // The empty text changes nothing; entries the text lacks, or that are not
    // numbers, leave their rows as they were.
    void LoadMaterialItemStateString(const std::string& _strState);
    // The grade drop percentages of the login answer, entry k for grade k + 1;
    // entries not given (or not numbers) keep their value.
    void SetServerDropPercentString(const std::string& _ServerRewardCntString);
    // The material inventory level of the login answer; the capacity is level x 100.
    void SetMaterialInvenLevel(int _MaterialInvenLevel);
    void UpdateTotalMITCnt();

    int GetTotalMITCnt() const { return m_CurMITCnt; }
    int GetMaxMITCnt() const { return m_MaxMitCnt; }
    // Room left for drops: always 100 (the capacity is shown, never enforced).
    int GetiEmptySpace() const { return 100; }
    // The drop percentage of a grade 1..11; 0 for any other grade.
    float GetMITGradeDropPercent(int grade) const;
    // The unit sell price of a material: whole part of (100 / grade percentage)
    // x the base price, single precision; 0 while the percentage is 0 or less.
    static int UnitSellPrice(const MaterialItemTable& row);

    std::array<int, kGradeCount> m_GradeDropPercent{};
    int m_MaterialInvenLevel = 0;
    int m_MaxMitCnt = 0;
    int m_CurMITCnt = 0;
};

}  // namespace game
