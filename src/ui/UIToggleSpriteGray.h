#pragma once
// A toggle companion that only writes "OK" to the log when asked to grey its sprite.

#include "engine/Component.h"

namespace game {

class UIToggleSpriteGray : public engine::Component {
public:
    void SpriteToGray(bool isGray);

    GC_MESSAGES(engine::Component, engine::Method("SpriteToGray", &UIToggleSpriteGray::SpriteToGray))
};

}  // namespace game
