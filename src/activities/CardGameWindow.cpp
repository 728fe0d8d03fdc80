/*
 * Runs one bet from the tap on a card to the flip that shows the server's decision. A card's
 * button reaches SetSelectedCard, which checks the typed bet, blocks further picks and starts
 * REQ_TryCardGame; RES_TryCardGame later stores the new gold total and flips the card remembered
 * when the request left. Opening the window resets the cards and allows a pick again. The selected
 * card and the sent card are kept apart because the window can be reopened while a request is
 * still waiting.
 */
#include "activities/CardGameWindow.h"

#include <vector>

#include "activities/ActivityAnswer.h"
#include "activities/CardGameCard.h"
#include "battle/AutoWindow.h"
#include "battle/StageAutoRepeatSlot.h"
#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/NumberedMessage.h"
#include "core/SendGuard.h"
#include "core/TypedText.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "ui/MessageBoxManager.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Panel.h"
#include "widgets/TextInput.h"
#include "widgets/Toggle.h"

namespace game {

namespace {

// Field positions inside one answer record; position 0 is not read here.
enum CardGameField : std::size_t { kOutcome = 1, kGoldTotal = 2, kTryGold = 3 };

}  // namespace

void CardGameWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "CardGamePanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    WindowWidgets::Widget<widgets::TextInput>(*panel, "BattingGold", kBetInputId);
    for (int i = 0; i < kCardCount; ++i) {
        engine::SceneObject* card = WindowWidgets::Element(*panel, "CardGameCard", kFirstCardId + i);
        // Has to be added before CardGameCard::BuildWidgets runs, which looks the component up to
        // store its root and picture in it.
        card->AddComponent<CardGameCard>();
        card->AddComponent<widgets::Button>();
        CardGameCard::BuildWidgets(*card);
    }
}

void CardGameWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    m_BattingGoldInput = ids->FindInID<widgets::TextInput>(kBetInputId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    for (int i = 0; i < kCardCount; ++i) {
        m_CardGameCard[i] = ids->FindInID<CardGameCard>(kFirstCardId + i);
        if (m_CardGameCard[i] == nullptr) continue;
        // Ids 10310 to 10312 become indexes 0 to 2, and this index is what the request sends as
        // BattingNum.
        m_CardGameCard[i]->m_iIndex = i;
        ids->SetButtonEvent(kFirstCardId + i, &m_CardGameCard[i]->gameObject(), "ClickBtn");
    }
}

void CardGameWindow::OpenWindow() {
    InitGUI();
    if (AutoWindow* autoWindow = Main::m_AutoWindow) {
        // Bounded by the constant and by the list, so with a single slot only index 0 is switched
        // off.
        for (int i = 0; i < kAutoRepeatTogglesSwitchedOff && i < static_cast<int>(autoWindow->m_StageAutoRepeatSlot.size());
             ++i) {
            StageAutoRepeatSlot* slot = autoWindow->m_StageAutoRepeatSlot[i];
            if (slot && slot->m_AutoToggle) slot->m_AutoToggle->SetValue(false);
        }
    }
    if (m_BattingGoldInput) m_BattingGoldInput->SetValue("0");
    m_pSelectedCard = nullptr;
    // Nothing else in this class turns picks back on, so after a refused or unreadable answer
    // another try also needs a new opening.
    m_CardClickEnable = true;
    // Each offer opens the gamble once.
    if (Main::m_Vesk_IDManager) {
        if (engine::SceneObject* offer = Main::m_Vesk_IDManager->FindObjectInID(kResultCardGameRootId))
            offer->SetActive(false);
    }
    for (CardGameCard* card : m_CardGameCard)
        if (card) card->Reset();
    m_isVisible = true;
    if (m_MainPanel) m_MainPanel->BringIn();
}

void CardGameWindow::CloseWindow() {
    // A request under way is not cancelled by closing; its answer still updates the gold total.
    m_isVisible = false;
    if (m_MainPanel) m_MainPanel->Dismiss();
}

void CardGameWindow::SetSelectedCard(CardGameCard* _pCardGameCard) {
    if (!m_CardClickEnable || _pCardGameCard == nullptr) return;
    // Checked before the pick is recorded and blocked, so the player can correct the text and tap
    // again in the same opening.
    if (m_BattingGoldInput != nullptr && !TypedText::IsSendable(m_BattingGoldInput->value())) {
        // The bet goes as typed, but never with an answer separator in it.
        MessageBoxManager::QueuePlain(NumberedMessage::Text(kUnsendableTextNumber));
        return;
    }
    m_pSelectedCard = _pCardGameCard;
    m_CardClickEnable = false;
    StartTask("REQ_TryCardGame");
}

engine::Task CardGameWindow::REQ_TryCardGame() {
    // The card and the bet are those of the tap that started this request,
    // even when the window opens again and another card is picked before it
    // leaves.
    CardGameCard* picked = m_pSelectedCard;
    const int card = picked ? picked->m_iIndex : 0;
    std::string bet = m_BattingGoldInput ? m_BattingGoldInput->value() : std::string();
    // The key joins the command and the card index: a second try for card 1 ends here while the
    // first is held, but card 2 gets its own hold. The hold is a local of the coroutine, so it
    // lasts across the co_await below.
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("trycardgame", card));
    if (!hold) co_return;  // this pick is under way
    PHPServerLayer* server = Main::m_PHPServerLayer;
    if (!server) co_return;
    PHPServerLayer::Request request;
    request.command = "trycardgame";
    request.keys = [this, picked, card, bet = std::move(bet)](RequestDictionary& keys) {
        // Run as the request leaves: its answer flips this card.
        m_SentCard = picked;
        // The bet goes as typed; the server judges it.
        keys.Add("BattingGold", bet);
        keys.Add("BattingNum", card);
    };
    co_await server->SendRequest(std::move(request));
}

std::string CardGameWindow::RES_TryCardGame(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    struct Entry {
        int outcome;
        std::int64_t goldTotal, tryGold;
    };
    const auto entries = ActivityAnswer::ReadRecords<Entry>(_text, [](AnswerRecord& record, Entry& entry) {
        // No range check is made; a record fails only when a field is absent or is not a number.
        entry = {record.Int(kOutcome), record.Long(kGoldTotal), record.Long(kTryGold)};
        return true;
    });
    if (!entries) return ActivityAnswer::Damaged();
    for (const Entry& entry : *entries) {
        if (Main::m_UserData && Main::m_UserData->m_GoldController)
            Main::m_UserData->m_GoldController->SetValue(entry.goldTotal);
        // Must be stored before ShowCard: TryEnd reads it for the win message, and without a
        // turning root TryEnd runs within that very call.
        m_TryGold = entry.tryGold;
        if (m_SentCard) m_SentCard->ShowCard(entry.outcome);
    }
    return _Result;
}

}  // namespace game
