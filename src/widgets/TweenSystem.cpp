#include "widgets/TweenSystem.h"

#include <algorithm>
#include <unordered_set>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace widgets {

TweenSystem& TweenSystem::Of(engine::Runtime& runtime) {
    engine::SceneObject& root = runtime.sceneRoot();
    for (engine::SceneObject* child : root.children())
        if (child->name() == kObjectName && !child->isDestroyed())
            if (auto* system = child->GetComponent<TweenSystem>()) return *system;
    engine::SceneObject* holder = runtime.CreateObject(kObjectName);
    holder->DontDestroyOnLoad();
    return *holder->AddComponent<TweenSystem>();
}

void TweenSystem::Awake() {
    m_systemId = runtime().AddAnimationSystem([this](float scaled, float unscaled) { Step(scaled, unscaled); });
}

void TweenSystem::OnDestroy() {
    if (m_systemId != 0) runtime().RemoveAnimationSystem(m_systemId);
    m_systemId = 0;
    m_tweens.clear();
    m_added.clear();
}

std::weak_ptr<Tween> TweenSystem::Add(std::shared_ptr<Tween> tween) {
    m_added.push_back(tween);
    return tween;
}

void TweenSystem::Stop(engine::SceneObject& object, bool includeChildren, std::string_view name) {
    std::unordered_set<const engine::SceneObject*> targets;
    if (includeChildren)
        object.Walk([&](engine::SceneObject& o) { targets.insert(&o); }, true);
    else
        targets.insert(&object);
    auto stop = [&](const std::shared_ptr<Tween>& t) {
        engine::SceneObject* o = t->object.get();
        if (o != nullptr && targets.count(o) != 0 && (name.empty() || t->name == name)) t->Stop();
    };
    std::for_each(m_tweens.begin(), m_tweens.end(), stop);
    std::for_each(m_added.begin(), m_added.end(), stop);
}

int TweenSystem::Count(const engine::SceneObject& object) const {
    int n = 0;
    auto count = [&](const std::shared_ptr<Tween>& t) {
        if (t->isRunning() && t->object.Is(&object)) ++n;
    };
    std::for_each(m_tweens.begin(), m_tweens.end(), count);
    std::for_each(m_added.begin(), m_added.end(), count);
    return n;
}

void TweenSystem::Step(float scaledDelta, float unscaledDelta) {
    m_tweens.insert(m_tweens.end(), m_added.begin(), m_added.end());
    m_added.clear();
    // Callbacks only add (to m_added) or flag tweens, so indexes stay valid.
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = m_tweens[i];
        if (!tween->isRunning()) continue;
        engine::SceneObject* obj = tween->object.get();
        if (obj == nullptr || obj->isDestroyed()) {
            tween->Stop();
            continue;
        }
        if (!obj->activeInHierarchy()) continue;
        tween->Step(tween->ignoreTimeScale ? unscaledDelta : scaledDelta);
    }
    std::erase_if(m_tweens, [](const std::shared_ptr<Tween>& t) { return !t->isRunning(); });
}

}  // namespace widgets
