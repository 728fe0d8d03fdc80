#pragma once
// The one widget that shows a material item wherever one is shown (stage
// drops, results, recipe needs, option stones, day-dungeon items, mine yields):
// the grade frame, icon, name and a count that depends on what the slot is for.
// A slot may carry a shortcut button that offers to start the first stage
// which drops the item.

#include "engine/Component.h"
#include "ui/ItemSlotOpenType.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

namespace game {

struct MaterialItemTable;
struct StageStateTable;

class ItemSlot : public engine::Component {
public:
    static constexpr const char* kEmptyGradeFrame = "box_1grade";
    static constexpr const char* kGradeFrameFormat = "box_{0}grade";
    static constexpr const char* kShortCountFormat = "[ff0000]{0}[-] / {1}";
    static constexpr const char* kEnoughCountFormat = "[00ff00]{0}[-] / {1}";
    static constexpr int kStageTooFarMessage = 111;
    static constexpr int kEnterStageMessage = 112;

    // Free for the owner's pooling.
    bool m_isUse = false;
    MaterialItemTable* m_pMIT = nullptr;
    widgets::Sprite* m_ItemImageSprite = nullptr;
    widgets::Label* m_ItemCntLabel = nullptr;
    widgets::Sprite* m_GradeBG = nullptr;
    widgets::Label* m_ItemNameLabel = nullptr;  // optional
    ItemSlotOpenType m_ItemSlotOpenType = ItemSlotOpenType::StageList;
    widgets::Button* m_MITShorCutBtn = nullptr;  // optional
    // The needed count (recipes) or the gained count (results).
    int m_TempValue = -1;

    // Shows the row (null: an empty slot) for that use with that number.
    void SetData(MaterialItemTable* _pMIT, ItemSlotOpenType _Type, int _Value);
    void UpdateWindow();
    // The first stage row, in table order, whose first drop is the item; null
    // when there is none (or no item).
    StageStateTable* FindMITFirstStage() const;
    // The shortcut: message 111 when the stage lies beyond the next one to
    // clear, else the confirmation to enter it (message 112).
    void ClickMITShortCut();

    // Builds a slot's widgets on the object (grade frame, icon, count; the name
    // label and the shortcut button when asked for) and the slot itself, with
    // the shortcut bound to ClickMITShortCut.
    static ItemSlot* BuildWidgets(engine::SceneObject& slotObject, bool withName, bool withShortCut);

    GC_MESSAGES(engine::Component,
                engine::Method("UpdateWindow", &ItemSlot::UpdateWindow),
                engine::Method("ClickMITShortCut", &ItemSlot::ClickMITShortCut))

private:
    void ShowEmpty();
    static void SetShown(engine::Component* widget, bool shown);
};

}  // namespace game
