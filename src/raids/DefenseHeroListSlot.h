#pragma once
// A ranked friend row with raid damage figures: rank, name, clan or union,
// the representative hero, total and best raid damage, and buttons to drop
// or add the friend.  No window of the game lists friends this way yet; the
// row is ready for one.

#include "raids/RankedFriendRow.h"

namespace game {

class DefenseHeroListSlot : public RankedFriendRow {
public:
    widgets::Label* m_TotalRaidDamageLabel = nullptr;
    widgets::Label* m_MaxRaidDamageLabel = nullptr;

    static DefenseHeroListSlot* BuildRow(engine::SceneObject& row);
    void SetData(const FriendData& _Data, int _Ranking);
    // Removes the row's player from the friends ("removefriend").
    void ClickAbandonBtn();
    // Asks the row's player for friendship ("addfriend").
    void ClickAddFriendBtn();
    // The visit and gift buttons have no action.
    void ClickVisitBtn() {}
    void ClickGiftBtn() {}

    GC_MESSAGES(engine::Component, engine::Method("ClickAbandonBtn", &DefenseHeroListSlot::ClickAbandonBtn),
                engine::Method("ClickAddFriendBtn", &DefenseHeroListSlot::ClickAddFriendBtn),
                engine::Method("ClickVisitBtn", &DefenseHeroListSlot::ClickVisitBtn),
                engine::Method("ClickGiftBtn", &DefenseHeroListSlot::ClickGiftBtn))
};

}  // namespace game
