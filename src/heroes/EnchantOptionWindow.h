#pragma once
// Option re-roll: the server draws a new chosen skill slot for a hero of
// level 100 or more, for one other hero of exactly level 100 and 1,000,000
// gold ("enchantoptionchar") or for 5000 jewels ("rubyenchantoptionchar").
// The window lists the option kinds the hero's class can carry.

#include <cstdint>
#include <string>

#include "heroes/HeroGrowthWindow.h"

namespace game {

class EnchantOptionWindow : public HeroGrowthWindow {
public:
    static constexpr std::int64_t kGoldPrice = 1000000;
    static constexpr int kRubyPrice = 5000;
    static constexpr int kMaterialLevel = 100;
    static constexpr int kOptionListLabelId = 5236;
    static constexpr int kRubyButtonId = 5237;
    static constexpr int kRerollAchievement = 25;
    static const Shape kShape;

    EnchantOptionWindow() : HeroGrowthWindow(kShape) {}
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    widgets::Label* m_EnchantOptionLabel = nullptr;

    void OpenWindow(Record target);
    void UpdateResourceCharList() override;
    void UpdateEnchantOptionList();
    void ClickEnchantBtn();
    void ClickRubyEnchantBtn() override;

    // The in-use option rows of a class, each "display text" with its range, one a line.
    static std::string OptionListText(int armyType);

    engine::Task REQ_EnchantOptionChar();
    engine::Task REQ_RubyEnchantOptionChar();
    std::string RES_EnchantOptionChar(const std::string& _Result, const std::string& _text);
    std::string RES_RubyEnchantOptionChar(const std::string& _Result, const std::string& _text);

    GC_MESSAGES(HeroGrowthWindow,
                engine::Method("ClickEnchantBtn", &EnchantOptionWindow::ClickEnchantBtn))

protected:
    void BindOwn(Vesk_IDManager& ids) override;

private:
    std::string ApplyAnswer(const std::string& _Result, const std::string& _text, bool paidInJewels);
    engine::Task SendReroll(bool withMaterial);
};

}  // namespace game
