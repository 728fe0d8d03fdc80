#pragma once
// The spawn markers of a single-boss battle map (the raid, azit, union battle
// and alliance raid maps): marker 0 the boss's, marker 1 + 5 x group +
// position each ally unit's, for the 25 ally groups of the largest war.
// The map registers its markers with the battle map holder when it starts,
// once; a battle reset clears the registration and has the map that stays
// loaded register again, so a battle on the same map finds its markers.  An
// unloaded map takes its registration with it.

#include "battle/BattleMapManager.h"
#include "battle/RaidPosition.h"
#include "engine/Component.h"
#include "widgets/ComponentRef.h"

namespace game {

class RaidMapMarkers : public engine::Component {
public:
    static constexpr int kAllyGroups = 25;
    static constexpr int kUnitsPerGroup = 5;

    // Whether the scene of that name is a single-boss map.
    static bool isRaidMap(const std::string& _SceneName);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Stores the markers in the battle map holder's registration, unless some
    // markers are registered there already.
    void Register();

    RaidPosition m_Markers;

private:
    // The holder the map made itself known to (it may go first at shutdown).
    widgets::ComponentRef<BattleMapManager> m_Holder;
};

}  // namespace game
