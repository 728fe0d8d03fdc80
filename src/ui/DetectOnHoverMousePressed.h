#pragma once
// Turns a held pointer dragged across 3D boxes into hover and click messages:
// while the primary pointer is held, the box it enters (by a ray from the UI
// camera through the pointer, up to 100 units) takes the hover from the box
// hit before and clicks its target once.  The box hit last is one value shared
// by every instance of the scene, so coming back to the same box clicks again
// only after another box was hit in between.

#include "engine/Component.h"
#include "widgets/ObjectRef.h"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine

namespace game {

class DetectOnHoverMousePressed : public engine::Component {
public:
    static constexpr float kRayDistance = 100;

    // The box last hit in this scene (one record on the scene root).
    class LastHitRecord : public engine::Component {
    public:
        widgets::ObjectRef m_LastHit;
    };

    engine::BoxCollider* m_BoxCollider = nullptr;
    // The object that receives "OnClick".
    widgets::ObjectRef target;
    // The camera that draws the UI (set with the scene); the main camera when unset.
    engine::Camera* m_UICamera = nullptr;

    // The box last hit by any instance of this scene, or null.
    engine::SceneObject* LastHit();

    void Start() override;
    void Update() override;

private:
    LastHitRecord& Record();
};

}  // namespace game
