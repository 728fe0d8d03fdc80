/*
 * Each frame with the pointer held, Update casts a ray against this object's own box and, on
 * entering it, moves the hover here and clicks the target. The last box hit lives in a record on
 * the scene root, which Record creates on first use and all instances share. Start must have found
 * the box collider, or Update does nothing.
 */
#include "ui/DetectOnHoverMousePressed.h"

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "ui/PrimaryPointer.h"

namespace game {

DetectOnHoverMousePressed::LastHitRecord& DetectOnHoverMousePressed::Record() {
    engine::SceneObject& root = runtime().sceneRoot();
    LastHitRecord* record = root.GetComponent<LastHitRecord>();
    return record != nullptr ? *record : *root.AddComponent<LastHitRecord>();
}

engine::SceneObject* DetectOnHoverMousePressed::LastHit() { return Record().m_LastHit.get(); }

void DetectOnHoverMousePressed::Start() { m_BoxCollider = gameObject().GetComponent<engine::BoxCollider>(); }

void DetectOnHoverMousePressed::Update() {
    const engine::Input& input = runtime().input();
    if (!PrimaryPointer::Held(input) || m_BoxCollider == nullptr) return;
    LastHitRecord& record = Record();
    if (record.m_LastHit.Is(&gameObject())) return;
    const engine::Camera* camera = m_UICamera != nullptr ? m_UICamera : engine::Camera::Main(runtime());
    if (camera == nullptr) return;
    const engine::Ray ray = camera->ScreenPointToRay(PrimaryPointer::Position(input));
    // Only this box counts: another collider in front of it does not hide it.
    if (!m_BoxCollider->isActiveAndEnabled() || !engine::Physics::CastAgainst(*m_BoxCollider, ray, kRayDistance)) return;

    if (engine::SceneObject* previous = record.m_LastHit.get()) previous->SendMessage("OnHover", false);
    // Recorded before the click goes out, so a handler that asks for LastHit already gets this
    // box. The box is recorded even when it has no target, and then gets no "OnHover".
    record.m_LastHit = &gameObject();
    if (engine::SceneObject* receiver = target.get()) {
        receiver->SendMessage("OnClick");
        gameObject().SendMessage("OnHover", true);
    }
}

}  // namespace game
