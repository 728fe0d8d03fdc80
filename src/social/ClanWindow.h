#pragma once
// The frame of the clan screen: the shared group board with the clan's ids and
// its four tab windows (my clan, members, clan list, join requests).  The tabs
// follow the player's clan and the clan master rule.

#include "social/GroupBoardWindow.h"

namespace game {

class ClanWindow : public GroupBoardWindow {
public:
    static constexpr int kMainPanelId = 5400;
    static constexpr int kCloseButtonId = 5401;
    static constexpr int kFirstTabId = 5410;  // 5410 .. 5413
    static constexpr int kMyClanTab = kMyGroupTab;
    static constexpr int kClanListTab = kListTab;

    ClanWindow() : GroupBoardWindow(BoardConfig()) {}

    void ClickMyClanInfo() { ClickTab(kMyClanTab); }
    void ClickClanMember() { ClickTab(kMemberTab); }
    void ClickClanList() { ClickTab(kClanListTab); }
    void ClickClanMaster() { ClickTab(kMasterTab); }

    // Builds the frame's widgets under the window's object (panel hidden).
    static void BuildWidgets(engine::SceneObject& windowObject) { Build(windowObject, BoardConfig()); }

    GC_MESSAGES(WindowBase,
                engine::Method("ClickMyClanInfo", &ClanWindow::ClickMyClanInfo),
                engine::Method("ClickClanMember", &ClanWindow::ClickClanMember),
                engine::Method("ClickClanList", &ClanWindow::ClickClanList),
                engine::Method("ClickClanMaster", &ClanWindow::ClickClanMaster))

protected:
    std::array<WindowBase*, kTabCount> TabWindows() const override;
    bool InGroup() const override;
    bool IsGroupMaster() const override;

private:
    static const Config& BoardConfig();
};

}  // namespace game
