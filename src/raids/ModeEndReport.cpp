/*
 * Raises the achievement counters of a finished battle and adds the resulting state text to the
 * report's keys.
 */
#include "raids/ModeEndReport.h"

#include "activities/AchievementListWindow.h"
#include "core/Main.h"

namespace game {

void ModeEndReport::AddAchievementState(RequestDictionary& keys, int battleCounter, bool won, int winCounter,
                                        int lossCounter) {
    std::string state;
    if (AchievementListWindow* list = Main::m_AchievementListWindow) {
        list->AddAchievementCnt(battleCounter, 1);
        const int outcome = won ? winCounter : lossCounter;
        if (outcome != 0) list->AddAchievementCnt(outcome, 1);
        state = list->CreateAchievementString();
    }
    // Without an achievement window the key is still added, with an empty text.
    keys.Add("NewAchievementState", state);
}

}  // namespace game
