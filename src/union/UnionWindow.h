#pragma once
// The union screen: the shared group board with the union's ids and its four
// tab windows (my union, member clans, union list, join requests).  The tabs
// follow the clan's union link and the union master rule.

#include "social/GroupBoardWindow.h"

namespace game {

class UnionWindow : public GroupBoardWindow {
public:
    static constexpr int kMainPanelId = 15400;
    static constexpr int kCloseButtonId = 15401;
    static constexpr int kFirstTabId = 15410;  // 15410 .. 15413
    static constexpr int kMyUnionTab = kMyGroupTab;
    static constexpr int kUnionListTab = kListTab;

    UnionWindow() : GroupBoardWindow(BoardConfig()) {}

    void ClickMyUnionInfo() { ClickTab(kMyUnionTab); }
    void ClickUnionMember() { ClickTab(kMemberTab); }
    void ClickUnionList() { ClickTab(kUnionListTab); }
    void ClickUnionMaster() { ClickTab(kMasterTab); }

    static void BuildWidgets(engine::SceneObject& windowObject) { Build(windowObject, BoardConfig()); }

    GC_MESSAGES(WindowBase,
                engine::Method("ClickMyUnionInfo", &UnionWindow::ClickMyUnionInfo),
                engine::Method("ClickUnionMember", &UnionWindow::ClickUnionMember),
                engine::Method("ClickUnionList", &UnionWindow::ClickUnionList),
                engine::Method("ClickUnionMaster", &UnionWindow::ClickUnionMaster))

protected:
    std::array<WindowBase*, kTabCount> TabWindows() const override;
    bool InGroup() const override;
    bool IsGroupMaster() const override;

private:
    static const Config& BoardConfig();
};

}  // namespace game
