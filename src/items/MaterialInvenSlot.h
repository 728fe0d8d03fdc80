#pragma once
// The one material slot of every material list and popup: the inventory, the
// selling and potion popups, the refining result list, the farm's seed list
// and chosen seed, the quest list and the rune-piece slot of rune making.  It
// shows one material row in one of seven modes and routes a click to the
// matching popup.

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
struct MaterialItemTable;

enum class MaterialInvenSlotOpenType : int {
    Inven = 0,             // owned count; a click opens the selling popup
    SeedList = 1,          // owned count, growing time and harvest gold; a click chooses the seed
    SelectedSeedSlot = 2,  // as SeedList, no click of its own
    Sell = 3,              // owned count
    RefineResult = 4,      // the count gained by the last refining
    RuneCreate = 5,        // owned count
    QuestListSlot = 6,     // no count
};

class MaterialInvenSlot : public engine::Component {
public:
    static constexpr int kKryptoniteItemType = 2;
    static constexpr int kFirstPotionItemType = 20;
    static constexpr int kLastPotionItemType = 29;

    // Builds the slot's widgets and its button on the object and adds the slot.
    static MaterialInvenSlot* Build(engine::SceneObject& slotObject, bool withFarmLabels = false);

    void SetData(MaterialItemTable* _pMIT, MaterialInvenSlotOpenType _OpenType);
    void UpdateWindow();
    void ClickBtn();

    static bool IsPotion(const MaterialItemTable& row);

    bool m_isUse = false;
    MaterialItemTable* m_pMIT = nullptr;  // not owned
    MaterialInvenSlotOpenType m_MaterialInvenSlotOpenType = MaterialInvenSlotOpenType::Inven;
    widgets::Sprite* m_GradeBG = nullptr;
    widgets::Sprite* m_IconSprite = nullptr;
    widgets::Label* m_ItemNameLabel = nullptr;
    widgets::Label* m_ItemCntLabel = nullptr;
    widgets::Label* m_PriceLabel = nullptr;
    widgets::Label* m_NeedMin = nullptr;
    widgets::Label* m_CompleteGoldLabel = nullptr;
    CharStarController* m_StarController = nullptr;

    GC_MESSAGES(engine::Component, engine::Method("ClickBtn", &MaterialInvenSlot::ClickBtn))
};

}  // namespace game
