/*
 * Declares a detail window whose content comes entirely from the row passed to OpenWindow, with
 * the widget ids as the link between building the panel and binding its pointers.
 */
#pragma once
// The album's detail of one made row: name, view, explanation and effect
// line, or for a dress its princess skills and MP bonus.

#include <array>

#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

class EquipSlot;
class PrincessSkillIconInDressRoom;
struct MaterialMixTable;

class EquipAlbumInfoWindow : public WindowBase {
public:
    static constexpr int kPanelId = 9920;
    static constexpr int kNameLabelId = 9921;
    static constexpr int kEquipSlotId = 9922;
    static constexpr int kExplainLabelId = 9923;
    static constexpr int kEffectLabelId = 9924;
    static constexpr int kSkillRootId = 9925;
    // First of four consecutive ids, 9926 to 9929; a longer row of icons would soon run into
    // kCloseButtonId.
    static constexpr int kFirstSkillIconId = 9926;
    static constexpr int kCloseButtonId = 9931;
    static constexpr int kMPLabelId = 9932;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    void OpenWindow(MaterialMixTable* _pMIX);
    void CloseWindow() override;

    engine::SceneObject* m_MainPanelObj = nullptr;
    // The row last opened. CloseWindow leaves it set, so a non-null value doesn't mean that the
    // window is showing.
    MaterialMixTable* m_pEqip = nullptr;
    widgets::Label* m_EqipName = nullptr;
    EquipSlot* m_EquipSlot = nullptr;
    widgets::Label* m_ExpLabel = nullptr;
    widgets::Label* m_EquipEffectLabel = nullptr;
    engine::SceneObject* m_PrincessSkillRoot = nullptr;
    std::array<PrincessSkillIconInDressRoom*, 4> m_PrincessSkillIconInDressRoom{};
    widgets::Label* m_PrincessSkillMPLabel = nullptr;

protected:
    void OnInitGUI() override;
};

}  // namespace game
