#pragma once
// Placeholder of PWChestPlayWindow until the quests, rewards and side activities feature is
// built: it answers the commands routed to it, each handler writing one debug line and reporting
// failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class PWChestPlayWindow : public engine::Component {
public:
    std::string RES_TryPasswordChest(const std::string& _Result, const std::string& _text);

    // The tries left, the try limit and the '^'-separated try history of the login answer.
    void init(int _LeftTryCnt, int _MaxTryCnt, const std::string& _Log);

    // Set by the login answer.
    std::string m_ServerTryString;
    std::string m_ServerRewardRubyString;
};

}  // namespace game
