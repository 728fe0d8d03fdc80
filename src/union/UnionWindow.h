#pragma once
// The union screen: an animated panel with a close button and four tabs (0 my
// union, 1 member clans, 2 union list, 3 join requests), each opening one tab
// window.  Which tabs are enabled follows the clan's union link and the union
// master rule; every opening starts on the my-union tab.

#include <array>

#include "ui/WindowBase.h"

namespace widgets {
class Button;
class Toggle;
}  // namespace widgets

namespace game {

class UnionWindow : public WindowBase {
public:
    static constexpr int kMainPanelId = 15400;
    static constexpr int kCloseButtonId = 15401;
    static constexpr int kFirstTabId = 15410;  // 15410 .. 15413
    static constexpr int kTabCount = 4;
    static constexpr int kMyUnionTab = 0;
    static constexpr int kMemberTab = 1;
    static constexpr int kUnionListTab = 2;
    static constexpr int kMasterTab = 3;

    std::array<widgets::Toggle*, kTabCount> m_TabToggles{};
    std::array<widgets::Button*, kTabCount> m_TabBtns{};

    void OpenWindow() override;
    void CloseWindow() override;

    void ClickMyUnionInfo();
    void ClickUnionMember();
    void ClickUnionList();
    void ClickUnionMaster();
    // Enables the tabs from the clan's union link and the union record.
    void UpdateTab();

    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase,
                engine::Method("ClickMyUnionInfo", &UnionWindow::ClickMyUnionInfo),
                engine::Method("ClickUnionMember", &UnionWindow::ClickUnionMember),
                engine::Method("ClickUnionList", &UnionWindow::ClickUnionList),
                engine::Method("ClickUnionMaster", &UnionWindow::ClickUnionMaster))

protected:
    void OnInitGUI() override;

private:
    static void CloseTabWindows();
    void SetTabEnabled(int tab, bool enabled);
    void SetTabShown(int tab, bool shown);
};

}  // namespace game
