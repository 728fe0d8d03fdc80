#pragma once
// Marks an object that the talk window can load for a script: the animation
// controller it exposes for the script's "setaniname" lines.

#include "engine/Animator.h"
#include "engine/Component.h"
#include "widgets/ComponentRef.h"

namespace game {

class AnimatorLink : public engine::Component {
public:
    AnimatorLink() = default;
    explicit AnimatorLink(engine::Animator* animator) : m_AnimatorLink(animator) {}

    widgets::ComponentRef<engine::Animator> m_AnimatorLink;
};

}  // namespace game
