#pragma once
// The PvP fight: builds enemy group 0 from a challenged seat's holder, opens a
// battle of type PVP on a random map, and sends "startpvp" when the room
// starts (the cooldown begins) and "endpvp" with the seat and the outcome when
// it ends; the end answer opens the PvP result page.

#include <string>

#include "core/SendGuard.h"
#include "engine/Component.h"
#include "engine/Task.h"

namespace game {

class NewPVPCharSlot;

class PVPManager : public engine::Component {
public:
    static constexpr int kPvPAchievement = 10;
    static constexpr int kPvPWinAchievement = 11;
    static constexpr int kPvPLossAchievement = 12;

    // Hands the room its start and end requests for PvP battles.
    void Start() override;

    void SetEnemyInfo(const NewPVPCharSlot& _Slot);
    void OpenPvPStage();

    engine::Task REQ_StartPVP();
    engine::Task REQ_EndPVP();
    std::string RES_StartPVP(const std::string& _Result, const std::string& _text);
    std::string RES_EndPVP(const std::string& _Result, const std::string& _text);

private:
    SendGuard m_Guard;
};

}  // namespace game
