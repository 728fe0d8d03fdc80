/*
 * Draws one friend in the raid friend picker and passes changes of its check box on. SetData
 * copies the friend into the row and redraws it; a click by the player goes through ClickCheckBtn
 * to the window, which reads the friend back from the row.
 */
#include "raids/RaidFriendListSlot.h"

#include "core/TypedText.h"
#include "core/Main.h"
#include "raids/RaidFriendListWindow.h"
#include "social/ClanPartyHeroes.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "social/ClanData.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"

namespace game {

void RaidFriendListSlot::BuildRow(engine::SceneObject& row) {
    auto* slot = row.AddComponent<RaidFriendListSlot>();
    slot->m_FriendMasterCharSlot = ClanRowParts::HeroCards(row);
    slot->m_FriendNameLabel = ClanRowParts::Label(row, "FriendNameLabel");
    slot->m_ClanNameLabel = ClanRowParts::Label(row, "ClanNameLabel");
    slot->m_BattleRatingLabel = ClanRowParts::Label(row, "BattleRatingLabel");
    slot->m_CheckBox = row.CreateChild("CheckBox")->AddComponent<widgets::Toggle>();
    slot->m_CheckBox->AddOnChange([slot](bool) {
        // The flag tells a change made by SetChecked from a click; without it, drawing a checked
        // row would count as choosing the friend.
        if (!slot->m_Drawing) slot->ClickCheckBtn();
    });
}

void RaidFriendListSlot::SetData(const FriendData& _Data, bool _Checked) {
    m_pFriendData = _Data;
    const FriendData& f = m_pFriendData;
    // Names are typed by players, so markup in them is escaped to appear as plain text.
    widgets::Label::SetTextOf(m_FriendNameLabel, TypedText::EscapeMarkup(f.m_UserName));
    widgets::Label::SetTextOf(m_ClanNameLabel, CommonFuctions::GetUnionClanName(f.m_UnionName, f.m_ClanName));
    widgets::Label::SetTextOf(m_BattleRatingLabel, text::Format("전투력 {0}", f.m_CurBattleRating));
    ClanPartyHeroes::ShowCards(ClanPartyHeroes::Read(f.m_strChar4Infos, f.m_CurSelectedChar), m_FriendMasterCharSlot);
    // Two empty clan names are no match.
    const ClanData* mine = ClanWindowSupport::MyClan();
    const bool ownClan = mine != nullptr && !f.m_ClanName.empty() && f.m_ClanName == mine->m_ClanName;
    if (m_ClanNameLabel != nullptr) m_ClanNameLabel->SetColor(ClanWindowSupport::HighlightColor(ownClan));
    SetChecked(_Checked);
}

void RaidFriendListSlot::SetChecked(bool _Checked) {
    if (m_CheckBox == nullptr) return;
    // The flag must be up before SetValue, which can fire the change callback, and down
    // afterwards, or later clicks would be ignored.
    m_Drawing = true;
    m_CheckBox->SetValue(_Checked);
    m_Drawing = false;
}

void RaidFriendListSlot::ClickCheckBtn() {
    if (RaidFriendListWindow* picker = Main::m_RaidFriendListWindow) picker->ClickCheckbtn(this);
}

}  // namespace game
