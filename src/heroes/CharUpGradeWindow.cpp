/*
 * Offers one hero's star upgrade for gold and a material hero or for jewels, and stores the grade
 * the server answers with. A change in the chosen material leads to UpdateResourceCharList, which
 * reprices both ways to pay and switches their buttons. Both clicks end in SendUpgrade and both
 * answers in ApplyAnswer, each steered by one flag, while opening, sending and the common answer
 * handling come from HeroGrowthWindow.
 */
#include "heroes/CharUpGradeWindow.h"

#include <optional>

#include "activities/AchievementListWindow.h"
#include "activities/ActivityAnswer.h"
#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "heroes/BeforeChar.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

// The values are positional, so their order must follow the fields of Shape. BuildWidgets and the
// constructor both use this one table, which keeps the ids of the built widgets and those the base
// class works with the same.
const HeroGrowthWindow::Shape CharUpGradeWindow::kShape = {
    3000, 3002, 3005, 3006, 3007, 3008, 3030, 3031, 3033, 3034, 3040, 1, 3099,
    InnCharListSlotOpenType::UpGradeResourceList, InnCharListSlotOpenType::UpgradeResource, 0.9f,
    0, kRubyButtonId, kRubyPriceLabelId, 0};

engine::SceneObject* CharUpGradeWindow::BuildWidgets(engine::SceneObject& windowObject) {
    return BuildShape(windowObject, kShape, "CharUpGradePanel");
}

// Goes from the material's grade to that grade's level cap, then to the level row of the cap. A
// missing material, table or row gives 0, so a price of 0 does not by itself mean that an upgrade
// can be bought; the gold button also asks for a material.
std::int64_t CharUpGradeWindow::GoldPrice(const CharInvenData* material) {
    if (material == nullptr || Main::m_GameTableManager == nullptr) return 0;
    const CharLevelTable* row = Main::m_GameTableManager->Find_LVT_Table(CharacterManager::GetMaxLevel(material->m_CurGrade));
    return row ? row->m_iMinExp : 0;
}

// Takes the grade after the upgrade, not the current one: a hero of grade 3 is priced with
// RubyPrice(4), which is 5000.
int CharUpGradeWindow::RubyPrice(int gradeToReach) {
    switch (gradeToReach) {
        case 2: return 1200;
        case 3: return 2400;
        case 4: return 5000;
        case 5: return 9000;
        case 6: return 18000;
        default: return 0;
    }
}

bool CharUpGradeWindow::isMatchingChar(const CharInvenData& hero) const {
    // Without a target nothing matches. IsCandidate forwards here, so this is the rule for which
    // heroes the window accepts as material.
    return m_TargetCharInvenData && hero.m_CurGrade == m_TargetCharInvenData->m_CurGrade &&
           CharacterManager::isMaxLevel(hero);
}

void CharUpGradeWindow::OpenWindow(Record target) {
    if (!target) return;
    m_fAddExp = 0;
    OpenOnTarget(std::move(target));
}

void CharUpGradeWindow::UpdateResourceCharList() {
    // The base step comes first, so the prices and button states set below are the ones that
    // stand.
    HeroGrowthWindow::UpdateResourceCharList();
    const CharInvenData* material = m_ResourceCharList.empty() ? nullptr : m_ResourceCharList.front().get();
    const std::int64_t price = GoldPrice(material);
    if (m_EnchantPriceLabel) m_EnchantPriceLabel->SetText(text::Format("{0:N0}", price));
    if (m_AfterCharSlot) m_AfterCharSlot->UpdateGrade(material ? 1 : 0);
    SetButtonEnabled(m_EnchantButton, material != nullptr && HasGold(price));
    const int ruby = m_TargetCharInvenData ? RubyPrice(m_TargetCharInvenData->m_CurGrade + 1) : 0;
    if (m_RubyEnchantRubyCntLabel) m_RubyEnchantRubyCntLabel->SetText(std::to_string(ruby));
    SetButtonEnabled(m_RubyEnchantButton, HasJewels(ruby));
}

void CharUpGradeWindow::ClickEnchantBtn() { StartTask(REQ_UpGradeChar()); }
void CharUpGradeWindow::ClickRubyEnchantBtn() { StartTask(REQ_RubyUpGradeChar()); }

engine::Task CharUpGradeWindow::REQ_UpGradeChar() { return SendUpgrade(true); }
engine::Task CharUpGradeWindow::REQ_RubyUpGradeChar() { return SendUpgrade(false); }

engine::Task CharUpGradeWindow::SendUpgrade(bool withMaterial) {
    if (!m_TargetCharInvenData) return engine::Task();
    const int target = m_TargetCharInvenData->m_UniqueIndex;
    const std::string materials = GetResourceCharUniqueIndexString();
    // Captures copies rather than the window, so the request names the target and materials of the
    // moment of the click even if the selection changes before the dictionary is filled.
    std::function<void(RequestDictionary&)> keys = [target, materials, withMaterial](RequestDictionary& dictionary) {
        dictionary.Add("TargetCharUniqueIndex", target);
        if (withMaterial) dictionary.Add("ResourceCharUniqueIndex", materials);
        if (AchievementListWindow* achievements = Main::m_AchievementListWindow) {
            // Counts first and builds the string second; the other way round, the state sent would
            // not include this upgrade. Material and jewel upgrades both count.
            achievements->AddAchievementCnt(kUpgradeAchievement, 1);
            dictionary.Add("NewAchievementState", achievements->CreateAchievementString());
        }
    };
    return SendGrowthRequest(withMaterial ? "upgradechar" : "rubyupgradechar", withMaterial ? materials : std::string(),
                             std::move(keys));
}

namespace {

// The parse step below sets only grade. The apply step also reads target, so that must be filled
// by ApplyPaidAnswer before the hero is updated.
struct UpgradeAnswer {
    int target = 0;
    int grade = 0;
    std::int64_t total = 0;
};

}  // namespace

std::string CharUpGradeWindow::ApplyAnswer(const std::string& _Result, const std::string& _text, bool paidInJewels) {
    return ApplyPaidAnswer<UpgradeAnswer>(
        _Result, _text, paidInJewels ? "rubyupgradechar" : "upgradechar", paidInJewels,
        [](AnswerRecord& record, UpgradeAnswer& answer) {
            // Field 2 of the answer is the new grade itself, not a step to add, and must lie
            // between 1 and 7.
            answer.grade = record.IntInRange(2, 1, 7);
            return true;
        },
        [](const UpgradeAnswer& answer) {
            if (Main::m_CharacterManager) Main::m_CharacterManager->UpdateGradeInvenChar(answer.target, answer.grade);
            return true;
        });
}

std::string CharUpGradeWindow::RES_UpGradeChar(const std::string& _Result, const std::string& _text) {
    return ApplyAnswer(_Result, _text, false);
}

std::string CharUpGradeWindow::RES_RubyUpGradeChar(const std::string& _Result, const std::string& _text) {
    return ApplyAnswer(_Result, _text, true);
}

}  // namespace game
