/*
 * Flips a picked card in two chained tweens and then queues the result message. ShowCard keeps the
 * outcome and turns the root to 90 degrees; that turn's completion sends ShowEndEvent, which swaps
 * the picture and turns back to 0, and the second completion sends TryEnd. The steps are linked by
 * method name, so those names must match the header's message list.
 */
#include "activities/CardGameCard.h"

#include "activities/ActivityAnswer.h"
#include "activities/CardGameWindow.h"
#include "core/Main.h"
#include "text/Format.h"
#include "widgets/Sprite.h"
#include "widgets/Tweens.h"

namespace game {

void CardGameCard::BuildWidgets(engine::SceneObject& cardObject) {
    CardGameCard* card = cardObject.GetComponent<CardGameCard>();
    engine::SceneObject* root = cardObject.CreateChild("Root");
    engine::SceneObject* image = root->CreateChild("CardImage");
    widgets::Sprite* sprite = image->AddComponent<widgets::Sprite>();
    sprite->SetSpriteName(kFaceDownImage);
    if (card) {
        card->m_Root = root;
        card->m_CardImage = sprite;
    }
}

void CardGameCard::ClickBtn() {
    if (Main::m_CardGameWindow) Main::m_CardGameWindow->SetSelectedCard(this);
}

void CardGameCard::Reset() {
    if (m_CardImage) m_CardImage->SetSpriteName(kFaceDownImage);
    if (m_Root) {
        // A turn still running would keep changing the angle that the next line clears.
        widgets::Tweens::StopAll(*m_Root);
        m_Root->transform().localEulerAngles = engine::Vector3{0, 0, 0};
    }
}

void CardGameCard::ShowCard(int iSuccess) {
    m_iSuccess = iSuccess;
    Turn(90, "ShowEndEvent");
}

void CardGameCard::ShowEndEvent() {
    if (m_CardImage) m_CardImage->SetSpriteName(m_iSuccess == 1 ? kWinImage : kLoseImage);
    Turn(0, "TryEnd");
}

void CardGameCard::TryEnd() {
    if (m_iSuccess == 1) {
        const std::int64_t gold = Main::m_CardGameWindow ? Main::m_CardGameWindow->m_TryGold : 0;
        ActivityAnswer::ShowPlain(text::Format("[22ff22]{0:N0}[-] 골드를 얻었습니다.", gold));
    } else {
        ActivityAnswer::ShowPlain("[F26C4F]안타까워요~[-]");
    }
}

void CardGameCard::Turn(float yDegrees, const char* then) {
    if (m_Root == nullptr) {
        // Without a turning root the flip ends at once.
        gameObject().SendMessage(then);
        return;
    }
    // Each half waits 0.15 s and turns for 0.15 s, so the message comes about 0.6 s after
    // ShowCard.
    widgets::Tweens::RotateTo(*m_Root, engine::Vector3{0, yDegrees, 0}, kTurnSeconds)
        .SetDelay(kTurnDelay)
        .SetEase(widgets::Ease::InOutCirc)
        .SetCallbackTarget(&gameObject())
        .OnComplete(then);
}

}  // namespace game
