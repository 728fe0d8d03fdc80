#pragma once
// The frame of the clan screen: an animated panel with a close button and four
// tabs (0 my clan, 1 members, 2 clan list, 3 join requests), each opening one
// tab window.  Which tabs are enabled follows the player's clan and the master
// rule; every opening starts on the my-clan tab.

#include <array>

#include "ui/WindowBase.h"

namespace widgets {
class Button;
class Toggle;
}  // namespace widgets

namespace game {

class ClanWindow : public WindowBase {
public:
    static constexpr int kMainPanelId = 5400;
    static constexpr int kCloseButtonId = 5401;
    static constexpr int kFirstTabId = 5410;  // 5410 .. 5413
    static constexpr int kTabCount = 4;
    static constexpr int kMyClanTab = 0;
    static constexpr int kMemberTab = 1;
    static constexpr int kClanListTab = 2;
    static constexpr int kMasterTab = 3;

    std::array<widgets::Toggle*, kTabCount> m_TabToggles{};
    std::array<widgets::Button*, kTabCount> m_TabBtns{};

    void OpenWindow() override;
    void CloseWindow() override;

    void ClickMyClanInfo();
    void ClickClanMember();
    void ClickClanList();
    void ClickClanMaster();

    // Builds the frame's widgets under the window's object (panel hidden).
    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase,
                engine::Method("ClickMyClanInfo", &ClanWindow::ClickMyClanInfo),
                engine::Method("ClickClanMember", &ClanWindow::ClickClanMember),
                engine::Method("ClickClanList", &ClanWindow::ClickClanList),
                engine::Method("ClickClanMaster", &ClanWindow::ClickClanMaster))

protected:
    void OnInitGUI() override;

private:
    // Closes the four tab windows (clan list, master, members, my clan).
    static void CloseTabWindows();
    void SetTabEnabled(int tab, bool enabled);
    void SetTabShown(int tab, bool shown);
};

}  // namespace game
