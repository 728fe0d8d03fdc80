#pragma once
// The before-and-after hero card of the growth windows.  It never shows the
// player's record itself: it keeps a working copy, so a preview (a growing
// experience, a raised grade) never changes the record the game sees.

#include <array>
#include <memory>

#include "data/CharInvenData.h"
#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Slider;
class Sprite;
}  // namespace widgets

namespace game {

class CharStarController;
class EquipSlot_Percent;
class InGUICharSortingController;

class BeforeChar : public engine::Component {
public:
    CharStarController* m_StarController = nullptr;
    InGUICharSortingController* m_InGUICharSortingController = nullptr;  // where the 3D model goes
    widgets::Label* m_AtkLabel = nullptr;
    widgets::Label* m_HPLabel = nullptr;
    widgets::Label* m_CriLabel = nullptr;
    widgets::Label* m_BattlePointLabel = nullptr;
    widgets::Label* m_LevelLabel = nullptr;
    widgets::Label* m_ExpValue = nullptr;
    widgets::Slider* m_ExpGauge = nullptr;
    widgets::Label* m_AddExpLabel = nullptr;
    widgets::Label* m_AddMaxLevelLabel = nullptr;
    widgets::Sprite* m_GradeBG = nullptr;
    widgets::Label* m_BuffLabel = nullptr;
    widgets::Sprite* m_GradeSprite = nullptr;
    std::array<EquipSlot_Percent*, CharInvenData::kOptionSlots> m_EquipPercentSlots{};
    widgets::Label* m_SkillNameLabel = nullptr;
    widgets::Label* m_SkillExplainLabel = nullptr;
    widgets::Sprite* m_SkillIcon = nullptr;  // without it the card shows no skill

    CharInvenData m_CharInvenData;  // the working copy
    float m_DisplayExp = 0;
    float m_TargetExp = 0;
    float p_lifetime = 0;
    int m_iDefaultGrade = 0;
    int m_iDefaultExp = 0;

    void SetData(const std::shared_ptr<CharInvenData>& hero);
    void SetData(const CharInvenData& hero);
    // Animates the shown experience towards the value (the level-up preview).
    void UpdateExp(int _CurExp);
    // Shows the hero that many grades higher (0: the grade it has).
    void UpdateGrade(int _AddGrade);
    void CloseWindow();
    void Update() override;

    // The option block: the percent line and one line per option value.
    static std::string OptionBlock(const CharInvenData& hero);

    static BeforeChar* Build(engine::SceneObject& object);

private:
    void WriteStatLines();
    void WriteLevelLines(int grade);
    // The experience bar of the working copy (a grade preview leaves it).
    void WriteExpGauge();
};

}  // namespace game
