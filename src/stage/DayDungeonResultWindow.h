#pragma once
// The result of a day-of-week dungeon run ("daydungeonclear"): victory or
// defeat, the drops, coins and experience; retry (also automatically after
// 3 s with an auto-repeat switch on), stage list and lobby.  The window has
// no next-stage button: the next-stage entry it shares with the normal
// stage's result is reached by no control here.

#include <string>

#include "stage/RunResultWindow.h"

namespace game {

class DayDungeonResultWindow : public RunResultWindow {
public:
    static constexpr int kPanelId = 9000;
    static constexpr int kLobbyButtonId = kPanelId + kLobbyButtonOffset;
    // The material the weekday row's third drop becomes after a clear.
    static constexpr int kClearDropMaterial = 88;

    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    std::string RES_DayDungeonClear(const std::string& _Result, const std::string& _text);
    void OpenWindow() override;
    // Needs 2 raid tickets (message 128 otherwise), then replays the same row.
    void ClickRetryBtn() override;

protected:
    void OnInitGUI() override;
    // The day-of-week dungeon always replays, whichever switch is on.
    void AutoDone() override;
};

}  // namespace game
