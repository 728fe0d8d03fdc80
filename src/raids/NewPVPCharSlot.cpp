/*
 * Draws one opponent card of the PvP board and passes its clicks on. SetData stores copies of the
 * user and hero and redraws; the drawing and the click on the hero work from those copies, and the
 * battle button hands the card itself to PvPWindow.
 */
#include "raids/NewPVPCharSlot.h"

#include "core/Main.h"
#include "core/TypedText.h"
#include "data/CharacterManager.h"
#include "data/UserData.h"
#include "raids/PvPWindow.h"
#include "social/ChangePvPMessageWindow.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Label.h"

namespace game {

void NewPVPCharSlot::BuildCard(engine::SceneObject& card) {
    auto* slot = card.AddComponent<NewPVPCharSlot>();
    slot->m_Card.Build(card, "ClickBattleBtn");
    ClanRowParts::Button(card, card, "CharBtn", "ClickChar");
    slot->m_LevelRange = ClanRowParts::Label(card, "LevelRange");
    slot->m_MessageLabel = ClanRowParts::Label(card, "MessageLabel");
    slot->m_EditBtnObj = ClanRowParts::Button(card, card, "EditBtn", "ClickMessageEdit");
}

void NewPVPCharSlot::SetData(const FriendData& _User, const CharInvenData& _Master) {
    m_UserData = _User;
    m_pCharInvenData = _Master;
    UpdateWindow();
}

void NewPVPCharSlot::UpdateWindow() {
    const std::string myId = ClanWindowSupport::MyUserID();
    const bool own = m_UserData.m_UserID == myId;
    ClanRowParts::SetShown(m_EditBtnObj, own);
    // The message is free text, so its markup is escaped and the label shows it as plain
    // characters.
    widgets::Label::SetTextOf(m_MessageLabel, TypedText::EscapeMarkup(m_UserData.m_FriendMessage));
    m_Card.Draw(*this, m_UserData, m_pCharInvenData);
    // The slot index selects the level range, so m_iSlotIndex has to be set before the card is
    // drawn.
    const int low = LowLevelOf(m_iSlotIndex);
    const int high = HighLevelOf(m_iSlotIndex);
    widgets::Label::SetTextOf(m_LevelRange, text::Format("Lv.{0}~{1}", low, high));
    const int level = PvPWindow::PlayerLevel();
    // Both ends of the range count: for 10 to 19, level 19 gets the button and level 20 does not.
    // The player's own card never shows it.
    ClanRowParts::SetShown(m_Card.m_ChangeBtn, low <= level && level <= high && !own);
    SetCharImage();
}

void NewPVPCharSlot::SetCharImage() { m_Card.ShowModel(ArenaCardView::ModelNameOf(m_pCharInvenData)); }

void NewPVPCharSlot::ClickChar() { ArenaCardView::OpenHeroCard(m_pCharInvenData); }

void NewPVPCharSlot::ClickBattleBtn() {
    if (Main::m_PvPWindow != nullptr) Main::m_PvPWindow->ClickEnterBattle(this);
}

void NewPVPCharSlot::ClickMessageEdit() {
    if (Main::m_ChangePvPMessageWindow != nullptr) Main::m_ChangePvPMessageWindow->OpenWindow(m_iSlotIndex);
}

void NewPVPCharSlot::CloseWindow() { Vesk_IDManager::ClearSubObj(m_Card.m_ModelHolder); }

}  // namespace game
