/*
 * Fits four differently named site tables to one view of pointers. Each overload fills the struct
 * by position, so its order has to follow the member order of ConquestSite. The pointers lead into
 * the row itself: a write through the view changes the row, and the row has to outlive the view.
 */
#include "raids/ConquestSite.h"

#include "data/SiteRows.h"

namespace game {

ConquestSite ConquestSite::Of(AzitTable& row) {
    return {&row, &row.m_AzitMonsterLevel, &row.m_RegClanCnt, &row.m_CurOwnerClanIndex, &row.m_CurOwnerClanName,
            &row.m_OldOwnerClanName, &row.m_CurOwnerUnionIndex, &row.m_CurOwnerUnionName, &row.m_OldOwnerUnionName};
}

ConquestSite ConquestSite::Of(RandomRaidTable& row) {
    return {&row, &row.m_RandomRaidMonsterLevel, &row.m_RegUserCnt, &row.m_CurOwnerUserIndex, &row.m_CurOwnerUserName,
            &row.m_OldOwnerUserName, nullptr, nullptr, nullptr};
}

ConquestSite ConquestSite::Of(UnionAzitTable& row) {
    return {&row, &row.m_UnionAzitMonsterLevel, &row.m_RegClanCnt, &row.m_CurOwnerClanIndex, &row.m_CurOwnerClanName,
            &row.m_OldOwnerClanName, &row.m_CurOwnerUnionIndex, &row.m_CurOwnerUnionName, &row.m_OldOwnerUnionName};
}

ConquestSite ConquestSite::Of(UnionRaidTable& row) {
    // The union is the owner itself here, so its fields fill the owner roles and the owner's-union
    // roles stay null.
    return {&row, &row.m_UnionRaidMonsterLevel, &row.m_RegUnionCnt, &row.m_CurOwnerUnionIndex, &row.m_CurOwnerUnionName,
            &row.m_OldOwnerUnionName, nullptr, nullptr, nullptr};
}

}  // namespace game
