/*
 * Creates the widgets that ranked rows of other players have in common and fills them from one
 * player's record. BuildParts stores the widget pointers on the row, and DrawCommon draws through
 * them, so the parts have to be built before anything can show. DrawCommon copies the record into
 * the row first and reads that copy from then on.
 */
#include "raids/RankedFriendRow.h"

#include <memory>

#include "core/TypedText.h"
#include "core/Main.h"
#include "data/CellParsers.h"
#include "data/CharInvenData.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "heroes/InnCharListSlot.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Label.h"

namespace game {

void RankedFriendRow::BuildParts(engine::SceneObject& row, RankedFriendRow& slot) {
    slot.m_FriendMasterCharSlot = InnCharListSlot::Build(*row.CreateChild("FriendMasterChar"));
    slot.m_FriendNameLabel = ClanRowParts::Label(row, "FriendNameLabel");
    slot.m_ClanNameLabel = ClanRowParts::Label(row, "ClanNameLabel");
    slot.m_RankingLabel = ClanRowParts::Label(row, "RankingLabel");
}

void RankedFriendRow::DrawCommon(const FriendData& _Data, int _Ranking) {
    m_pFriendData = _Data;
    const FriendData& f = m_pFriendData;
    // _Ranking counts from zero: index 0 is shown as 1.
    widgets::Label::SetTextOf(m_RankingLabel, text::Format("{0}", _Ranking + 1));
    widgets::Label::SetTextOf(m_FriendNameLabel, TypedText::EscapeMarkup(f.m_UserName));
    const UserData* user = Main::m_UserData;
    // An empty user ID never counts as the player's own, even while the local ID is empty too.
    const bool ownRow = user != nullptr && !f.m_UserID.empty() && f.m_UserID == user->m_UserInfo.m_ID;
    if (m_FriendNameLabel != nullptr) m_FriendNameLabel->SetColor(ClanWindowSupport::HighlightColor(ownRow));

    widgets::Label::SetTextOf(m_ClanNameLabel, CommonFuctions::GetUnionClanName(f.m_UnionName, f.m_ClanName));
    if (m_ClanNameLabel != nullptr)
        m_ClanNameLabel->SetColor(ClanWindowSupport::HighlightColor(ClanWindowSupport::IsMyClanName(f.m_ClanName)));

    if (m_FriendMasterCharSlot == nullptr) return;
    GameTableManager* tables = Main::m_GameTableManager;
    CharTable* row = tables != nullptr ? tables->Find_CHT_Table(f.m_ExpCharTableIndex) : nullptr;
    if (row == nullptr) {
        // Emptying the slot keeps a redraw from leaving the previous player's hero in it.
        m_FriendMasterCharSlot->SetData(nullptr);
        return;
    }
    // The slot takes a hero record, so one is made here from the friend's table index and
    // experience.
    auto hero = std::make_shared<CharInvenData>();
    hero->m_CharIndex = f.m_ExpCharTableIndex;
    hero->m_CurExp = CellParsers::TruncateToInt(f.m_Exp);
    hero->m_UniqueIndex = -1;
    hero->pCHT = row;
    m_FriendMasterCharSlot->SetData(std::move(hero));
}

}  // namespace game
