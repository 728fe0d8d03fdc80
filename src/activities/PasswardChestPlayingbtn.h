#pragma once
// One digit wheel of the password chest's play window: up and down turn the
// digit round 0..9; a digit the last try scored as right (state 2) is locked
// and shown green.

#include "engine/Component.h"

namespace widgets {
class Button;
class Label;
}  // namespace widgets

namespace game {

class PasswardChestPlayingbtn : public engine::Component {
public:
    static constexpr int kRightState = 2;

    // Set with the scene.
    widgets::Label* m_NumLabel = nullptr;
    widgets::Button* m_UpBtn = nullptr;
    widgets::Button* m_DownBtn = nullptr;
    int m_CurNum = 0;
    int m_LastState = 0;

    void Start() override;
    void ClickUpBtn();
    void ClickDownBtn();
    // The digit and the state of the last try; state 2 locks the wheel.
    void SetLastState(int _Num, int _State);

    // Builds the digit label and the up and down buttons under the wheel object.
    static void BuildWidgets(engine::SceneObject& wheelObject);

    GC_MESSAGES(engine::Component, engine::Method("ClickUpBtn", &PasswardChestPlayingbtn::ClickUpBtn),
                engine::Method("ClickDownBtn", &PasswardChestPlayingbtn::ClickDownBtn))

private:
    void ShowNum();
};

}  // namespace game
