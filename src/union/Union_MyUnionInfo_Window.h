#pragma once
// The my-union tab of the union screen.  In a union it shows the player's union
// (name, level, master, points, daily reward, held azit, members, notice) and
// offers donating, the daily reward, leaving (clan masters) and, for the union
// master, the notice edit; without one it shows the founding price and opens
// the creation popup (clan masters).  It owns "myunioninfo", which replaces
// UserData::m_MyUnionData, and "uniongibu", "getunionreward" and "leaveunion".

#include <array>
#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "social/GroupInfoDrawing.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
class Slider;
}  // namespace widgets

namespace game {

class Union_MyUnionInfo_Window : public WindowBase {
public:
    static constexpr int kMainPanelId = 15500;
    static constexpr int kUnionNameLabelId = 15501;
    static constexpr int kUnionLevelLabelId = 15502;
    static constexpr int kMasterNickNameLabelId = 15503;
    static constexpr int kHaveAzitNameLabelId = 15504;
    static constexpr int kUnionRankLabelId = 15505;
    static constexpr int kMemberLabelId = 15506;
    static constexpr int kAzitNameLabelId = 15510;
    static constexpr int kAzitLevelLabelId = 15511;
    static constexpr int kAzitRewardGoldLabelId = 15512;
    static constexpr int kUnionViewId = 15520;
    static constexpr int kCreateViewId = 15521;
    static constexpr int kAzitBlockId = 15530;
    static constexpr int kNoAzitBlockId = 15531;
    static constexpr int kCreatePriceLabelId = 15540;
    static constexpr int kOpenCreateButtonId = 15541;
    static constexpr int kLeaveButtonId = 15542;
    static constexpr int kRewardButtonId = 15543;
    static constexpr int kPointGaugeId = 15544;
    static constexpr int kPointValueLabelId = 15545;
    static constexpr int kDayRewardLabelId = 15546;
    static constexpr int kRewardMarkerId = 15547;
    static constexpr int kGibuButtonId = 15548;
    static constexpr int kEditNoticeButtonId = 15549;
    static constexpr int kNoticeLabelId = 15550;

    // The price of a union as shown (the server decides; the client checks no gold for it).
    static constexpr long long kUnionCreatePrice = 50000000;
    static constexpr long long kGibuPrice = 10000;
    static constexpr long long kDayRewardPerLevel = 10000;

    static constexpr const char* kRemovedText = "연맹에서 탈퇴 되었습니다.";
    static constexpr const char* kLeaveOnlyClanMasterText = "길드장만 연맹을 탈퇴할 수 있습니다.";
    static constexpr const char* kLeaveConfirmText = "연맹을 탈퇴합니까? 연맹장이라면 연맹이 사라지게 됩니다.";
    static constexpr const char* kMasterCannotLeaveText = "연맹장은 다른 연맹이 있다면 탈퇴가 되지 않습니다.";
    static constexpr const char* kAlreadyLeftText = "이미 탈퇴되었습니다.";
    static constexpr const char* kLeftText = "연맹을 탈퇴하였습니다.";
    static constexpr const char* kCreateOnlyClanMasterText = "길드장만 연맹을 만들 수 있습니다.";

    engine::SceneObject* m_MainPanelObject = nullptr;  // plain object, no panel animation
    std::array<engine::SceneObject*, 2> m_UnionShowHideObjs{};  // 0 in a union, 1 not
    GroupInfoDrawing::AzitBlock m_AzitBlock;                   // its groups are m_AzitShowHideObjs
    widgets::Label* m_UnionNameLabel = nullptr;
    widgets::Label* m_UnionLevelLabel = nullptr;
    widgets::Label* m_UnionMasterNickNameLabel = nullptr;
    widgets::Label* m_UnionHaveAzitNameLabel = nullptr;
    widgets::Label* m_UnionRankLabel = nullptr;
    widgets::Label* m_UnionMemberLabel = nullptr;
    widgets::Label* m_UnionCreatePriceLabel = nullptr;
    widgets::Label* m_UnionPointValueLabel = nullptr;
    widgets::Label* m_DayRewardLabel = nullptr;
    widgets::Label* m_UnionNoticeLabel = nullptr;
    widgets::Slider* m_UnionPointGauge = nullptr;
    engine::SceneObject* m_ExistDayUnionRewardObj = nullptr;

    // 1 shows the daily-reward marker; only the reward answer writes it (to 0).
    int m_isExistUnionReward = 0;

    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateWindow() override;

    void ClickOpenCreateUnionWindowBtn();
    void ClickLeaveUnionBtn();
    void ClickGetUnionRewardBtn();
    void ClickGetUnionGibuBtn();
    void ClickEditUnionNotice();

    // Not guarded: the creation answer asks for it twice on purpose, and each
    // answer redraws the tab.
    engine::Task REQ_myunioninfo();
    engine::Task REQ_uniongibu();
    engine::Task REQ_getunionreward();
    engine::Task REQ_leaveunion();

    std::string RES_myunioninfo(const std::string& _Result, const std::string& _text);
    std::string RES_uniongibu(const std::string& _Result, const std::string& _text);
    std::string RES_getunionreward(const std::string& _Result, const std::string& _text);
    std::string RES_leaveunion(const std::string& _Result, const std::string& _text);

    // The player is out of the union: the record is reset and the clan's link cleared.
    static void ForgetUnion();

    static void BuildWidgets(engine::SceneObject& windowObject);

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
    void OnInitGUI() override;

private:
    void DrawUnionView();

    SendGuard m_InfoGuard;  // one union record on its way at a time
    SendGuard m_GibuGuard;
    SendGuard m_RewardGuard;
    SendGuard m_LeaveGuard;
};

}  // namespace game
