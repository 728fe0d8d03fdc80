#pragma once
// The status-effect list of a battle unit's template.  Nothing in the battle
// adds a state, so the list stays empty; its per-frame step does nothing.

#include <vector>

#include "battle/OtherState.h"
#include "engine/Component.h"

namespace game {

class OtherStateManager : public engine::Component {
public:
    std::vector<OtherState> m_OtherStateList;

    void RemoveAllState() { m_OtherStateList.clear(); }
};

}  // namespace game
