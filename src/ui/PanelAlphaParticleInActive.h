#pragma once
// Shows the particles of its object only while their UI panel is fully
// opaque: whenever the panel's alpha changes, the particle renderers are
// switched off below 1 and on again at exactly 1.

#include <vector>

#include "engine/Component.h"
#include "widgets/ComponentRef.h"

namespace engine {
class ParticleSystem;
}
namespace widgets {
class Panel;
}

namespace game {

class PanelAlphaParticleInActive : public engine::Component {
public:
    widgets::ComponentRef<widgets::Panel> m_ParentPanel;
    float m_OldAlpha = 0;
    std::vector<engine::ParticleSystem*> m_Particles;

    // Takes the nearest panel among the parents (unless set) and the particle
    // systems of the object.
    void Start() override;
    void Update() override;
};

}  // namespace game
