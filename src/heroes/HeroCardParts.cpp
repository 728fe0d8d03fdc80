/*
 * Places a hero's model, equipment slots and skill lines under scene objects that the caller
 * passes in. The build functions create the child objects once, and the show and fill functions
 * later write hero data into them. No state is kept here: hero data comes in as arguments and
 * table rows come through Main::m_GameTableManager, and a missing holder, hero row or table
 * manager ends the call early.
 */
#include "heroes/HeroCardParts.h"

#include "core/Main.h"
#include "data/ArmyType.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/LangTexts.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "heroes/HeroCardText.h"
#include "items/EquipSlot_Percent.h"
#include "ui/CommonFuctions.h"
#include "ui/InGUICharSortingController.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

engine::SceneObject* HeroCardParts::ShowModel(InGUICharSortingController* holder, const CharInvenData& hero) {
    if (holder == nullptr) return nullptr;
    // A hero without a table row hands on an empty name, and the overload's Exists check then
    // decides whether the fallback model stands in.
    return ShowModel(&holder->gameObject(), hero.pCHT != nullptr ? hero.pCHT->m_ModelName : std::string());
}

engine::SceneObject* HeroCardParts::ShowModel(engine::SceneObject* holder, const std::string& modelName) {
    if (holder == nullptr) return nullptr;
    // Clearing comes before Instantiate, so repeated calls do not stack models and the new one is
    // not swept away with the old. When Instantiate fails, the holder is therefore left empty.
    Vesk_IDManager::ClearSubObj(holder);
    engine::Resources& resources = holder->runtime().resources();
    const std::string_view name = resources.Exists(modelName) ? std::string_view(modelName) : std::string_view(kFallbackModel);
    engine::SceneObject* model = resources.Instantiate(name, holder);
    if (model == nullptr) return nullptr;
    // The order matters: the recursive call also sets the model's own layer, and the next line
    // then puts only the model itself back on the holder's layer. Swapped, the model would end on
    // kUILayer.
    model->SetLayerRecursively(kUILayer);
    model->SetLayer(holder->layer());
    return model;
}

void HeroCardParts::RemoveModel(InGUICharSortingController* holder) {
    if (holder != nullptr) Vesk_IDManager::ClearSubObj(&holder->gameObject());
}

void HeroCardParts::FillEquipSlots(const EquipSlots& slots, CharInvenData& hero) {
    GameTableManager* tables = Main::m_GameTableManager;
    // Only a missing first slot stops the whole fill; a gap further on is skipped by the loop and
    // the later slots are still filled.
    if (slots[0] == nullptr || tables == nullptr || hero.pCHT == nullptr) return;
    const int armyType = hero.pCHT->m_ArmyType;
    for (int s = 0; s < CharInvenData::kOptionSlots; ++s) {
        EquipSlot_Percent* slot = slots[static_cast<std::size_t>(s)];
        if (slot == nullptr) continue;
        slot->SetData(&hero, tables->Find_PartMaxMIX_Table(true, 0, armyType, s), static_cast<ArmyType>(armyType), s);
    }
}

bool HeroCardParts::FillSkill(const CharInvenData& hero, float attack, widgets::Label* name, widgets::Label* explain,
                              widgets::Sprite* icon) {
    const CharTable* row = hero.pCHT;
    GameTableManager* tables = Main::m_GameTableManager;
    // Entry 3 of m_SkillIndexs only tells whether the row has a skill; the skill shown is picked
    // from m_SkillArray by the hero's own m_SkillIndexi.
    if (row == nullptr || tables == nullptr || row->m_SkillIndexs[3] == -1) return false;
    const int slot = hero.m_SkillIndexi;
    // The range is checked while the index is still signed, because a negative value cast to
    // size_t would become a huge index.
    if (slot < 0 || slot >= static_cast<int>(row->m_SkillArray.size())) return false;
    const SkillTable* skill = tables->Find_SKT_Table(row->m_SkillArray[static_cast<std::size_t>(slot)]);
    if (skill == nullptr) return false;
    // Nothing is written before every lookup has succeeded. From here each widget is optional, and
    // a null one changes neither the others nor the true result.
    if (name) name->SetText(InLanguage(skill->m_SkillName, CommonFuctions::SelectedLanguageIndex()));
    if (explain) explain->SetText(HeroCardText::SkillSpecificString(attack, *skill, hero));
    if (icon) {
        icon->SetSpriteName(skill->m_SkillIconName);
        icon->gameObject().SetActive(true);
    }
    return true;
}

InGUICharSortingController* HeroCardParts::BuildModelHolder(engine::SceneObject& parent) {
    engine::SceneObject* holder = parent.CreateChild("Model");
    holder->SetLayer(kUILayer);
    return holder->AddComponent<InGUICharSortingController>();
}

HeroCardParts::EquipSlots HeroCardParts::BuildEquipSlots(engine::SceneObject& parent) {
    EquipSlots slots{};
    // The position in the array is the option slot number that FillEquipSlots passes to the
    // tables, so the children must be built and stored in this order.
    for (std::size_t s = 0; s < slots.size(); ++s)
        slots[s] = EquipSlot_Percent::Build(*parent.CreateChild("EquipPercentSlot" + std::to_string(s)));
    return slots;
}

}  // namespace game
