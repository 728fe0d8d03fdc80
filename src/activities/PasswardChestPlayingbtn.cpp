/*
 * Turns one digit with wrap-around and keeps the label in step with it. Clicks and SetLastState
 * change m_CurNum, then redraw through ShowNum. SetLastState takes a scored digit and locks or
 * frees the wheel by its state.
 */
#include "activities/PasswardChestPlayingbtn.h"

#include "engine/SceneObject.h"
#include "text/Format.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"

namespace game {

// The wheel component must already be on the object; without it the children are built but stay
// unbound.
void PasswardChestPlayingbtn::BuildWidgets(engine::SceneObject& wheelObject) {
    PasswardChestPlayingbtn* wheel = wheelObject.GetComponent<PasswardChestPlayingbtn>();
    widgets::Label* label = wheelObject.CreateChild("NumLabel")->AddComponent<widgets::Label>();
    engine::SceneObject* up = wheelObject.CreateChild("UpBtn");
    widgets::Button* upButton = up->AddComponent<widgets::Button>();
    up->AddComponent<widgets::ClickMessageSender>(&wheelObject, "ClickUpBtn");
    engine::SceneObject* down = wheelObject.CreateChild("DownBtn");
    widgets::Button* downButton = down->AddComponent<widgets::Button>();
    down->AddComponent<widgets::ClickMessageSender>(&wheelObject, "ClickDownBtn");
    if (wheel) {
        wheel->m_NumLabel = label;
        wheel->m_UpBtn = upButton;
        wheel->m_DownBtn = downButton;
    }
}

// Draws the starting digit, which no click or scored try has drawn yet.
void PasswardChestPlayingbtn::Start() { ShowNum(); }

void PasswardChestPlayingbtn::ClickUpBtn() {
    // Wraps at the ends: 8 goes to 9, then 9 to 0.
    m_CurNum = m_CurNum >= 9 ? 0 : m_CurNum + 1;
    ShowNum();
}

void PasswardChestPlayingbtn::ClickDownBtn() {
    m_CurNum = m_CurNum <= 0 ? 9 : m_CurNum - 1;
    ShowNum();
}

void PasswardChestPlayingbtn::SetLastState(int _Num, int _State) {
    m_CurNum = _Num;
    m_LastState = _State;
    const bool locked = _State == kRightState;
    // Both buttons are set on every call, so a wheel locked by state 2 is freed when a later call
    // brings another state.
    if (m_UpBtn) m_UpBtn->SetIsEnabled(!locked);
    if (m_DownBtn) m_DownBtn->SetIsEnabled(!locked);
    if (m_NumLabel) m_NumLabel->SetColor(locked ? engine::Color(0, 1, 0, 1) : engine::Color::White());
    ShowNum();
}

void PasswardChestPlayingbtn::ShowNum() {
    if (m_NumLabel) m_NumLabel->SetText(text::Format("{0}", m_CurNum));
}

}  // namespace game
