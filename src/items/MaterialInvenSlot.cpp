/*
 * Builds a material slot, draws one material row in it and acts on a click. SetData stores the row
 * and the mode and draws at once; UpdateWindow can be called again later to show changed counts,
 * since the slot keeps a pointer to the table row. The mode decides which count and extra labels
 * are drawn, while a click looks at the item type first and at the mode after that.
 */
#include "items/MaterialInvenSlot.h"

#include "activities/FarmWindow.h"
#include "activities/SeedListWindow.h"
#include "core/Main.h"
#include "data/ActivityRows.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "engine/SceneObject.h"
#include "heroes/CharStarController.h"
#include "items/MaterialItemManager.h"
#include "items/RefiningWindow.h"
#include "items/SellMaterialWindow.h"
#include "items/UsePotionWindow.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

// The farm labels are made only on request and stay null otherwise, which is why UpdateWindow
// tests them even in the seed modes.
MaterialInvenSlot* MaterialInvenSlot::Build(engine::SceneObject& slotObject, bool withFarmLabels) {
    MaterialInvenSlot* slot = slotObject.AddComponent<MaterialInvenSlot>();
    slot->m_GradeBG = slotObject.CreateChild("GradeBG")->AddComponent<widgets::Sprite>();
    slot->m_IconSprite = slotObject.CreateChild("Icon")->AddComponent<widgets::Sprite>();
    slot->m_ItemNameLabel = slotObject.CreateChild("Name")->AddComponent<widgets::Label>();
    slot->m_ItemCntLabel = slotObject.CreateChild("Cnt")->AddComponent<widgets::Label>();
    slot->m_PriceLabel = slotObject.CreateChild("Price")->AddComponent<widgets::Label>();
    slot->m_StarController = CharStarController::Build(*slotObject.CreateChild("Stars"));
    if (withFarmLabels) {
        slot->m_NeedMin = slotObject.CreateChild("NeedMin")->AddComponent<widgets::Label>();
        slot->m_CompleteGoldLabel = slotObject.CreateChild("CompleteGold")->AddComponent<widgets::Label>();
    }
    slotObject.AddComponent<widgets::Button>();
    // The click is sent by name to the slot's own object, so the text must match the method
    // registered in GC_MESSAGES.
    slotObject.AddComponent<widgets::ClickMessageSender>(&slotObject, "ClickBtn");
    return slot;
}

// Both ends belong to the range: 20 and 29 are potions, 19 and 30 are not.
bool MaterialInvenSlot::IsPotion(const MaterialItemTable& row) {
    return row.m_ItemType >= kFirstPotionItemType && row.m_ItemType <= kLastPotionItemType;
}

void MaterialInvenSlot::SetData(MaterialItemTable* _pMIT, MaterialInvenSlotOpenType _OpenType) {
    m_pMIT = _pMIT;
    m_MaterialInvenSlotOpenType = _OpenType;
    UpdateWindow();
}

void MaterialInvenSlot::UpdateWindow() {
    // Without a row nothing is drawn or cleared, so the widgets keep what they showed before.
    if (m_pMIT == nullptr) return;
    const MaterialItemTable& row = *m_pMIT;
    if (m_GradeBG) m_GradeBG->SetSpriteName(text::Format("box_{0}grade", row.m_Grade));
    if (m_IconSprite) m_IconSprite->SetSpriteName(row.m_ItemImageFileName);
    // The name in the player's language, as every other material display shows it.
    if (m_ItemNameLabel)
        m_ItemNameLabel->SetText(text::Format("{0}", InLanguage(row.m_ItemName, CommonFuctions::SelectedLanguageIndex())));
    const int unitPrice = MaterialItemManager::UnitSellPrice(row);
    if (m_PriceLabel) m_PriceLabel->SetText(text::Format("{0:N0}", unitPrice));

    // Name, icon, frame and price are the same in each mode; only the count and the farm labels
    // differ.
    switch (m_MaterialInvenSlotOpenType) {
        case MaterialInvenSlotOpenType::Inven:
        case MaterialInvenSlotOpenType::Sell:
        case MaterialInvenSlotOpenType::RuneCreate:
            if (m_ItemCntLabel) m_ItemCntLabel->SetText(text::Format("{0}", row.m_CurCnt));
            break;
        case MaterialInvenSlotOpenType::SeedList:
        case MaterialInvenSlotOpenType::SelectedSeedSlot: {
            if (m_ItemCntLabel) m_ItemCntLabel->SetText(text::Format("{0}", row.m_CurCnt));
            const FarmTable* plant =
                Main::m_GameTableManager ? Main::m_GameTableManager->Find_FAT_Table_by_MITIndex(row.m_iIndex) : nullptr;
            // This leaves only the switch: a material without a farm row still gets its count and
            // its stars, but the farm labels are not written.
            if (plant == nullptr) break;
            // The text reads "time needed: {0} minutes", and the one below "gold at harvest: {0}".
            if (m_NeedMin) m_NeedMin->SetText(text::Format("필요시간 : [22ff22]{0}분[-]", plant->PlantNeedMin));
            // Harvest gold is grade x growing minutes x 100 plus ten times the unit selling price.
            // Grade 3, 60 minutes and a price of 50 give 18000 + 500 = 18500. The casts come first
            // so that the products are worked out in 64 bits.
            const long long harvest = static_cast<long long>(row.m_Grade) * plant->PlantNeedMin * 100 +
                                      static_cast<long long>(unitPrice) * 10;
            if (m_CompleteGoldLabel) m_CompleteGoldLabel->SetText(text::Format("수확시 골드 : [FFED00]{0}[-]", harvest));
            break;
        }
        case MaterialInvenSlotOpenType::RefineResult:
            // Reads the refining counter of the row, not the owned count the other modes show.
            if (m_ItemCntLabel) m_ItemCntLabel->SetText(text::Format("{0}", row.m_RefineCurCnt));
            break;
        case MaterialInvenSlotOpenType::QuestListSlot:
            break;
    }
    if (m_StarController) m_StarController->SetStar(row.m_Grade);
}

void MaterialInvenSlot::ClickBtn() {
    if (m_pMIT == nullptr) return;
    MaterialItemTable* row = m_pMIT;
    if (row->m_ItemType == kKryptoniteItemType && Main::m_RefiningWindow) Main::m_RefiningWindow->OpenWindow(row);
    // Tested before the modes, so a potion opens its use popup from whatever list it is clicked
    // in. The return keeps an inventory click on a potion from opening the selling popup too.
    if (IsPotion(*row)) {
        if (Main::m_UsePotionWindow) Main::m_UsePotionWindow->OpenWindow(row);
        return;
    }
    // The seed is handed to the farm first, then the list closes, as the choice is made. The
    // chosen-seed slot has another mode, so a click on it does not pass through here.
    if (m_MaterialInvenSlotOpenType == MaterialInvenSlotOpenType::SeedList) {
        if (Main::m_FarmWindow) Main::m_FarmWindow->SetCurSeed(row);
        if (Main::m_SeedListWindow) Main::m_SeedListWindow->CloseWindow();
        return;
    }
    if (m_MaterialInvenSlotOpenType == MaterialInvenSlotOpenType::Inven && Main::m_SellMaterialWindow)
        Main::m_SellMaterialWindow->OpenWindow(row);
}

}  // namespace game
