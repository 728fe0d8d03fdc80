#pragma once
// The crafting room: the crafting recipes by what they make (summon stones,
// dresses, equipment, other goods), each with how far the owned materials go,
// and a recipe popup.  It also owns the adding of dropped materials.
//
// The popup's make button sends "makingitem" for the recipe and the chosen
// count (EquipWindow::REQ_MakingItem); equipment and dresses are made on the
// equipment screen, where their chains are, so the button is disabled for
// them here.
//
// For the stages: AddMaterialItem(material index, count) adds a dropped
// material to the owned count and shows the floating notice; the caller
// recounts with MaterialItemManager::UpdateTotalMITCnt.

#include "activities/PooledListWindow.h"
#include "items/MakingPopUpWindow.h"

namespace game {

class MakingItemSlot;
struct MaterialMixTable;

enum class MakingRoomSortingType : int { SummonStone = 0, PrincessCustom = 1, Artifact = 2, ETC = 3 };

class MakingWindow : public PooledListWindow {
public:
    static constexpr int kPanelId = 2700;
    static constexpr int kCloseButtonId = 2702;
    static constexpr int kScrollViewId = 2706;
    static constexpr int kGridId = 2707;
    static constexpr int kSlotPrefabId = 2799;
    static constexpr int kCloseResultButtonId = 2732;
    static constexpr int kFirstTabId = 2750;
    static constexpr char kRowPrefab[] = "MakingItemSlot";

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);
    // Whether a tab lists recipes of that result type.
    static bool Lists(MakingRoomSortingType tab, int resultType);

    void OpenWindow() override;
    void UpdateWindow() override;
    void ClickMakingItemSlot(MakingItemSlot* _Slot);
    void ClickClosePopUpWindow() { m_MakingPopUpWindow.CloseWindow(); }
    void ClickMakingBtn();
    void ClickSort0() { SetTab(MakingRoomSortingType::SummonStone); }
    void ClickSort1() { SetTab(MakingRoomSortingType::PrincessCustom); }
    void ClickSort2() { SetTab(MakingRoomSortingType::Artifact); }
    void ClickSort3() { SetTab(MakingRoomSortingType::ETC); }
    void AddMaterialItem(int _MITIndex, int _Cnt);
    // A making of `_Cnt` of a recipe answered: its materials lowered by the
    // needed counts x _Cnt, and _Cnt added to the product (medals, a summon
    // stone, MP potions; other goods get nothing).  No recount, no redraw.
    void ProcessingItemCnts(MaterialMixTable& _pMIX, int _Cnt);
    // Redraws the list and the open popup with the counts an answer changed.
    void UpdateAfterMaking();

    MakingItemSlot* m_CurMakingItemSlot = nullptr;
    MakingPopUpWindow m_MakingPopUpWindow;
    MakingRoomSortingType m_MakingRoomSortingType = MakingRoomSortingType::SummonStone;

    GC_MESSAGES(PooledListWindow, engine::Method("ClickClosePopUpWindow", &MakingWindow::ClickClosePopUpWindow),
                engine::Method("ClickMakingBtn", &MakingWindow::ClickMakingBtn),
                engine::Method("ClickSort0", &MakingWindow::ClickSort0),
                engine::Method("ClickSort1", &MakingWindow::ClickSort1),
                engine::Method("ClickSort2", &MakingWindow::ClickSort2),
                engine::Method("ClickSort3", &MakingWindow::ClickSort3))

protected:
    void OnInitGUI() override;

private:
    void SetTab(MakingRoomSortingType tab);
};

}  // namespace game
