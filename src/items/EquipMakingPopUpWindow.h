#pragma once
// The before-and-after view of one upgrade step.  The making window keeps it
// up to date and upgrades through it at once (OneClickUpgrade): the after
// view holds the step that "makingitem" makes.

#include "ui/WindowBase.h"

namespace game {

class EqipUpgradeSlot;
struct MaterialMixTable;

class EquipMakingPopUpWindow : public WindowBase {
public:
    static constexpr int kPanelId = 6800;
    static constexpr int kBeforeViewId = 6801;
    static constexpr int kAfterViewId = 6802;
    static constexpr int kOKButtonId = 6805;
    static constexpr int kCloseButtonId = 6806;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    void UpdateWindow(MaterialMixTable* _Before, MaterialMixTable* _After);
    void OpenWindow(MaterialMixTable* _Before, MaterialMixTable* _After);
    void CloseWindow() override;
    void ClickOK();
    void OneClickUpgrade(MaterialMixTable* _Before, MaterialMixTable* _After);

    engine::SceneObject* m_MainPanelObj = nullptr;
    EqipUpgradeSlot* m_EquipSlot_Before = nullptr;
    EqipUpgradeSlot* m_EquipSlot_After = nullptr;

    GC_MESSAGES(WindowBase, engine::Method("ClickOK", &EquipMakingPopUpWindow::ClickOK))

protected:
    void OnInitGUI() override;

private:
    // Sends "makingitem" for the after view's row when the gold covers it.
    bool MakeAfterRow();
};

}  // namespace game
