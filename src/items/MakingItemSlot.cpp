/*
 * Builds a row of the crafting list, fills it from a recipe and passes its clicks to the crafting
 * window. BuildRow creates the widgets and stores them in the slot, SetData then shows a recipe
 * through them, and the gauge is worked out from the material counts at that moment. A later
 * change in materials shows only after SetData runs again.
 */
#include "items/MakingItemSlot.h"

#include <algorithm>

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "engine/SceneObject.h"
#include "items/MakingWindow.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"

namespace game {

void MakingItemSlot::BuildRow(engine::SceneObject& row) {
    MakingItemSlot* slot = row.AddComponent<MakingItemSlot>();
    slot->m_ItemImageSprite = row.CreateChild("ItemImage")->AddComponent<widgets::Sprite>();
    slot->m_DressImageSprite = row.CreateChild("DressImage")->AddComponent<widgets::Sprite>();
    slot->m_ItemNameLabel = row.CreateChild("Name")->AddComponent<widgets::Label>();
    slot->m_MaterialProgressBar = row.CreateChild("Progress")->AddComponent<widgets::Slider>();
    slot->m_GradeBG = row.CreateChild("GradeBG")->AddComponent<widgets::Sprite>();
    row.AddComponent<widgets::Button>();
    // The click is sent by method name to this same row, so the text must stay equal to the name
    // of ClickBtn.
    row.AddComponent<widgets::ClickMessageSender>(&row, "ClickBtn");
}

void MakingItemSlot::SetData(MaterialMixTable* _pMIX) {
    m_pMIX = _pMIX;
    // A null recipe is stored, but the row keeps its previous look.
    if (_pMIX == nullptr) return;
    // Reset first, because a refilled row could otherwise keep the frame of its former recipe.
    if (m_GradeBG) m_GradeBG->SetSpriteName("box_1grade");
    if (m_DressImageSprite) m_DressImageSprite->gameObject().SetActive(false);
    if (m_ItemImageSprite) m_ItemImageSprite->gameObject().SetActive(true);
    if (_pMIX->m_iResultType == 2) {
        const SummonStoneTable* stone = Main::m_GameTableManager ? Main::m_GameTableManager->Find_SUT_Table(_pMIX->m_iResultTypeArryIndex) : nullptr;
        // Stone indexes start one below the frame names: index 2 gives box_3grade.
        if (stone && m_GradeBG) m_GradeBG->SetSpriteName(text::Format("box_{0}grade", stone->m_iIndex + 1));
    } else if ((_pMIX->m_iResultType == 1 || _pMIX->m_iResultType == 3) && m_GradeBG) {
        m_GradeBG->SetSpriteName("box_5grade");
    }
    if (m_ItemImageSprite) m_ItemImageSprite->SetSpriteName(_pMIX->m_ItemImageFileName);
    if (m_MaterialProgressBar) m_MaterialProgressBar->SetValue(GetMakingGauge());
    if (m_ItemNameLabel)
        m_ItemNameLabel->SetText(text::Format("{0}", InLanguage(_pMIX->m_ItemName, CommonFuctions::SelectedLanguageIndex())));
}

float MakingItemSlot::GetMakingGauge() const {
    if (m_pMIX == nullptr || Main::m_GameTableManager == nullptr) return 0;
    int found = 0;
    int complete = 0;
    // Stops at the shorter list, so an index without a count is ignored.
    for (std::size_t i = 0; i < m_pMIX->m_NeedItemsIndex.size() && i < m_pMIX->m_NeedItemsCnt.size(); ++i) {
        const MaterialItemTable* material = Main::m_GameTableManager->Find_MIT_Table(m_pMIX->m_NeedItemsIndex[i]);
        // Unknown materials count neither as found nor as missing.
        if (material == nullptr) continue;
        ++found;
        // Only a full amount counts: needing 10 and 5 while holding 10 and 4 gives 1 of 2, a gauge
        // of 0.5.
        if (m_pMIX->m_NeedItemsCnt[i] <= 0 || material->m_CurCnt >= m_pMIX->m_NeedItemsCnt[i]) ++complete;
    }
    // A recipe none of whose materials exists has nothing at hand.
    return found > 0 ? static_cast<float>(complete) / static_cast<float>(found) : 0.0f;
}

void MakingItemSlot::ClickBtn() {
    if (Main::m_MakingWindow) Main::m_MakingWindow->ClickMakingItemSlot(this);
}

}  // namespace game
