#pragma once
// An intro picture that shows the version of the player's chosen language:
// when its object starts, the sprite renderer shows the Korean, English or
// Japanese picture for language index 0, 1 or 2; any other index leaves the
// picture as set with the scene.

#include <string>

#include "engine/Component.h"

namespace engine {
class Renderer;
}

namespace game {

class IntroTextChangeLanguage : public engine::Component {
public:
    // Set with the scene.
    engine::Renderer* pSP = nullptr;
    std::string m_Sprite_Kor;
    std::string m_Sprite_Eng;
    std::string m_Sprite_Jap;

    void Start() override;
};

}  // namespace game
