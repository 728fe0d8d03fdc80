#include "battle/EyeClose.h"

#include "battle/BattleStageRules.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

namespace game {

void EyeClose::Start() { StartTask("Eye"); }

engine::Task EyeClose::Eye() {
    for (;;) {
        const float wait = runtime().presentationRandom().Range(2.0f, 4.0f);
        co_await engine::Wait(wait);
        if (!BattleStageRules::isRoomPlaying()) CloseEye();
        co_await engine::Wait(0.05f);
        if (!BattleStageRules::isRoomPlaying()) OpenEye();
    }
}

}  // namespace game
