#pragma once
// Placeholder of RewardTextManager until the floating notices are built: each
// notice takes a line of the pool (a new line under this object when all are
// in use) and shows its text there.  Lanes, the rise and the fade are not built.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace game {

class RewardText;

class RewardTextManager : public engine::Component {
public:
    std::vector<RewardText*> m_RewardTextList;  // the pool of lines

    void AddRewardText(const std::string& text);
    // Ready-made notices; each shows nothing unless its count is above 0.
    void AddGold(int count);
    void AddRuby(int count);
    void AddTicket(int count);
    void AddPWChest(int count);
    void AddExp(int count);

    RewardText* GetEmptyRewardText();
};

}  // namespace game
