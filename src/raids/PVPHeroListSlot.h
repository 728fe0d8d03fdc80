#pragma once
// A ranked row of PvP opponents: rank, name, clan or union, the
// representative hero, PvP points and win streak.  No window of the game
// lists opponents this way yet; the row is ready for one.

#include "raids/RankedFriendRow.h"

namespace game {

class PVPHeroListSlot : public RankedFriendRow {
public:
    widgets::Label* m_PVPPointLabel = nullptr;
    widgets::Label* m_PvPStraightVictoriesLabel = nullptr;

    static PVPHeroListSlot* BuildRow(engine::SceneObject& row);
    void SetData(const FriendData& _Data, int _Ranking);
    // The fight button of the row has no action.
    void ClickFightBtn() {}

    GC_MESSAGES(engine::Component, engine::Method("ClickFightBtn", &PVPHeroListSlot::ClickFightBtn))
};

}  // namespace game
