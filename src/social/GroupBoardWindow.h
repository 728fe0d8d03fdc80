#pragma once
// The frame the clan screen and the union screen share: an animated panel with
// a close button and four tabs (0 my group, 1 members, 2 group list, 3 join
// requests), each opening one tab window.  The member and join-request tabs
// need a group; the join-request tab is the master's only.  Every opening
// starts on the my-group tab.  A screen gives its ids, widget names and tab
// messages, its four tab windows and the two rules (in a group, master of
// it); nothing else differs.

#include <array>

#include "ui/WindowBase.h"

namespace widgets {
class Button;
class Toggle;
}  // namespace widgets

namespace game {

class GroupBoardWindow : public WindowBase {
public:
    static constexpr int kTabCount = 4;
    static constexpr int kMyGroupTab = 0;
    static constexpr int kMemberTab = 1;
    static constexpr int kListTab = 2;
    static constexpr int kMasterTab = 3;

    struct Config {
        int mainPanelId;
        int closeButtonId;
        int firstTabId;  // the four tabs follow it
        const char* panelName;
        std::array<const char*, kTabCount> tabNames;
        std::array<const char*, kTabCount> tabHandlers;  // the screen's messages that open each tab
        // The opening puts the tab toggles on the my-group tab (the clan
        // screen); the union screen leaves them as they were.
        bool resetTogglesOnOpen;
        // The tab windows in tab order (any may be null).
        std::array<WindowBase*, kTabCount> (*tabWindows)();
        bool (*inGroup)();
        bool (*isGroupMaster)();
    };

    std::array<widgets::Toggle*, kTabCount> m_TabToggles{};
    std::array<widgets::Button*, kTabCount> m_TabBtns{};

    void OpenWindow() override;
    void CloseWindow() override;
    // Enables the tabs from the player's group and the master rule.
    void UpdateTab();

    // The window's messages: the base window's and the four tab handlers.
    const engine::MessageTable& Messages() const override { return m_Messages; }

protected:
    explicit GroupBoardWindow(const Config& config);

    static void Build(engine::SceneObject& windowObject, const Config& config);
    void OnInitGUI() override;

private:
    // Closes the four tab windows, then opens the tab's.
    void ClickTab(int tab);
    void ClickTab0() { ClickTab(0); }
    void ClickTab1() { ClickTab(1); }
    void ClickTab2() { ClickTab(2); }
    void ClickTab3() { ClickTab(3); }

    void CloseTabWindows() const;
    void SetTabEnabled(int tab, bool enabled);
    void SetTabShown(int tab, bool shown);

    const Config& m_Config;
    const engine::MessageTable m_Messages;
};

}  // namespace game
