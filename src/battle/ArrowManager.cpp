#include "battle/ArrowManager.h"

#include <algorithm>

#include "battle/BattleStageRules.h"
#include "data/HeroRows.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace game {

void ArrowManager::Awake() {
    m_ArrowList.reserve(kArrowsAhead);
    m_ArrowsAhead.Build(kArrowsAhead);
    m_MissingResources.reserve(kReportedResourcesRoom);
}

Arrow* ArrowManager::CreateArrow(const AttackData& _Data) {
    if (_Data.m_pSKT == nullptr) return nullptr;
    Arrow* arrow = GetEmpty(_Data.m_pSKT->m_ArrowEffectName);
    arrow->SetArrow(_Data, FixedDeltaTime());
    return arrow;
}

// An empty name, or the battle-effect option off, gives the invisible
// carrier; so does a projectile whose resource the scene does not have.  The
// hits are delivered all the same.
Arrow* ArrowManager::GetEmpty(std::string_view _ResourceName) {
    std::string_view name =
        !_ResourceName.empty() && BattleStageRules::isOptionOn(OptionTypeIndex::BattleEffect) ? _ResourceName
                                                                                              : kEmptyArrow;
    if (Arrow* free = FindFree(name)) return free;
    if (name != kEmptyArrow && !runtime().resources().Exists(name)) {
        ReportMissing(name);
        name = kEmptyArrow;
        if (Arrow* free = FindFree(name)) return free;
    }
    Arrow& arrow = m_ArrowList.emplace_back(m_ArrowsAhead.Take());
    arrow.m_ResourceName = std::string(name);
    engine::SceneObject& root = m_ShowRoot != nullptr ? *m_ShowRoot : gameObject();
    if (engine::SceneObject* made = runtime().resources().Instantiate(name, &root)) arrow.Attach(*made);
    return &arrow;
}

// Said once per resource, at debug level: a headless scene has no projectile
// art at all, and a model without its art falls back as quietly.
void ArrowManager::ReportMissing(std::string_view _ResourceName) {
    if (std::find(m_MissingResources.begin(), m_MissingResources.end(), _ResourceName) != m_MissingResources.end())
        return;
    m_MissingResources.emplace_back(_ResourceName);
    if (!runtime().log().Takes(engine::LogLevel::Debug)) return;
    runtime().log().WriteJoined(engine::LogLevel::Debug,
                                {"projectile resource ", _ResourceName, " missing: EmptyArrow flies instead"});
}

Arrow* ArrowManager::FindFree(std::string_view _ResourceName) {
    for (Arrow& arrow : m_ArrowList)
        if (!arrow.m_Enable && arrow.m_ResourceName == _ResourceName) return &arrow;
    return nullptr;
}

void ArrowManager::Clear() {
    for (Arrow& arrow : m_ArrowList) arrow.Disable();
}

int ArrowManager::InUseCount() const {
    int count = 0;
    for (const Arrow& arrow : m_ArrowList)
        if (arrow.m_Enable) ++count;
    return count;
}

float ArrowManager::FixedDeltaTime() const {
    return runtime().time().fixedDeltaTime;
}

void ArrowManager::FixedUpdate() {
    const float dt = runtime().time().fixedDeltaTime;
    // By index: a chain hit may add projectiles while the pool is stepped.
    for (std::size_t i = 0; i < m_ArrowList.size(); ++i) m_ArrowList[i].Step(dt);
}

}  // namespace game
