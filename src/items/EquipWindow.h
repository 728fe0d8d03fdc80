#pragma once
// The equipment screen: the dress room tab and one tab per hero class (the
// class's four slots, the party hero of that class and the making window of
// the selected slot).  It holds the two equipment requests every making
// button and the rebirth confirmation use ("makingitem", "equiprebirth") and
// the prince upgrade buttons.

#include <string>

#include "core/SendGuard.h"
#include "data/ArmyType.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

struct MaterialMixTable;

class EquipWindow : public WindowBase {
public:
    static constexpr int kPanelId = 6700;
    static constexpr int kCloseButtonId = 6704;
    static constexpr int kFirstTabId = 6710;  // + tab 0..4
    static constexpr int kTipLabelId = 6715;
    static constexpr int kATKEnchantButtonId = 6716;
    static constexpr int kHPEnchantButtonId = 6717;
    static constexpr int kEquipMadeAchievement = 21;
    static constexpr int kDressMadeAchievement = 22;
    static constexpr int kDressResultType = 5;
    static constexpr int kEquipResultType = 4;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);
    static const char* TipText(ArmyType tab);

    void OpenWindow() override;
    void UpdateWindow() override;
    void CloseWindow() override;
    void ClickSort0() { ClickSort(ArmyType::Prince); }
    void ClickSort1() { ClickSort(ArmyType::Knight); }
    void ClickSort2() { ClickSort(ArmyType::Archer); }
    void ClickSort3() { ClickSort(ArmyType::Magician); }
    void ClickSort4() { ClickSort(ArmyType::Healer); }
    void ClickATKEnchant() { ClickPrinceEnchant(0); }
    void ClickHPEnchant() { ClickPrinceEnchant(1); }

    // Lowers the made row's materials once by its needs and raises its owned
    // level by 1 (the answer's ownership string then sets the final levels).
    void ProcessingItemCnts();
    // Whether a recipe is made on the equipment screen (equipment and dresses)
    // rather than in the crafting room.
    static bool MadeOnEquipScreen(const MaterialMixTable& row);

    engine::Task REQ_MakingItem(MaterialMixTable* _pMIX, int _MakingCnt);
    std::string RES_MakingItem(const std::string& _Result, const std::string& _text);
    engine::Task REQ_EquipRebirth();
    std::string RES_EquipRebirth(const std::string& _Result, const std::string& _text);

    ArmyType m_CurArmyType = ArmyType::Prince;
    widgets::Label* m_TipLabel = nullptr;
    MaterialMixTable* pCurMakingItemMIX = nullptr;  // the row of the making request last sent
    int m_CurMakingItemCnt = 0;                      // and its count
    SendGuard m_SendGuard;  // making and rebirth, by the equipment they act on

    GC_MESSAGES(WindowBase, engine::Method("ClickSort0", &EquipWindow::ClickSort0),
                engine::Method("ClickSort1", &EquipWindow::ClickSort1),
                engine::Method("ClickSort2", &EquipWindow::ClickSort2),
                engine::Method("ClickSort3", &EquipWindow::ClickSort3),
                engine::Method("ClickSort4", &EquipWindow::ClickSort4),
                engine::Method("ClickATKEnchant", &EquipWindow::ClickATKEnchant),
                engine::Method("ClickHPEnchant", &EquipWindow::ClickHPEnchant))

protected:
    void OnInitGUI() override;

private:
    void ClickSort(ArmyType tab);
    void ClickPrinceEnchant(int upgradeType);
};

}  // namespace game
