#pragma once
// The blinking eyes of a model: every 2 to 4 s (a presentation draw, so the
// battle never depends on how many models blink) the face closes for 0.05 s,
// except while a battle room is playing.  The face's material is kept as its
// name.

#include <string>

#include "engine/Component.h"
#include "engine/Task.h"

namespace game {

class EyeClose : public engine::Component {
public:
    std::string m_EyeOpenMaterial = "EyeOpen";
    std::string m_EyeCloseMaterial = "EyeClose";
    std::string m_FaceMaterial = "EyeOpen";  // what the face renderer shows

    void Start() override;
    void OpenEye() { m_FaceMaterial = m_EyeOpenMaterial; }
    void CloseEye() { m_FaceMaterial = m_EyeCloseMaterial; }
    engine::Task Eye();

    GC_MESSAGES(engine::Component, engine::Method("Eye", &EyeClose::Eye))
};

}  // namespace game
