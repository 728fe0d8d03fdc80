/*
 * Sends a hero's option re-roll, paid with a material hero and gold or with jewels, and stores the
 * skill slot the server drew. OpenWindow sets the target and then lists the options open to its
 * class; later changes of material only refresh the gold price and the buttons. SendReroll and
 * ApplyAnswer each serve both ways to pay, and the draw itself is never made here: the window only
 * learns its result from the answer.
 */
#include "heroes/EnchantOptionWindow.h"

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

// Positional like the other growth windows' tables. kMaterialLevel is how the level 100 rule for
// materials reaches the base, since this class does not override IsCandidate. The 0 after
// kRubyButtonId stands where the star upgrade has its jewel price label; no jewel price is written
// here.
const HeroGrowthWindow::Shape EnchantOptionWindow::kShape = {
    5200, 5202, 5205, 5206, 5207, 5208, 5230, 0, 5233, 5234, 5240, 1, 5299,
    InnCharListSlotOpenType::EnchantOptionResourcesList, InnCharListSlotOpenType::EnchantOptionResources, 0.9f,
    kMaterialLevel, kRubyButtonId, 0, 0};

engine::SceneObject* EnchantOptionWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = BuildShape(windowObject, kShape, "EnchantOptionPanel");
    // This label is not part of the common shape, so it is added to the finished panel under the
    // id that BindOwn looks up.
    WindowWidgets::Widget<widgets::Label>(*panel, "OptionListLabel", kOptionListLabelId);
    return panel;
}

void EnchantOptionWindow::BindOwn(Vesk_IDManager& ids) {
    m_EnchantOptionLabel = ids.FindInID<widgets::Label>(kOptionListLabelId);
}

// Walks the whole option table and keeps the rows in use for the class. The row's own text is the
// format: {0} takes the lower and {1} the upper end of the range. Each kept row ends in a line
// break, the last one too, and no table or no match gives an empty text.
std::string EnchantOptionWindow::OptionListText(int armyType) {
    std::string text;
    if (Main::m_GameTableManager == nullptr) return text;
    for (const auto& row : Main::m_GameTableManager->m_BUF) {
        if (!row || row->m_isUse == 0 || row->m_ArmyType != armyType) continue;
        text += text::Format(row->m_OptionDisplayText, row->m_RangeMin, row->m_RangeMax) + "\n";
    }
    return text;
}

void EnchantOptionWindow::OpenWindow(Record target) {
    if (!target) return;
    OpenOnTarget(std::move(target));
    // Has to follow OpenOnTarget, because the list is chosen by the army type of the current
    // target. It depends on nothing else, so choosing a material need not rebuild it.
    UpdateEnchantOptionList();
}

void EnchantOptionWindow::UpdateEnchantOptionList() {
    // With no label, target or hero row the text already shown stays.
    if (m_EnchantOptionLabel == nullptr || !m_TargetCharInvenData || !m_TargetCharInvenData->pCHT) return;
    m_EnchantOptionLabel->SetText(OptionListText(m_TargetCharInvenData->pCHT->m_ArmyType));
}

void EnchantOptionWindow::UpdateResourceCharList() {
    HeroGrowthWindow::UpdateResourceCharList();
    // The price is fixed, so it is shown even before a material is chosen; only the button waits
    // for one.
    if (m_EnchantPriceLabel) m_EnchantPriceLabel->SetText(text::Format("{0:N0}", kGoldPrice));
    SetButtonEnabled(m_EnchantButton, !m_ResourceCharList.empty() && HasGold(kGoldPrice));
    SetButtonEnabled(m_RubyEnchantButton, HasJewels(kRubyPrice));
}

void EnchantOptionWindow::ClickEnchantBtn() { StartTask(REQ_EnchantOptionChar()); }
void EnchantOptionWindow::ClickRubyEnchantBtn() { StartTask(REQ_RubyEnchantOptionChar()); }
engine::Task EnchantOptionWindow::REQ_EnchantOptionChar() { return SendReroll(true); }
engine::Task EnchantOptionWindow::REQ_RubyEnchantOptionChar() { return SendReroll(false); }

engine::Task EnchantOptionWindow::SendReroll(bool withMaterial) {
    if (!m_TargetCharInvenData) return engine::Task();
    const int target = m_TargetCharInvenData->m_UniqueIndex;
    const std::string materials = GetResourceCharUniqueIndexString();
    // A hero without a row sends army type 0.
    const int armyType = m_TargetCharInvenData->pCHT ? m_TargetCharInvenData->pCHT->m_ArmyType : 0;
    // The lambda uses only the copied locals and static members, so it holds no pointer to the
    // window and the values stay those of the click.
    std::function<void(RequestDictionary&)> keys = [=](RequestDictionary& dictionary) {
        dictionary.Add("TargetCharUniqueIndex", target);
        // A jewel re-roll carries the target alone: the materials, the army type and the
        // achievement count belong to the material request.
        if (!withMaterial) return;
        dictionary.Add("ResourceCharUniqueIndex", materials);
        dictionary.Add("ArmyType", armyType);
        if (AchievementListWindow* achievements = Main::m_AchievementListWindow) {
            achievements->AddAchievementCnt(kRerollAchievement, 1);
            dictionary.Add("NewAchievementState", achievements->CreateAchievementString());
        }
    };
    return SendGrowthRequest(withMaterial ? "enchantoptionchar" : "rubyenchantoptionchar",
                             withMaterial ? materials : std::string(), std::move(keys));
}

namespace {

// skillSlot is the only field the parse step below sets; target has to come from ApplyPaidAnswer,
// as the apply step uses it to find the hero.
struct RerollAnswer {
    int target = 0;
    int skillSlot = 0;
    std::int64_t total = 0;
};

}  // namespace

std::string EnchantOptionWindow::ApplyAnswer(const std::string& _Result, const std::string& _text, bool paidInJewels) {
    return ApplyPaidAnswer<RerollAnswer>(
        _Result, _text, paidInJewels ? "rubyenchantoptionchar" : "enchantoptionchar", paidInJewels,
        [](AnswerRecord& record, RerollAnswer& answer) {
            // A slot outside the hero row's skill list is refused, not stored.
            answer.skillSlot = record.IntInRange(2, 0, 9);
            return true;
        },
        [](const RerollAnswer& answer) {
            // Stores the index of the drawn slot, 0 to 9, not an option value. The hero is found
            // by the id in the answer, so it need not be the one the window shows by then.
            if (Main::m_CharacterManager) Main::m_CharacterManager->UpdateSkillIndexChar(answer.target, answer.skillSlot);
            return true;
        });
}

std::string EnchantOptionWindow::RES_EnchantOptionChar(const std::string& _Result, const std::string& _text) {
    return ApplyAnswer(_Result, _text, false);
}

std::string EnchantOptionWindow::RES_RubyEnchantOptionChar(const std::string& _Result, const std::string& _text) {
    return ApplyAnswer(_Result, _text, true);
}

}  // namespace game
