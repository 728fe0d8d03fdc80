#include "social/Clan_MyClanInfo_Window.h"

#include <vector>

#include "core/AnswerRecords.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/RequestDictionary.h"
#include "core/SendGuard.h"
#include "core/TypedText.h"
#include "core/WindowWidgets.h"
#include "engine/Runtime.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/LangTexts.h"
#include "data/SiteRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "social/ChangeClanNoticeWindow.h"
#include "social/ClanData.h"
#include "social/ClanWindow.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "social/GroupInfoDrawing.h"
#include "social/SocialRequest.h"
#include "social/Clan_CreateClan_Window.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"
#include "ui/OptionWindow.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {

namespace {

void SetGold(std::int64_t total) {
    if (Main::m_UserData != nullptr && Main::m_UserData->m_GoldController != nullptr)
        Main::m_UserData->m_GoldController->SetValue(total);
}

}  // namespace

void Clan_MyClanInfo_Window::BuildWidgets(engine::SceneObject& windowObject) {
    using W = WindowWidgets;
    engine::SceneObject* panel = W::PlainPanel(windowObject, "MyClanInfoPanel", kMainPanelId);
    engine::SceneObject* clanView = W::Element(*panel, "ClanView", kClanViewId);
    engine::SceneObject* createView = W::Element(*panel, "CreateClanView", kCreateViewId);
    W::Widget<widgets::Label>(*clanView, "ClanNameLabel", kClanNameLabelId);
    W::Widget<widgets::Label>(*clanView, "ClanLevelLabel", kClanLevelLabelId);
    W::Widget<widgets::Label>(*clanView, "ClanMasterNickNameLabel", kMasterNickNameLabelId);
    W::Widget<widgets::Label>(*clanView, "ClanHaveAzitNameLabel", kHaveAzitNameLabelId);
    W::Widget<widgets::Label>(*clanView, "ClanRankLabel", kClanRankLabelId);
    W::Widget<widgets::Label>(*clanView, "ClanMemberLabel", kMemberLabelId);
    W::Widget<widgets::Button>(*clanView, "LeaveClanBtn", kLeaveButtonId);
    W::Widget<widgets::Button>(*clanView, "GetClanRewardBtn", kRewardButtonId);
    W::Widget<widgets::Slider>(*clanView, "ClanPointGauge", kPointGaugeId);
    W::Widget<widgets::Label>(*clanView, "ClanPointValueLabel", kPointValueLabelId);
    W::Widget<widgets::Label>(*clanView, "DayRewardLabel", kDayRewardLabelId);
    W::Element(*clanView, "ExistDayClanRewardObj", kRewardMarkerId);
    W::Widget<widgets::Button>(*clanView, "ClanGibuBtn", kGibuButtonId);
    W::Widget<widgets::Button>(*clanView, "EditClanNoticeBtn", kEditNoticeButtonId);
    W::Widget<widgets::Label>(*clanView, "ClanNoticeLabel", kNoticeLabelId);
    W::Widget<widgets::Label>(*createView, "ClanCreatePriceLabel", kCreatePriceLabelId);
    W::Widget<widgets::Button>(*createView, "OpenCreateClanBtn", kOpenCreateButtonId);
    engine::SceneObject* azit = W::Element(*panel, "HaveAzitBlock", kAzitBlockId);
    W::Element(*panel, "NoAzitBlock", kNoAzitBlockId);
    W::Widget<widgets::Label>(*azit, "AzitNameLabel", kAzitNameLabelId);
    W::Widget<widgets::Label>(*azit, "AzitLevel", kAzitLevelLabelId);
    W::Widget<widgets::Label>(*azit, "AzitGetRewardGoldLabel", kAzitRewardGoldLabelId);
}

void Clan_MyClanInfo_Window::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObject = ids->FindObjectInID(kMainPanelId);
    m_ClanNameLabel = ids->FindInID<widgets::Label>(kClanNameLabelId);
    m_ClanLevelLabel = ids->FindInID<widgets::Label>(kClanLevelLabelId);
    m_ClanMasterNickNameLabel = ids->FindInID<widgets::Label>(kMasterNickNameLabelId);
    m_ClanHaveAzitNameLabel = ids->FindInID<widgets::Label>(kHaveAzitNameLabelId);
    m_ClanRankLabel = ids->FindInID<widgets::Label>(kClanRankLabelId);
    m_ClanMemberLabel = ids->FindInID<widgets::Label>(kMemberLabelId);
    m_AzitNameLabel = ids->FindInID<widgets::Label>(kAzitNameLabelId);
    m_AzitLevel = ids->FindInID<widgets::Label>(kAzitLevelLabelId);
    m_AzitGetRewardGoldLabel = ids->FindInID<widgets::Label>(kAzitRewardGoldLabelId);
    m_ClanShowHideObjs = {ids->FindObjectInID(kClanViewId), ids->FindObjectInID(kCreateViewId)};
    m_AzitShowHideObjs = {ids->FindObjectInID(kAzitBlockId), ids->FindObjectInID(kNoAzitBlockId)};
    for (engine::SceneObject* object : m_ClanShowHideObjs) ClanRowParts::SetShown(object, false);
    for (engine::SceneObject* object : m_AzitShowHideObjs) ClanRowParts::SetShown(object, false);
    m_ClanCreatePriceLabel = ids->FindInID<widgets::Label>(kCreatePriceLabelId);
    m_ClanPointGauge = ids->FindInID<widgets::Slider>(kPointGaugeId);
    m_ClanPointValueLabel = ids->FindInID<widgets::Label>(kPointValueLabelId);
    m_DayRewardLabel = ids->FindInID<widgets::Label>(kDayRewardLabelId);
    m_ExistDayClanRewardObj = ids->FindObjectInID(kRewardMarkerId);
    m_ClanNoticeLabel = ids->FindInID<widgets::Label>(kNoticeLabelId);
    engine::SceneObject* self = &gameObject();
    ids->SetButtonEvent(kOpenCreateButtonId, self, "ClickOpenCreateClanWindowBtn");
    ids->SetButtonEvent(kLeaveButtonId, self, "ClickLeaveClanBtn");
    ids->SetButtonEvent(kRewardButtonId, self, "ClickGetClanRewardBtn");
    ids->SetButtonEvent(kGibuButtonId, self, "ClickGetClanGibuBtn");
    ids->SetButtonEvent(kEditNoticeButtonId, self, "ClickEditClanNotice");
}

void Clan_MyClanInfo_Window::OpenWindow() {
    InitGUI();
    // A second opening while the record is on its way asks nothing more.
    StartTask(m_InfoGuard.Guard(REQ_myclaninfo()));
    UpdateWindow();
    ClanRowParts::SetShown(m_MainPanelObject, true);
    m_isVisible = true;
}

void Clan_MyClanInfo_Window::CloseWindow() {
    ClanRowParts::SetShown(m_MainPanelObject, false);
    m_isVisible = false;
}

void Clan_MyClanInfo_Window::UpdateWindow() {
    if (Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->UpdateUserInfo();
    const ClanData* clan = ClanWindowSupport::MyClan();
    const int haveAzit = clan != nullptr ? clan->m_HaveAzitIndex : -1;
    if (clan == nullptr || clan->m_ClanIndex == -1) {
        widgets::Label::SetTextOf(m_ClanCreatePriceLabel, text::Format("{0:N0}", kClanCreatePrice));
        ClanRowParts::SetShown(m_ClanShowHideObjs[0], false);
        ClanRowParts::SetShown(m_ClanShowHideObjs[1], true);
    } else {
        DrawClanView();
    }
    DrawAzitBlock(haveAzit);
    ClanRowParts::SetShown(m_ExistDayClanRewardObj, m_isExistClanReward == 1);
}

void Clan_MyClanInfo_Window::DrawClanView() {
    const ClanData& clan = *ClanWindowSupport::MyClan();
    widgets::Label::SetTextOf(m_ClanNameLabel, CommonFuctions::GetUnionClanName(clan.m_UnionName, clan.m_ClanName));
    widgets::Label::SetTextOf(m_ClanLevelLabel, text::Format("Lv.{0}", clan.m_ClanLevel));
    widgets::Label::SetTextOf(m_ClanMasterNickNameLabel, TypedText::EscapeMarkup(clan.m_MasterUserNickName));
    if (m_ClanMasterNickNameLabel != nullptr)
        m_ClanMasterNickNameLabel->SetColor(
            ClanWindowSupport::HighlightColor(clan.m_MasterUserNickName == ClanWindowSupport::MyNickName()));
    widgets::Label::SetTextOf(m_ClanRankLabel, text::Format("{0}위", clan.m_ClanRanking));
    GroupInfoDrawing::DrawPointGauge(m_ClanPointGauge, m_ClanPointValueLabel, clan.m_ClanPoint);
    widgets::Label::SetTextOf(m_DayRewardLabel, text::Format("{0}", static_cast<long long>(clan.m_ClanLevel) * kDayRewardPerLevel));
    GroupInfoDrawing::DrawHeldAzitName(m_ClanHaveAzitNameLabel, clan.m_HaveAzitIndex);
    widgets::Label::SetTextOf(m_ClanMemberLabel, text::Format("{0} / {1}", clan.m_MemberCnt, ClanData::kMaxMemberCnt));
    ClanRowParts::SetShown(m_ClanShowHideObjs[0], true);
    ClanRowParts::SetShown(m_ClanShowHideObjs[1], false);
    widgets::Label::SetTextOf(m_ClanNoticeLabel, TypedText::EscapeMarkup(clan.m_ClanNotice));
}

void Clan_MyClanInfo_Window::DrawAzitBlock(int haveAzitIndex) {
    GroupInfoDrawing::DrawAzitBlock({m_AzitNameLabel, m_AzitLevel, m_AzitGetRewardGoldLabel, m_AzitShowHideObjs},
                                    haveAzitIndex);
}

void Clan_MyClanInfo_Window::ClickOpenCreateClanWindowBtn() {
    if (Main::m_Clan_CreateClan_Window != nullptr) Main::m_Clan_CreateClan_Window->OpenWindow();
}

void Clan_MyClanInfo_Window::ClickLeaveClanBtn() {
    if (Main::m_MessageBoxManager != nullptr)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::LeaveClan, NumberedMessage::Text(157));
}

void Clan_MyClanInfo_Window::ClickGetClanRewardBtn() { StartTask(REQ_getclanreward()); }

void Clan_MyClanInfo_Window::ClickGetClanGibuBtn() {
    const ValueController* gold = Main::m_UserData != nullptr ? Main::m_UserData->m_GoldController : nullptr;
    if (gold != nullptr && gold->isEnoughValue(kGibuPrice))
        StartTask(REQ_clangibu());
    else
        ClanWindowSupport::ShowNumbered(125);
}

void Clan_MyClanInfo_Window::ClickEditClanNotice() {
    if (!ClanWindowSupport::IsMyClanMaster()) {
        ClanWindowSupport::ShowNumbered(156);
        return;
    }
    if (Main::m_ChangeClanNoticeWindow != nullptr) Main::m_ChangeClanNoticeWindow->OpenWindow();
}

namespace {

engine::Task SendWithClanIndex(const char* command) {
    return SocialRequest::Send(command, [](RequestDictionary& keys) {
        keys.Add("ClanIndex", ClanWindowSupport::MyClanIndex());
    });
}

}  // namespace

engine::Task Clan_MyClanInfo_Window::REQ_myclaninfo() { return SendWithClanIndex("myclaninfo"); }
engine::Task Clan_MyClanInfo_Window::REQ_clangibu() { return m_SendGuard.Guard(SendWithClanIndex("clangibu")); }
engine::Task Clan_MyClanInfo_Window::REQ_getclanreward() { return m_SendGuard.Guard(SendWithClanIndex("getclanreward")); }
engine::Task Clan_MyClanInfo_Window::REQ_leaveclan() { return m_SendGuard.Guard(SendWithClanIndex("leaveclan")); }

void Clan_MyClanInfo_Window::ForgetClan() {
    ClanData* clan = ClanWindowSupport::MyClan();
    if (clan == nullptr) return;
    clan->ResetClanInfo();
    // The union is the clan's: a player out of the clan is out of its union.
    clan->m_UnionIndex = -1;
    clan->m_UnionLevel = 0;
    clan->m_UnionName.clear();
    if (Main::m_UserData != nullptr) Main::m_UserData->m_MyUnionData = UnionData();
}

std::string Clan_MyClanInfo_Window::RES_myclaninfo(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "4") {
        ClanWindowSupport::ShowNumbered(158);
        ForgetClan();
        UpdateWindow();
    } else if (_Result == "-2") {
        ClanWindowSupport::ShowNumbered(159);
    } else if (_Result == "1") {
        AnswerRecords records = AnswerRecords::Parse(_text);
        std::vector<ClanData> clans;
        for (AnswerRecord& record : records) clans.push_back(ClanData::FromMyClanInfoRecord(record));
        if (records.anyFailed() || ClanWindowSupport::MyClan() == nullptr) {
            // A damaged record applies nothing.
            return SocialRequest::Damaged(*this, "myclaninfo", records.firstError());
        }
        for (ClanData& clan : clans) {
            ClanData& mine = *ClanWindowSupport::MyClan();
            if (mine.m_ClanIndex == -1 && clan.m_ClanIndex != -1)
                SocialRequest::PlainBox(text::Format(NumberedMessage::Text(202), clan.m_ClanName));
            mine = std::move(clan);
        }
        UpdateWindow();
    }
    return _Result;
}

std::string Clan_MyClanInfo_Window::RES_clangibu(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "5") {
        ClanWindowSupport::ShowNumbered(162);
    } else if (_Result == "1") {
        struct Gibu {
            std::int64_t gold;
            std::int32_t point;
            std::int32_t level;
        };
        AnswerRecords records = AnswerRecords::Parse(_text);
        std::vector<Gibu> answers;
        for (AnswerRecord& record : records) {
            if (!record.Require(4)) continue;
            answers.push_back({record.Long(1), record.Int(2), record.Int(3)});
        }
        if (records.anyFailed() || ClanWindowSupport::MyClan() == nullptr) {
            return SocialRequest::Damaged(*this, "clangibu", records.firstError());
        }
        for (const Gibu& answer : answers) {
            ClanData& mine = *ClanWindowSupport::MyClan();
            mine.m_ClanPoint = answer.point;
            mine.m_ClanLevel = answer.level;
            SetGold(answer.gold);
        }
        UpdateWindow();
    }
    return _Result;
}

std::string Clan_MyClanInfo_Window::RES_getclanreward(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "4") {
        ClanWindowSupport::ShowNumbered(115);
    } else if (_Result == "1") {
        AnswerRecords records = AnswerRecords::Parse(_text);
        std::vector<std::int64_t> totals;
        for (AnswerRecord& record : records)
            if (record.Require(2)) totals.push_back(record.Long(1));
        if (records.anyFailed()) {
            return SocialRequest::Damaged(*this, "getclanreward", records.firstError());
        }
        for (std::int64_t total : totals) SetGold(total);
        m_isExistClanReward = 0;
        UpdateWindow();
    }
    return _Result;
}

std::string Clan_MyClanInfo_Window::RES_leaveclan(const std::string& _Result, const std::string&) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "4") {
        ClanWindowSupport::ShowNumbered(160);
    } else if (_Result == "5") {
        SocialRequest::PlainBox("연맹을 탈퇴하여아 길드탈퇴가 가능합니다.");
    } else if (_Result == "1") {
        ForgetClan();
        ClanWindowSupport::ShowNumbered(161);
        if (Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->UpdateUserInfo();
        if (Main::m_ClanWindow != nullptr) Main::m_ClanWindow->OpenWindow();
    }
    return _Result;
}

}  // namespace game
