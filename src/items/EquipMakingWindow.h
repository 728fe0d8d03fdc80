/*
 * Holds the state that links a redraw to the clicks that follow it. The army type and slot index
 * name the chain, two indices tell the top step found on opening from the step on show, and the
 * row pointers and flags are rewritten by UpdateWindow and its draw helpers. The widget pointers
 * are looked up by id in OnInitGUI and stay null when the id manager is missing.
 */
#pragma once
// The chain of one equipment slot: browse its steps 0..9, make the first step
// or upgrade to the next one, and at the end of the chain rebirth it.  The
// equipment slot window opens it for its selected slot.

#include <array>

#include "data/ArmyType.h"
#include "ui/WindowBase.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

namespace game {

class EquipSlot;
class ItemSlot;
struct MaterialMixTable;

class EquipMakingWindow : public WindowBase {
public:
    static constexpr int kPanelId = 6720;
    static constexpr int kEquipSlotId = 6721;
    static constexpr int kNameLabelId = 6722;
    static constexpr int kFirstEffectLabelId = 6723;
    static constexpr int kExplainLabelId = 6728;
    static constexpr int kResourceRootId = 6730;
    static constexpr int kFirstResourceSlotId = 6731;
    static constexpr int kMakeButtonId = 6734;
    static constexpr int kPreButtonId = 6735;
    static constexpr int kNextButtonId = 6736;
    static constexpr int kRebirthRootId = 6780;
    static constexpr int kRebirthButtonId = 6781;
    static constexpr int kFirstRebirthSlotId = 6783;
    // Lies within the id range of EquipMakingPopUpWindow (6800 to 6806), which leaves 6803 and
    // 6804 free.
    static constexpr int kNeedGoldLabelId = 6803;
    static constexpr int kLastStep = 9;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    void OpenWindow(ArmyType _ArmyType, int _SlotIndex);
    void UpdateWindow() override;
    void CloseWindow() override;
    void ClickPreEquip();
    void ClickNextEquip();
    void ClickMakeBtn();
    void ClickEquipRebirth();
    int CalculateMakingCnt() const;
    void EmptyAllResourceSlot();

    engine::SceneObject* m_MainPanelObj = nullptr;
    EquipSlot* m_EquipSlot = nullptr;
    widgets::Label* m_ItemNameLabel = nullptr;
    widgets::Label* m_ItemExplainLabel = nullptr;
    std::array<widgets::Label*, 5> m_ItemEffectsLabels{};
    std::array<ItemSlot*, 3> m_ResourcesSlot{};
    widgets::Button* m_MakingBtn = nullptr;
    MaterialMixTable* m_pTopItemMIX = nullptr;
    // The row that a make would produce; equal to the top row for a first make and on a rebirth
    // step.
    MaterialMixTable* m_pBottomItemMIX = nullptr;
    engine::SceneObject* m_ResouceRoot = nullptr;
    ArmyType m_SelectedArmyType = ArmyType::Knight;
    int m_SelectedEquipSlotIndex = 0;
    // Set on opening and not moved by the arrow buttons; -1 when the chain has no top row.
    int m_DefaultArrayIndex = -1;
    int m_CurDisplayArrayIndex = 1;
    bool m_isFirstEquip = false;
    engine::SceneObject* m_EquipBonusPerRoot = nullptr;
    // The m_iIndex of the rebirth row, or -1 when no rebirth row applies to the step on show.
    int m_iResetMIXIndex = -1;
    widgets::Button* m_EquipRebirthBtn = nullptr;
    std::array<ItemSlot*, 10> m_RebirthResourcesSlot{};
    // Set by DrawRebirth, so it has a meaning just while a rebirth step is on show.
    bool m_UpgradeEnable = false;
    widgets::Label* m_NeedGoldLabel = nullptr;

    GC_MESSAGES(WindowBase, engine::Method("ClickMakeBtn", &EquipMakingWindow::ClickMakeBtn),
                engine::Method("ClickPreEquip", &EquipMakingWindow::ClickPreEquip),
                engine::Method("ClickNextEquip", &EquipMakingWindow::ClickNextEquip),
                engine::Method("ClickEquipRebirth", &EquipMakingWindow::ClickEquipRebirth))

protected:
    void OnInitGUI() override;

private:
    void DrawStepToMake(int shown);
    void DrawRebirth();
    void SetMakeButton(bool shown, bool enabled);
};

}  // namespace game
