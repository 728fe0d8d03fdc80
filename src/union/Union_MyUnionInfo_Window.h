#pragma once
// The my-union tab of the union screen: the shared my-group tab with the
// union's ids and texts.  Creating and leaving are for clan masters; the
// notice edit is the union master's.  It owns "myunioninfo" (refreshing
// UserData::m_MyUnionData and the clan's union link), "uniongibu",
// "getunionreward" and "leaveunion".

#include <string>

#include "social/GroupInfoTab.h"

namespace game {

class Union_MyUnionInfo_Window : public GroupInfoTab {
public:
    static constexpr int kMainPanelId = 15500;
    static constexpr int kOpenCreateButtonId = kMainPanelId + kOpenCreateButton;
    static constexpr int kLeaveButtonId = kMainPanelId + kLeaveButton;
    static constexpr int kNoticeLabelId = kMainPanelId + kNoticeLabel;

    // The price of a union as shown (the server decides; the client checks no gold for it).
    static constexpr long long kUnionCreatePrice = 50000000;

    static constexpr const char* kRemovedText = "연맹에서 탈퇴 되었습니다.";
    static constexpr const char* kLeaveOnlyClanMasterText = "길드장만 연맹을 탈퇴할 수 있습니다.";
    static constexpr const char* kLeaveConfirmText = "연맹을 탈퇴합니까? 연맹장이라면 연맹이 사라지게 됩니다.";
    static constexpr const char* kMasterCannotLeaveText = "연맹장은 다른 연맹이 있다면 탈퇴가 되지 않습니다.";
    static constexpr const char* kAlreadyLeftText = "이미 탈퇴되었습니다.";
    static constexpr const char* kLeftText = "연맹을 탈퇴하였습니다.";
    static constexpr const char* kCreateOnlyClanMasterText = "길드장만 연맹을 만들 수 있습니다.";

    Union_MyUnionInfo_Window() : GroupInfoTab(TabConfig()) {}

    std::array<engine::SceneObject*, 2>& m_UnionShowHideObjs = m_GroupShowHideObjs;  // 0 in a union, 1 not

    // 1 shows the daily-reward marker; only the reward answer writes it (to 0).
    int m_isExistUnionReward = 0;

    void ClickOpenCreateUnionWindowBtn();
    void ClickLeaveUnionBtn();
    void ClickGetUnionRewardBtn() { StartTask(REQ_getunionreward()); }
    void ClickGetUnionGibuBtn() {
        if (CanAffordGibu()) StartTask(REQ_uniongibu());
    }
    void ClickEditUnionNotice();

    // Not guarded: the creation answer asks for it twice on purpose, and each
    // answer redraws the tab.
    engine::Task REQ_myunioninfo();
    engine::Task REQ_uniongibu();
    engine::Task REQ_getunionreward();
    engine::Task REQ_leaveunion();

    std::string RES_myunioninfo(const std::string& _Result, const std::string& _text);
    std::string RES_uniongibu(const std::string& _Result, const std::string& _text);
    // The gold and the player's daily-reward marker, whichever group it came from.
    std::string RES_getunionreward(const std::string& _Result, const std::string& _text) {
        return HandleReward(_Result, _text, "getunionreward", m_isExistUnionReward);
    }
    std::string RES_leaveunion(const std::string& _Result, const std::string& _text);

    // The player is out of the union: the record is reset and the clan's link cleared.
    static void ForgetUnion();

    static void BuildWidgets(engine::SceneObject& windowObject) { Build(windowObject, TabConfig()); }

    GC_MESSAGES(WindowBase,
                engine::Method("ClickOpenCreateUnionWindowBtn", &Union_MyUnionInfo_Window::ClickOpenCreateUnionWindowBtn),
                engine::Method("ClickLeaveUnionBtn", &Union_MyUnionInfo_Window::ClickLeaveUnionBtn),
                engine::Method("ClickGetUnionRewardBtn", &Union_MyUnionInfo_Window::ClickGetUnionRewardBtn),
                engine::Method("ClickGetUnionGibuBtn", &Union_MyUnionInfo_Window::ClickGetUnionGibuBtn),
                engine::Method("ClickEditUnionNotice", &Union_MyUnionInfo_Window::ClickEditUnionNotice),
                engine::Method("REQ_myunioninfo", &Union_MyUnionInfo_Window::REQ_myunioninfo),
                engine::Method("REQ_uniongibu", &Union_MyUnionInfo_Window::REQ_uniongibu),
                engine::Method("REQ_getunionreward", &Union_MyUnionInfo_Window::REQ_getunionreward))

protected:
    engine::Task RefreshRequest() override { return REQ_myunioninfo(); }
    std::string RefreshIntent() const override;
    bool ReadShown(Shown& shown) const override;
    int HeldAzitIndex() const override;
    bool RewardWaits() const override { return m_isExistUnionReward == 1; }
    // The union screen's tabs follow every redraw.
    void AfterUpdate() override;

private:
    static const Config& TabConfig();
};

}  // namespace game
