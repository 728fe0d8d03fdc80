#pragma once
// Tab 1 of the union screen: the member clans of the player's union
// ("getunionmemberlist"), where the union master expels a clan from its row
// ("removeunionmember").

#include <string>

#include "engine/Task.h"
#include "union/UnionClanListTab.h"

namespace game {

class Union_Member_Window : public UnionClanListTab {
public:
    static constexpr Ids kIds{15600, 15601, 15602, 15699};
    static constexpr int kOwnerID = 15600;
    static constexpr const char* kAlreadyLeftText = "이미 탈퇴되었습니다.";

    Union_Member_Window() : UnionClanListTab(kIds, kOwnerID) {}

    void OpenWindow() override;

    engine::Task REQ_getunionmemberlist();
    // The row's expel button (no confirmation).
    engine::Task REQ_removeunionmember(int _RemoveMemberID);
    std::string RES_getunionmemberlist(const std::string& _Result, const std::string& _text);
    std::string RES_removeunionmember(const std::string& _Result, const std::string& _text);

    static void BuildWidgets(engine::SceneObject& windowObject);
};

}  // namespace game
