/*
 * Answers a pointer press by taking an inactive effect from the pool, or a new copy, then
 * activating it and moving it to the pressed point. The active flag alone marks an effect as
 * taken.
 */
#include "ui/ScreenTouchEffectManager.h"

#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "ui/PrimaryPointer.h"

namespace game {

engine::SceneObject* ScreenTouchEffectManager::GetEmptyEffect() {
    // A reference whose object is gone yields null and is passed over.
    for (const widgets::ObjectRef& effect : m_EffectList)
        if (engine::SceneObject* object = effect.get(); object != nullptr && !object->activeSelf()) return object;
    engine::SceneObject* created = runtime().resources().Instantiate(kEffectResource, &gameObject());
    if (created != nullptr) m_EffectList.emplace_back(created);
    return created;
}

void ScreenTouchEffectManager::LateUpdate() {
    const engine::Input& input = runtime().input();
    if (!PrimaryPointer::PressedThisFrame(input)) return;
    // Checked before an effect is fetched, so a press without a camera adds nothing to the pool.
    const engine::Camera* camera = engine::Camera::Main(runtime());
    if (camera == nullptr) return;
    engine::SceneObject* effect = GetEmptyEffect();
    if (effect == nullptr) return;
    engine::Vector3 screen = PrimaryPointer::Position(input);
    screen.z = 0;
    const engine::Vector3 world = camera->ScreenToWorldPoint(screen);
    effect->SetActive(true);
    effect->SetWorldPosition(world);
}

}  // namespace game
