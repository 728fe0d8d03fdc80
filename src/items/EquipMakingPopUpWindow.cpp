/*
 * Shows a crafting row beside the one it upgrades to and has EquipWindow make the second one.
 * UpdateWindow fills both views without showing the panel, which lets the making window keep them
 * current while this one is closed. The row to make is kept nowhere but in the after view's
 * m_pMIX: ClickOK and OneClickUpgrade both reach MakeAfterRow, which reads it back from there.
 */
#include "items/EquipMakingPopUpWindow.h"

#include "activities/ActivityAnswer.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/WindowWidgets.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/SceneObject.h"
#include "items/EqipUpgradeSlot.h"
#include "items/EquipWindow.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"

namespace game {

namespace {
constexpr int kNotEnoughGold = 125;
}

engine::SceneObject* EquipMakingPopUpWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "EquipMakingPopUp", kPanelId);
    EqipUpgradeSlot::Build(*WindowWidgets::Element(*panel, "BeforeView", kBeforeViewId), false);
    EqipUpgradeSlot::Build(*WindowWidgets::Element(*panel, "AfterView", kAfterViewId), true);
    WindowWidgets::Widget<widgets::Button>(*panel, "OKBtn", kOKButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    return panel;
}

void EquipMakingPopUpWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObj = ids->FindObjectInID(kPanelId);
    m_EquipSlot_Before = ids->FindInID<EqipUpgradeSlot>(kBeforeViewId);
    m_EquipSlot_After = ids->FindInID<EqipUpgradeSlot>(kAfterViewId);
    ids->SetButtonEvent(kOKButtonId, &gameObject(), "ClickOK");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
}

// Leaves visibility of the panel alone. With no next row the after view is given null and hidden,
// while the before view stays.
void EquipMakingPopUpWindow::UpdateWindow(MaterialMixTable* _Before, MaterialMixTable* _After) {
    InitGUI();
    if (m_EquipSlot_Before) m_EquipSlot_Before->SetData(_Before);
    if (m_EquipSlot_After == nullptr) return;
    m_EquipSlot_After->SetData(_After);
    m_EquipSlot_After->gameObject().SetActive(_After != nullptr);
}

// Fills the views first, so the panel appears with the new pair.
void EquipMakingPopUpWindow::OpenWindow(MaterialMixTable* _Before, MaterialMixTable* _After) {
    UpdateWindow(_Before, _After);
    m_isVisible = true;
    if (m_MainPanelObj) m_MainPanelObj->SetActive(true);
}

void EquipMakingPopUpWindow::CloseWindow() {
    m_isVisible = false;
    if (m_MainPanelObj) m_MainPanelObj->SetActive(false);
}

// True means that the row and gold checks passed and says nothing of the outcome: the request is
// started as a task, and its result is not read here.
bool EquipMakingPopUpWindow::MakeAfterRow() {
    MaterialMixTable* after = m_EquipSlot_After ? m_EquipSlot_After->m_pMIX : nullptr;
    const UserData* user = Main::m_UserData;
    if (after == nullptr || !(user && user->m_GoldController && user->m_GoldController->isEnoughValue(after->m_NeedGold))) {
        ActivityAnswer::ShowPlain(NumberedMessage::Text(kNotEnoughGold));
        return false;
    }
    if (Main::m_EquipWindow) Main::m_EquipWindow->StartTask(Main::m_EquipWindow->REQ_MakingItem(after, 1));
    return true;
}

void EquipMakingPopUpWindow::ClickOK() {
    if (MakeAfterRow()) CloseWindow();
}

// Upgrades without opening the panel. The after view must already hold a row, since the first
// check reads the view before UpdateWindow puts in the new pair; MakeAfterRow then checks the gold
// again for the row just set.
void EquipMakingPopUpWindow::OneClickUpgrade(MaterialMixTable* _Before, MaterialMixTable* _After) {
    InitGUI();
    MaterialMixTable* after = m_EquipSlot_After ? m_EquipSlot_After->m_pMIX : nullptr;
    const UserData* user = Main::m_UserData;
    if (after == nullptr || !(user && user->m_GoldController && user->m_GoldController->isEnoughValue(after->m_NeedGold))) {
        ActivityAnswer::ShowPlain(NumberedMessage::Text(kNotEnoughGold));
        return;
    }
    UpdateWindow(_Before, _After);
    MakeAfterRow();
}

}  // namespace game
