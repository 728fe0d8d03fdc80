#pragma once
// One difficulty button of the day-of-week dungeon: its place and enemy level.

#include "engine/Component.h"

namespace game {

class DayDungeonEnterBtn : public engine::Component {
public:
    static constexpr int kNeedTickets = 2;
    static constexpr int kNoTicketMessage = 128;

    void ClickBtn();

    int m_Index = 0;
    int m_EnemyLevel = 20;

    GC_MESSAGES(engine::Component, engine::Method("ClickBtn", &DayDungeonEnterBtn::ClickBtn))
};

}  // namespace game
