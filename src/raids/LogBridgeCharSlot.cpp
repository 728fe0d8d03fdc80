/*
 * Draws one opponent's card and passes its attack tap on to the logbridge window. SetData stores
 * the opponent and draws at once, while SetDie only changes the flag, so UpdateWindow must follow
 * it before the tombstone shows and the attack button goes.
 */
#include "raids/LogBridgeCharSlot.h"

#include "core/Main.h"
#include "raids/LogbridgeWindow.h"
#include "social/ClanRowParts.h"
#include "ui/Vesk_IDManager.h"

namespace game {

void LogBridgeCharSlot::BuildCard(engine::SceneObject& card) {
    auto* slot = card.AddComponent<LogBridgeCharSlot>();
    slot->m_Card.Build(card, "ClickBattleBtn");
    ClanRowParts::Button(card, card, "CharBtn", "ClickChar");
}

void LogBridgeCharSlot::SetData(const FriendData& _User, const CharInvenData& _Master) {
    m_UserData = _User;
    m_pCharInvenData = _Master;
    m_HasUserData = true;
    UpdateWindow();
}

void LogBridgeCharSlot::UpdateWindow() {
    // A redraw that comes before SetData would show empty records.
    if (!m_HasUserData) return;
    m_Card.Draw(*this, m_UserData, m_pCharInvenData);
    ClanRowParts::SetShown(m_Card.m_ChangeBtn, !m_isDie);
    SetCharImage();
}

void LogBridgeCharSlot::SetCharImage() {
    m_Card.ShowModel(m_isDie ? std::string(kDeadModelName) : ArenaCardView::ModelNameOf(m_pCharInvenData));
}

void LogBridgeCharSlot::ClickChar() { ArenaCardView::OpenHeroCard(m_pCharInvenData); }

void LogBridgeCharSlot::ClickBattleBtn() {
    // Tested here too, because the button stays visible between SetDie and the next redraw.
    if (m_isDie) return;
    if (Main::m_LogbridgeWindow != nullptr) Main::m_LogbridgeWindow->ClickEnterBattle(m_SlotIndex, m_UserData);
}

void LogBridgeCharSlot::CloseWindow() { Vesk_IDManager::ClearSubObj(m_Card.m_ModelHolder); }

}  // namespace game
