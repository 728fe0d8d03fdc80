/*
 * Replaces the key and result callbacks of a request with wrappers that run the old ones and share
 * one number, the amount raised.
 */
#include "items/AchievementOnSuccess.h"

#include <memory>
#include <string>
#include <utility>

#include "activities/AchievementListWindow.h"
#include "core/Main.h"

namespace game {

void AchievementOnSuccess::Add(PHPServerLayer::Request& request, int type, std::function<int()> count) {
    // Shared by both callbacks, since count() could answer differently by the time the result
    // arrives.
    auto raised = std::make_shared<int>(0);
    auto ownKeys = std::move(request.keys);
    request.keys = [ownKeys = std::move(ownKeys), raised, type, count = std::move(count)](RequestDictionary& dictionary) {
        if (ownKeys) ownKeys(dictionary);
        AchievementListWindow* achievements = Main::m_AchievementListWindow;
        *raised = count ? count() : 0;
        // Raised before the string is created, so the request reports the new count.
        if (achievements) achievements->AddAchievementCnt(type, *raised);
        dictionary.Add("NewAchievementState", achievements ? achievements->CreateAchievementString() : std::string());
    };
    auto ownResult = std::move(request.onResult);
    request.onResult = [ownResult = std::move(ownResult), raised, type](const std::string& result) {
        // The raise is then reset to 0, so a second result cannot take it back twice.
        if (result != "1" && *raised != 0 && Main::m_AchievementListWindow)
            Main::m_AchievementListWindow->AddAchievementCnt(type, -*raised);
        *raised = 0;
        if (ownResult) ownResult(result);
    };
}

}  // namespace game
