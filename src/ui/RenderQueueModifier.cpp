/*
 * Keeps renderers one queue step in front of or behind their UI panel. Each enabling looks the
 * panel up if none is held, collects the renderers once, and writes the materials only when the
 * panel's queue differs from _lastQueue.
 */
#include "ui/RenderQueueModifier.h"

#include "core/Main.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Panel.h"

namespace game {

void RenderQueueModifier::OnEnable() {
    if (!gameObject().activeSelf()) return;
    if (m_pParentPanel.get() == nullptr) {
        if (m_ParentPanelGUIIndex != 0) {
            Vesk_IDManager* ids = Main::m_Vesk_IDManager;
            m_pParentPanel = ids != nullptr ? ids->FindInID<widgets::Panel>(m_ParentPanelGUIIndex) : nullptr;
        } else {
            m_pParentPanel = widgets::Panel::FindNearest(gameObject(), false);
        }
    }
    const widgets::Panel* panel = m_pParentPanel.get();
    if (panel == nullptr) return;
    // Reached only with a panel found, so a failed lookup leaves the collecting to a later
    // enabling. Renderers added after it are not picked up.
    if (!_renderersFilled) {
        _renderersFilled = true;
        for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(false))
            _renderers.emplace_back(renderer);
    }
    const int queue = panel->startingRenderQueue();
    if (queue == _lastQueue) return;
    _lastQueue = queue;
    // A panel queue of 3000 gives 3001 for FRONT and 2999 for BACK.
    m_CurRenderQueue = m_FrontOrBack == RenderType::FRONT ? queue + 1 : queue - 1;
    for (const auto& renderer : _renderers)
        if (engine::Renderer* alive = renderer.get()) alive->material().renderQueue = m_CurRenderQueue;
}

}  // namespace game
