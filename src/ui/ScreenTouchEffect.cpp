/*
 * Counts an effect's shown time down each frame and deactivates the object at zero; each enabling
 * refills the countdown, so a pooled object can be shown again.
 */
#include "ui/ScreenTouchEffect.h"

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "ui/ScreenTouchEffectManager.h"

namespace game {

void ScreenTouchEffect::RegisterPrefab(engine::Resources& resources) {
    if (resources.Exists(ScreenTouchEffectManager::kEffectResource)) return;
    resources.RegisterPrefab(ScreenTouchEffectManager::kEffectResource,
                             [](engine::SceneObject& effect) { effect.AddComponent<ScreenTouchEffect>(); });
}

void ScreenTouchEffect::Update() {
    m_LeftSeconds -= runtime().time().deltaTime;
    if (m_LeftSeconds <= 0) gameObject().SetActive(false);
}

}  // namespace game
