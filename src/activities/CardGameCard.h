#pragma once
// One face-down card of the card gamble.  Its button picks it; once the
// server has answered it flips over (a turn to edge-on, the picture changes,
// a turn back) and the result message follows.

#include "engine/Component.h"

namespace widgets {
class Sprite;
}

namespace game {

class CardGameCard : public engine::Component {
public:
    static constexpr char kFaceDownImage[] = "ui_yabawi00";
    static constexpr char kWinImage[] = "ui_yabawi01";
    static constexpr char kLoseImage[] = "ui_yabawi02";
    static constexpr float kTurnDelay = 0.15f;
    static constexpr float kTurnSeconds = 0.15f;

    // Set with the scene.
    engine::SceneObject* m_Root = nullptr;
    widgets::Sprite* m_CardImage = nullptr;
    int m_iIndex = 0;
    int m_iSuccess = 0;  // the outcome shown: 1 win, anything else lose

    void ClickBtn();
    // Face down, no rotation.
    void Reset();
    // Keeps the outcome and starts the flip.
    void ShowCard(int iSuccess);
    // Second half of the flip: the outcome's picture, then the turn back.
    void ShowEndEvent();
    // The result message.
    void TryEnd();

    // Builds the card's turning root with its picture under the card object.
    static void BuildWidgets(engine::SceneObject& cardObject);

    GC_MESSAGES(engine::Component, engine::Method("ClickBtn", &CardGameCard::ClickBtn),
                engine::Method("ShowEndEvent", &CardGameCard::ShowEndEvent),
                engine::Method("TryEnd", &CardGameCard::TryEnd))

private:
    void Turn(float yDegrees, const char* then);
};

}  // namespace game
