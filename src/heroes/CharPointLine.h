#pragma once
// One stat-point line of the stat-point window: the grade icon and value of
// one option slot, and the points pending on it (the after lines).

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

class CharPointLine : public engine::Component {
public:
    widgets::Sprite* m_GradeIcon = nullptr;
    widgets::Label* m_ValueLabel = nullptr;
    int m_CurAddValue = 0;

    void ClickPlusBtn();
    void ClickMinusBtn();

    // Builds a line; with buttons, its plus and minus buttons.
    static CharPointLine* Build(engine::SceneObject& object, bool withButtons);

    GC_MESSAGES(engine::Component,
                engine::Method("ClickPlusBtn", &CharPointLine::ClickPlusBtn),
                engine::Method("ClickMinusBtn", &CharPointLine::ClickMinusBtn))
};

}  // namespace game
