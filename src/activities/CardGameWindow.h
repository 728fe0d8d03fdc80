#pragma once
// The card gamble offered after some stage clears: the player types a gold
// bet, picks one of three face-down cards and sends "trycardgame"; the server
// decides, the picked card flips to a win or lose picture and a message tells
// the result.  One pick per opening.
//
// UI ids: 10300 panel, 10301 close button, 10302 bet input, 10310 to 10312
// the cards.  The stage result window's card-game button root is 2080.

#include <array>
#include <cstdint>
#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class TextInput;
}

namespace game {

class CardGameCard;

class CardGameWindow : public WindowBase {
public:
    static constexpr int kPanelId = 10300;
    static constexpr int kCloseButtonId = 10301;
    static constexpr int kBetInputId = 10302;
    // The box of a typed text that cannot be sent.
    static constexpr int kUnsendableTextNumber = 129;
    static constexpr int kFirstCardId = 10310;
    static constexpr int kCardCount = 3;
    static constexpr int kResultCardGameRootId = 2080;
    static constexpr int kAutoRepeatTogglesSwitchedOff = 2;

    widgets::TextInput* m_BattingGoldInput = nullptr;
    std::array<CardGameCard*, kCardCount> m_CardGameCard{};
    CardGameCard* m_pSelectedCard = nullptr;
    // The card of the last try that left; its answer flips it.
    CardGameCard* m_SentCard = nullptr;
    bool m_CardClickEnable = false;
    std::int64_t m_TryGold = 0;

    void OpenWindow() override;
    void CloseWindow() override;
    // Only while a pick is allowed: keeps the card, sends the try and forbids
    // further picks until the window opens again.
    void SetSelectedCard(CardGameCard* _pCardGameCard);

    engine::Task REQ_TryCardGame();
    SendGuard m_SendGuard;  // one request per picked card
    std::string RES_TryCardGame(const std::string& _Result, const std::string& _text);

    // Builds the panel (10300, hidden) with the close button, the bet input
    // and the three cards.
    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase, engine::Method("REQ_TryCardGame", &CardGameWindow::REQ_TryCardGame))

protected:
    void OnInitGUI() override;
};

}  // namespace game
