#pragma once
// One day of the attendance cycle: the reward's picture and name, and the
// collected stamp.  Today's stamp lands with an animation and a sound.

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

struct DayRewardTable;

class DayRewardSlot : public engine::Component {
public:
    static constexpr const char* kStampSound = "Sword4";

    // The slot's widgets under its object, the stamp hidden.
    static DayRewardSlot* Build(engine::SceneObject& slotObject);

    void SetData(const DayRewardTable& _pDRT, int _iGetDayRewardArrayIndex);

    widgets::Sprite* m_ItemImageSprite = nullptr;
    widgets::Label* m_ItemNameLabel = nullptr;
    widgets::Sprite* m_GetImageSprite = nullptr;

private:
    void PlayStampAnimation();
};

}  // namespace game
