/*
 * Shows one popup in two forms, a generic reward or a freshly made item, by switching groups of
 * widgets on and off. OpenRewardWindow fills the reward group, while OpenEquipWindow looks up a
 * recipe and draws it in one of two equipment slots; both write the shared message label and end
 * in Show. InitGUI has to run before either of them, because they do not bind the widgets
 * themselves and skip those that are null.
 */
#include "activities/CommonRewardWindow.h"

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/ArmyType.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/LangTexts.h"
#include "data/UserData.h"
#include "items/EquipSlot.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

namespace {

// Draws the recipe in the slot object's equipment slot, in the popup mode.
void DrawMadeItem(engine::SceneObject* slotObject, MaterialMixTable& row) {
    if (slotObject == nullptr) return;
    // An object without an EquipSlot component is left undrawn.
    if (EquipSlot* slot = slotObject->GetComponent<EquipSlot>()) {
        slot->SetData(&row, EqipSlotOpenType::EquipMakeCommonRewardWindow, ArmyType::Knight, -1);
    }
}

}  // namespace

engine::SceneObject* CommonRewardWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* popup = WindowWidgets::PlainPanel(windowObject, "CommonRewardPopup", kPanelId);
    // Picture, count and name are children of this root, so switching it off hides all three
    // together. The message label sits on the popup itself because both forms use it.
    engine::SceneObject* reward = WindowWidgets::Element(*popup, "RewardRoot", kRewardRootId);
    WindowWidgets::Widget<widgets::Sprite>(*reward, "ImageSprite", kImageSpriteId);
    WindowWidgets::Widget<widgets::Label>(*reward, "ItemCntLabel", kCountLabelId);
    WindowWidgets::Widget<widgets::Label>(*reward, "ItemName", kItemNameLabelId);
    WindowWidgets::Widget<widgets::Label>(*popup, "MessageLabel", kMessageLabelId);
    EquipSlot::Build(*WindowWidgets::Element(*popup, "EquipSlot", kEquipSlotId));
    EquipSlot::Build(*WindowWidgets::Element(*popup, "DressSlot", kDressSlotId));
    WindowWidgets::Widget<widgets::Button>(*popup, "CloseBtn", kCloseButtonId);
    return popup;
}

void CommonRewardWindow::InitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    // Set only once the id manager is there, so a call made too early leaves the window marked as
    // not bound.
    m_InitGUI = true;
    m_Popup = ids->FindObjectInID(kPanelId);
    m_ImageSprite = ids->FindInID<widgets::Sprite>(kImageSpriteId);
    m_ItemCntLabel = ids->FindInID<widgets::Label>(kCountLabelId);
    m_ItemName = ids->FindInID<widgets::Label>(kItemNameLabelId);
    m_MessageLabel = ids->FindInID<widgets::Label>(kMessageLabelId);
    m_EqiupSlot = ids->FindObjectInID(kEquipSlotId);
    m_RewardRoot = ids->FindObjectInID(kRewardRootId);
    m_DressSlot = ids->FindObjectInID(kDressSlotId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
}

void CommonRewardWindow::OpenRewardWindow(const std::string& _Message, const std::string& _ItemName,
                                          const std::string& _ItemSpriteName, int _Cnt) {
    if (m_RewardRoot) m_RewardRoot->SetActive(true);
    // The slots keep the state of the previous opening, so a reward shown after a made item has to
    // hide them.
    if (m_EqiupSlot) m_EqiupSlot->SetActive(false);
    if (m_DressSlot) m_DressSlot->SetActive(false);
    if (m_ImageSprite) m_ImageSprite->SetSpriteName(_ItemSpriteName);
    if (m_ItemName) m_ItemName->SetText(text::Format("{0}", _ItemName));
    if (m_ItemCntLabel) m_ItemCntLabel->SetText(text::Format("{0:N0}", _Cnt));
    if (m_MessageLabel) m_MessageLabel->SetText(_Message);
    Show();
}

void CommonRewardWindow::OpenEquipWindow(int _EquipIndex) {
    if (m_RewardRoot) m_RewardRoot->SetActive(false);
    MaterialMixTable* row = Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIX_Table(_EquipIndex) : nullptr;
    if (row != nullptr) {
        // Type 4 uses the equipment slot and type 5 the dress slot. Each branch also hides the
        // other slot, which an earlier opening may have left on.
        if (row->m_iResultType == kEquipResultType) {
            if (m_EqiupSlot) m_EqiupSlot->SetActive(true);
            if (m_DressSlot) m_DressSlot->SetActive(false);
            DrawMadeItem(m_EqiupSlot, *row);
        } else if (row->m_iResultType == kDressResultType) {
            if (m_EqiupSlot) m_EqiupSlot->SetActive(false);
            if (m_DressSlot) m_DressSlot->SetActive(true);
            DrawMadeItem(m_DressSlot, *row);
        }
        const int language = CommonFuctions::SelectedLanguageIndex();
        // The name fills {0} between the colour tags, so "Ring" gives "[22ff22]Ring[-]를 제작하였습니다."
        if (m_MessageLabel) m_MessageLabel->SetText(text::Format(kMadeText, InLanguage(row->m_ItemName, language)));
    }
    Show();
}

void CommonRewardWindow::Show() {
    m_isVisible = true;
    if (m_Popup) m_Popup->SetActive(true);
}

void CommonRewardWindow::CloseWindow() {
    m_isVisible = false;
    if (m_Popup) m_Popup->SetActive(false);
}

}  // namespace game
