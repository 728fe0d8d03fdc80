/*
 * Makes one member row, fills it and answers its two buttons. BuildRow creates the child widgets
 * once and keeps the pointers that SetData writes through; SetData can then run again for another
 * member, overwriting what the previous one left. Both click handlers act on the member copied by
 * the last SetData, so a row has to be filled before its buttons mean anything.
 */
#include "social/ClanMemberListSlot.h"

#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/TypedText.h"
#include "social/ClanData.h"
#include "social/ClanMessageWindow.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "social/FriendManager.h"
#include "text/Format.h"
#include "ui/MessageBoxManager.h"
#include "widgets/Label.h"

namespace game {

void ClanMemberListSlot::BuildRow(engine::SceneObject& row) {
    auto* slot = row.AddComponent<ClanMemberListSlot>();
    slot->m_RankingLabel = ClanRowParts::Label(row, "RankingLabel");
    slot->m_MemberNameLabel = ClanRowParts::Label(row, "MemberNameLabel");
    slot->m_MemberAzitBattleCntLabel = ClanRowParts::Label(row, "MemberAzitBattleCntLabel");
    slot->m_MemberAzitBattlePointLabel = ClanRowParts::Label(row, "MemberAzitBattlePointLabel");
    slot->m_ClanJoinDayLabel = ClanRowParts::Label(row, "ClanJoinDayLabel");
    slot->m_LastConnectDayLabel = ClanRowParts::Label(row, "LastConnectDayLabel");
    slot->m_BattleRatingLabel = ClanRowParts::Label(row, "BattleRatingLabel");
    slot->OutMemberBtn = ClanRowParts::Button(row, row, "OutMemberBtn", "ClickOutMemberBtn");
    // The mail button's object is not kept, because SetData never changes whether it is shown; the
    // expel button depends on the member and is.
    ClanRowParts::Button(row, row, "MessageBtn", "ClickMessageBtn");
    slot->m_FriendMasterCharSlot = ClanRowParts::HeroCards(row);
}

void ClanMemberListSlot::SetData(const FriendData& _Member, int _Index) {
    // The copy comes first and the rest reads from it, so the labels and a later click refer to
    // the same record.
    m_pFriendData = _Member;
    const FriendData& member = m_pFriendData;
    const std::string myId = ClanWindowSupport::MyUserID();
    // The index counts from zero and the rank from one: index 0 shows as 1.
    widgets::Label::SetTextOf(m_RankingLabel, text::Format("{0}", _Index + 1));
    widgets::Label::SetTextOf(m_MemberNameLabel, TypedText::EscapeMarkup(member.m_UserName));
    if (m_MemberNameLabel != nullptr)
        m_MemberNameLabel->SetColor(ClanWindowSupport::HighlightColor(member.m_UserID == myId));
    widgets::Label::SetTextOf(m_MemberAzitBattleCntLabel, text::Format("{0:N0}", member.m_AzitBattleEnterCnt));
    // Two conditions must hold: the player is the clan master, and the row is not the player's
    // own. It is set either way on each fill, so a reused row does not keep the previous member's
    // button.
    if (OutMemberBtn != nullptr) OutMemberBtn->SetActive(ClanWindowSupport::IsMyClanMaster() && member.m_UserID != myId);

    const ClanData* clan = ClanWindowSupport::MyClan();
    // Points count only if the battle the member last entered is the one the clan is registered
    // for now. With the clan at index 12, a member whose last entry was 11 shows "0" and one whose
    // last entry was 12 shows the stored points. Missing clan data gives "0" too.
    const bool thisWar =
        clan != nullptr && member.m_LastEnterAzitBattleUniqueIndex == clan->m_CurRegAzitBattleUniqueIndex;
    widgets::Label::SetTextOf(m_MemberAzitBattlePointLabel,
                           thisWar ? text::Format("{0:N0}", member.m_AzitBattleAttackPoint) : std::string("0"));
    widgets::Label::SetTextOf(m_ClanJoinDayLabel, member.m_ClanJoinDay);
    widgets::Label::SetTextOf(m_LastConnectDayLabel, FriendManager::GetLastConnectTimeString(member.m_iLastConnectTime));
    widgets::Label::SetTextOf(m_BattleRatingLabel, text::Format("전투력 {0}", member.m_CurBattleRating));

    m_PartyHeroes = ClanPartyHeroes::Read(member.m_strChar4Infos, member.m_CurSelectedChar);
    ClanPartyHeroes::ShowCards(m_PartyHeroes, m_FriendMasterCharSlot);
}

void ClanMemberListSlot::ClickOutMemberBtn() {
    MessageBoxManager* box = Main::m_MessageBoxManager;
    if (box == nullptr) return;
    // The message text carries only the name, so the ID of the member to expel is left on the
    // manager, and before the message is added.
    box->m_OutMemberUserID = m_pFriendData.m_UserID;
    box->Add_Message(GameMessageType::DeleteMember, text::Format(NumberedMessage::Text(107), TypedText::EscapeMarkup(m_pFriendData.m_UserName)));
}

void ClanMemberListSlot::ClickMessageBtn() {
    if (Main::m_ClanMessageWindow != nullptr) Main::m_ClanMessageWindow->OpenWindow(m_pFriendData);
}

}  // namespace game
