/*
 * Counts frames until more than one second of game time has passed, then shows the count times the
 * time scale: 120 frames at half speed read as 60.
 */
#include "scene_scripts/FPSDisplay.h"

#include "engine/Runtime.h"
#include "text/ToText.h"

namespace game {

void FPSDisplay::Start() { timeA = 0; }

void FPSDisplay::Update() {
    ++fps;
    const engine::FrameTime& time = runtime().time();
    const float now = static_cast<float>(time.time);
    if (now > timeA + 1) {
        timeA = now;
        if (widgets::Label* label = FpsLabel.get())
            label->SetText(text::ToString(static_cast<float>(fps) * time.timeScale));
        fps = 0;
    }
}

}  // namespace game
