#pragma once
// The rune icon (inside a rune line and on the hero detail panel): frame
// "rune_frame{grade}", icon "rune{kind + 1}" and the owned count.

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

struct RuneTable;

class RuneSlot : public engine::Component {
public:
    static RuneSlot* Build(engine::SceneObject& slotObject);

    void SetData(RuneTable* _pRNT);

    RuneTable* m_pRNT = nullptr;  // not owned
    bool m_isUse = false;
    widgets::Sprite* m_ItemImageSprite = nullptr;
    widgets::Sprite* m_GradeBG = nullptr;
    widgets::Label* m_ItemCntLabel = nullptr;
};

}  // namespace game
