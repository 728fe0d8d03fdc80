/*
 * Shows one hero on a card and animates its experience towards a target. SetData copies the hero,
 * resets the baseline and fills every part; UpdateExp only sets a new target and the gain text.
 * Update then moves the displayed experience there frame by frame while the enchant window is
 * visible, writing it into the card's own copy, from which the stat, level and gauge writers all
 * read. UpdateGrade previews a grade without storing it.
 */
#include "heroes/BeforeChar.h"

#include <algorithm>

#include "core/Main.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "heroes/CharEnchantWindow.h"
#include "heroes/CharStarController.h"
#include "heroes/HeroCardParts.h"
#include "heroes/HeroCardText.h"
#include "text/Clamp.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"

namespace game {

// A null hero leaves the card showing what it showed before.
void BeforeChar::SetData(const std::shared_ptr<CharInvenData>& hero) {
    if (hero) SetData(*hero);
}

// Works on a copy because Update later overwrites m_CurExp with animated values, which must not
// reach the caller's hero. The copy has to be complete before the writers below run, since they
// read m_CharInvenData and not the argument.
void BeforeChar::SetData(const CharInvenData& hero) {
    m_CharInvenData.m_CharIndex = hero.m_CharIndex;
    m_CharInvenData.m_UniqueIndex = hero.m_UniqueIndex;
    m_CharInvenData.m_CurExp = hero.m_CurExp;
    m_CharInvenData.m_CurGrade = hero.m_CurGrade;
    m_CharInvenData.m_SkillIndexi = hero.m_SkillIndexi;
    m_CharInvenData.pCHT = hero.pCHT;
    m_CharInvenData.m_BuffIndex = hero.m_BuffIndex;
    m_CharInvenData.m_BuffValue = hero.m_BuffValue;
    m_CharInvenData.m_RuneIndexes = hero.m_RuneIndexes;
    m_CharInvenData.m_EquipState = hero.m_EquipState;
    m_iDefaultGrade = hero.m_CurGrade;
    m_iDefaultExp = hero.m_CurExp;
    // Equal display and target values end any animation left from the previous hero, as Update
    // returns early on them.
    m_DisplayExp = m_TargetExp = static_cast<float>(hero.m_CurExp);
    p_lifetime = 0;
    if (m_StarController) m_StarController->SetStar(hero.m_CurGrade);
    HeroCardParts::ShowModel(m_InGUICharSortingController, m_CharInvenData);
    WriteStatLines();
    WriteLevelLines(hero.m_CurGrade);
    WriteExpGauge();
    if (m_AddExpLabel) m_AddExpLabel->SetText("");
    if (m_GradeBG) m_GradeBG->SetSpriteName(text::Format("box_{0}grade", hero.m_CurGrade));
    if (m_AddMaxLevelLabel) m_AddMaxLevelLabel->gameObject().SetActive(false);
    if (m_BuffLabel) m_BuffLabel->SetText(OptionBlock(m_CharInvenData));
    if (m_GradeSprite)
        m_GradeSprite->SetSpriteName(
            CharacterManager::GetBuffGradeFileName(CharacterManager::GetBuffGrade(m_CharInvenData)));
    HeroCardParts::FillEquipSlots(m_EquipPercentSlots, m_CharInvenData);
    // The icon decides for the whole skill section: without it the name and explanation labels are
    // not filled either.
    if (m_SkillIcon)
        HeroCardParts::FillSkill(m_CharInvenData, static_cast<float>(CharacterManager::GetAttackPoint(m_CharInvenData, false)),
                                 m_SkillNameLabel, m_SkillExplainLabel, m_SkillIcon);
}

// Builds the option text: a header with a quarter of the summed values, then one line per option.
// With four slots that is the average over all of them, empty ones included: values 20, 40, 0 and
// 0 sum to 60 and give 15%. A hero without options gets an empty string and no header.
std::string BeforeChar::OptionBlock(const CharInvenData& hero) {
    GameTableManager* tables = Main::m_GameTableManager;
    if (hero.pCHT == nullptr || tables == nullptr) return "";
    bool hasOption = false;
    float sum = 0;
    std::string lines;
    for (int i = 0; i < CharInvenData::kOptionSlots; ++i) {
        const int value = hero.m_BuffValue[static_cast<std::size_t>(i)];
        if (value == 0) continue;
        // Set before the row lookup, so a non-zero value without a table row still brings up the
        // header, though it adds neither to the sum nor a line.
        hasOption = true;
        const int index = CommonFuctions::GetArmyTypeBuffIndex(hero.pCHT->m_ArmyType, i);
        const BuffTable* row = index >= 0 ? tables->Find_BUF_Table(index) : nullptr;
        if (row == nullptr) continue;
        sum += static_cast<float>(value);
        lines += text::Format(row->m_MiniShow, value) + "\n";
    }
    if (!hasOption) return "";
    // Clamped: four option values of an answer may sum past what an int holds.
    return text::Format("{0:N0}%", text::ClampToInt(static_cast<double>(sum * 0.25f))) + "\n" + lines;
}

void BeforeChar::WriteStatLines() {
    HeroCardText::WriteStats(m_CharInvenData, m_AtkLabel, m_HPLabel, m_CriLabel);
    if (m_BattlePointLabel) {
        const float base = static_cast<float>(CharacterManager::GetBattlePoint(m_CharInvenData, BattlePointType::Default));
        const float current = static_cast<float>(CharacterManager::GetBattlePoint(m_CharInvenData, BattlePointType::Cur));
        // The gain form appears only when the current battle points differ from the default ones.
        m_BattlePointLabel->SetText(current != base ? HeroCardText::ValueWithGain(current, base)
                                                    : text::Format("{0:N0}", base));
    }
}

// The grade is a parameter so that UpdateGrade can show the maximum level of a grade the hero does
// not have yet; the level itself follows from the experience alone.
void BeforeChar::WriteLevelLines(int grade) {
    const int exp = m_CharInvenData.m_CurExp;
    if (m_LevelLabel)
        m_LevelLabel->SetText(text::Format("Lv. {0} [00FFFF]/ {1}[-]", CharacterManager::GetLevel(exp),
                                           CharacterManager::GetMaxLevel(grade)));
    if (m_ExpValue) m_ExpValue->SetText(HeroCardText::ExpText(exp, grade));
}

void BeforeChar::WriteExpGauge() {
    if (m_ExpGauge) m_ExpGauge->SetValue(CharacterManager::GetExpGauge(m_CharInvenData.m_CurExp));
}

void BeforeChar::UpdateExp(int _CurExp) {
    // Restarts the easing from the value displayed now, so a new target set in mid-animation
    // causes no jump.
    p_lifetime = 0;
    m_TargetExp = static_cast<float>(_CurExp);
    if (m_AddExpLabel == nullptr) return;
    const bool same = _CurExp == m_iDefaultExp;
    // The gain is measured from the experience SetData received, not from the animated one: a
    // baseline of 1200 and a target of 1500 give +300 throughout. Widening to 64 bits first keeps
    // the subtraction from overflowing.
    m_AddExpLabel->SetText(same ? std::string()
                                : text::Format("+{0:N0}", static_cast<std::int64_t>(_CurExp) - m_iDefaultExp));
    m_AddExpLabel->gameObject().SetActive(!same);
}

void BeforeChar::UpdateGrade(int _AddGrade) {
    // Counted from the stored grade, which stays unchanged, so repeated calls do not add up: with
    // grade 3 stored, passing 1 twice shows 4 both times, and passing 0 returns to 3.
    const int grade = m_CharInvenData.m_CurGrade + _AddGrade;
    WriteStatLines();
    if (m_StarController) m_StarController->SetStar(grade);
    WriteLevelLines(grade);
    if (m_GradeBG) m_GradeBG->SetSpriteName(text::Format("box_{0}grade", grade));
}

void BeforeChar::Update() {
    const CharEnchantWindow* feeding = Main::m_CharEnchantWindow;
    // The timer stands still too while the window is hidden, so the animation continues from where
    // it paused.
    if (feeding == nullptr || !feeding->m_isVisible || m_DisplayExp == m_TargetExp) return;
    const float t = std::clamp(p_lifetime, 0.0f, 1.0f);
    // Covers the fraction t of the distance still left, and t itself grows with time, so the
    // motion speeds up and arrives about one second after UpdateExp. From 0 to 100 with frames of
    // 0.5 s the display reads 0, 50, then 100; the first frame never moves it because t is still
    // 0.
    m_DisplayExp = m_DisplayExp + (m_TargetExp - m_DisplayExp) * t;
    p_lifetime += runtime().time().deltaTime;
    // Clamped: a float of an experience near the int limit rounds past it.
    m_CharInvenData.m_CurExp = text::ClampToInt(static_cast<double>(m_DisplayExp));
    // These writers take the experience from m_CharInvenData, so they must come after the
    // assignment above.
    WriteStatLines();
    WriteLevelLines(m_CharInvenData.m_CurGrade);
    WriteExpGauge();
}

// Takes away only the model; the texts stay until the next SetData.
void BeforeChar::CloseWindow() { HeroCardParts::RemoveModel(m_InGUICharSortingController); }

// Creates the child objects and connects them to the card, which shows no hero until SetData is
// called.
BeforeChar* BeforeChar::Build(engine::SceneObject& object) {
    auto* card = object.AddComponent<BeforeChar>();
    auto label = [&object](const char* name) { return object.CreateChild(name)->AddComponent<widgets::Label>(); };
    card->m_StarController = CharStarController::Build(*object.CreateChild("Stars"));
    card->m_InGUICharSortingController = HeroCardParts::BuildModelHolder(object);
    card->m_AtkLabel = label("Atk");
    card->m_HPLabel = label("HP");
    card->m_CriLabel = label("Cri");
    card->m_BattlePointLabel = label("BattlePoint");
    card->m_LevelLabel = label("Level");
    card->m_ExpValue = label("Exp");
    card->m_ExpGauge = object.CreateChild("ExpGauge")->AddComponent<widgets::Slider>();
    card->m_AddExpLabel = label("AddExp");
    card->m_AddMaxLevelLabel = label("AddMaxLevel");
    card->m_GradeBG = object.CreateChild("GradeBG")->AddComponent<widgets::Sprite>();
    card->m_BuffLabel = label("Buff");
    card->m_GradeSprite = object.CreateChild("Grade")->AddComponent<widgets::Sprite>();
    card->m_EquipPercentSlots = HeroCardParts::BuildEquipSlots(object);
    card->m_SkillNameLabel = label("SkillName");
    card->m_SkillExplainLabel = label("SkillExplain");
    card->m_SkillIcon = object.CreateChild("SkillIcon")->AddComponent<widgets::Sprite>();
    return card;
}

}  // namespace game
