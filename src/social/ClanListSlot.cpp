/*
 * Shows one clan as a list row and turns its buttons into requests. BuildRow creates the widgets,
 * then SetData copies the clan, draws the labels and picks the buttons by the list that owns the
 * row. The click handlers pass the copied clan's index to one of three windows reached through
 * Main, which build and run the request. A click does nothing when its window is not there.
 */
#include "social/ClanListSlot.h"

#include "core/Main.h"
#include "data/UserData.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "social/Clan_ClanList_Window.h"
#include "social/GroupInfoDrawing.h"
#include "ui/CommonFuctions.h"
#include "union/Union_Member_Window.h"
#include "union/Union_UnionMaster_Window.h"
#include "widgets/Label.h"

namespace game {

void ClanListSlot::BuildRow(engine::SceneObject& row) {
    auto* slot = row.AddComponent<ClanListSlot>();
    slot->m_JoinBtnRoot = ClanRowParts::BuildGroupRow(
        row, "Clan",
        {&slot->m_RankingLabel, &slot->m_ClanNameLabel, &slot->m_ClanLevel, &slot->m_HaveCastleNameLabel,
         &slot->m_MemberCntLabel, &slot->m_ClanMasterNameLabel, &slot->m_ClanCreateDayLevel},
        "ClickRegClan");
    slot->m_JoinUnionConfirmBtn = ClanRowParts::Button(row, row, "JoinUnionConfirmBtn", "ClickJoinUnionConfirm");
    slot->m_BanUnionBtn = ClanRowParts::Button(row, row, "BanUnionBtn", "ClickBanClan");
}

void ClanListSlot::SetData(const ClanData& _ClanData, int _Ranking, int _OwnerID) {
    // The row keeps its own copy for the later clicks, so it does not depend on the caller's
    // object staying alive.
    m_pClanData = _ClanData;
    const ClanData& clan = m_pClanData;
    GroupInfoDrawing::DrawListRow(
        {m_RankingLabel, m_ClanNameLabel, m_ClanLevel, m_HaveCastleNameLabel, m_MemberCntLabel, m_ClanMasterNameLabel,
         m_ClanCreateDayLevel},
        {_Ranking, CommonFuctions::GetUnionClanName(clan.m_UnionName, clan.m_ClanName),
         ClanWindowSupport::IsMyClanName(clan.m_ClanName), clan.m_ClanLevel, clan.m_HaveAzitIndex, clan.m_MemberCnt,
         ClanData::kMaxMemberCnt, clan.m_MasterUserNickName, clan.m_iLastConnectTime, clan.m_ClanCreateDay});

    // Each known owner sets all three buttons, so a row filled again for another list keeps no
    // button from the earlier one. An unknown owner id leaves them as they were.
    switch (_OwnerID) {
        case kClanListOwner:
            // Index -1 means the player has no clan, the one case in which the join button is
            // offered.
            ClanRowParts::SetShown(m_JoinBtnRoot, ClanWindowSupport::MyClanIndex() == -1);
            ClanRowParts::SetShown(m_JoinUnionConfirmBtn, false);
            ClanRowParts::SetShown(m_BanUnionBtn, false);
            break;
        case kUnionJoinRequestOwner:
            ClanRowParts::SetShown(m_JoinBtnRoot, false);
            ClanRowParts::SetShown(m_JoinUnionConfirmBtn, true);
            ClanRowParts::SetShown(m_BanUnionBtn, false);
            break;
        case kUnionMemberOwner: {
            const UserData* user = Main::m_UserData;
            const bool unionMaster = user != nullptr && user->m_MyUnionData.isMaster(user->m_UserInfo.m_ID);
            ClanRowParts::SetShown(m_JoinBtnRoot, false);
            ClanRowParts::SetShown(m_JoinUnionConfirmBtn, false);
            // The union master cannot ban the clan he belongs to: if his clan index is 7, row 7
            // has no ban button while row 8 has one. Absent user data counts as not being the
            // master.
            ClanRowParts::SetShown(m_BanUnionBtn, unionMaster && clan.m_ClanIndex != ClanWindowSupport::MyClanIndex());
            break;
        }
        default:
            break;
    }
}

void ClanListSlot::ClickRegClan() {
    if (Clan_ClanList_Window* list = Main::m_Clan_ClanList_Window)
        list->StartTask(list->REQ_addwantclanmember(m_pClanData.m_ClanIndex));
}

void ClanListSlot::ClickJoinUnionConfirm() {
    if (Union_UnionMaster_Window* master = Main::m_Union_UnionMaster_Window)
        master->StartTask(master->REQ_addunionmember(m_pClanData.m_ClanIndex));
}

void ClanListSlot::ClickBanClan() {
    if (Union_Member_Window* members = Main::m_Union_Member_Window)
        members->StartTask(members->REQ_removeunionmember(m_pClanData.m_ClanIndex));
}

}  // namespace game
