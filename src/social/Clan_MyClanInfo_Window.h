#pragma once
// The my-clan tab of the clan window.  With a clan it shows the player's clan
// (name, level, master, points, daily reward, owned azit, members, notice) and
// offers donating, the daily reward, leaving and, for the master, the notice
// edit; without one it shows the founding price and opens the creation popup.
// It owns "myclaninfo", which refreshes UserData::m_MyClanData, and the member
// requests "clangibu", "getclanreward" and "leaveclan".

#include <array>
#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
class Slider;
}  // namespace widgets

namespace game {

class Clan_MyClanInfo_Window : public WindowBase {
public:
    static constexpr int kMainPanelId = 5500;
    static constexpr int kClanNameLabelId = 5501;
    static constexpr int kClanLevelLabelId = 5502;
    static constexpr int kMasterNickNameLabelId = 5503;
    static constexpr int kHaveAzitNameLabelId = 5504;
    static constexpr int kClanRankLabelId = 5505;
    static constexpr int kMemberLabelId = 5506;
    static constexpr int kAzitNameLabelId = 5510;
    static constexpr int kAzitLevelLabelId = 5511;
    static constexpr int kAzitRewardGoldLabelId = 5512;
    static constexpr int kClanViewId = 5520;
    static constexpr int kCreateViewId = 5521;
    static constexpr int kAzitBlockId = 5530;
    static constexpr int kNoAzitBlockId = 5531;
    static constexpr int kCreatePriceLabelId = 5540;
    static constexpr int kOpenCreateButtonId = 5541;
    static constexpr int kLeaveButtonId = 5542;
    static constexpr int kRewardButtonId = 5543;
    static constexpr int kPointGaugeId = 5544;
    static constexpr int kPointValueLabelId = 5545;
    static constexpr int kDayRewardLabelId = 5546;
    static constexpr int kRewardMarkerId = 5547;
    static constexpr int kGibuButtonId = 5548;
    static constexpr int kEditNoticeButtonId = 5549;
    static constexpr int kNoticeLabelId = 5550;

    static constexpr long long kClanCreatePrice = 5000000;
    static constexpr long long kGibuPrice = 10000;
    static constexpr int kDayRewardPerLevel = 10000;

    engine::SceneObject* m_MainPanelObject = nullptr;  // plain object, no panel animation
    std::array<engine::SceneObject*, 2> m_ClanShowHideObjs{};  // 0 clan view, 1 creation view
    std::array<engine::SceneObject*, 2> m_AzitShowHideObjs{};  // 0 owned azit, 1 none
    widgets::Label* m_ClanNameLabel = nullptr;
    widgets::Label* m_ClanLevelLabel = nullptr;
    widgets::Label* m_ClanMasterNickNameLabel = nullptr;
    widgets::Label* m_ClanHaveAzitNameLabel = nullptr;
    widgets::Label* m_ClanRankLabel = nullptr;
    widgets::Label* m_ClanMemberLabel = nullptr;
    widgets::Label* m_AzitNameLabel = nullptr;
    widgets::Label* m_AzitLevel = nullptr;
    widgets::Label* m_AzitGetRewardGoldLabel = nullptr;
    widgets::Label* m_ClanCreatePriceLabel = nullptr;
    widgets::Label* m_ClanPointValueLabel = nullptr;
    widgets::Label* m_DayRewardLabel = nullptr;
    widgets::Label* m_ClanNoticeLabel = nullptr;
    widgets::Slider* m_ClanPointGauge = nullptr;
    engine::SceneObject* m_ExistDayClanRewardObj = nullptr;

    // Whether a clan daily reward waits; set by the login answer.
    int m_isExistClanReward = 0;

    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateWindow() override;

    void ClickOpenCreateClanWindowBtn();
    void ClickLeaveClanBtn();
    void ClickGetClanRewardBtn();
    void ClickGetClanGibuBtn();
    void ClickEditClanNotice();

    engine::Task REQ_myclaninfo();
    engine::Task REQ_clangibu();
    engine::Task REQ_getclanreward();
    engine::Task REQ_leaveclan();
    SendGuard m_SendGuard;  // one request of the window at a time
    SendGuard m_InfoGuard;  // one clan record on its way at a time

    std::string RES_myclaninfo(const std::string& _Result, const std::string& _text);
    std::string RES_leaveclan(const std::string& _Result, const std::string& _text);
    std::string RES_getclanreward(const std::string& _Result, const std::string& _text);
    std::string RES_clangibu(const std::string& _Result, const std::string& _text);

    // Builds the tab's widgets under the window's object (panel hidden).
    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase,
                engine::Method("ClickOpenCreateClanWindowBtn", &Clan_MyClanInfo_Window::ClickOpenCreateClanWindowBtn),
                engine::Method("ClickLeaveClanBtn", &Clan_MyClanInfo_Window::ClickLeaveClanBtn),
                engine::Method("ClickGetClanRewardBtn", &Clan_MyClanInfo_Window::ClickGetClanRewardBtn),
                engine::Method("ClickGetClanGibuBtn", &Clan_MyClanInfo_Window::ClickGetClanGibuBtn),
                engine::Method("ClickEditClanNotice", &Clan_MyClanInfo_Window::ClickEditClanNotice),
                engine::Method("REQ_myclaninfo", &Clan_MyClanInfo_Window::REQ_myclaninfo))

protected:
    void OnInitGUI() override;

private:
    void DrawClanView();
    void DrawAzitBlock(int haveAzitIndex);
    // The player is out of the clan: the record is emptied, and so is the
    // union link that came with the clan.
    static void ForgetClan();
};

}  // namespace game
