/*
 * Builds and fills a ranked friend row, adding two raid damage figures and four buttons to the
 * parts it shares with RankedFriendRow.
 */
#include "raids/DefenseHeroListSlot.h"

#include "core/Main.h"
#include "social/ClanRowParts.h"
#include "social/FriendManager.h"
#include "text/Format.h"
#include "widgets/Label.h"

namespace game {

DefenseHeroListSlot* DefenseHeroListSlot::BuildRow(engine::SceneObject& row) {
    auto* slot = row.AddComponent<DefenseHeroListSlot>();
    BuildParts(row, *slot);
    slot->m_TotalRaidDamageLabel = ClanRowParts::Label(row, "TotalRaidDamageLabel");
    slot->m_MaxRaidDamageLabel = ClanRowParts::Label(row, "MaxRaidDamageLabel");
    // Buttons reach their handlers by name, so each string here must match an entry in the class's
    // GC_MESSAGES list.
    ClanRowParts::Button(row, row, "AbandonBtn", "ClickAbandonBtn");
    ClanRowParts::Button(row, row, "AddFriendBtn", "ClickAddFriendBtn");
    ClanRowParts::Button(row, row, "VisitBtn", "ClickVisitBtn");
    ClanRowParts::Button(row, row, "GiftBtn", "ClickGiftBtn");
    return slot;
}

// The figures are read from m_pFriendData, not from _Data, so DrawCommon goes first.
void DefenseHeroListSlot::SetData(const FriendData& _Data, int _Ranking) {
    DrawCommon(_Data, _Ranking);
    widgets::Label::SetTextOf(m_TotalRaidDamageLabel, text::Format("{0:N0}", m_pFriendData.m_TotalRaidDamage));
    widgets::Label::SetTextOf(m_MaxRaidDamageLabel, text::Format("{0:N0}", m_pFriendData.m_MaxRaidDamage));
}

// The friend manager guards its requests; the row only starts them.
void DefenseHeroListSlot::ClickAbandonBtn() {
    // The task is started on the manager, not on this row, and without a manager the click does
    // nothing.
    if (FriendManager* friends = Main::m_FriendManager) friends->StartTask(friends->REQ_RemoveFriend(m_pFriendData.m_UserID));
}

void DefenseHeroListSlot::ClickAddFriendBtn() {
    if (FriendManager* friends = Main::m_FriendManager) friends->StartTask(friends->REQ_AddFriend(m_pFriendData.m_UserID));
}

}  // namespace game
