#pragma once
// The hero slot of every hero list: the inn, the growth and selling windows'
// candidate lists and material rows, the collection, the lobby's experience
// hero and other players' hero cards.  Its open type decides what a tap does.

#include <memory>

#include "core/InnCharListSlotOpenType.h"
#include "data/CharInvenData.h"
#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

namespace game {

class CharStarController;

class InnCharListSlot : public engine::Component {
public:
    using Record = std::shared_ptr<CharInvenData>;

    bool m_isUse = false;
    InnCharListSlotOpenType m_InnCharListSlotOpenType = InnCharListSlotOpenType::OtherUserMasterChar;
    Record m_pCharInvenData;

    widgets::Label* m_LevelLabel = nullptr;
    widgets::Sprite* m_CharSprite = nullptr;
    widgets::Label* m_CharNameLabel = nullptr;
    CharStarController* m_CharStarController = nullptr;
    engine::SceneObject* m_ShowRoot = nullptr;
    engine::SceneObject* m_HideRoot = nullptr;
    engine::SceneObject* m_FocusObj = nullptr;
    widgets::Button* m_ChangeBtn = nullptr;
    engine::SceneObject* m_UseMarkObj = nullptr;
    int m_CharSlotIndex = 0;
    widgets::Label* m_ChangeBtnLabel = nullptr;
    widgets::Label* m_UpgradeCntLabel = nullptr;
    widgets::Label* m_BattlePointLabel = nullptr;
    widgets::Sprite* m_ArmyTypeIcon = nullptr;
    widgets::Sprite* m_GradeBG = nullptr;
    widgets::Label* m_EnchantOptionLabel = nullptr;
    engine::SceneObject* m_isLockObj = nullptr;  // optional
    widgets::Sprite* m_MatchSprite = nullptr;    // optional
    widgets::Sprite* m_GradeSprite = nullptr;    // optional

    void SetOpenType(InnCharListSlotOpenType type) { m_InnCharListSlotOpenType = type; }
    // Keeps the record (not copied) and redraws.
    void SetData(Record record);
    void UpdateWindow();
    // The row's tap: what it does depends on the open type.
    void ClickChar();
    void ClickChangeBtn() {}

    // Builds a slot with every widget on the object, tappable.
    static InnCharListSlot* Build(engine::SceneObject& object);

    GC_MESSAGES(engine::Component,
                engine::Method("ClickChar", &InnCharListSlot::ClickChar),
                engine::Method("ClickChangeBtn", &InnCharListSlot::ClickChangeBtn),
                engine::Method("UpdateWindow", &InnCharListSlot::UpdateWindow))

private:
    void ShowHidden(bool emptyFrame);
    void ClickInInn();
};

}  // namespace game
