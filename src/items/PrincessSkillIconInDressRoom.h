#pragma once
// The icon and text of one princess skill (dress room, album detail, recipe
// popup): the explanation formatted with the skill time and value.

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

struct PrincessSkillTable;

class PrincessSkillIconInDressRoom : public engine::Component {
public:
    static PrincessSkillIconInDressRoom* Build(engine::SceneObject& iconObject);
    // Icon i of four from a skill list: -1 hides it; any other index shows it,
    // filled when the princess skill row exists.
    static void ShowSkill(PrincessSkillIconInDressRoom* icon, int skillIndex);

    void SetData(PrincessSkillTable* _pPST);

    widgets::Sprite* m_SkillIconSprite = nullptr;
    widgets::Label* m_SkillEffectLabel = nullptr;
    PrincessSkillTable* m_pPST = nullptr;  // not owned
};

}  // namespace game
