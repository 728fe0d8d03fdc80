#pragma once
// The my-clan tab of the clan window: the shared my-group tab with the clan's
// ids and texts.  It owns "myclaninfo", which refreshes
// UserData::m_MyClanData, and the member requests "clangibu",
// "getclanreward" and "leaveclan"; the notice edit is the master's.

#include <string>

#include "social/GroupInfoTab.h"

namespace game {

class Clan_MyClanInfo_Window : public GroupInfoTab {
public:
    static constexpr int kMainPanelId = 5500;
    static constexpr int kClanNameLabelId = kMainPanelId + kNameLabel;
    static constexpr int kOpenCreateButtonId = kMainPanelId + kOpenCreateButton;
    static constexpr int kLeaveButtonId = kMainPanelId + kLeaveButton;
    static constexpr int kGibuButtonId = kMainPanelId + kGibuButton;
    static constexpr int kNoticeLabelId = kMainPanelId + kNoticeLabel;

    static constexpr long long kClanCreatePrice = 5000000;

    Clan_MyClanInfo_Window() : GroupInfoTab(TabConfig()) {}

    // The tab's widgets under the clan's names.
    std::array<engine::SceneObject*, 2>& m_ClanShowHideObjs = m_GroupShowHideObjs;
    widgets::Label*& m_ClanNameLabel = m_GroupNameLabel;
    widgets::Label*& m_ClanLevelLabel = m_GroupLevelLabel;
    widgets::Label*& m_ClanMasterNickNameLabel = m_GroupMasterNickNameLabel;
    widgets::Label*& m_ClanHaveAzitNameLabel = m_GroupHaveAzitNameLabel;
    widgets::Label*& m_ClanRankLabel = m_GroupRankLabel;
    widgets::Label*& m_ClanMemberLabel = m_GroupMemberLabel;
    widgets::Label*& m_ClanCreatePriceLabel = m_GroupCreatePriceLabel;
    widgets::Label*& m_ClanPointValueLabel = m_GroupPointValueLabel;
    widgets::Label*& m_ClanNoticeLabel = m_GroupNoticeLabel;
    widgets::Slider*& m_ClanPointGauge = m_GroupPointGauge;
    engine::SceneObject*& m_ExistDayClanRewardObj = m_ExistDayGroupRewardObj;

    // Whether a clan daily reward waits; set by the login answer.
    int m_isExistClanReward = 0;

    void ClickOpenCreateClanWindowBtn();
    void ClickLeaveClanBtn();
    void ClickGetClanRewardBtn() { StartTask(REQ_getclanreward()); }
    void ClickGetClanGibuBtn() {
        if (CanAffordGibu()) StartTask(REQ_clangibu());
    }
    void ClickEditClanNotice();

    engine::Task REQ_myclaninfo();
    engine::Task REQ_clangibu();
    engine::Task REQ_getclanreward();
    engine::Task REQ_leaveclan();

    std::string RES_myclaninfo(const std::string& _Result, const std::string& _text);
    std::string RES_leaveclan(const std::string& _Result, const std::string& _text);
    // The gold and the player's daily-reward marker, whichever group it came from.
    std::string RES_getclanreward(const std::string& _Result, const std::string& _text) {
        return HandleReward(_Result, _text, "getclanreward", m_isExistClanReward);
    }
    std::string RES_clangibu(const std::string& _Result, const std::string& _text);

    // Builds the tab's widgets under the window's object (panel hidden).
    static void BuildWidgets(engine::SceneObject& windowObject) { Build(windowObject, TabConfig()); }

    GC_MESSAGES(WindowBase,
                engine::Method("ClickOpenCreateClanWindowBtn", &Clan_MyClanInfo_Window::ClickOpenCreateClanWindowBtn),
                engine::Method("ClickLeaveClanBtn", &Clan_MyClanInfo_Window::ClickLeaveClanBtn),
                engine::Method("ClickGetClanRewardBtn", &Clan_MyClanInfo_Window::ClickGetClanRewardBtn),
                engine::Method("ClickGetClanGibuBtn", &Clan_MyClanInfo_Window::ClickGetClanGibuBtn),
                engine::Method("ClickEditClanNotice", &Clan_MyClanInfo_Window::ClickEditClanNotice),
                engine::Method("REQ_myclaninfo", &Clan_MyClanInfo_Window::REQ_myclaninfo))

protected:
    engine::Task RefreshRequest() override { return REQ_myclaninfo(); }
    std::string RefreshIntent() const override;
    bool ReadShown(Shown& shown) const override;
    int HeldAzitIndex() const override;
    bool RewardWaits() const override { return m_isExistClanReward == 1; }

private:
    static const Config& TabConfig();
    // A member request ("ClanIndex") for the player's clan.
    engine::Task ClanMemberRequest(const char* command);
    // The player is out of the clan: the record is emptied, and so is the
    // union link that came with the clan.
    static void ForgetClan();
};

}  // namespace game
