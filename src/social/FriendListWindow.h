#pragma once
// The friend list window (Main::m_FriendListWindow): a card for the player and
// one per friend, the friend count against the limit, and the buttons to
// search for players, see incoming requests, share an invitation, refresh and
// close.

#include <string>

#include "engine/Task.h"
#include "platform/ShareSheet.h"
#include "ui/PooledRowList.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

class FriendData;

class FriendListWindow : public WindowBase {
public:
    static constexpr int kPanelId = 2200;
    static constexpr int kSearchButtonId = 2202;
    static constexpr int kRequestsButtonId = 2203;
    static constexpr int kCloseButtonId = 2204;
    static constexpr int kScrollViewId = 2205;
    static constexpr int kGridId = 2206;
    static constexpr int kInviteButtonId = 2209;
    static constexpr int kRefreshButtonId = 2210;
    static constexpr int kCountLabelId = 2211;
    static constexpr int kRowTemplateId = 2299;
    static constexpr double kRefreshInterval = 2.0;

    static void BuildWidgets(engine::SceneObject& windowObject);

    void OpenWindow() override;
    void UpdateWindow() override;
    void Update() override;

    engine::Task Req_Info();
    void ClickSearchFriendBtn();
    void ClickOtherFriendBtn();
    void ClickSendInviteBtn();
    void ClickFriendListReflash();

    // The player's own card record, made from the local state.
    static FriendData MakeMyFriendData();
    // The invitation text handed to the share sheet.
    std::string InviteText() const;

    PooledRowList m_List;
    widgets::Label* m_MaxFriendCntLabel = nullptr;
    double fLastReflashTime = 0;
    // The game's invitation link, a configuration value set with the scene.
    std::string m_InviteLink;
    platform::ShareSheet m_ShareSheet;

    GC_MESSAGES(WindowBase,
                engine::Method("ClickSearchFriendBtn", &FriendListWindow::ClickSearchFriendBtn),
                engine::Method("ClickOtherFriendBtn", &FriendListWindow::ClickOtherFriendBtn),
                engine::Method("ClickSendInviteBtn", &FriendListWindow::ClickSendInviteBtn),
                engine::Method("ClickFriendListReflash", &FriendListWindow::ClickFriendListReflash))

protected:
    void OnInitGUI() override;
};

}  // namespace game
