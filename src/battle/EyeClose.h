#pragma once
// The blinking eyes of a model.  The face renderer shows the open or the
// closed material; outside a battle room's play, every 2 to 4 s (a
// presentation draw, so the battle never depends on how many models blink)
// the face closes for 0.05 s.  During play a face keeps what it shows.
//
// A blink reopens only a face it closed itself, and it always reopens it:
// a dead unit's closed eyes stay closed after the battle, and a blink that
// play interrupts does not leave a hero's eyes shut for the whole fight.
// The routine runs while the model is active and starts again each time a
// pooled unit's model is activated.

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Task.h"

namespace engine {
class Renderer;
}

namespace game {

class EyeClose : public engine::Component {
public:
    static constexpr float kBlinkSeconds = 0.05f;
    static constexpr float kMinOpenSeconds = 2.0f;
    static constexpr float kMaxOpenSeconds = 4.0f;

    engine::Material m_EyeOpenMaterial;
    engine::Material m_EyeCloseMaterial;
    engine::Renderer* m_FaceRenderer = nullptr;

    void OnEnable() override;
    void OpenEye();
    void CloseEye();
    bool isEyeOpen() const;
    engine::Task Eye();

    GC_MESSAGES(engine::Component, engine::Method("Eye", &EyeClose::Eye))
};

}  // namespace game
