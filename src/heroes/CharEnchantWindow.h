#pragma once
// Level-up by feeding: up to six other owned heroes are consumed for
// experience and gold ("enchantchar"); the after card animates towards the
// new experience.  Candidates are sorted by level or by grade, and the window
// can choose low-value materials by itself.

#include <cstdint>
#include <string>

#include "heroes/HeroGrowthWindow.h"
#include "heroes/INNWindowManagerSortingType.h"

namespace game {

class CharEnchantWindow : public HeroGrowthWindow {
public:
    static constexpr int kMaterialCount = 6;
    static constexpr int kAutoCollectButtonId = 2935;
    static constexpr int kCapReachedMessage = 135;
    static constexpr int kStrongerMaterialMessage = 136;
    static constexpr int kFeedAchievement = 24;
    static const Shape kShape;

    CharEnchantWindow() : HeroGrowthWindow(kShape) {}
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    float m_fAddExp = 0;
    int m_iNewExp = 0;
    int m_iMaxExp = 0;
    INNWindowManagerSortingType m_CurSortType = INNWindowManagerSortingType::Level;

    void OpenWindow(Record target);
    void UpdateResourceCharList() override;
    void AddResourceChar(Record hero) override;
    void ClickSortLevel() override;
    void ClickSortGrade() override;
    void ClickEnchantBtn();

    // The experience one material gives: the level row's next-level need at
    // grade x 10 - 9, half the material's experience and 100, in single precision.
    static float MaterialExp(const CharInvenData& material);
    // The gold price of a gain: the truncated gain x 10 (64-bit, a gain past the
    // int range is held at its limit).
    static std::int64_t PriceOf(float addExp);
    // Descending by experience + grade.
    static int ListLevelSort(const CharInvenData& a, const CharInvenData& b);
    // Descending by grade, then by experience.
    static int ListGradeSort(const CharInvenData& a, const CharInvenData& b);

    engine::Task REQ_EnchantChar();
    std::string RES_EnchantChar(const std::string& _Result, const std::string& _text);

    GC_MESSAGES(HeroGrowthWindow, engine::Method("ClickEnchantBtn", &CharEnchantWindow::ClickEnchantBtn))

protected:
    // Full at six materials or once the new experience reaches the cap.
    bool isAutoChoiceFull() const override;
    void SortCandidates(std::vector<Record>& candidates) const override;

private:
    std::int64_t m_Price = 0;
};

}  // namespace game
