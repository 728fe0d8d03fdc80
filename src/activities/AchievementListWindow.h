#pragma once
// Placeholder of AchievementListWindow until the quests, rewards and side
// activities feature is built: it answers the commands routed to it, each
// handler writing one debug line and reporting failure ("0").  The counter
// operations only write their debug line; the counter text is empty.

#include <string>

#include "engine/Component.h"

namespace game {

class AchievementListWindow : public engine::Component {
public:
    std::string RES_GetAchievementReward(const std::string& _Result, const std::string& _text);
    std::string RES_summitAchive(const std::string& _Result, const std::string& _text);

    void AddAchievementCnt(int _iAchievementType, int _AddCnt);
    std::string CreateAchievementString();

    void LoadDBAchievementState(const std::string& _strState);
    void LoadDBAchievementGetRewardState(const std::string& _strState);
    void UpdateNoticeOnly();
};

}  // namespace game
