#pragma once
// One coloured digit of a password chest history row: red for a digit that is
// not in the password (state 0), orange for one in the wrong place (1), green
// on a clear background for a right one (2).

#include "engine/Component.h"

namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

class PasswordChestPalySlotNumber : public engine::Component {
public:
    widgets::Sprite* m_ColorBG = nullptr;
    widgets::Label* m_NumLabel = nullptr;

    void Init(int _Num, int _State);

    // Builds the background and digit under the digit object.
    static void BuildWidgets(engine::SceneObject& numberObject);
};

}  // namespace game
