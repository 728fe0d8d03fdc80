#pragma once
// Placeholder of QuestWindow until the quests, rewards and side activities feature is built: it
// answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class QuestWindow : public engine::Component {
public:
    std::string RES_GetQuest(const std::string& _Result, const std::string& _text);
    std::string RES_GetMailBoxReward(const std::string& _Result, const std::string& _text);

    void LoadQuestStateString(const std::string& _strState);
};

}  // namespace game
