#pragma once
// The projectile pool, keyed by resource name (registered as
// Main::m_ArrowManager).  Projectiles are never destroyed: a free one of the
// same resource is reused, a new one is made only when none is free.  The
// manager steps every projectile in pool order at the engine's fixed rate.
// A projectile resource exists when the scene's resources have a prefab of
// that name; any other name flies as the invisible "EmptyArrow" carrier.

#include <boost/container/stable_vector.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Arrow.h"
#include "battle/BuiltAhead.h"
#include "engine/Component.h"

namespace game {

class ArrowManager : public engine::Component {
public:
    static constexpr const char* kEmptyArrow = "EmptyArrow";

    // Projectiles a room has in flight at once (a stage of the sample tables
    // reaches ten), with a margin: the pool's room and the projectiles built
    // ahead of it, so a battle that fires more at once than any before
    // allocates nothing.
    static constexpr std::size_t kArrowsAhead = 32;
    // Resource names reported missing, at most, without a new allocation: the
    // sample skill table names fifteen projectile resources.
    static constexpr std::size_t kReportedResourcesRoom = 32;

    // Parent of every projectile object; none: the manager's own object.
    engine::SceneObject* m_ShowRoot = nullptr;
    // The pool, creation order; a projectile stays where it is as the pool grows.
    boost::container::stable_vector<Arrow> m_ArrowList;

    void Awake() override;

    // Fires a projectile for the attack; nothing without a skill row.
    Arrow* CreateArrow(const AttackData& _Data);
    Arrow* GetEmpty(std::string_view _ResourceName);
    void Clear();
    int InUseCount() const;

    void FixedUpdate() override;

private:
    // The first free projectile of that resource, or null.
    Arrow* FindFree(std::string_view _ResourceName);
    void ReportMissing(std::string_view _ResourceName);
    float FixedDeltaTime() const;

    std::vector<std::string> m_MissingResources;  // reported once each
    BuiltAhead<Arrow> m_ArrowsAhead;              // not yet in the pool
};

}  // namespace game
