/*
 * Collects the renderers of a model below this object and tints them all white or black through
 * their materials. Init fills the list that SetColor walks, so the tint calls have no effect
 * before it and miss models placed after it. NPC pictures run Init from Start; other users call it
 * themselves.
 */
#include "ui/InGUICharSortingController.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "text/Format.h"
#include "widgets/Panel.h"

namespace game {

void InGUICharSortingController::Init() {
    m_isStop = false;
    const widgets::Panel* panel = widgets::Panel::FindNearest(gameObject(), false);
    // Without a panel the order counts as 0, giving 1.
    m_CharMinSortOrder = (panel != nullptr ? panel->sortingOrder() : 0) + 1;
    m_pSkinnedMeshRenderer.clear();
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true))
        m_pSkinnedMeshRenderer.emplace_back(renderer);
}

void InGUICharSortingController::ResetMaterial() { SetColor(true); }

void InGUICharSortingController::ChangeMaterial(engine::Material*) { SetColor(false); }

void InGUICharSortingController::SetColor(bool white) {
    const engine::Color color = white ? engine::Color::White() : engine::Color::Black();
    for (const auto& renderer : m_pSkinnedMeshRenderer)
        if (engine::Renderer* alive = renderer.get()) alive->material().SetColor("_Color", color);
}

void InGUICharSortingController::Start() {
    if (bForNPC) Init();
}

void InGUICharSortingController::OnEnable() {
    if (!bForNPC || m_NPCAnimator == nullptr || !m_NPCAniChange) return;
    // The upper bound is exclusive: Range(1, 4) picks 1, 2 or 3.
    const int idle = runtime().presentationRandom().Range(1, kIdleStateCount + 1);
    const std::string state = text::Format("idle{0}", idle);
    m_NPCAnimator->Play(state);
    runtime().log().Debug(state);
}

}  // namespace game
