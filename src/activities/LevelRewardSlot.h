#pragma once
// One reward slot of the level bonus window: the reward's picture and name
// and its get button.  A taken reward's slot is hidden.

#include "engine/Component.h"
#include "engine/Message.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

struct LevelBonusTable;

class LevelRewardSlot : public engine::Component {
public:
    static constexpr int kAlreadyTakenNumber = 113;
    static constexpr const char* kStageHintText = "{0}-10 스테이지를 클리어 하셔야 합니다.";

    // The slot's widgets under its object; the get button calls ClickGetBtn.
    static LevelRewardSlot* Build(engine::SceneObject& slotObject);

    void SetData(LevelBonusTable* _pLVB);
    void ClickGetBtn();

    widgets::Sprite* m_ItemImageSprite = nullptr;
    widgets::Label* m_ItemNameLabel = nullptr;
    widgets::Label* m_LevelLabel = nullptr;
    LevelBonusTable* m_pLVB = nullptr;

    GC_MESSAGES(engine::Component, engine::Method("ClickGetBtn", &LevelRewardSlot::ClickGetBtn))
};

}  // namespace game
