/*
 * Starting the component launches an endless coroutine that waits a random time, may swap the face
 * to the closed material, pauses, then swaps it back.
 */
#include "battle/EyeClose.h"

#include "battle/BattleStageRules.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"

namespace game {

void EyeClose::OnEnable() { StartTask("Eye"); }

void EyeClose::OpenEye() {
    if (m_FaceRenderer != nullptr) m_FaceRenderer->material() = m_EyeOpenMaterial;
}

void EyeClose::CloseEye() {
    if (m_FaceRenderer != nullptr) m_FaceRenderer->material() = m_EyeCloseMaterial;
}

bool EyeClose::isEyeOpen() const {
    // Compared by name, so a face showing some third material counts as not open and the loop
    // leaves it alone.
    return m_FaceRenderer != nullptr && m_FaceRenderer->material().name == m_EyeOpenMaterial.name;
}

engine::Task EyeClose::Eye() {
    for (;;) {
        const float wait = runtime().presentationRandom().Range(kMinOpenSeconds, kMaxOpenSeconds);
        co_await engine::Wait(wait);
        const bool blink = !BattleStageRules::isRoomPlaying() && isEyeOpen();
        if (blink) CloseEye();
        co_await engine::Wait(kBlinkSeconds);
        if (blink) OpenEye();
    }
}

}  // namespace game
