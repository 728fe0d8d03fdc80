#pragma once
// Equipment efficiency: raises a hero's four option values by 3 each (never
// past 300), by consuming one other hero of exactly level 100 and gold
// ("equipenchantchar") or for 18000 jewels ("rubyequipenchantchar").

#include <array>
#include <cstdint>
#include <string>

#include "heroes/HeroGrowthWindow.h"

namespace game {

class EquipEnchantWindow : public HeroGrowthWindow {
public:
    static constexpr int kGainPerSlot = 3;
    static constexpr int kSlotCap = 300;
    static constexpr int kRubyPrice = 18000;
    static constexpr int kMaterialLevel = 100;
    static constexpr int kRubyPriceLabelId = 14135;
    static constexpr int kRubyButtonId = 14136;
    static constexpr int kFirstGainLabelId = 14150;
    static constexpr int kNotEnoughJewelsMessage = 123;
    static constexpr char kCapText[] = "장비효율강화는 최대 300까지만 올릴 수 있습니다. 더이상 올릴 수 없습니다.";
    static const Shape kShape;

    EquipEnchantWindow() : HeroGrowthWindow(kShape) {}
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    std::array<widgets::Label*, CharInvenData::kOptionSlots> m_EquipStateAddValue{};
    int m_iTotalAddValue = 0;

    void OpenWindow(Record target);
    void UpdateResourceCharList() override;
    void ClickEnchantBtn();
    void ClickRubyEnchantBtn() override;

    // The gain of one option value: 3, less near the cap of 300, 0 at or past it.
    static int Gain(int value);
    // The gold price of a material: the minimum experience of its grade's cap level.
    static std::int64_t GoldPrice(const CharInvenData* material);

    engine::Task REQ_EquipEnchantChar();
    engine::Task REQ_RubyEquipEnchantChar();
    std::string RES_EquipEnchantChar(const std::string& _Result, const std::string& _text);
    std::string RES_RubyEquipEnchantChar(const std::string& _Result, const std::string& _text);

    GC_MESSAGES(HeroGrowthWindow,
                engine::Method("ClickEnchantBtn", &EquipEnchantWindow::ClickEnchantBtn))

protected:
    void BindOwn(Vesk_IDManager& ids) override;

private:
    std::string ApplyAnswer(const std::string& _Result, const std::string& _text, bool paidInJewels);
    engine::Task SendEnchant(bool withMaterial);
};

}  // namespace game
