#pragma once
// A repeating punch of its object's scale.

#include "engine/Math.h"
#include "scene_scripts/ObjTweenMotion.h"

namespace game {

class ObjGUI : public ObjTweenMotion {
public:
    engine::Vector3 m_hitPunchScale{0.4f, 0.4f, 0.4f};
    float m_hitPunchTransitionTime = 2;
    bool m_punchScaleLoopOnStart = false;
    bool m_loopPunchForever = false;

    // Sets the loop-forever flag and starts the repeating punch.
    void EnableTarvex(bool a_loopPunchForever);
    // a_disabled is not consulted; with a_punchScale one plain punch plays.
    void SetDisabled(bool a_disabled, bool a_punchScale, bool a_punchPosition);

    void Start() override;

protected:
    widgets::TweenHandle MakeTween() override;
    bool LoopForever() const override { return m_loopPunchForever; }
};

}  // namespace game
