#pragma once
// One row of the stage list: a stage's first drop, name, monster level,
// ticket cost and lock state.  A tap on an open row enters the stage.

#include <array>

#include "engine/Component.h"

namespace widgets {
class Button;
class Label;
class Sprite;
}  // namespace widgets

namespace game {

class ItemSlot;
struct StageStateTable;

class StageListSlot : public engine::Component {
public:
    static constexpr int kLockedMessage = 117;

    // Builds the row's widgets under its object; the row's button sends ClickEnterStage.
    static StageListSlot* BuildWidgets(engine::SceneObject& slotObject);

    void SetData(StageStateTable* _pSST);
    void ClickEnterStage();

    StageStateTable* m_pSST = nullptr;
    std::array<ItemSlot*, 3> m_DropItemsSlot{};
    widgets::Label* m_StageNameLabel = nullptr;
    widgets::Label* m_StageMonsterLevelLabel = nullptr;
    widgets::Label* m_NeedTicketCntLabel = nullptr;
    engine::SceneObject* m_LockRoot = nullptr;
    engine::SceneObject* m_NoLockRoot = nullptr;
    widgets::Button* m_Btn = nullptr;
    engine::SceneObject* m_NewMark = nullptr;
    widgets::Sprite* m_DropSummonStoneTypeSprite = nullptr;
    widgets::Sprite* m_BGFrame = nullptr;
    widgets::Label* m_BonusLabel = nullptr;
    engine::SceneObject* m_ClearMarkObj = nullptr;
    engine::SceneObject* m_MarkObj = nullptr;
    bool m_isEnterable = false;
    engine::SceneObject* m_StoryMark = nullptr;

    GC_MESSAGES(engine::Component, engine::Method("ClickEnterStage", &StageListSlot::ClickEnterStage))
};

}  // namespace game
