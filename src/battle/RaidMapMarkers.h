#pragma once
// The spawn markers of a single-boss battle map (the raid, azit, union battle
// and alliance raid maps): marker 0 the boss's, marker 1 + 5 x group +
// position each ally unit's, for the 25 ally groups of the largest war.
// While its map is loaded it keeps itself registered with the battle map
// holder, so a battle reset (which clears the registration) followed by a
// battle on the same map finds the markers again.  A registration left by an
// unloaded map is never read: every room start resets the battle, which
// clears it, before a unit is placed.

#include "battle/RaidPosition.h"
#include "engine/Component.h"

namespace game {

class RaidMapMarkers : public engine::Component {
public:
    static constexpr int kAllyGroups = 25;
    static constexpr int kUnitsPerGroup = 5;

    // Whether the scene of that name is a single-boss map.
    static bool isRaidMap(const std::string& _SceneName);

    void Awake() override;
    void Update() override;

    RaidPosition m_Markers;

private:
    void Register();
};

}  // namespace game
