#pragma once
// The root of a UI tree ("UI Root (2D)").  It carries the hooks through which
// the toolkit reaches the game's services, so that the toolkit itself knows
// nothing of the game: the click-sound hook plays a button's click sound (the
// game routes it through its sound manager and options).

#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class SceneObject;
}

namespace widgets {

class UIRoot : public engine::Component {
public:
    using ClickSoundHook = std::function<void(const std::string& clipName)>;

    void SetClickSoundHook(ClickSoundHook hook) { m_clickSoundHook = std::move(hook); }
    const ClickSoundHook& clickSoundHook() const { return m_clickSoundHook; }

    // The root on the object or its nearest parent, or null.
    static UIRoot* FindNearest(const engine::SceneObject& object);

private:
    ClickSoundHook m_clickSoundHook;
};

}  // namespace widgets
