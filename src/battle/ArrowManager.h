#pragma once
// The projectile pool, keyed by resource name (registered as
// Main::m_ArrowManager).  Projectiles are never destroyed: a free one of the
// same resource is reused, a new one is made only when none is free.  The
// manager steps every projectile in pool order at the engine's fixed rate.
// A projectile resource exists when the scene's resources have a prefab of
// that name; any other name flies as the invisible "EmptyArrow" carrier.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Arrow.h"
#include "engine/Component.h"

namespace game {

class ArrowManager : public engine::Component {
public:
    static constexpr const char* kEmptyArrow = "EmptyArrow";

    std::deque<Arrow> m_ArrowList;  // the pool, creation order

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
};

}  // namespace game
