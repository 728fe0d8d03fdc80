#pragma once
// The members tab: the members of the player's clan as other-player records,
// one row each, in the order the "otheruserinfo" answer gave them.  The master
// expels members from their rows ("removeclanmember").

#include <string>
#include <vector>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/PooledRowList.h"
#include "social/FriendData.h"
#include "social/OtherUserListFetch.h"
#include "ui/WindowBase.h"

namespace game {

class ClanMemberListSlot;

class Clan_Member_Window : public WindowBase {
public:
    static constexpr int kMainPanelId = 5600;
    static constexpr int kScrollViewId = 5601;
    static constexpr int kGridId = 5602;
    static constexpr int kRowTemplateId = 5699;

    engine::SceneObject* m_MainPanelObject = nullptr;  // plain object, no panel animation
    PooledRowList m_Rows;
    std::vector<FriendData> m_MemberList;  // arrival order, one entry per user id

    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateWindow() override;
    void Update() override;

    // Replaces the entry of the same user id (moved to the end) or appends.
    void AddMemberInfo(FriendData _Data);
    void RemoveMemberList(const std::string& _UserID);
    void ClearList();
    ClanMemberListSlot* GetEmptySlot();

    engine::Task REQ_removeclanmember(std::string _MemberID);
    SendGuard m_SendGuard;  // the intents under way, each a command with what it acts on
    OtherUserListFetch m_ListFetch{FriendType::ClanMember};  // the member list, on opening
    std::string RES_removeclanmember(const std::string& _Result, const std::string& _text);

    static void BuildWidgets(engine::SceneObject& windowObject);

protected:
    void OnInitGUI() override;
};

}  // namespace game
