/*
 * Fills one hero panel from a shared hero record and guards the way from it into the growth
 * windows. SetData is the single entry point: it stores the record, derives the level and its cap,
 * writes the widgets and then runs the private fill steps, which read that stored state instead of
 * taking it as arguments. The click handlers use the same cached level and cap, so after a record
 * changes the panel has to be filled again before its checks agree with the data. Build creates
 * the widgets and wires the buttons by handler name, leaving the panel hidden until a record
 * arrives.
 */
#include "heroes/CharCardInfoSlot.h"

#include "core/LobbyCharSlot.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "data/CharacterManager.h"
#include "data/EquipBonusValues.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/LangTexts.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "heroes/CharDefaultGradeUpWindow.h"
#include "heroes/CharEnchantWindow.h"
#include "heroes/CharPointSettingWindow.h"
#include "heroes/CharRankBonusSlot.h"
#include "heroes/CharStarController.h"
#include "heroes/CharUpGradeWindow.h"
#include "heroes/EnchantOptionWindow.h"
#include "heroes/EquipEnchantWindow.h"
#include "heroes/HeroCardParts.h"
#include "heroes/HeroCardText.h"
#include "heroes/INNWindowManager.h"
#include "items/RuneSettingWindow.h"
#include "items/RuneSlot.h"
#include "text/Clamp.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/InGUICharSortingController.h"
#include "ui/MessageBoxManager.h"
#include "ui/NPCTalkSortOrderController.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"

namespace game {

namespace {

// One threshold serves three places: the skill change check, the equipment enchant check and the
// hiding of the two growth buttons in FillGrowthButtons.
constexpr int kSkillChangeLevel = 100;
// The last grade that may still be raised: a grade 5 hero passes the check in ClickUpgradeBtn, a
// grade 6 hero is refused.
constexpr int kHighestUpgradableGrade = 5;
// These three are numbers handed to NumberedMessage::Text, not levels or grades.
constexpr int kLevelCapMessage = 102;
constexpr int kTopGradeMessage = 103;
constexpr int kBelowCapMessage = 104;
// Both refusal texts spell out the level 100, so they have to change together with
// kSkillChangeLevel.
constexpr char kSkillChangeRefusal[] = "100레벨에 도달한 용사만 스킬 변경이 가능합니다.";
constexpr char kEquipEnchantRefusal[] = "100레벨에 도달한 용사만 장비효율 강화가 가능합니다.";

// Switches the whole scene object of the button and accepts null, so callers need no check for a
// button that was not built.
void SetShown(widgets::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

// Takes the pointer by value, which lets UpdateWindow pass the member itself: the parameter keeps
// the record alive while the member is overwritten. A null record hides the root and leaves the
// other widgets untouched. The order matters further down, because the level and experience texts
// must be written before FillGrowthButtons, which may replace them.
void CharCardInfoSlot::SetData(Record hero) {
    m_pCharInvenData = std::move(hero);
    CharInvenData* record = m_pCharInvenData.get();
    if (record == nullptr) {
        if (m_Root) m_Root->SetActive(false);
        return;
    }
    if (m_Root) m_Root->SetActive(true);
    // Each fill returns to the stat page, so a caller who wants the story page has to call
    // ShowStory after SetData.
    if (m_StatRoot) {
        m_StatRoot->SetActive(true);
        if (m_StoryRoot) m_StoryRoot->SetActive(false);
    }
    // Setting the value from the record sends no request; the request comes from the click handler
    // alone.
    if (m_LockToggle) m_LockToggle->SetValue(record->m_isLock == 1);
    // The grade is part of the sprite name: grade 4 gives "box_4grade".
    if (m_GradeBG) m_GradeBG->SetSpriteName(text::Format("box_{0}grade", record->m_CurGrade));
    const int language = CommonFuctions::SelectedLanguageIndex();
    // The table row may be null. Name and story then become empty, while the steps that need the
    // row are skipped.
    const CharTable* row = record->pCHT;
    if (m_NameLabel) m_NameLabel->SetText(row ? InLanguage(row->m_CharName, language) : std::string());
    if (m_StarController) m_StarController->SetStar(record->m_CurGrade);
    HeroCardParts::ShowModel(m_InGUICharSortingController, *record);
    // An army type without an icon name yields null, and the sprite then keeps the name it had.
    if (m_ArmyTypeIcon && row) {
        if (const char* icon = LobbyCharSlot::ArmyTypeIconName(row->m_ArmyType)) m_ArmyTypeIcon->SetSpriteName(icon);
    }
    HeroCardText::WriteStats(*record, m_AtkLabel, m_HPLabel, m_CriLabel);
    if (m_BattlePointLabel)
        m_BattlePointLabel->SetText(text::Format("{0:N0} ({1:N0})",
                                                 CharacterManager::GetBattlePoint(*record, BattlePointType::Cur),
                                                 CharacterManager::GetBattlePoint(*record, BattlePointType::MaxLevel)));
    // The level is not stored in the record but derived from its experience, and the cap follows
    // from the grade. Both are cached here for FillGrowthButtons and the click checks.
    m_iLevel = CharacterManager::GetLevel(record->m_CurExp);
    m_iMaxLevel = CharacterManager::GetMaxLevel(record->m_CurGrade);
    if (m_LevelLabel) m_LevelLabel->SetText(text::Format("Lv. {0} [00FFFF][-]", m_iLevel));
    if (m_MaxLevelLabel) m_MaxLevelLabel->SetText(text::Format("/ {0}", m_iMaxLevel));
    if (m_ExpValue)
        m_ExpValue->SetText(text::Format("{0}/{1}", CharacterManager::GetCurLevelExpValue(record->m_CurExp),
                                         CharacterManager::GetCurLevelMaxExpValue(record->m_CurExp)));
    if (m_ExpGauge) m_ExpGauge->SetValue(CharacterManager::GetExpGauge(record->m_CurExp));
    if (m_CharStoryLabel) m_CharStoryLabel->SetText(row ? InLanguage(row->m_Exp, language) : std::string());
    FillSkill(static_cast<float>(CharacterManager::GetAttackPoint(*record, false)));
    // Runs after the experience text and gauge, since at the level cap it overwrites them with
    // "MAX" and a full bar.
    FillGrowthButtons();
    if (m_NewMark) m_NewMark->SetActive(row != nullptr && row->m_isNew);
    if (m_BuffLabel) {
        // -1 marks a slot for which OptionLines wrote no grade. The initialiser lists four
        // entries, so it has to grow with kOptionSlots: a further entry would start at 0 and pass
        // for a real grade.
        std::array<int, CharInvenData::kOptionSlots> grades{-1, -1, -1, -1};
        m_BuffLabel->SetText(OptionLines(*record, &grades));
        for (std::size_t j = 0; j < grades.size(); ++j) {
            if (grades[j] < 0 || m_BuffSubGrade[j] == nullptr) continue;
            m_BuffSubGrade[j]->SetSpriteName(CharacterManager::GetBuffGradeFileName(grades[j]));
            m_BuffSubGrade[j]->gameObject().SetActive(true);
        }
    }
    FillOptionGrade();
    FillRunes();
    HeroCardParts::FillEquipSlots(m_EquipPercentSlots, *record);
    FillMatch();
    ShowPortrait();
}

// The fourth skill index decides whether the hero has a skill to show; -1 means none. In that case
// the texts are emptied and the icon hidden here, otherwise the shared card code fills all three
// widgets using the given attack value.
void CharCardInfoSlot::FillSkill(float attack) {
    const CharTable* row = m_pCharInvenData->pCHT;
    if (row == nullptr) return;
    if (row->m_SkillIndexs[3] == -1) {
        if (m_SkillNameLabel) m_SkillNameLabel->SetText("");
        if (m_SkillExplainLabel) m_SkillExplainLabel->SetText("");
        if (m_SkillIcon) m_SkillIcon->gameObject().SetActive(false);
        return;
    }
    HeroCardParts::FillSkill(*m_pCharInvenData, attack, m_SkillNameLabel, m_SkillExplainLabel, m_SkillIcon);
}

// Every built slot gets a call, even without the game tables, when it receives null. That way a
// slot does not go on showing the rune of the hero displayed before.
void CharCardInfoSlot::FillRunes() {
    GameTableManager* tables = Main::m_GameTableManager;
    for (std::size_t k = 0; k < m_RuneSlots.size(); ++k) {
        if (m_RuneSlots[k] == nullptr) continue;
        m_RuneSlots[k]->SetData(tables ? tables->Find_RNT_Table(m_pCharInvenData->m_RuneIndexes[k]) : nullptr);
    }
}

// When the row, the tables or the match entry is missing, the sprite keeps its present name.
void CharCardInfoSlot::FillMatch() {
    const CharTable* row = m_pCharInvenData->pCHT;
    if (m_MatchSprite == nullptr || row == nullptr || Main::m_GameTableManager == nullptr) return;
    if (const MatchTable* match = Main::m_GameTableManager->Find_MAT_Table(row->m_iMatchIndex))
        m_MatchSprite->SetSpriteName(match->m_FileName);
}

// The old portrait is removed before any check on the new one, so a hero without a portrait file
// leaves the place empty instead of showing the previous hero. UpdateWindow runs only once a new
// portrait has been created under the root.
void CharCardInfoSlot::ShowPortrait() {
    if (m_NPCRoot == nullptr) return;
    engine::SceneObject& root = m_NPCRoot->gameObject();
    Vesk_IDManager::ClearSubObj(&root);
    const CharTable* row = m_pCharInvenData->pCHT;
    if (row == nullptr || row->m_NPCTalkFileName.empty()) return;
    engine::Resources& resources = runtime().resources();
    if (!resources.Exists(row->m_NPCTalkFileName) || resources.Instantiate(row->m_NPCTalkFileName, &root) == nullptr)
        return;
    m_NPCRoot->UpdateWindow();
}

// Chooses between the two growth buttons from the cached level and cap. At level 29 of 30 the
// enchant button shows and the upgrade button is hidden; at 30 of 30 it is the reverse, and the
// experience reads "MAX" with a full gauge.
void CharCardInfoSlot::FillGrowthButtons() {
    if (m_EnchantBtn) {
        const bool atCap = m_iLevel >= m_iMaxLevel;
        SetShown(m_EnchantBtn, !atCap);
        SetShown(m_UpGradeBtn, atCap);
        if (atCap && m_ExpValue) {
            m_ExpValue->SetText("MAX");
            if (m_ExpGauge) m_ExpGauge->SetValue(1.0f);
        }
    }
    // Comes last because it overrides the choice above: at exactly level 100 neither growth button
    // is shown. The "MAX" text and the full gauge, if set, stay.
    if (m_EnchantOptionBtn && m_iLevel == kSkillChangeLevel) {
        SetShown(m_EnchantBtn, false);
        SetShown(m_UpGradeBtn, false);
    }
}

// Builds one line per option slot with a non-zero base value: the base in the coloured table
// template, then the difference to the total. With a base of 10, a bonus of 12 and 3 stat points,
// the total is 15 and the line ends in "+5". Without a table row or the game tables the result is
// empty and the grades stay as the caller set them.
std::string CharCardInfoSlot::OptionLines(CharInvenData& hero, std::array<int, CharInvenData::kOptionSlots>* grades) {
    std::string lines;
    GameTableManager* tables = Main::m_GameTableManager;
    if (hero.pCHT == nullptr || tables == nullptr) return lines;
    EquipBonusValues bonuses(hero, true, 0);
    for (int j = 0; j < CharInvenData::kOptionSlots; ++j) {
        const int base = hero.m_BuffValue[static_cast<std::size_t>(j)];
        // Clamped: option values and stat points come from answers and may be any int.
        const int total = text::AddClamped(bonuses[j], hero.m_EquipState[static_cast<std::size_t>(j)]);
        if (base != 0) {
            // The option text depends on both army type and slot. A negative index or a missing
            // table entry drops the template part, but the "+" part is still written.
            const int buffIndex = CommonFuctions::GetArmyTypeBuffIndex(hero.pCHT->m_ArmyType, j);
            const BuffTable* option = buffIndex >= 0 ? tables->Find_BUF_Table(buffIndex) : nullptr;
            if (option != nullptr) lines += text::Format(HeroCardText::ColouredTemplate(option->m_MiniShow, total), base);
            // Subtracts in 64 bits, because a clamped total minus a base of opposite sign can
            // exceed the range of int.
            lines += text::Format("+{0}", static_cast<std::int64_t>(total) - base);
            // The grade is taken from the total, not the base, so bonuses and stat points can
            // raise it.
            if (grades) (*grades)[static_cast<std::size_t>(j)] = CharacterManager::GetBuffGrade_One(total);
        }
        // The break depends on the slot's own base, so skipped slots leave no blank lines: bases
        // 10, 0, 7, 0 give two lines, each followed by a break.
        if (j < CharInvenData::kOptionSlots - 1 && base != 0) lines += "\n";
    }
    return lines;
}

// Uses the grade of the record as a whole, unlike the per-slot grades in OptionLines. The same
// grade goes to the rank bonus rows, which also need the table row.
void CharCardInfoSlot::FillOptionGrade() {
    if (m_GradeSprite == nullptr) return;
    const int grade = CharacterManager::GetBuffGrade(*m_pCharInvenData);
    m_GradeSprite->SetSpriteName(CharacterManager::GetBuffGradeFileName(grade));
    if (const CharTable* row = m_pCharInvenData->pCHT) CharRankBonusSlot::DrawRows(*row, grade, m_RankSprite, m_RankLabel);
}

// Does nothing without a stat page, so the story cannot be shown on its own. The slot grade
// sprites are switched off one by one; SetData turns them on again for slots that have a grade.
void CharCardInfoSlot::ShowStory() {
    if (m_StatRoot == nullptr) return;
    m_StatRoot->SetActive(false);
    if (m_StoryRoot) m_StoryRoot->SetActive(true);
    for (widgets::Sprite* grade : m_BuffSubGrade)
        if (grade) grade->gameObject().SetActive(false);
}

// The record stays stored, so UpdateWindow can fill the panel again and bring the model back.
void CharCardInfoSlot::CloseWindow() { HeroCardParts::RemoveModel(m_InGUICharSortingController); }

void CharCardInfoSlot::Refuse(const std::string& text) {
    if (Main::m_MessageBoxManager) Main::m_MessageBoxManager->Add_Message(GameMessageType::NorMessage, text);
}

// Refuses at the cap, the same condition under which FillGrowthButtons hides this button.
void CharCardInfoSlot::ClickEnchantBtn() {
    if (!m_pCharInvenData) return;
    if (m_iLevel >= m_iMaxLevel) return Refuse(NumberedMessage::Text(kLevelCapMessage));
    if (Main::m_CharEnchantWindow) Main::m_CharEnchantWindow->OpenWindow(m_pCharInvenData);
}

// The grade is checked before the level, so a hero at the top grade gets the top-grade message
// even when below its level cap.
void CharCardInfoSlot::ClickUpgradeBtn() {
    if (!m_pCharInvenData) return;
    if (m_pCharInvenData->m_CurGrade > kHighestUpgradableGrade) return Refuse(NumberedMessage::Text(kTopGradeMessage));
    if (m_iLevel < m_iMaxLevel) return Refuse(NumberedMessage::Text(kBelowCapMessage));
    if (Main::m_CharUpGradeWindow) Main::m_CharUpGradeWindow->OpenWindow(m_pCharInvenData);
}

// Unlike the equality test in FillGrowthButtons, this check accepts level 100 and anything above
// it.
void CharCardInfoSlot::ClickEnchantOptionBtn() {
    if (!m_pCharInvenData) return;
    if (m_iLevel < kSkillChangeLevel) return Refuse(kSkillChangeRefusal);
    if (Main::m_EnchantOptionWindow) Main::m_EnchantOptionWindow->OpenWindow(m_pCharInvenData);
}

void CharCardInfoSlot::ClickEquipEnchantBtn() {
    if (!m_pCharInvenData) return;
    if (m_iLevel < kSkillChangeLevel) return Refuse(kEquipEnchantRefusal);
    if (Main::m_EquipEnchantWindow) Main::m_EquipEnchantWindow->OpenWindow(m_pCharInvenData);
}

// No level or grade is checked here, nor for the stat point and rune windows below; a stored
// record and an existing window are enough.
void CharCardInfoSlot::ClickDefaultGradeUpBtn() {
    if (m_pCharInvenData && Main::m_CharDefaultGradeUpWindow)
        Main::m_CharDefaultGradeUpWindow->OpenWindow(m_pCharInvenData);
}

void CharCardInfoSlot::ClickCharPointSettingBtn() {
    if (m_pCharInvenData && Main::m_CharPointSettingWindow) Main::m_CharPointSettingWindow->OpenWindow(m_pCharInvenData);
}

void CharCardInfoSlot::ClickRuneSettingBtn() {
    if (!m_pCharInvenData) return;
    if (Main::m_RuneSettingWindow) Main::m_RuneSettingWindow->OpenWindow(m_pCharInvenData);
}

void CharCardInfoSlot::ClickLockBtn() {
    if (!m_pCharInvenData || m_LockToggle == nullptr || Main::m_INNWindowManager == nullptr) return;
    // The request runs on the inn, which outlives the card popup: closing the
    // card while the lock is in flight must not drop its answer or a second tap.
    INNWindowManager* inn = Main::m_INNWindowManager;
    // Sends the toggle's value after the tap, 1 for locked and 0 for unlocked, with the unique
    // index naming the owned hero. The record itself is not changed here.
    inn->StartTask(inn->REQ_setcharlock(m_LockToggle->value() ? 1 : 0, m_pCharInvenData->m_UniqueIndex));
}

// The component sits on the given object while the widgets hang under a child root, so SetData can
// hide the panel without switching off its own object.
CharCardInfoSlot* CharCardInfoSlot::Build(engine::SceneObject& object) {
    auto* panel = object.AddComponent<CharCardInfoSlot>();
    engine::SceneObject* root = object.CreateChild("Root");
    panel->m_Root = root;
    auto label = [](engine::SceneObject& parent, const char* name) {
        return parent.CreateChild(name)->AddComponent<widgets::Label>();
    };
    // Clicks are sent to the panel's object by handler name. Each name must match an entry in the
    // GC_MESSAGES list of the class.
    auto button = [&object](engine::SceneObject& parent, const char* name, const char* handler) {
        engine::SceneObject* child = parent.CreateChild(name);
        child->AddComponent<widgets::ClickMessageSender>(&object, handler);
        return child->AddComponent<widgets::Button>();
    };
    panel->m_GradeBG = root->CreateChild("GradeBG")->AddComponent<widgets::Sprite>();
    panel->m_NameLabel = label(*root, "Name");
    panel->m_StarController = CharStarController::Build(*root->CreateChild("Stars"));
    panel->m_InGUICharSortingController = HeroCardParts::BuildModelHolder(*root);
    panel->m_NPCRoot = root->CreateChild("NPCRoot")->AddComponent<NPCTalkSortOrderController>();
    panel->m_MatchSprite = root->CreateChild("MatchSprite")->AddComponent<widgets::Sprite>();
    for (std::size_t k = 0; k < panel->m_RuneSlots.size(); ++k)
        panel->m_RuneSlots[k] = RuneSlot::Build(*root->CreateChild("RuneSlot" + std::to_string(k)));
    panel->m_ArmyTypeIcon = root->CreateChild("ArmyType")->AddComponent<widgets::Sprite>();
    panel->m_NewMark = root->CreateChild("NewMark");
    engine::SceneObject* stats = root->CreateChild("StatRoot");
    panel->m_StatRoot = stats;
    // Created active; the first SetData with a record switches it off in favour of the stat page.
    panel->m_StoryRoot = root->CreateChild("StoryRoot");
    panel->m_CharStoryLabel = label(*panel->m_StoryRoot, "Story");
    panel->m_AtkLabel = label(*stats, "Atk");
    panel->m_HPLabel = label(*stats, "HP");
    panel->m_CriLabel = label(*stats, "Cri");
    panel->m_BattlePointLabel = label(*stats, "BattlePoint");
    panel->m_LevelLabel = label(*stats, "Level");
    panel->m_MaxLevelLabel = label(*stats, "MaxLevel");
    panel->m_ExpValue = label(*stats, "Exp");
    panel->m_ExpGauge = stats->CreateChild("ExpGauge")->AddComponent<widgets::Slider>();
    panel->m_SkillNameLabel = label(*stats, "SkillName");
    panel->m_SkillExplainLabel = label(*stats, "SkillExplain");
    panel->m_SkillIcon = stats->CreateChild("SkillIcon")->AddComponent<widgets::Sprite>();
    panel->m_BuffLabel = label(*stats, "Buff");
    for (std::size_t j = 0; j < panel->m_BuffSubGrade.size(); ++j)
        panel->m_BuffSubGrade[j] = stats->CreateChild("BuffGrade" + std::to_string(j))->AddComponent<widgets::Sprite>();
    panel->m_GradeSprite = stats->CreateChild("Grade")->AddComponent<widgets::Sprite>();
    panel->m_EquipPercentSlots = HeroCardParts::BuildEquipSlots(*stats);
    // The loop runs to a fixed 2, so it has to be kept in step with the sizes of the rank sprite
    // and label arrays.
    for (std::size_t k = 0; k < 2; ++k) {
        panel->m_RankSprite[k] = stats->CreateChild("RankSprite" + std::to_string(k))->AddComponent<widgets::Sprite>();
        panel->m_RankLabel[k] = label(*stats, ("RankLabel" + std::to_string(k)).c_str());
    }
    panel->m_EnchantBtn = button(*root, "EnchantBtn", "ClickEnchantBtn");
    panel->m_UpGradeBtn = button(*root, "UpGradeBtn", "ClickUpgradeBtn");
    panel->m_EnchantOptionBtn = button(*root, "EnchantOptionBtn", "ClickEnchantOptionBtn");
    panel->m_DefaultGradeUpBtn = button(*root, "DefaultGradeUpBtn", "ClickDefaultGradeUpBtn");
    panel->m_CharPointSettingBtn = button(*root, "CharPointSettingBtn", "ClickCharPointSettingBtn");
    panel->m_EquipEnchantBtn = button(*root, "EquipEnchantBtn", "ClickEquipEnchantBtn");
    panel->m_RuneSettingBtn = button(*root, "RuneSettingBtn", "ClickRuneSettingBtn");
    engine::SceneObject* lock = root->CreateChild("LockToggle");
    panel->m_LockToggle = lock->AddComponent<widgets::Toggle>();
    // A tap flips the toggle first, then asks the server (a fill sets the toggle without asking).
    lock->AddComponent<widgets::ClickMessageSender>(&object, "ClickLockBtn");
    lock->AddComponent<widgets::Button>();
    // Hidden until SetData receives a record.
    root->SetActive(false);
    return panel;
}

}  // namespace game
