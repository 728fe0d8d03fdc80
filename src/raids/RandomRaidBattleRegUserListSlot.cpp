/*
 * Fills one row of the registered player list from a player's data. BuildRow creates the labels
 * and hero cards, and SetData may be called again on the same row for another player, so it writes
 * each label and card it has. The player's own entry and clan are recognised through
 * ConquestPlayer.
 */
#include "raids/RandomRaidBattleRegUserListSlot.h"

#include "core/TypedText.h"
#include "engine/SceneObject.h"
#include "raids/ConquestPlayer.h"
#include "social/ClanData.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "social/FriendManager.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Label.h"

namespace game {

void RandomRaidBattleRegUserListSlot::BuildRow(engine::SceneObject& row) {
    RandomRaidBattleRegUserListSlot* slot = row.AddComponent<RandomRaidBattleRegUserListSlot>();
    slot->m_FriendNameLabel = ClanRowParts::Label(row, "FriendNameLabel");
    slot->m_ClanNameLabel = ClanRowParts::Label(row, "ClanNameLabel");
    slot->m_LastConnectDayLabel = ClanRowParts::Label(row, "LastConnectDayLabel");
    slot->m_BattleRatingLabel = ClanRowParts::Label(row, "BattleRatingLabel");
    slot->m_FriendMasterCharSlot = ClanRowParts::HeroCards(row);
}

void RandomRaidBattleRegUserListSlot::SetData(const FriendData& user) {
    // The row keeps its own copy, so it does not depend on the caller's list afterwards.
    m_User = user;
    const bool self = user.m_UserID == ConquestPlayer::MyId();
    // The player's own row gets an empty text, which also clears the time left by an earlier
    // player.
    widgets::Label::SetTextOf(m_LastConnectDayLabel, self ? std::string() : FriendManager::GetLastConnectTimeString(user.m_iLastConnectTime));
    widgets::Label::SetTextOf(m_FriendNameLabel, TypedText::EscapeMarkup(user.m_UserName));
    if (m_ClanNameLabel) {
        m_ClanNameLabel->SetText(CommonFuctions::GetUnionClanName(user.m_UnionName, user.m_ClanName));
        const ClanData* clan = ConquestPlayer::MyClan();
        // Without a clan of one's own, the && stops before the name is read and the highlight is
        // off. The colour is set either way, so a reused row loses an earlier highlight.
        m_ClanNameLabel->SetColor(
            ClanWindowSupport::HighlightColor(clan && ConquestPlayer::IsOwn(user.m_ClanName, clan->m_ClanName)));
    }
    widgets::Label::SetTextOf(m_BattleRatingLabel, text::Format("전투력 {0}", user.m_CurBattleRating));
    // Every card is set again, so a reused row never keeps an earlier player's heroes.
    ClanPartyHeroes::ShowCards(ClanPartyHeroes::Read(user.m_strChar4Infos, user.m_CurSelectedChar), m_FriendMasterCharSlot);
}

}  // namespace game
