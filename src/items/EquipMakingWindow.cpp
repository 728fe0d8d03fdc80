/*
 * Walks through the steps of one equipment chain and offers the action that fits the step on show:
 * make the first one, upgrade to the next, or rebirth at the end. OpenWindow picks the starting
 * step, the arrow buttons move m_CurDisplayArrayIndex, and each redraws through UpdateWindow. That
 * method looks up the top row (the step on show) and the bottom row (the step to make), then hands
 * over to DrawStepToMake or DrawRebirth. The click handlers act on the rows and flags left by the
 * last redraw.
 */
#include "items/EquipMakingWindow.h"

#include <algorithm>

#include "activities/ActivityAnswer.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/SceneObject.h"
#include "items/EquipMakingPopUpWindow.h"
#include "items/EquipOwnership.h"
#include "items/EquipSlot.h"
#include "items/EquipWindow.h"
#include "items/MaterialItemManager.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/ItemSlot.h"
#include "ui/MessageBoxManager.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

namespace {
constexpr int kNotEnoughGold = 125;
constexpr int kNoMaterialCount = 99999;
}  // namespace

engine::SceneObject* EquipMakingWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "EquipMakingPanel", kPanelId);
    EquipSlot::Build(*WindowWidgets::Element(*panel, "EquipSlot", kEquipSlotId));
    WindowWidgets::Widget<widgets::Label>(*panel, "NameLabel", kNameLabelId);
    for (int i = 0; i < 5; ++i) {
        const std::string name = text::Format("EffectLabel{0}", i);
        // The ids run from 6723 to 6727; the explanation label takes 6728, so a sixth line would
        // collide with it.
        WindowWidgets::Widget<widgets::Label>(*panel, name.c_str(), kFirstEffectLabelId + i);
    }
    WindowWidgets::Widget<widgets::Label>(*panel, "ExplainLabel", kExplainLabelId);
    engine::SceneObject* resources = WindowWidgets::Element(*panel, "ResourceRoot", kResourceRootId);
    for (int i = 0; i < 3; ++i) {
        const std::string name = text::Format("ResourceSlot{0}", i);
        ItemSlot::BuildWidgets(*WindowWidgets::Element(*resources, name.c_str(), kFirstResourceSlotId + i), true, false);
    }
    // The button hangs under ResourceRoot, so hiding that root hides it too, whatever
    // SetMakeButton last set.
    WindowWidgets::Widget<widgets::Button>(*resources, "MakeBtn", kMakeButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "PreBtn", kPreButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "NextBtn", kNextButtonId);
    engine::SceneObject* rebirth = WindowWidgets::Element(*panel, "RebirthRoot", kRebirthRootId);
    WindowWidgets::Widget<widgets::Button>(*rebirth, "RebirthBtn", kRebirthButtonId);
    for (int i = 0; i < 10; ++i) {
        const std::string name = text::Format("RebirthSlot{0}", i);
        ItemSlot::BuildWidgets(*WindowWidgets::Element(*rebirth, name.c_str(), kFirstRebirthSlotId + i), true, false);
    }
    rebirth->SetActive(false);
    WindowWidgets::Widget<widgets::Label>(*panel, "NeedGoldLabel", kNeedGoldLabelId);
    return panel;
}

void EquipMakingWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObj = ids->FindObjectInID(kPanelId);
    m_EquipSlot = ids->FindInID<EquipSlot>(kEquipSlotId);
    m_ItemNameLabel = ids->FindInID<widgets::Label>(kNameLabelId);
    for (int i = 0; i < 5; ++i) m_ItemEffectsLabels[i] = ids->FindInID<widgets::Label>(kFirstEffectLabelId + i);
    m_ItemExplainLabel = ids->FindInID<widgets::Label>(kExplainLabelId);
    m_ResouceRoot = ids->FindObjectInID(kResourceRootId);
    for (int i = 0; i < 3; ++i) m_ResourcesSlot[i] = ids->FindInID<ItemSlot>(kFirstResourceSlotId + i);
    m_MakingBtn = ids->FindInID<widgets::Button>(kMakeButtonId);
    m_EquipBonusPerRoot = ids->FindObjectInID(kRebirthRootId);
    m_EquipRebirthBtn = ids->FindInID<widgets::Button>(kRebirthButtonId);
    for (int i = 0; i < 10; ++i) m_RebirthResourcesSlot[i] = ids->FindInID<ItemSlot>(kFirstRebirthSlotId + i);
    m_NeedGoldLabel = ids->FindInID<widgets::Label>(kNeedGoldLabelId);
    ids->SetButtonEvent(kMakeButtonId, &gameObject(), "ClickMakeBtn");
    ids->SetButtonEvent(kPreButtonId, &gameObject(), "ClickPreEquip");
    ids->SetButtonEvent(kNextButtonId, &gameObject(), "ClickNextEquip");
    ids->SetButtonEvent(kRebirthButtonId, &gameObject(), "ClickEquipRebirth");
}

void EquipMakingWindow::OpenWindow(ArmyType _ArmyType, int _SlotIndex) {
    InitGUI();
    m_SelectedArmyType = _ArmyType;
    m_SelectedEquipSlotIndex = _SlotIndex;
    // These values stand when no row is found: -1 marks a chain without a top row, and the view
    // then starts at step 0.
    m_DefaultArrayIndex = -1;
    m_CurDisplayArrayIndex = 0;
    GameTableManager* tables = Main::m_GameTableManager;
    if (const MaterialMixTable* top = tables ? tables->Find_PartMaxMIX_Table(true, 0, static_cast<int>(_ArmyType), _SlotIndex) : nullptr) {
        m_DefaultArrayIndex = top->m_ArrayIndex;
        m_CurDisplayArrayIndex = top->m_ArrayIndex;
    }
    UpdateWindow();
    m_isVisible = true;
    if (m_MainPanelObj) m_MainPanelObj->SetActive(true);
}

void EquipMakingWindow::CloseWindow() {
    m_isVisible = false;
    if (m_MainPanelObj) m_MainPanelObj->SetActive(false);
}

void EquipMakingWindow::ClickPreEquip() {
    m_CurDisplayArrayIndex = std::max(0, m_CurDisplayArrayIndex - 1);
    UpdateWindow();
}

void EquipMakingWindow::ClickNextEquip() {
    // Step 9 is the last that can be shown; UpdateWindow still asks for step 10 there, and the
    // rebirth view appears when that lookup finds nothing.
    m_CurDisplayArrayIndex = std::min(kLastStep, m_CurDisplayArrayIndex + 1);
    UpdateWindow();
}

void EquipMakingWindow::EmptyAllResourceSlot() {
    for (ItemSlot* slot : m_ResourcesSlot)
        if (slot) slot->SetData(nullptr, ItemSlotOpenType::MakingPopUp, -1);
}

// Tells how often the stock covers the bottom row: the smallest whole quotient of stock and need.
// With 7 of one material at need 2 and 9 of another at need 4, the quotients are 3 and 2, so the
// result is 2. Rows of the equipment type are cut to 1, and a null row or missing tables give 0.
int EquipMakingWindow::CalculateMakingCnt() const {
    if (m_pBottomItemMIX == nullptr || Main::m_GameTableManager == nullptr) return 0;
    const MaterialMixTable& row = *m_pBottomItemMIX;
    int allowed = kNoMaterialCount;
    for (std::size_t j = 0; j < row.m_NeedItemsIndex.size() && j < row.m_NeedItemsCnt.size(); ++j) {
        const MaterialItemTable* material = Main::m_GameTableManager->Find_MIT_Table(row.m_NeedItemsIndex[j]);
        // A need of 0 or less asks nothing of that material.
        if (material == nullptr || row.m_NeedItemsCnt[j] <= 0) continue;
        allowed = std::min(allowed, std::max(0, material->m_CurCnt) / row.m_NeedItemsCnt[j]);
    }
    if (row.m_iResultType == EquipWindow::kEquipResultType && allowed > 0) return 1;
    return allowed;
}

void EquipMakingWindow::SetMakeButton(bool shown, bool enabled) {
    if (m_MakingBtn == nullptr) return;
    m_MakingBtn->gameObject().SetActive(shown);
    m_MakingBtn->SetIsEnabled(enabled);
}

void EquipMakingWindow::UpdateWindow() {
    GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr) return;
    const int language = CommonFuctions::SelectedLanguageIndex();
    const int armyType = static_cast<int>(m_SelectedArmyType);
    const int shown = m_CurDisplayArrayIndex;
    m_pTopItemMIX = tables->Find_NextOrPreMIX_Table(armyType, m_SelectedEquipSlotIndex, shown);
    // Cleared on each redraw, so that the id from an earlier rebirth view does not outlive its
    // step; DrawRebirth sets it again.
    m_iResetMIXIndex = -1;
    for (widgets::Label* line : m_ItemEffectsLabels)
        if (line) line->SetText("");
    if (m_pTopItemMIX == nullptr) {
        // A chain without a row for this step: nothing to show or make.
        if (m_EquipSlot) m_EquipSlot->SetData(nullptr, EqipSlotOpenType::EquipExplain, m_SelectedArmyType, -1);
        SetMakeButton(false, false);
        return;
    }
    const MaterialMixTable& top = *m_pTopItemMIX;
    if (m_ItemNameLabel) m_ItemNameLabel->SetText(text::Format("{0}", InLanguage(top.m_ItemName, language)));
    std::size_t line = 0;
    for (const MaterialMixTable_BuffInfo& buff : top.m_BuffInfo) {
        const BuffTable* row = tables->Find_BUF_Table(buff.m_BuffIndex);
        // A buff without a table row takes up no label, so the lines stay closed up; buffs beyond
        // the fifth line are dropped.
        if (row == nullptr || line >= m_ItemEffectsLabels.size()) continue;
        if (m_ItemEffectsLabels[line])
            m_ItemEffectsLabels[line]->SetText("- " + text::Format(InLanguage(row->m_BuffDisplayText, language), buff.m_EffectValue));
        ++line;
    }
    if (m_EquipSlot) m_EquipSlot->SetData(m_pTopItemMIX, EqipSlotOpenType::EquipExplain, m_SelectedArmyType, -1);
    if (m_ItemExplainLabel) m_ItemExplainLabel->SetText(text::Format("{0}", InLanguage(top.m_ItemExplain, language)));

    // When the chain has no top row yet, step 0 is itself the thing to make, so top and bottom are
    // the same row, which DrawStepToMake recognises as the first make. Otherwise the bottom row is
    // one step on: with step 3 on show, it is step 4.
    m_pBottomItemMIX = (m_DefaultArrayIndex == -1 && shown == 0)
                           ? m_pTopItemMIX
                           : tables->Find_NextOrPreMIX_Table(armyType, m_SelectedEquipSlotIndex, shown + 1);
    if (m_pBottomItemMIX != nullptr) {
        DrawStepToMake(shown);
    } else {
        DrawRebirth();
    }
    CommonFuctions::ActiveSubBtnState(m_MakingBtn);
    // This keeps the popup's after view on the bottom row, where OneClickUpgrade needs to find it.
    // On a rebirth step both rows are the same, as DrawRebirth has set bottom to top.
    if (Main::m_EquipMakingPopUpWindow) Main::m_EquipMakingPopUpWindow->UpdateWindow(m_pTopItemMIX, m_pBottomItemMIX);
}

void EquipMakingWindow::DrawStepToMake(int shown) {
    const MaterialMixTable& make = *m_pBottomItemMIX;
    m_isFirstEquip = m_pBottomItemMIX == m_pTopItemMIX;
    EmptyAllResourceSlot();
    // A row with more needs than the three slots shows just the first three, though
    // CalculateMakingCnt still counts the rest.
    for (std::size_t j = 0; j < make.m_NeedItemsIndex.size() && j < make.m_NeedItemsCnt.size() && j < m_ResourcesSlot.size(); ++j) {
        MaterialItemTable* material = Main::m_GameTableManager->Find_MIT_Table(make.m_NeedItemsIndex[j]);
        if (material && m_ResourcesSlot[j]) m_ResourcesSlot[j]->SetData(material, ItemSlotOpenType::MakingPopUp, make.m_NeedItemsCnt[j]);
    }
    const int allowed = CalculateMakingCnt();
    const int owned = m_DefaultArrayIndex == -1 ? 0 : m_DefaultArrayIndex;
    // Only the owned step can be upgraded. With step 3 owned, step 3 shows the button, enabled
    // when the materials suffice; step 5 hides it; step 2 ends with it disabled, and its whole
    // resource area is hidden below. A chain with no owned step is treated as if it stood at step
    // 0.
    if (m_DefaultArrayIndex == 0 && shown == 0) {
        SetMakeButton(true, allowed >= 1);
    } else if (allowed >= 1 && shown == owned) {
        SetMakeButton(true, true);
    } else if (shown > owned) {
        SetMakeButton(false, false);
    } else if (allowed == 0) {
        SetMakeButton(true, false);
    } else if (m_MakingBtn) {
        m_MakingBtn->SetIsEnabled(false);
    }
    if (m_ResouceRoot) m_ResouceRoot->SetActive(shown >= m_DefaultArrayIndex);
    if (m_EquipBonusPerRoot) m_EquipBonusPerRoot->SetActive(false);
    if (m_NeedGoldLabel) m_NeedGoldLabel->SetText(text::Format("{0:N0}", make.m_NeedGold));
}

// Reached when the step on show has no successor. m_UpgradeEnable starts as true and is taken back
// when the level or the stock falls short; ClickEquipRebirth reads it later.
void EquipMakingWindow::DrawRebirth() {
    if (m_ResouceRoot) m_ResouceRoot->SetActive(false);
    if (m_EquipBonusPerRoot) m_EquipBonusPerRoot->SetActive(true);
    if (m_NeedGoldLabel) m_NeedGoldLabel->SetText(text::Format("{0:N0}", EquipOwnership::kRebirthGold));
    m_pBottomItemMIX = m_pTopItemMIX;
    m_UpgradeEnable = true;
    GameTableManager& tables = *Main::m_GameTableManager;
    for (ItemSlot* slot : m_RebirthResourcesSlot)
        if (slot) slot->SetData(nullptr, ItemSlotOpenType::MakingPopUp, -1);
    MaterialMixTable* rebirthRow = EquipOwnership::RebirthRow(tables, m_pTopItemMIX->m_Armor_Pos);
    const int level = rebirthRow ? EquipOwnership::OwnedLevel(*rebirthRow) : 0;
    // Below level 1 the formula has no material (grade 0 has no drop
    // percentage): no rebirth is offered.
    if (rebirthRow == nullptr || level < 1) {
        m_UpgradeEnable = false;
        return;
    }
    m_iResetMIXIndex = rebirthRow->m_iIndex;
    // At owned level 11 the material is 1, its grade is 1 and the base count is 20, which a drop
    // factor of 0.5 turns into 10; with 9 in stock the rebirth is off.
    const int material = EquipOwnership::RebirthMaterial(level);
    const int grade = EquipOwnership::RebirthMaterialGrade(material);
    const float percent = Main::m_MaterialItemManager ? Main::m_MaterialItemManager->GetMITGradeDropPercent(grade) : 0.0f;
    MaterialItemTable* row = tables.Find_MIT_Table(material);
    if (row == nullptr) return;
    const int count = EquipOwnership::RebirthMaterialCount(level, percent);
    if (m_RebirthResourcesSlot[0]) m_RebirthResourcesSlot[0]->SetData(row, ItemSlotOpenType::MakingPopUp, count);
    if (row->m_CurCnt < count) m_UpgradeEnable = false;
}

// The first make sends its request from here, whereas an upgrade goes through the popup, which
// checks the gold for the bottom row itself.
void EquipMakingWindow::ClickMakeBtn() {
    if (m_pTopItemMIX == nullptr || m_pBottomItemMIX == nullptr) return;
    if (!m_isFirstEquip) {
        if (Main::m_EquipMakingPopUpWindow) Main::m_EquipMakingPopUpWindow->OneClickUpgrade(m_pTopItemMIX, m_pBottomItemMIX);
        return;
    }
    const UserData* user = Main::m_UserData;
    if (user && user->m_GoldController && user->m_GoldController->isEnoughValue(m_pTopItemMIX->m_NeedGold)) {
        if (Main::m_EquipWindow) Main::m_EquipWindow->StartTask(Main::m_EquipWindow->REQ_MakingItem(m_pTopItemMIX, 1));
    } else {
        ActivityAnswer::ShowPlain(NumberedMessage::Text(kNotEnoughGold));
    }
}

// Checks material, limit and gold in that order and stops at the first that fails, each with its
// own notice. No request is sent from here: the last step adds a confirmation message of type
// EquipRebirth.
void EquipMakingWindow::ClickEquipRebirth() {
    if (!m_UpgradeEnable) {
        ActivityAnswer::ShowPlain("재료가 부족합니다.");
        return;
    }
    // Level 50 still passes and level 51 is stopped: RebirthCount takes one off the level, so
    // level 51 stands for 50 rebirths.
    if (m_pTopItemMIX && EquipOwnership::OwnedLevel(*m_pTopItemMIX) > EquipOwnership::kRebirthLimit) {
        ActivityAnswer::ShowPlain("장비 환생은 50회로 제한됩니다.");
        return;
    }
    const UserData* user = Main::m_UserData;
    if (!(user && user->m_GoldController && user->m_GoldController->isEnoughValue(EquipOwnership::kRebirthGold))) {
        ActivityAnswer::ShowPlain(NumberedMessage::Text(kNotEnoughGold));
        return;
    }
    if (Main::m_MessageBoxManager)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::EquipRebirth, "해당 장비를 강화 하시겠습니까?");
}

}  // namespace game
