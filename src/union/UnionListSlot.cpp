#include "union/UnionListSlot.h"

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/LangTexts.h"
#include "data/SiteRows.h"
#include "social/ClanData.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "social/FriendManager.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "union/Union_UnionList_Window.h"
#include "widgets/Label.h"

namespace game {

void UnionListSlot::BuildRow(engine::SceneObject& row) {
    auto* slot = row.AddComponent<UnionListSlot>();
    slot->m_RankingLabel = ClanRowParts::Label(row, "RankingLabel");
    slot->m_UnionNameLabel = ClanRowParts::Label(row, "UnionNameLabel");
    slot->m_UnionLevel = ClanRowParts::Label(row, "UnionLevel");
    slot->m_HaveCastleNameLabel = ClanRowParts::Label(row, "HaveCastleNameLabel");
    slot->m_MemberCntLabel = ClanRowParts::Label(row, "MemberCntLabel");
    slot->m_UnionMasterNameLabel = ClanRowParts::Label(row, "UnionMasterNameLabel");
    slot->m_UnionCreateDayLevel = ClanRowParts::Label(row, "UnionCreateDayLevel");
    slot->m_JoinBtnRoot = row.CreateChild("JoinBtnRoot");
    ClanRowParts::Button(*slot->m_JoinBtnRoot, row, "JoinBtn", "ClickRegUnion");
}

void UnionListSlot::SetData(const UnionData& _pUnionData, int _Ranking) {
    m_pUnionData = _pUnionData;
    const UnionData& u = m_pUnionData;
    const ClanData* clan = ClanWindowSupport::MyClan();
    widgets::Label::SetTextOf(m_RankingLabel, text::Format("{0}", _Ranking + 1));
    widgets::Label::SetTextOf(m_UnionNameLabel, CommonFuctions::GetUnionName(u.m_UnionName));
    // Two empty names are no match: a player without a union sees no row highlighted.
    const bool ownUnion = clan != nullptr && !u.m_UnionName.empty() && u.m_UnionName == clan->m_UnionName;
    if (m_UnionNameLabel != nullptr) m_UnionNameLabel->SetColor(ClanWindowSupport::HighlightColor(ownUnion));
    widgets::Label::SetTextOf(m_UnionLevel, text::Format("Lv.{0}", u.m_UnionLevel));
    if (u.m_HaveAzitIndex == -1) {
        widgets::Label::SetTextOf(m_HaveCastleNameLabel, "");
    } else if (GameTableManager* tables = Main::m_GameTableManager) {
        if (AzitTable* azit = tables->Find_AZT_Table(u.m_HaveAzitIndex))
            widgets::Label::SetTextOf(m_HaveCastleNameLabel,
                                   text::Format("Lv.{0} {1}", azit->m_AzitMonsterLevel,
                                                InLanguage(azit->m_Name, CommonFuctions::SelectedLanguageIndex())));
    }
    widgets::Label::SetTextOf(m_MemberCntLabel, text::Format("{0} / {1}", u.m_MemberCnt, UnionData::kMaxMemberCnt));
    widgets::Label::SetTextOf(m_UnionMasterNameLabel,
                           text::Format("{0} ({1})", u.m_MasterUserNickName,
                                        FriendManager::GetLastConnectTimeString(u.m_iLastConnectTime)));
    const std::string myNickName = ClanWindowSupport::MyNickName();
    if (m_UnionMasterNameLabel != nullptr)
        m_UnionMasterNameLabel->SetColor(
            ClanWindowSupport::HighlightColor(!myNickName.empty() && u.m_MasterUserNickName == myNickName));
    widgets::Label::SetTextOf(m_UnionCreateDayLevel, text::Format("{0}", u.m_UnionCreateDay));
    ClanRowParts::SetShown(m_JoinBtnRoot, clan == nullptr || clan->m_UnionIndex == -1);
}

void UnionListSlot::ClickRegUnion() {
    if (!ClanWindowSupport::IsMyClanMaster()) {
        ClanWindowSupport::ShowNumbered(168);
        return;
    }
    if (Union_UnionList_Window* list = Main::m_Union_UnionList_Window)
        list->StartTask(list->REQ_addwantunionmember(m_pUnionData.m_UnionIndex));
}

}  // namespace game
