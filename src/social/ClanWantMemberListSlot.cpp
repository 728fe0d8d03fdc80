/*
 * Makes and fills one join-request row and passes the master's decision on. BuildRow sets the
 * widget pointers, SetData copies the requester and writes the labels and hero cards, and the two
 * click handlers send the copied user ID to the clan master window, which makes the request. The
 * row does not change itself after a click.
 */
#include "social/ClanWantMemberListSlot.h"

#include "core/Main.h"
#include "core/TypedText.h"
#include "social/ClanData.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "social/Clan_ClanMaster_Window.h"
#include "social/FriendManager.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Label.h"

namespace game {

void ClanWantMemberListSlot::BuildRow(engine::SceneObject& row) {
    auto* slot = row.AddComponent<ClanWantMemberListSlot>();
    slot->m_ClanNameLabel = ClanRowParts::Label(row, "ClanNameLabel");
    slot->m_WantMemberNameLabel = ClanRowParts::Label(row, "WantMemberNameLabel");
    slot->m_BattleRatingLabel = ClanRowParts::Label(row, "BattleRatingLabel");
    slot->m_LastConnectDayLabel = ClanRowParts::Label(row, "LastConnectDayLabel");
    // Neither button is kept, since SetData shows both for any requester.
    ClanRowParts::Button(row, row, "JoinOKBtn", "ClickJoinOK");
    ClanRowParts::Button(row, row, "JoinNoBtn", "ClickJoinNo");
    slot->m_FriendMasterCharSlot = ClanRowParts::HeroCards(row);
}

void ClanWantMemberListSlot::SetData(const FriendData& _Requester) {
    // Copied before anything is shown, so accept and reject act on the requester the labels name,
    // even if the source list changes later.
    m_pFriendData = _Requester;
    const FriendData& requester = m_pFriendData;
    // Compared by the plain clan name, while the label below also takes the union name; comparing
    // the combined text could miss a match.
    const bool ownClan = ClanWindowSupport::IsMyClanName(requester.m_ClanName);
    widgets::Label::SetTextOf(m_ClanNameLabel, CommonFuctions::GetUnionClanName(requester.m_UnionName, requester.m_ClanName));
    if (m_ClanNameLabel != nullptr) m_ClanNameLabel->SetColor(ClanWindowSupport::HighlightColor(ownClan));
    widgets::Label::SetTextOf(m_WantMemberNameLabel, TypedText::EscapeMarkup(requester.m_UserName));
    widgets::Label::SetTextOf(m_LastConnectDayLabel,
                           FriendManager::GetLastConnectTimeString(requester.m_iLastConnectTime));
    widgets::Label::SetTextOf(m_BattleRatingLabel, text::Format("전투력 {0}", requester.m_CurBattleRating));
    m_PartyHeroes = ClanPartyHeroes::Read(requester.m_strChar4Infos, requester.m_CurSelectedChar);
    ClanPartyHeroes::ShowCards(m_PartyHeroes, m_FriendMasterCharSlot);
}

void ClanWantMemberListSlot::ClickJoinOK() {
    // The task is started on the master window and not on this row, so the request is not tied to
    // a row that may be refilled meanwhile. Without that window the click does nothing.
    if (Clan_ClanMaster_Window* master = Main::m_Clan_ClanMaster_Window)
        master->StartTask(master->REQ_addclanmember(m_pFriendData.m_UserID));
}

// Takes the same path as ClickJoinOK and differs only in the request.
void ClanWantMemberListSlot::ClickJoinNo() {
    if (Clan_ClanMaster_Window* master = Main::m_Clan_ClanMaster_Window)
        master->StartTask(master->REQ_removewantclanmember(m_pFriendData.m_UserID));
}

}  // namespace game
