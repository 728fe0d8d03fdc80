#include "widgets/TweenSystem.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace widgets {

namespace {

// Makes the tween fresh for a new run; its name buffers keep their room.
void Remake(Tween& tween, Tween::Kind kind, engine::SceneObject& object) {
    std::string name = std::move(tween.name);
    std::string updateMethod = std::move(tween.onUpdateMethod);
    std::string completeMethod = std::move(tween.onCompleteMethod);
    // A handle kept from the tween's last run must not reach the new one.
    const std::uint64_t generation = tween.generation + 1;
    tween = Tween(kind, object);
    tween.generation = generation;
    for (std::string* text : {&name, &updateMethod, &completeMethod}) text->clear();
    tween.name = std::move(name);
    tween.onUpdateMethod = std::move(updateMethod);
    tween.onCompleteMethod = std::move(completeMethod);
}

}  // namespace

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
    BuildSparesAhead();
}

void TweenSystem::BuildSparesAhead() {
    m_tweens.reserve(kMaxSpare);
    m_added.reserve(kMaxSpare);
    m_spare.reserve(kMaxSpare);
    // A spare is remade for its object when it is taken; until then it names the system's own.
    while (m_spare.size() < kMaxSpare) {
        auto spare = std::make_shared<Tween>(Tween::Kind::Value, gameObject());
        for (std::string* text : {&spare->name, &spare->onUpdateMethod, &spare->onCompleteMethod}) text->reserve(kNameRoom);
        m_spare.push_back(std::move(spare));
    }
}

void TweenSystem::OnDestroy() {
    if (m_systemId != 0) runtime().RemoveAnimationSystem(m_systemId);
    m_systemId = 0;
    m_tweens.clear();
    m_added.clear();
    m_spare.clear();
}

std::shared_ptr<Tween> TweenSystem::Make(Tween::Kind kind, engine::SceneObject& object) {
    if (m_spare.empty()) return std::make_shared<Tween>(kind, object);
    std::shared_ptr<Tween> tween = std::move(m_spare.back());
    m_spare.pop_back();
    Remake(*tween, kind, object);
    return tween;
}

std::weak_ptr<Tween> TweenSystem::Add(std::shared_ptr<Tween> tween) {
    m_added.push_back(tween);
    return tween;
}

void TweenSystem::Stop(engine::SceneObject& object, bool includeChildren, std::string_view name) {
    auto stop = [&](const std::shared_ptr<Tween>& t) {
        engine::SceneObject* o = t->object.get();
        if (o == nullptr || (o != &object && !(includeChildren && object.IsAncestorOf(*o)))) return;
        if (name.empty() || t->name == name) t->Stop();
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
    // Callbacks only add (to m_added) or flag tweens, and the system is destroyed
    // only between frames, so the list and its entries stay as they are.
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = m_tweens[i].get();
        if (!tween->isRunning()) continue;
        engine::SceneObject* obj = tween->object.get();
        if (obj == nullptr || obj->isDestroyed()) {
            tween->Stop();
            continue;
        }
        if (!obj->activeInHierarchy()) continue;
        tween->Step(tween->ignoreTimeScale ? unscaledDelta : scaledDelta);
    }
    // Ended tweens leave; the ones nothing else holds are kept to be made again.
    // Most steps end none: one look then spares the two walks below.
    if (std::all_of(m_tweens.begin(), m_tweens.end(), [](const std::shared_ptr<Tween>& t) { return t->isRunning(); }))
        return;
    for (const std::shared_ptr<Tween>& t : m_tweens) {
        if (t->isRunning() || t.use_count() != 1 || m_spare.size() >= kMaxSpare) continue;
        // Callbacks may hold captured objects: they go now, not at reuse.
        t->onUpdate = nullptr;
        t->onComplete = nullptr;
        m_spare.push_back(t);
    }
    std::erase_if(m_tweens, [](const std::shared_ptr<Tween>& t) { return !t->isRunning(); });
}

}  // namespace widgets
