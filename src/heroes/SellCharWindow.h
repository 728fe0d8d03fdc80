#pragma once
// Hero selling: up to 20 heroes at once for rune pieces (material 108),
// "sellchar".  The selection's value counts the option values and the hero
// row's default grade.

#include <cstdint>
#include <string>

#include "heroes/CharEnchantWindow.h"
#include "heroes/HeroGrowthWindow.h"

namespace game {

class SellCharWindow : public HeroGrowthWindow {
public:
    static constexpr int kMaterialCount = 20;
    static constexpr int kAutoCollectButtonId = 1535;
    static constexpr int kRunePieceMaterial = 108;
    static constexpr int kHighGradeMessage = 136;
    static constexpr int kSellAchievement = 24;
    static const Shape kShape;

    SellCharWindow() : HeroGrowthWindow(kShape) {}
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    std::int64_t m_GoldValue = 0;
    INNWindowManagerSortingType m_CurSortType = INNWindowManagerSortingType::Level;

    void OpenWindow() override;
    void UpdateResourceCharList() override;
    void AddResourceChar(Record hero) override;
    void ClickSortLevel() override;
    void ClickSortGrade() override;
    void ClickEnchantBtn();

    // The rune pieces one hero is worth.
    static int SellValue(const CharInvenData& hero);
    // Ascending by grade, then descending by experience.
    static int ListGradeSort(const CharInvenData& a, const CharInvenData& b);

    engine::Task REQ_SellChar();
    std::string RES_SellChar(const std::string& _Result, const std::string& _text);

    GC_MESSAGES(HeroGrowthWindow, engine::Method("ClickEnchantBtn", &SellCharWindow::ClickEnchantBtn))

protected:
    void SortCandidates(std::vector<Record>& candidates) const override;
};

}  // namespace game
