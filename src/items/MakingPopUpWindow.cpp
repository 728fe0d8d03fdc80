/*
 * Shows one recipe in a popup and lets the player choose how many to make. The widgets are created
 * under fixed ids and later looked up by the same ids, so building must come before InitGUI; the
 * widget pointers stay null until then. OpenWindow takes the recipe from a slot, works out how
 * many the owned materials allow and sets the slider, button and label from that number. Moving
 * the slider rewrites m_MakingCnt, which the crafting room reads when the make button is pressed.
 */
#include "items/MakingPopUpWindow.h"

#include <algorithm>

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "engine/SceneObject.h"
#include "items/EquipWindow.h"
#include "items/ItemCountSlider.h"
#include "items/MakingItemSlot.h"
#include "items/PrincessSkillIconInDressRoom.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/ItemSlot.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {

namespace {
// The result when no material limits the making, as for a recipe without needed materials. It is
// also the highest count CalculateMakingCnt can return.
constexpr int kNoMaterialCount = 99999;
}

void MakingPopUpWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* popup = WindowWidgets::PlainPanel(windowObject, "MakingPopUp", kPanelId);
    MakingItemSlot::BuildRow(*WindowWidgets::Element(*popup, "HeadSlot", kHeadSlotId));
    WindowWidgets::Widget<widgets::Label>(*popup, "CountLabel", kCountLabelId);
    WindowWidgets::Widget<widgets::Slider>(*popup, "CountSlider", kSliderId);
    WindowWidgets::Widget<widgets::Button>(*popup, "MakeBtn", kMakeButtonId);
    WindowWidgets::Widget<widgets::Button>(*popup, "CloseBtn", kCloseButtonId);
    WindowWidgets::Widget<widgets::Label>(*popup, "ExplainLabel", kExplainLabelId);
    // The eight slots take ids 2720 to 2727. The next id in use is 2730, so two more slots would
    // fit before the run meets kNormalExplainId.
    for (int i = 0; i < 8; ++i) {
        const std::string name = text::Format("ResourceSlot{0}", i);
        ItemSlot::BuildWidgets(*WindowWidgets::Element(*popup, name.c_str(), kFirstResourceSlotId + i), true, false);
    }
    WindowWidgets::Element(*popup, "NormalExplain", kNormalExplainId);
    engine::SceneObject* dress = WindowWidgets::Element(*popup, "DressExplain", kDressExplainId);
    WindowWidgets::Widget<widgets::Label>(*dress, "DressExplainLabel", kDressExplainLabelId);
    for (int i = 0; i < 4; ++i) {
        const std::string name = text::Format("SkillIcon{0}", i);
        PrincessSkillIconInDressRoom::Build(*WindowWidgets::Element(*dress, name.c_str(), kFirstSkillIconId + i));
    }
}

void MakingPopUpWindow::InitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindObjectInID(kPanelId);
    m_MakingItemSlot = ids->FindInID<MakingItemSlot>(kHeadSlotId);
    m_MakingCntLabel = ids->FindInID<widgets::Label>(kCountLabelId);
    m_MakingCntSlider = ids->FindInID<widgets::Slider>(kSliderId);
    m_MakingBtn = ids->FindInID<widgets::Button>(kMakeButtonId);
    m_MakingItemExplainLabel = ids->FindInID<widgets::Label>(kExplainLabelId);
    for (int i = 0; i < 8; ++i) m_ResourcesSlot[i] = ids->FindInID<ItemSlot>(kFirstResourceSlotId + i);
    m_NorExplainObj = ids->FindObjectInID(kNormalExplainId);
    m_PCTExplainObj = ids->FindObjectInID(kDressExplainId);
    m_PCTExp_ExplainLabel = ids->FindInID<widgets::Label>(kDressExplainLabelId);
    for (int i = 0; i < 4; ++i) m_PrincessSkillIconInDressRoom[i] = ids->FindInID<PrincessSkillIconInDressRoom>(kFirstSkillIconId + i);
    // The handler captures this object, so the popup must stay at the same address for as long as
    // the slider can call it.
    if (m_MakingCntSlider) m_MakingCntSlider->AddOnChange([this](float) { ChangeMakingItemCntSlider(); });
}

// Each material allows owned / needed makings, rounded down, and the smallest result wins. With 10
// owned of 3 needed and 5 owned of 2 needed, the materials allow 3 and 2, so the answer is 2.
int MakingPopUpWindow::CalculateMakingCnt() const {
    if (m_pMIX == nullptr || Main::m_GameTableManager == nullptr) return 0;
    int allowed = kNoMaterialCount;
    for (std::size_t j = 0; j < m_pMIX->m_NeedItemsIndex.size() && j < m_pMIX->m_NeedItemsCnt.size(); ++j) {
        const MaterialItemTable* material = Main::m_GameTableManager->Find_MIT_Table(m_pMIX->m_NeedItemsIndex[j]);
        // A material without a table row, or with a needed count of zero or less, sets no limit.
        // The test also keeps the division below from dividing by zero.
        if (material == nullptr || m_pMIX->m_NeedItemsCnt[j] <= 0) continue;
        // A negative owned count is taken as 0 and so allows no making.
        allowed = std::min(allowed, std::max(0, material->m_CurCnt) / m_pMIX->m_NeedItemsCnt[j]);
    }
    if (m_pMIX->m_iResultType == EquipWindow::kEquipResultType && allowed >= 1) return 1;
    return allowed;
}

void MakingPopUpWindow::EmptyAllResourceSlot() {
    for (ItemSlot* slot : m_ResourcesSlot)
        if (slot) slot->SetData(nullptr, ItemSlotOpenType::MakingPopUp, -1);
}

// Without a slider the count stays as it was and only the label is written again.
void MakingPopUpWindow::ChangeMakingItemCntSlider() {
    if (m_MakingCntSlider)
        m_MakingCnt = ItemCountSlider::CountAt(m_MakingCntSlider->value(), ItemCountSlider::Positions(m_MakingCntSlider));
    if (m_MakingCntLabel) m_MakingCntLabel->SetText(text::Format("{0}", m_MakingCnt));
}

// May be called again while the popup is open, even with the popup's own head slot, to show
// changed counts. A null slot or one without a recipe leaves the popup as it is.
void MakingPopUpWindow::OpenWindow(MakingItemSlot* _Slot) {
    if (_Slot == nullptr || _Slot->m_pMIX == nullptr) return;
    m_pMIX = _Slot->m_pMIX;
    const int language = CommonFuctions::SelectedLanguageIndex();
    if (m_MakingItemSlot) m_MakingItemSlot->SetData(m_pMIX);
    if (m_MakingItemExplainLabel) m_MakingItemExplainLabel->SetText(text::Format("{0}", InLanguage(m_pMIX->m_ItemExplain, language)));
    // Emptied first because the loop below fills only as many slots as the recipe needs: after a
    // recipe of five materials, one of three would otherwise still show the old fourth and fifth.
    EmptyAllResourceSlot();
    // Stops at the shorter of the two lists and at the eight slots. CalculateMakingCnt goes by the
    // lists alone.
    for (std::size_t i = 0; i < m_pMIX->m_NeedItemsIndex.size() && i < m_pMIX->m_NeedItemsCnt.size() && i < m_ResourcesSlot.size(); ++i) {
        MaterialItemTable* material = Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIT_Table(m_pMIX->m_NeedItemsIndex[i]) : nullptr;
        if (material && m_ResourcesSlot[i]) m_ResourcesSlot[i]->SetData(material, ItemSlotOpenType::MakingPopUp, m_pMIX->m_NeedItemsCnt[i]);
    }
    const int allowed = CalculateMakingCnt();
    if (allowed != 0) {
        // Equipment and dresses are made on the equipment screen.
        if (m_MakingBtn) m_MakingBtn->SetIsEnabled(!EquipWindow::MadeOnEquipScreen(*m_pMIX));
        // A slider is of use only when there is a choice. With 4 allowed it gets 4 steps; with 1
        // allowed, which is the most equipment can have, it is hidden and the count is fixed at 1.
        if (allowed > 1 && m_MakingCntSlider) {
            m_MakingCntSlider->SetNumberOfSteps(allowed);
            m_MakingCntSlider->gameObject().SetActive(true);
        } else {
            ItemCountSlider::Hide(m_MakingCntSlider);
        }
        m_MakingCnt = 1;
    } else {
        m_MakingCnt = 0;
        if (m_MakingBtn) m_MakingBtn->SetIsEnabled(false);
        ItemCountSlider::Hide(m_MakingCntSlider);
    }
    CommonFuctions::ActiveSubBtnState(m_MakingBtn);
    // Setting the slider can run ChangeMakingItemCntSlider, which overwrites m_MakingCnt. The
    // count is kept aside and put back, so the popup opens at 1, or at 0 when the materials do not
    // suffice.
    const int count = m_MakingCnt;
    if (m_MakingCntSlider) m_MakingCntSlider->SetValue(0);
    m_MakingCnt = count;
    if (m_MakingCntLabel) m_MakingCntLabel->SetText(text::Format("{0}", m_MakingCnt));
    const bool dress = m_pMIX->m_iResultType == EquipWindow::kDressResultType;
    if (m_NorExplainObj) m_NorExplainObj->SetActive(!dress);
    if (m_PCTExplainObj) m_PCTExplainObj->SetActive(dress);
    if (dress) {
        if (m_PCTExp_ExplainLabel) m_PCTExp_ExplainLabel->SetText(InLanguage(m_pMIX->m_ItemExplain, language));
        // Goes over the icons, not the skills, so that each icon is set anew: for a dress with two
        // skills the last two icons get -1 and none keeps a skill of the dress shown before.
        for (std::size_t j = 0; j < m_PrincessSkillIconInDressRoom.size(); ++j)
            PrincessSkillIconInDressRoom::ShowSkill(m_PrincessSkillIconInDressRoom[j],
                                                    j < m_pMIX->m_PrincessSkillList.size() ? m_pMIX->m_PrincessSkillList[j] : -1);
    }
    m_isVisible = true;
    if (m_MainPanel) m_MainPanel->SetActive(true);
}

// The recipe and the count stay set after closing, so m_isVisible is what tells the crafting room
// that they no longer apply.
void MakingPopUpWindow::CloseWindow() {
    m_isVisible = false;
    if (m_MainPanel) m_MainPanel->SetActive(false);
}

}  // namespace game
