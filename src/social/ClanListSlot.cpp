#include "social/ClanListSlot.h"

#include "core/Main.h"
#include "core/TypedText.h"
#include "data/GameTableManager.h"
#include "data/LangTexts.h"
#include "data/SiteRows.h"
#include "data/UserData.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "social/Clan_ClanList_Window.h"
#include "social/FriendManager.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "union/Union_Member_Window.h"
#include "union/Union_UnionMaster_Window.h"
#include "widgets/Label.h"

namespace game {

void ClanListSlot::BuildRow(engine::SceneObject& row) {
    auto* slot = row.AddComponent<ClanListSlot>();
    slot->m_RankingLabel = ClanRowParts::Label(row, "RankingLabel");
    slot->m_ClanNameLabel = ClanRowParts::Label(row, "ClanNameLabel");
    slot->m_ClanLevel = ClanRowParts::Label(row, "ClanLevel");
    slot->m_HaveCastleNameLabel = ClanRowParts::Label(row, "HaveCastleNameLabel");
    slot->m_MemberCntLabel = ClanRowParts::Label(row, "MemberCntLabel");
    slot->m_ClanMasterNameLabel = ClanRowParts::Label(row, "ClanMasterNameLabel");
    slot->m_ClanCreateDayLevel = ClanRowParts::Label(row, "ClanCreateDayLevel");
    slot->m_JoinBtnRoot = row.CreateChild("JoinBtnRoot");
    ClanRowParts::Button(*slot->m_JoinBtnRoot, row, "JoinBtn", "ClickRegClan");
    slot->m_JoinUnionConfirmBtn = ClanRowParts::Button(row, row, "JoinUnionConfirmBtn", "ClickJoinUnionConfirm");
    slot->m_BanUnionBtn = ClanRowParts::Button(row, row, "BanUnionBtn", "ClickBanClan");
}

void ClanListSlot::SetData(const ClanData& _ClanData, int _Ranking, int _OwnerID) {
    m_pClanData = _ClanData;
    const ClanData& clan = m_pClanData;
    widgets::Label::SetTextOf(m_RankingLabel, text::Format("{0}", _Ranking + 1));

    const bool ownClan = ClanWindowSupport::IsMyClanName(clan.m_ClanName);
    widgets::Label::SetTextOf(m_ClanNameLabel, CommonFuctions::GetUnionClanName(clan.m_UnionName, clan.m_ClanName));
    if (m_ClanNameLabel != nullptr) m_ClanNameLabel->SetColor(ClanWindowSupport::HighlightColor(ownClan));

    widgets::Label::SetTextOf(m_ClanLevel, text::Format("Lv.{0}", clan.m_ClanLevel));
    if (clan.m_HaveAzitIndex == -1) {
        widgets::Label::SetTextOf(m_HaveCastleNameLabel, "");
    } else if (GameTableManager* tables = Main::m_GameTableManager) {
        if (AzitTable* azit = tables->Find_AZT_Table(clan.m_HaveAzitIndex)) {
            const int language = CommonFuctions::SelectedLanguageIndex();
            widgets::Label::SetTextOf(m_HaveCastleNameLabel,
                     text::Format("Lv.{0} {1}", azit->m_AzitMonsterLevel, InLanguage(azit->m_Name, language)));
        }
    }
    widgets::Label::SetTextOf(m_MemberCntLabel, text::Format("{0} / {1}", clan.m_MemberCnt, ClanData::kMaxMemberCnt));

    const std::string myNickName = ClanWindowSupport::MyNickName();
    widgets::Label::SetTextOf(m_ClanMasterNameLabel,
             text::Format("{0} ({1})", TypedText::EscapeMarkup(clan.m_MasterUserNickName),
                          FriendManager::GetLastConnectTimeString(clan.m_iLastConnectTime)));
    if (m_ClanMasterNameLabel != nullptr)
        m_ClanMasterNameLabel->SetColor(ClanWindowSupport::HighlightColor(
            !myNickName.empty() && clan.m_MasterUserNickName == myNickName));
    widgets::Label::SetTextOf(m_ClanCreateDayLevel, text::Format("{0}", clan.m_ClanCreateDay));

    switch (_OwnerID) {
        case kClanListOwner:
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
