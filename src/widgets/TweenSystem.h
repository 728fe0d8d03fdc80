#pragma once
// Steps every tween of one runtime, as an animation system of the frame
// (phase 6, after the tasks and before LateUpdate).  It lives as a component on
// a hidden object "[TweenSystem]" at the scene root that survives scene loads,
// made on first use; Of() finds or makes it.
//
// In each step, tweens run in the order they were made; tweens made during the
// step wait for the next one; tweens of an inactive object keep their time;
// tweens of a destroyed object are dropped.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "widgets/Tween.h"

namespace engine {
class Runtime;
class SceneObject;
}

namespace widgets {

class TweenSystem : public engine::Component {
public:
    static constexpr const char* kObjectName = "[TweenSystem]";

    // The runtime's tween system.
    static TweenSystem& Of(engine::Runtime& runtime);

    void Awake() override;
    void OnDestroy() override;

    // A fresh tween of the kind on the object: a finished one no handle holds
    // any more when there is one (so starting tweens allocates nothing once
    // the system is warm), else a new one.
    std::shared_ptr<Tween> Make(Tween::Kind kind, engine::SceneObject& object);
    // Adds a tween; it first advances in the next tween step.
    std::weak_ptr<Tween> Add(std::shared_ptr<Tween> tween);

    // Stops (without completion calls) the tweens of the object, and of its
    // whole subtree with includeChildren.  An empty name stops all of them,
    // otherwise only the tweens of that name.
    void Stop(engine::SceneObject& object, bool includeChildren, std::string_view name = {});
    // The running tweens of the object.
    int Count(const engine::SceneObject& object) const;

    void Step(float scaledDelta, float unscaledDelta);

    // The finished tweens kept for reuse, at most.
    static constexpr std::size_t kMaxSpare = 64;
    // Room of a spare's name and method names, longer than any the game gives.
    static constexpr std::size_t kNameRoom = 32;

private:
    // Builds the spares and the room of the lists ahead, so a battle that
    // first runs more tweens at once than any before allocates nothing.
    void BuildSparesAhead();

    std::vector<std::shared_ptr<Tween>> m_tweens;
    std::vector<std::shared_ptr<Tween>> m_added;
    std::vector<std::shared_ptr<Tween>> m_spare;  // finished, ready to be made again
    int m_systemId = 0;
};

}  // namespace widgets
