#pragma once
// A restore-gauge button for special skills and boss calls that the battle
// screen's scene carries but no part of the game sets up or calls: it holds
// its state and kind only.

#include "engine/Component.h"

namespace game {

enum class InGameSkillBtnState : int {
    NONE = 0,
    RESTORE = 1,
    RESTORECOMPLETE = 2,
    ENABLE = 3,
};

enum class InGameSkillType : int {
    NONE = 0,
    ICE = 1,
    FIREBALL = 2,
    RETREAT = 3,
    MYUNIT = 4,
};

class InGameSkillBtn : public engine::Component {
public:
    InGameSkillBtnState m_CurState = InGameSkillBtnState::NONE;
    InGameSkillType m_SkillType = InGameSkillType::NONE;
};

}  // namespace game
