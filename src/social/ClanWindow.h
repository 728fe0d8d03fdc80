#pragma once
// The frame of the clan screen: the shared group board with the clan's ids,
// its tab messages ("ClickMyClanInfo", "ClickClanMember", "ClickClanList",
// "ClickClanMaster") and its four tab windows.  The tabs follow the player's
// clan and the clan master rule.

#include "social/GroupBoardWindow.h"

namespace game {

class ClanWindow : public GroupBoardWindow {
public:
    static constexpr int kMainPanelId = 5400;
    static constexpr int kCloseButtonId = 5401;
    static constexpr int kFirstTabId = 5410;  // 5410 .. 5413

    ClanWindow() : GroupBoardWindow(BoardConfig()) {}
    // Builds the frame's widgets under the window's object (panel hidden).
    static void BuildWidgets(engine::SceneObject& windowObject) { Build(windowObject, BoardConfig()); }

private:
    static const Config& BoardConfig();
};

}  // namespace game
