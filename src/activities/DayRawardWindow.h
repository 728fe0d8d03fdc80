#pragma once
// The daily attendance window: the ten days of the attendance cycle with
// their rewards, the days already collected stamped and today's day stamped
// with an animation.  It sends nothing and changes no counter: the totals
// come with the login answer.  Opened once per sign-in by the game flow.

#include <array>

#include "ui/WindowBase.h"

namespace engine {
class SceneObject;
}

namespace game {

class DayRewardSlot;

class DayRawardWindow : public WindowBase {
public:
    static constexpr int kPanelId = 4100;
    static constexpr int kCloseButtonId = 4101;
    static constexpr int kFirstSlotId = 4110;  // + day position
    static constexpr int kSlotCount = 10;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    // Opens the attendance window for that day index of the cycle.
    void OpenWindow(int _iGetDayRewardArrayIndex);
    void UpdateList(int _iGetDayRewardArrayIndex);

    std::array<DayRewardSlot*, kSlotCount> m_SlotList{};

protected:
    void OnInitGUI() override;
};

}  // namespace game
