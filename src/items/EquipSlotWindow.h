#pragma once
// A class tab of the equipment screen: the class's four slots, each showing
// the owned top step of its chain, the first party hero of the class with its
// equipment-efficiency lines, and the making window of the selected slot.

#include <array>
#include <string>

#include "data/ArmyType.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

class EquipSlot;
struct CharInvenData;

class EquipSlotWindow : public WindowBase {
public:
    static constexpr int kPanelId = 6770;
    static constexpr int kFirstSlotId = 6771;
    static constexpr int kModelHolderId = 6775;
    static constexpr int kGradeSpriteId = 6776;
    static constexpr int kSlotLinesLabelId = 6782;
    static constexpr int kFirstEffectLabelId = 6793;
    static constexpr const char* kFallbackModel = "Ch10_Gray";

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);
    // The colour code of a slot line by the hero's option value.
    static const char* LineColour(int value);

    void OpenWindow(ArmyType _ArmyType);
    void UpdateWindow() override;
    void CloseWindow() override;
    void ClickSlot(int _SlotIndex);
    void ShowChar(ArmyType _ArmyType);

    engine::SceneObject* m_MainPanelObj = nullptr;
    std::array<EquipSlot*, 4> m_EquipSlots{};
    engine::SceneObject* m_InGUICharSortingController = nullptr;
    ArmyType m_ArmyType = ArmyType::Knight;
    int m_CurSelectedSlotIndex = 0;
    widgets::Label* m_EquipBonusLabel = nullptr;
    widgets::Sprite* m_GradeSprite = nullptr;
    std::array<widgets::Label*, 4> m_BuffValueLabel{};

protected:
    void OnInitGUI() override;

private:
    void DrawHeroLines(const CharInvenData& hero);
};

}  // namespace game
