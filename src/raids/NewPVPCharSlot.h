#pragma once
// The card of one PvP seat (the player's own card uses the same class): the
// holder's greeting, master hero, battle rating and name, the seat's level
// band, the challenge button (shown when the player's level fits the band and
// the seat is another player's) and the greeting edit button (own seat).

#include <memory>

#include "data/CharInvenData.h"
#include "engine/Component.h"
#include "raids/ArenaCardView.h"
#include "social/FriendData.h"

namespace widgets {
class Label;
}

namespace game {

class NewPVPCharSlot : public engine::Component {
public:
    bool m_isUse = false;
    FriendData m_UserData;
    CharInvenData m_pCharInvenData;
    ArenaCardView m_Card;
    widgets::Label* m_LevelRange = nullptr;
    widgets::Label* m_MessageLabel = nullptr;
    engine::SceneObject* m_EditBtnObj = nullptr;
    int m_iSlotIndex = 0;  // seat 0..8; the own card keeps 0

    void SetData(const FriendData& _User, const CharInvenData& _Master);
    void UpdateWindow();
    void SetCharImage();
    void ClickChar();
    void ClickBattleBtn();
    void ClickMessageEdit();
    // Removes the hero model.
    void CloseWindow();

    // The level band of a seat: 66 - 5i up to 100 for seat 0, 70 - 5i otherwise.
    static int LowLevelOf(int seat) { return 66 - 5 * seat; }
    static int HighLevelOf(int seat) { return seat == 0 ? 100 : 70 - 5 * seat; }

    // Builds the card's parts on its object.
    static void BuildCard(engine::SceneObject& card);

    GC_MESSAGES(engine::Component, engine::Method("ClickChar", &NewPVPCharSlot::ClickChar),
                engine::Method("ClickBattleBtn", &NewPVPCharSlot::ClickBattleBtn),
                engine::Method("ClickMessageEdit", &NewPVPCharSlot::ClickMessageEdit))
};

}  // namespace game
