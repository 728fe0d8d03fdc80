#pragma once
// The hero detail panel: everything about one owned hero record, and the
// buttons that lead into the growth windows, each with the check it makes
// before opening its window, and the lock toggle.  One copy sits in the hero
// card popup, one in the inn.

#include <array>
#include <memory>
#include <string>

#include "data/CharInvenData.h"
#include "engine/Component.h"
#include "heroes/CharRankBonusSlot.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Button;
class Label;
class Slider;
class Sprite;
class Toggle;
}  // namespace widgets

namespace game {

class CharStarController;
class EquipSlot_Percent;
class InGUICharSortingController;
class NPCTalkSortOrderController;
class RuneSlot;

class CharCardInfoSlot : public engine::Component {
public:
    using Record = std::shared_ptr<CharInvenData>;

    engine::SceneObject* m_Root = nullptr;
    widgets::Label* m_NameLabel = nullptr;
    CharStarController* m_StarController = nullptr;
    InGUICharSortingController* m_InGUICharSortingController = nullptr;  // where the 3D model goes
    widgets::Label* m_AtkLabel = nullptr;
    widgets::Label* m_HPLabel = nullptr;
    widgets::Label* m_CriLabel = nullptr;
    widgets::Label* m_LevelLabel = nullptr;
    widgets::Label* m_MaxLevelLabel = nullptr;
    widgets::Label* m_ExpValue = nullptr;
    widgets::Slider* m_ExpGauge = nullptr;
    widgets::Label* m_SkillNameLabel = nullptr;
    widgets::Label* m_SkillExplainLabel = nullptr;
    widgets::Button* m_EnchantBtn = nullptr;
    widgets::Button* m_UpGradeBtn = nullptr;
    widgets::Button* m_EnchantOptionBtn = nullptr;
    widgets::Button* m_DefaultGradeUpBtn = nullptr;
    widgets::Button* m_CharPointSettingBtn = nullptr;
    widgets::Button* m_EquipEnchantBtn = nullptr;
    widgets::Button* m_RuneSettingBtn = nullptr;
    widgets::Label* m_CharStoryLabel = nullptr;
    Record m_pCharInvenData;
    engine::SceneObject* m_NewMark = nullptr;
    widgets::Label* m_BattlePointLabel = nullptr;
    widgets::Sprite* m_ArmyTypeIcon = nullptr;
    widgets::Sprite* m_GradeBG = nullptr;
    widgets::Sprite* m_SkillIcon = nullptr;
    int m_iLevel = 0;
    int m_iMaxLevel = 0;
    engine::SceneObject* m_StatRoot = nullptr;
    engine::SceneObject* m_StoryRoot = nullptr;
    widgets::Label* m_BuffLabel = nullptr;
    widgets::Toggle* m_LockToggle = nullptr;
    widgets::Sprite* m_GradeSprite = nullptr;
    std::array<widgets::Sprite*, CharInvenData::kOptionSlots> m_BuffSubGrade{};
    CharRankBonusSlot::Sprites m_RankSprite{};
    CharRankBonusSlot::Labels m_RankLabel{};
    std::array<RuneSlot*, CharInvenData::kRuneSlots> m_RuneSlots{};
    std::array<EquipSlot_Percent*, CharInvenData::kOptionSlots> m_EquipPercentSlots{};
    NPCTalkSortOrderController* m_NPCRoot = nullptr;  // where the portrait goes
    widgets::Sprite* m_MatchSprite = nullptr;

    void SetData(Record hero);
    void UpdateWindow() { SetData(m_pCharInvenData); }
    void ShowStory();
    // Drops the 3D model.
    void CloseWindow();

    // The four option lines of a hero ("" when every base value is 0).
    static std::string OptionLines(CharInvenData& hero, std::array<int, CharInvenData::kOptionSlots>* grades);

    void ClickEnchantBtn();
    void ClickUpgradeBtn();
    void ClickEnchantOptionBtn();
    void ClickDefaultGradeUpBtn();
    void ClickCharPointSettingBtn();
    void ClickRuneSettingBtn();
    void ClickEquipEnchantBtn();
    void ClickLockBtn();

    // Builds a full panel on the object (both scene copies use every widget).
    static CharCardInfoSlot* Build(engine::SceneObject& object);

    GC_MESSAGES(engine::Component,
                engine::Method("ClickEnchantBtn", &CharCardInfoSlot::ClickEnchantBtn),
                engine::Method("ClickUpgradeBtn", &CharCardInfoSlot::ClickUpgradeBtn),
                engine::Method("ClickEnchantOptionBtn", &CharCardInfoSlot::ClickEnchantOptionBtn),
                engine::Method("ClickDefaultGradeUpBtn", &CharCardInfoSlot::ClickDefaultGradeUpBtn),
                engine::Method("ClickCharPointSettingBtn", &CharCardInfoSlot::ClickCharPointSettingBtn),
                engine::Method("ClickRuneSettingBtn", &CharCardInfoSlot::ClickRuneSettingBtn),
                engine::Method("ClickEquipEnchantBtn", &CharCardInfoSlot::ClickEquipEnchantBtn),
                engine::Method("ClickLockBtn", &CharCardInfoSlot::ClickLockBtn))

private:
    void FillGrowthButtons();
    void FillSkill(float attack);
    void FillRunes();
    void FillMatch();
    void ShowPortrait();
    void FillOptionGrade();
    static void Refuse(const std::string& text);
};

}  // namespace game
