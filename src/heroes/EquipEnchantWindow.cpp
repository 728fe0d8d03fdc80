/*
 * Raises a hero's option values for a material hero and gold or for jewels, and takes the new
 * values from the server. UpdateResourceCharList works out the gain of each slot and keeps the sum
 * in m_iTotalAddValue, which both click handlers read to stop when nothing is left to gain; it
 * must therefore have run for the current target before a click. The gains shown are a preview
 * only: the request carries no values, and the answer's list replaces the old ones.
 */
#include "heroes/EquipEnchantWindow.h"

#include <optional>

#include "activities/ActivityAnswer.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/WindowWidgets.h"
#include "data/CellParsers.h"
#include "data/CharacterManager.h"
#include "heroes/CharUpGradeWindow.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

// Same field order as the other growth windows' tables. kMaterialLevel hands the base the level
// 100 rule for materials; this class adds no candidate check of its own.
const HeroGrowthWindow::Shape EquipEnchantWindow::kShape = {
    14100, 14102, 14105, 14106, 14107, 14108, 14130, 14131, 14133, 14134, 14140, 1, 14199,
    InnCharListSlotOpenType::EnchantEquipCharResourcesList, InnCharListSlotOpenType::EnchantEquipCharResources, 0.9f,
    kMaterialLevel, kRubyButtonId, kRubyPriceLabelId, 0};

engine::SceneObject* EquipEnchantWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = BuildShape(windowObject, kShape, "EquipEnchantPanel");
    // The labels share one name and differ by id, counted up from 14150 in slot order. BindOwn
    // runs the same loop, so both must change together.
    for (int i = 0; i < CharInvenData::kOptionSlots; ++i)
        WindowWidgets::Widget<widgets::Label>(*panel, "GainLabel", kFirstGainLabelId + i);
    return panel;
}

void EquipEnchantWindow::BindOwn(Vesk_IDManager& ids) {
    for (int i = 0; i < CharInvenData::kOptionSlots; ++i)
        m_EquipStateAddValue[static_cast<std::size_t>(i)] = ids.FindInID<widgets::Label>(kFirstGainLabelId + i);
}

// Cuts the last step so that a value lands exactly on the cap: 297 still gains 3, 298 gains 2, 299
// gains 1 and 300 gains 0. The first test also keeps a value already past 300 from getting a
// negative gain.
int EquipEnchantWindow::Gain(int value) {
    if (value >= kSlotCap) return 0;
    if (value + kGainPerSlot > kSlotCap) return kSlotCap - value;
    return kGainPerSlot;
}

// Shares the star upgrade's formula, so a change to that price changes this one too.
std::int64_t EquipEnchantWindow::GoldPrice(const CharInvenData* material) { return CharUpGradeWindow::GoldPrice(material); }

void EquipEnchantWindow::OpenWindow(Record target) {
    if (target) OpenOnTarget(std::move(target));
}

void EquipEnchantWindow::UpdateResourceCharList() {
    HeroGrowthWindow::UpdateResourceCharList();
    const CharInvenData* material = m_ResourceCharList.empty() ? nullptr : m_ResourceCharList.front().get();
    const std::int64_t price = GoldPrice(material);
    if (m_EnchantPriceLabel) m_EnchantPriceLabel->SetText(text::Format("{0:N0}", price));
    // The sum starts anew on each refresh, otherwise the gains of earlier ones would pile up.
    // Values of 300, 299, 298 and 100 give 0 + 1 + 2 + 3 = 6.
    m_iTotalAddValue = 0;
    for (std::size_t i = 0; i < m_EquipStateAddValue.size(); ++i) {
        const int gain = m_TargetCharInvenData ? Gain(m_TargetCharInvenData->m_BuffValue[i]) : 0;
        m_iTotalAddValue += gain;
        if (m_EquipStateAddValue[i]) m_EquipStateAddValue[i]->SetText(text::Format("+{0}", gain));
    }
    SetButtonEnabled(m_EnchantButton, material != nullptr && HasGold(price));
    if (m_RubyEnchantRubyCntLabel) m_RubyEnchantRubyCntLabel->SetText(std::to_string(kRubyPrice));
    SetButtonEnabled(m_RubyEnchantButton, HasJewels(kRubyPrice));
}

void EquipEnchantWindow::ClickEnchantBtn() {
    // A total of 0 means that no slot has room left, or that there is no target; either way no
    // request starts.
    if (m_iTotalAddValue <= 0) return ActivityAnswer::ShowPlain(kCapText);
    StartTask(REQ_EquipEnchantChar());
}

void EquipEnchantWindow::ClickRubyEnchantBtn() {
    // Jewels are checked before the cap, so a player short of both jewels and room sees the jewel
    // message.
    if (!HasJewels(kRubyPrice)) return ActivityAnswer::ShowPlain(NumberedMessage::Text(kNotEnoughJewelsMessage));
    if (m_iTotalAddValue <= 0) return ActivityAnswer::ShowPlain(kCapText);
    StartTask(REQ_RubyEquipEnchantChar());
}

engine::Task EquipEnchantWindow::REQ_EquipEnchantChar() { return SendEnchant(true); }
engine::Task EquipEnchantWindow::REQ_RubyEquipEnchantChar() { return SendEnchant(false); }

engine::Task EquipEnchantWindow::SendEnchant(bool withMaterial) {
    if (!m_TargetCharInvenData) return engine::Task();
    const int target = m_TargetCharInvenData->m_UniqueIndex;
    const std::string materials = GetResourceCharUniqueIndexString();
    std::function<void(RequestDictionary&)> keys = [target, materials, withMaterial](RequestDictionary& dictionary) {
        // Only ids are sent. The new values are left to the server, so kGainPerSlot and kSlotCap
        // here must agree with its rule for the preview to hold.
        dictionary.Add("TargetCharUniqueIndex", target);
        if (withMaterial) dictionary.Add("ResourceCharUniqueIndex", materials);
    };
    return SendGrowthRequest(withMaterial ? "equipenchantchar" : "rubyequipenchantchar",
                             withMaterial ? materials : std::string(), std::move(keys));
}

namespace {

// values holds the full new option values in slot order, not the gains.
struct EquipEnchantAnswer {
    int target = 0;
    std::vector<int> values;
    std::int64_t total = 0;
};

}  // namespace

// Parsing succeeds only if field 2 splits into a list of numbers; the apply step then writes that
// list to the hero.
std::string EquipEnchantWindow::ApplyAnswer(const std::string& _Result, const std::string& _text, bool paidInJewels) {
    return ApplyPaidAnswer<EquipEnchantAnswer>(
        _Result, _text, paidInJewels ? "rubyequipenchantchar" : "equipenchantchar", paidInJewels,
        [](AnswerRecord& record, EquipEnchantAnswer& answer) { return CellParsers::DotSplit(answer.values, record.Text(2)); },
        [](const EquipEnchantAnswer& answer) {
            // Looks the hero up by the id in the answer instead of using the window's target,
            // which may have changed while the request was under way.
            Record hero = Main::m_CharacterManager ? Main::m_CharacterManager->FindInvenChar(answer.target) : nullptr;
            // A hero no longer in the inventory makes the apply step report failure, with nothing
            // written.
            if (!hero) return false;
            // Clearing first means a short answer leaves no old values behind: two values, 12 and
            // 15, give 12, 15, 0, 0. The loop's second bound drops values beyond the last slot.
            hero->m_BuffValue.fill(0);
            for (std::size_t i = 0; i < answer.values.size() && i < hero->m_BuffValue.size(); ++i)
                hero->m_BuffValue[i] = answer.values[i];
            return true;
        });
}

std::string EquipEnchantWindow::RES_EquipEnchantChar(const std::string& _Result, const std::string& _text) {
    return ApplyAnswer(_Result, _text, false);
}

std::string EquipEnchantWindow::RES_RubyEquipEnchantChar(const std::string& _Result, const std::string& _text) {
    return ApplyAnswer(_Result, _text, true);
}

}  // namespace game
