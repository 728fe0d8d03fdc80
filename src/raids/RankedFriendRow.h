#pragma once
// What the two ranked rows of other players share (PVPHeroListSlot with PvP
// points, DefenseHeroListSlot with raid damage): the rank, the name (yellow
// for the player's own row), the clan or union name (yellow for the player's
// own clan, never for two empty names) and the player's representative hero
// in a hero slot.  Each row adds its two figures.

#include <string>

#include "engine/Component.h"
#include "social/FriendData.h"

namespace widgets {
class Label;
}

namespace game {

class InnCharListSlot;

class RankedFriendRow : public engine::Component {
public:
    bool m_isUse = false;
    InnCharListSlot* m_FriendMasterCharSlot = nullptr;
    widgets::Label* m_FriendNameLabel = nullptr;
    widgets::Label* m_ClanNameLabel = nullptr;
    widgets::Label* m_RankingLabel = nullptr;
    FriendData m_pFriendData;

protected:
    // Builds the shared parts on the row object.
    static void BuildParts(engine::SceneObject& row, RankedFriendRow& slot);
    // Stores the player and draws the shared parts; the hero slot shows the
    // representative hero when its hero row exists and is emptied otherwise.
    void DrawCommon(const FriendData& _Data, int _Ranking);
};

}  // namespace game
