#pragma once
// Star upgrade: one more star for a hero at its level cap, by consuming one
// other hero of the same grade at its cap and gold ("upgradechar"), or for
// jewels alone ("rubyupgradechar").

#include <cstdint>
#include <string>

#include "heroes/HeroGrowthWindow.h"

namespace game {

class CharUpGradeWindow : public HeroGrowthWindow {
public:
    static constexpr int kRubyPriceLabelId = 3035;
    static constexpr int kRubyButtonId = 3036;
    static constexpr int kUpgradeAchievement = 25;
    static const Shape kShape;

    CharUpGradeWindow() : HeroGrowthWindow(kShape) {}
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    float m_fAddExp = 0;

    void OpenWindow(Record target);
    void UpdateResourceCharList() override;
    // Same grade as the target and at its own level cap.
    bool isMatchingChar(const CharInvenData& hero) const;
    void ClickEnchantBtn();
    void ClickRubyEnchantBtn() override;

    // The gold price of a material: the minimum experience of its grade's cap level.
    static std::int64_t GoldPrice(const CharInvenData* material);
    // The jewel price of reaching a grade: 2 1200, 3 2400, 4 5000, 5 9000, 6 18000, else 0.
    static int RubyPrice(int gradeToReach);

    engine::Task REQ_UpGradeChar();
    engine::Task REQ_RubyUpGradeChar();
    std::string RES_UpGradeChar(const std::string& _Result, const std::string& _text);
    std::string RES_RubyUpGradeChar(const std::string& _Result, const std::string& _text);

    GC_MESSAGES(HeroGrowthWindow,
                engine::Method("ClickEnchantBtn", &CharUpGradeWindow::ClickEnchantBtn))

protected:
    bool IsCandidate(const CharInvenData& hero) const override { return isMatchingChar(hero); }

private:
    std::string ApplyAnswer(const std::string& _Result, const std::string& _text, bool paidInJewels);
    engine::Task SendUpgrade(bool withMaterial);
};

}  // namespace game
