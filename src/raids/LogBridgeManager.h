#pragma once
// One logbridge fight: fetches the chosen opponent's party
// ("getlogbridgeenemycharinfo"), makes it enemy group 0, opens a battle of
// type LogBridge on a random map, and sends "startlogbridge" when the room
// starts and "endlogbridge" with the card, the opponent's rating and the
// outcome when it ends; the end answer opens the logbridge result page.

#include <string>

#include "core/SendGuard.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "social/FriendData.h"

namespace game {

class LogBridgeManager : public engine::Component {
public:
    static constexpr int kLogbridgeAchievement = 6;
    static constexpr int kLogbridgeWinAchievement = 7;
    static constexpr int kLogbridgeLossAchievement = 8;
    // The princess dress of an opponent answer without a party record.
    static constexpr int kDefaultCostumIndex = 80;

    int m_AttackIndex = 0;  // the attacked card 0..4
    FriendData m_CurSelectedEnemyData;

    // Hands the room its start and end requests for logbridge battles.
    void Start() override;

    void GetLogbridgeEnemyInfo(int _Index, const FriendData& _Enemy);
    void OpenLogBridgeStage();

    // Fetches the card's opponent; the card and opponent become the attack's
    // when the answer opens the fight.  One attack at a time: nothing is sent
    // while another is on its way or a battle is under way.
    engine::Task REQ_getlogbridgeenemycharinfo(int _Index, FriendData _Enemy);
    engine::Task REQ_startlogbridge();
    engine::Task REQ_endlogbridge();
    std::string RES_getlogbridgeenemycharinfo(const std::string& _Result, const std::string& _text);
    std::string RES_startlogbridge(const std::string& _Result, const std::string& _text);
    std::string RES_endlogbridge(const std::string& _Result, const std::string& _text);

private:
    SendGuard m_Guard;
};

}  // namespace game
