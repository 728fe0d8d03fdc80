#pragma once
// The equipment view of a hero card: the class's owned top step of one slot
// with the hero's equipment efficiency of that slot as a coloured percentage
// (option value + rebirth count + stat points) and its option-grade sprite.

#include <string>

#include "data/ArmyType.h"
#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

class CharStarController;
struct CharInvenData;
struct MaterialMixTable;

class EquipSlot_Percent : public engine::Component {
public:
    static EquipSlot_Percent* Build(engine::SceneObject& slotObject);

    void SetData(CharInvenData* _pCharInvenData, MaterialMixTable* _pMIX, ArmyType _ArmyType, int _SlotIndex);
    void UpdateWindow();
    void ClickBtn() {}
    // The colour tag of an efficiency value: below 50, 50-99, 100-199, 200 and more.
    static const char* ColourTag(int value);
    static std::string PercentText(int value);

    CharInvenData* m_pCharInvenData = nullptr;  // not owned
    MaterialMixTable* m_pMIX = nullptr;         // not owned
    ArmyType m_ArmyType = ArmyType::Knight;
    int m_iSlotIndex = 0;
    CharStarController* m_CharStarController = nullptr;
    widgets::Sprite* m_ItemImageSprite = nullptr;
    widgets::Sprite* m_GradeBG = nullptr;
    widgets::Label* m_ItemNameLabel = nullptr;
    widgets::Label* m_ItemCntLabel = nullptr;
    widgets::Label* m_Percent = nullptr;
    widgets::Sprite* m_GradeSprite = nullptr;
    engine::SceneObject* m_SelectFrameObj = nullptr;
};

}  // namespace game
