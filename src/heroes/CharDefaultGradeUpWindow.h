#pragma once
// Default-grade evolution: a hero of the evolving rows turns into its next
// form by consuming a copy of itself whose row has default grade 7 and
// 100,000,000 gold ("chardefaultgradeup").  The after card previews the form.

#include <cstdint>
#include <string>

#include "heroes/HeroGrowthWindow.h"

namespace game {

class CharDefaultGradeUpWindow : public HeroGrowthWindow {
public:
    static constexpr std::int64_t kPrice = 100000000;
    static constexpr int kMaterialDefaultGrade = 7;
    static const Shape kShape;

    CharDefaultGradeUpWindow() : HeroGrowthWindow(kShape) {}
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    Record m_PreviewCharInvenData;  // the evolved form shown on the after card

    void OpenWindow(Record target);
    void UpdateResourceCharList() override;
    void ClickEnchantBtn();

    // The hero row a row evolves into: 168-173 -> +40, 214-217 -> +4; other
    // rows have no next form (the preview then shows the hero unchanged).
    static int EvolvedIndex(int heroIndex);

    engine::Task REQ_chardefaultgradeup();
    std::string RES_chardefaultgradeup(const std::string& _Result, const std::string& _text);

    GC_MESSAGES(HeroGrowthWindow, engine::Method("ClickEnchantBtn", &CharDefaultGradeUpWindow::ClickEnchantBtn))

protected:
    bool IsCandidate(const CharInvenData& hero) const override;
};

}  // namespace game
