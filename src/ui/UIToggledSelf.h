#pragma once
// Lets the toggle on its object be switched off by clicking it while it is on,
// so a toggle group may have none on.  The toggle is taken at creation, or at
// start when it was added later.

#include "engine/Component.h"

namespace game {

class UIToggledSelf : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void Toggle() {}

    GC_MESSAGES(engine::Component, engine::Method("Toggle", &UIToggledSelf::Toggle))

private:
    void AllowNone();
};

}  // namespace game
