#pragma once
// The crafting room's recipe popup, a plain object owned by the room: the
// recipe, its needed materials (owned against needed), a count slider and
// the explanation or, for a dress, its princess skills.

#include <array>

namespace engine {
class SceneObject;
}
namespace widgets {
class Button;
class Label;
class Slider;
}  // namespace widgets

namespace game {

class ItemSlot;
class MakingItemSlot;
class PrincessSkillIconInDressRoom;
struct MaterialMixTable;

class MakingPopUpWindow {
public:
    static constexpr int kPanelId = 2710;
    static constexpr int kHeadSlotId = 2711;
    static constexpr int kCountLabelId = 2712;
    static constexpr int kSliderId = 2713;
    static constexpr int kMakeButtonId = 2714;
    static constexpr int kCloseButtonId = 2715;
    static constexpr int kExplainLabelId = 2716;
    static constexpr int kFirstResourceSlotId = 2720;
    static constexpr int kNormalExplainId = 2730;
    static constexpr int kDressExplainId = 2731;
    static constexpr int kDressExplainLabelId = 2740;
    static constexpr int kFirstSkillIconId = 2741;

    static void BuildWidgets(engine::SceneObject& windowObject);

    void InitGUI();
    void OpenWindow(MakingItemSlot* _Slot);
    void CloseWindow();
    // How many the owned materials allow; class equipment one at a time.
    int CalculateMakingCnt() const;
    void EmptyAllResourceSlot();
    void ChangeMakingItemCntSlider();

    engine::SceneObject* m_MainPanel = nullptr;
    bool m_isVisible = false;
    MakingItemSlot* m_MakingItemSlot = nullptr;
    std::array<ItemSlot*, 8> m_ResourcesSlot{};
    widgets::Label* m_MakingCntLabel = nullptr;
    widgets::Slider* m_MakingCntSlider = nullptr;
    int m_MakingCnt = 0;
    widgets::Label* m_MakingItemExplainLabel = nullptr;
    widgets::Button* m_MakingBtn = nullptr;
    MaterialMixTable* m_pMIX = nullptr;  // not owned
    engine::SceneObject* m_NorExplainObj = nullptr;
    engine::SceneObject* m_PCTExplainObj = nullptr;
    widgets::Label* m_PCTExp_ExplainLabel = nullptr;
    std::array<PrincessSkillIconInDressRoom*, 4> m_PrincessSkillIconInDressRoom{};
};

}  // namespace game
