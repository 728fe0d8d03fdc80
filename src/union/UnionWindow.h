#pragma once
// The union screen: the shared group board with the union's ids, its tab
// messages ("ClickMyUnionInfo", "ClickUnionMember", "ClickUnionList",
// "ClickUnionMaster") and its four tab windows.  The tabs follow the clan's
// union link and the union master rule; the my-union tab redraws them.

#include "social/GroupBoardWindow.h"

namespace game {

class UnionWindow : public GroupBoardWindow {
public:
    static constexpr int kMainPanelId = 15400;
    static constexpr int kMyUnionTab = kMyGroupTab;
    static constexpr int kUnionListTab = kListTab;
    static constexpr int kCloseButtonId = 15401;
    static constexpr int kFirstTabId = 15410;  // 15410 .. 15413

    UnionWindow() : GroupBoardWindow(BoardConfig()) {}
    static void BuildWidgets(engine::SceneObject& windowObject) { Build(windowObject, BoardConfig()); }

private:
    static const Config& BoardConfig();
};

}  // namespace game
