/*
 * Fills one union row and handles its join button. BuildRow creates the widgets and stores their
 * pointers in the slot, SetData draws a union into them, and ClickRegUnion sends the request for
 * the union last drawn.
 */
#include "union/UnionListSlot.h"

#include "core/Main.h"
#include "social/ClanData.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "social/GroupInfoDrawing.h"
#include "ui/CommonFuctions.h"
#include "union/Union_UnionList_Window.h"

namespace game {

void UnionListSlot::BuildRow(engine::SceneObject& row) {
    auto* slot = row.AddComponent<UnionListSlot>();
    // The label order here must match the one in SetData, and the final name must equal the method
    // name registered in GC_MESSAGES for the click to arrive.
    slot->m_JoinBtnRoot = ClanRowParts::BuildGroupRow(
        row, "Union",
        {&slot->m_RankingLabel, &slot->m_UnionNameLabel, &slot->m_UnionLevel, &slot->m_HaveCastleNameLabel,
         &slot->m_MemberCntLabel, &slot->m_UnionMasterNameLabel, &slot->m_UnionCreateDayLevel},
        "ClickRegUnion");
}

void UnionListSlot::SetData(const UnionData& _pUnionData, int _Ranking) {
    m_pUnionData = _pUnionData;
    const UnionData& u = m_pUnionData;
    const ClanData* clan = ClanWindowSupport::MyClan();
    // Two empty names are no match: a player without a union sees no row highlighted.
    const bool ownUnion = clan != nullptr && !u.m_UnionName.empty() && u.m_UnionName == clan->m_UnionName;
    // Labels and values are paired by position. Rows from FromUnionListRecord carry no azit, so
    // m_HaveAzitIndex is still -1 there.
    GroupInfoDrawing::DrawListRow({m_RankingLabel, m_UnionNameLabel, m_UnionLevel, m_HaveCastleNameLabel,
                                   m_MemberCntLabel, m_UnionMasterNameLabel, m_UnionCreateDayLevel},
                                  {_Ranking, CommonFuctions::GetUnionName(u.m_UnionName), ownUnion, u.m_UnionLevel,
                                   u.m_HaveAzitIndex, u.m_MemberCnt, UnionData::kMaxMemberCnt, u.m_MasterUserNickName,
                                   u.m_iLastConnectTime, u.m_UnionCreateDay});
    // Index -1 means the clan has no union. The button also shows for members who are not master;
    // the click does that check.
    ClanRowParts::SetShown(m_JoinBtnRoot, clan == nullptr || clan->m_UnionIndex == -1);
}

void UnionListSlot::ClickRegUnion() {
    if (!ClanWindowSupport::IsMyClanMaster()) {
        ClanWindowSupport::ShowNumbered(168);
        return;
    }
    // The request is both created by and started on the list window, not the row; without that
    // window the click does nothing.
    if (Union_UnionList_Window* list = Main::m_Union_UnionList_Window)
        list->StartTask(list->REQ_addwantunionmember(m_pUnionData.m_UnionIndex));
}

}  // namespace game
