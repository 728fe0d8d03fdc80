#pragma once
// Draws the renderers of an effect or model just in front of (or behind) the
// UI panel they sit in: when enabled, their material queue becomes the panel's
// starting render queue + 1 (FRONT) or - 1 (BACK).  The panel is the one
// registered under m_ParentPanelGUIIndex, or else the nearest panel among the
// object's parents.  The renderers are collected on first use; nothing changes
// while the panel's queue stays what was last applied.

#include <vector>

#include "engine/Component.h"
#include "ui/RenderType.h"
#include "widgets/ComponentRef.h"

namespace engine {
class Renderer;
}
namespace widgets {
class Panel;
}

namespace game {

class RenderQueueModifier : public engine::Component {
public:
    std::vector<widgets::ComponentRef<engine::Renderer>> _renderers;
    bool _renderersFilled = false;
    int _lastQueue = 0;
    RenderType m_FrontOrBack = RenderType::FRONT;
    widgets::ComponentRef<widgets::Panel> m_pParentPanel;
    int m_ParentPanelGUIIndex = 0;
    int m_CurRenderQueue = 0;
    // Kept with the scene; not used.
    float m_UpdateTime = 0;
    bool m_NewMaterial = false;

    void OnEnable() override;
};

}  // namespace game
