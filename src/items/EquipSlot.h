#pragma once
// The view of one crafting row (equipment or dress): icon, name, grade stars and frame
// and the rebirth mark "+N" (owned level - 1, or the owned level itself on
// the after view of an upgrade).  Used by the slot window, the making window,
// the upgrade popup, the crafted-item popup, the album and rune making.

#include <string>

#include "data/ArmyType.h"
#include "engine/Component.h"
#include "items/EqipSlotOpenType.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

class CharStarController;
struct MaterialMixTable;

class EquipSlot : public engine::Component {
public:
    static EquipSlot* Build(engine::SceneObject& slotObject, bool isAfter = false);

    void SetData(MaterialMixTable* _pMIX, EqipSlotOpenType _OpenType, ArmyType _ArmyType, int _SlotIndex);
    void UpdateWindow();
    void ClickBtn();
    // The rebirth mark of a row: empty up to owned level 1.
    static std::string RebirthMark(const MaterialMixTable& row, bool isAfter);

    MaterialMixTable* m_pMIX = nullptr;  // not owned
    EqipSlotOpenType m_EqipSlotOpenType = EqipSlotOpenType::EquipSlot;
    ArmyType m_ArmyType = ArmyType::Knight;
    int m_iSlotIndex = -1;
    CharStarController* m_CharStarController = nullptr;
    widgets::Sprite* m_ItemImageSprite = nullptr;
    widgets::Sprite* m_GradeBG = nullptr;
    widgets::Label* m_ItemNameLabel = nullptr;
    widgets::Label* m_ItemCntLabel = nullptr;
    widgets::Label* m_BonusPer = nullptr;
    engine::SceneObject* m_SelectFrameObj = nullptr;
    bool m_isAfter = false;

    GC_MESSAGES(engine::Component, engine::Method("ClickBtn", &EquipSlot::ClickBtn))
};

}  // namespace game
