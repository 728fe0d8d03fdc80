/*
 * Ties particle rendering to the alpha of a UI panel. Start finds the panel and gathers the
 * particle systems; Update compares the alpha with m_OldAlpha and touches the renderers only when
 * it differs.
 */
#include "ui/PanelAlphaParticleInActive.h"

#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "widgets/Panel.h"

namespace game {

void PanelAlphaParticleInActive::Start() {
    if (m_ParentPanel.get() == nullptr) m_ParentPanel = widgets::Panel::FindNearest(gameObject(), false);
    // Cleared so that a second Start does not list the same systems twice.
    m_Particles.clear();
    for (const auto& component : gameObject().components())
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(component.get())) m_Particles.push_back(particles);
}

void PanelAlphaParticleInActive::Update() {
    const widgets::Panel* panel = m_ParentPanel.get();
    if (panel == nullptr || panel->alpha() == m_OldAlpha) return;
    m_OldAlpha = panel->alpha();
    // A fade from 1 to 0.9 already switches the renderers off.
    const bool show = m_OldAlpha == 1.0f;
    // The particle systems' renderers are the renderers of their objects.
    for (engine::ParticleSystem* particles : m_Particles)
        for (const auto& component : particles->gameObject().components())
            if (auto* renderer = dynamic_cast<engine::Renderer*>(component.get())) renderer->SetEnabled(show);
}

}  // namespace game
