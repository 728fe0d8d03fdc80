/*
 * Reads stage progress from the user data and derives the next floor from it.
 */
#include "activities/PlayerProgress.h"

#include "core/Main.h"
#include "data/UserData.h"

namespace game {

int PlayerProgress::MaxClearStageIndex() {
    return Main::m_UserData != nullptr ? Main::m_UserData->m_UserInfo.m_iMaxClearStageIndex : 0;
}

// Widened before the addition, so 2147483647 gives 2147483648 instead of overflowing.
std::int64_t PlayerProgress::NextStageFloor() { return std::int64_t{MaxClearStageIndex()} + 1; }

}  // namespace game
