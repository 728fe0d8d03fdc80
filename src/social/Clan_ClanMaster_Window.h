#pragma once
// The clan master's join-request tab: the players who asked to join the clan,
// each accepted ("addclanmember") or rejected ("removewantclanmember"), or all
// rejected at once ("removewantclanmemberall").  The requesters arrive as
// other-player records of the "otheruserinfo" answer.

#include <string>
#include <vector>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/PooledRowList.h"
#include "social/FriendData.h"
#include "social/OtherUserListFetch.h"
#include "ui/WindowBase.h"

namespace game {

class Clan_ClanMaster_Window : public WindowBase {
public:
    static constexpr int kMainPanelId = 6200;
    static constexpr int kRemoveAllButtonId = 6202;
    static constexpr int kScrollViewId = 6210;
    static constexpr int kGridId = 6211;
    static constexpr int kRowTemplateId = 6299;

    engine::SceneObject* m_MainPanelObject = nullptr;  // plain object, no panel animation
    PooledRowList m_Rows;
    std::vector<FriendData> m_WantJoinUserList;  // one entry per user id

    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateWindow() override;
    void Update() override;

    void AddWantJoinUserInfo(FriendData _Data);
    void RemoveWantJoinUserList(const std::string& _UserID);
    void ClickRemoveAll();

    engine::Task REQ_addclanmember(std::string _UserID);
    engine::Task REQ_removewantclanmember(std::string _UserID);
    engine::Task REQ_removewantclanmemberall();
    SendGuard m_SendGuard;  // the intents under way, each a command with what it acts on
    OtherUserListFetch m_ListFetch{FriendType::ClanWantJoinUser};  // the join requests, on opening

    std::string RES_addclanmember(const std::string& _Result, const std::string& _text);
    std::string RES_removewantclanmember(const std::string& _Result, const std::string& _text);
    std::string RES_removewantclanmemberall(const std::string& _Result, const std::string& _text);

    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase, engine::Method("ClickRemoveAll", &Clan_ClanMaster_Window::ClickRemoveAll))

protected:
    void OnInitGUI() override;
};

}  // namespace game
