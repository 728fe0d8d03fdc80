#pragma once
// The card of one logbridge opponent (the player's own card uses the same
// class): the opponent's master hero, battle rating and name, the attack
// button while the opponent lives, and a tombstone once defeated.

#include "data/CharInvenData.h"
#include "engine/Component.h"
#include "raids/ArenaCardView.h"
#include "social/FriendData.h"

namespace game {

class LogBridgeCharSlot : public engine::Component {
public:
    static constexpr const char* kDeadModelName = "chr_tombstone";

    bool m_isUse = false;
    bool m_isDie = false;
    bool m_HasUserData = false;  // no card is drawn before an opponent was given
    FriendData m_UserData;
    CharInvenData m_pCharInvenData;
    ArenaCardView m_Card;
    int m_SlotIndex = 0;  // card 0..4

    void SetData(const FriendData& _User, const CharInvenData& _Master);
    void SetDie(int _State) { m_isDie = _State != 0; }
    void UpdateWindow();
    void SetCharImage();
    void ClickChar();
    // Attacks the opponent while it lives.
    void ClickBattleBtn();
    void CloseWindow();

    static void BuildCard(engine::SceneObject& card);

    GC_MESSAGES(engine::Component, engine::Method("ClickChar", &LogBridgeCharSlot::ClickChar),
                engine::Method("ClickBattleBtn", &LogBridgeCharSlot::ClickBattleBtn))
};

}  // namespace game
