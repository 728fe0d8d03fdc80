#pragma once
// One card of the equipment album: a made row shows its picture and name, a
// row never made its locked face.  Tapping a made card opens the detail.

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

class EquipAlbumSlot : public engine::Component {
public:
    static void BuildRow(engine::SceneObject& row);

    void SetData(MaterialMixTable* _pMIX, EqipSlotOpenType _OpenType, ArmyType _ArmyType, int _SlotIndex);
    void UpdateWindow();
    void ClickBtn();

    bool m_isUse = false;
    MaterialMixTable* m_pMIX = nullptr;  // not owned
    EqipSlotOpenType m_EqipSlotOpenType = EqipSlotOpenType::EquipAlbum;
    ArmyType m_ArmyType = ArmyType::Knight;
    int m_iSlotIndex = -1;
    CharStarController* m_CharStarController = nullptr;
    widgets::Sprite* m_ItemImageSprite = nullptr;
    widgets::Sprite* m_GradeBG = nullptr;
    widgets::Label* m_ItemNameLabel = nullptr;
    engine::SceneObject* m_ShowRoot = nullptr;
    engine::SceneObject* m_HideRoot = nullptr;

    GC_MESSAGES(engine::Component, engine::Method("ClickBtn", &EquipAlbumSlot::ClickBtn))
};

}  // namespace game
