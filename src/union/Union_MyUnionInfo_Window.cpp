#include "union/Union_MyUnionInfo_Window.h"

#include <vector>

#include "core/AnswerRecords.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/RequestDictionary.h"
#include "core/TypedText.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "social/ChangeUnionNoticeWindow.h"
#include "social/ClanData.h"
#include "social/ClanRowParts.h"
#include "social/ClanWindowSupport.h"
#include "social/SocialRequest.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"
#include "union/UnionData.h"
#include "union/UnionWindow.h"
#include "union/Union_CreateUnion_Window.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {

namespace {

UnionData* MyUnion() { return Main::m_UserData != nullptr ? &Main::m_UserData->m_MyUnionData : nullptr; }

void SetGold(std::int64_t total) {
    if (Main::m_UserData != nullptr && Main::m_UserData->m_GoldController != nullptr)
        Main::m_UserData->m_GoldController->SetValue(total);
}

}  // namespace

void Union_MyUnionInfo_Window::BuildWidgets(engine::SceneObject& windowObject) {
    using W = WindowWidgets;
    engine::SceneObject* panel = W::PlainPanel(windowObject, "MyUnionInfoPanel", kMainPanelId);
    engine::SceneObject* unionView = W::Element(*panel, "UnionView", kUnionViewId);
    engine::SceneObject* createView = W::Element(*panel, "CreateUnionView", kCreateViewId);
    W::Widget<widgets::Label>(*unionView, "UnionNameLabel", kUnionNameLabelId);
    W::Widget<widgets::Label>(*unionView, "UnionLevelLabel", kUnionLevelLabelId);
    W::Widget<widgets::Label>(*unionView, "UnionMasterNickNameLabel", kMasterNickNameLabelId);
    W::Widget<widgets::Label>(*unionView, "UnionHaveAzitNameLabel", kHaveAzitNameLabelId);
    W::Widget<widgets::Label>(*unionView, "UnionRankLabel", kUnionRankLabelId);
    W::Widget<widgets::Label>(*unionView, "UnionMemberLabel", kMemberLabelId);
    W::Widget<widgets::Button>(*unionView, "LeaveUnionBtn", kLeaveButtonId);
    W::Widget<widgets::Button>(*unionView, "GetUnionRewardBtn", kRewardButtonId);
    W::Widget<widgets::Slider>(*unionView, "UnionPointGauge", kPointGaugeId);
    W::Widget<widgets::Label>(*unionView, "UnionPointValueLabel", kPointValueLabelId);
    W::Widget<widgets::Label>(*unionView, "DayRewardLabel", kDayRewardLabelId);
    W::Element(*unionView, "ExistDayUnionRewardObj", kRewardMarkerId);
    W::Widget<widgets::Button>(*unionView, "UnionGibuBtn", kGibuButtonId);
    W::Widget<widgets::Button>(*unionView, "EditUnionNoticeBtn", kEditNoticeButtonId);
    W::Widget<widgets::Label>(*unionView, "UnionNoticeLabel", kNoticeLabelId);
    W::Widget<widgets::Label>(*createView, "UnionCreatePriceLabel", kCreatePriceLabelId);
    W::Widget<widgets::Button>(*createView, "OpenCreateUnionBtn", kOpenCreateButtonId);
    engine::SceneObject* azit = W::Element(*panel, "HaveAzitBlock", kAzitBlockId);
    W::Element(*panel, "NoAzitBlock", kNoAzitBlockId);
    W::Widget<widgets::Label>(*azit, "AzitNameLabel", kAzitNameLabelId);
    W::Widget<widgets::Label>(*azit, "AzitLevel", kAzitLevelLabelId);
    W::Widget<widgets::Label>(*azit, "AzitGetRewardGoldLabel", kAzitRewardGoldLabelId);
}

void Union_MyUnionInfo_Window::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObject = ids->FindObjectInID(kMainPanelId);
    m_UnionNameLabel = ids->FindInID<widgets::Label>(kUnionNameLabelId);
    m_UnionLevelLabel = ids->FindInID<widgets::Label>(kUnionLevelLabelId);
    m_UnionMasterNickNameLabel = ids->FindInID<widgets::Label>(kMasterNickNameLabelId);
    m_UnionHaveAzitNameLabel = ids->FindInID<widgets::Label>(kHaveAzitNameLabelId);
    m_UnionRankLabel = ids->FindInID<widgets::Label>(kUnionRankLabelId);
    m_UnionMemberLabel = ids->FindInID<widgets::Label>(kMemberLabelId);
    m_AzitBlock.name = ids->FindInID<widgets::Label>(kAzitNameLabelId);
    m_AzitBlock.level = ids->FindInID<widgets::Label>(kAzitLevelLabelId);
    m_AzitBlock.rewardGold = ids->FindInID<widgets::Label>(kAzitRewardGoldLabelId);
    m_UnionShowHideObjs = {ids->FindObjectInID(kUnionViewId), ids->FindObjectInID(kCreateViewId)};
    m_AzitBlock.groups = {ids->FindObjectInID(kAzitBlockId), ids->FindObjectInID(kNoAzitBlockId)};
    for (engine::SceneObject* object : m_UnionShowHideObjs) ClanRowParts::SetShown(object, false);
    for (engine::SceneObject* object : m_AzitBlock.groups) ClanRowParts::SetShown(object, false);
    m_UnionCreatePriceLabel = ids->FindInID<widgets::Label>(kCreatePriceLabelId);
    m_UnionPointGauge = ids->FindInID<widgets::Slider>(kPointGaugeId);
    m_UnionPointValueLabel = ids->FindInID<widgets::Label>(kPointValueLabelId);
    m_DayRewardLabel = ids->FindInID<widgets::Label>(kDayRewardLabelId);
    m_ExistDayUnionRewardObj = ids->FindObjectInID(kRewardMarkerId);
    m_UnionNoticeLabel = ids->FindInID<widgets::Label>(kNoticeLabelId);
    engine::SceneObject* self = &gameObject();
    ids->SetButtonEvent(kOpenCreateButtonId, self, "ClickOpenCreateUnionWindowBtn");
    ids->SetButtonEvent(kLeaveButtonId, self, "ClickLeaveUnionBtn");
    ids->SetButtonEvent(kRewardButtonId, self, "ClickGetUnionRewardBtn");
    ids->SetButtonEvent(kGibuButtonId, self, "ClickGetUnionGibuBtn");
    ids->SetButtonEvent(kEditNoticeButtonId, self, "ClickEditUnionNotice");
}

void Union_MyUnionInfo_Window::OpenWindow() {
    InitGUI();
    // A second opening while the record is on its way asks nothing more.
    StartTask(m_InfoGuard.Guard(REQ_myunioninfo()));
    UpdateWindow();
    ClanRowParts::SetShown(m_MainPanelObject, true);
    m_isVisible = true;
}

void Union_MyUnionInfo_Window::CloseWindow() {
    ClanRowParts::SetShown(m_MainPanelObject, false);
    m_isVisible = false;
}

void Union_MyUnionInfo_Window::UpdateWindow() {
    if (Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->UpdateUserInfo();
    const UnionData* mine = MyUnion();
    if (mine == nullptr || mine->m_UnionIndex == -1) {
        widgets::Label::SetTextOf(m_UnionCreatePriceLabel, text::Format("{0:N0}", kUnionCreatePrice));
        ClanRowParts::SetShown(m_UnionShowHideObjs[0], false);
        ClanRowParts::SetShown(m_UnionShowHideObjs[1], true);
    } else {
        DrawUnionView();
    }
    GroupInfoDrawing::DrawAzitBlock(m_AzitBlock, mine != nullptr ? mine->m_HaveAzitIndex : -1);
    ClanRowParts::SetShown(m_ExistDayUnionRewardObj, m_isExistUnionReward == 1);
    if (Main::m_UnionWindow != nullptr) Main::m_UnionWindow->UpdateTab();
}

void Union_MyUnionInfo_Window::DrawUnionView() {
    const UnionData& mine = *MyUnion();
    widgets::Label::SetTextOf(m_UnionNameLabel, CommonFuctions::GetUnionName(mine.m_UnionName));
    widgets::Label::SetTextOf(m_UnionLevelLabel, text::Format("Lv.{0}", mine.m_UnionLevel));
    widgets::Label::SetTextOf(m_UnionMasterNickNameLabel, TypedText::EscapeMarkup(mine.m_MasterUserNickName));
    const std::string myNickName = ClanWindowSupport::MyNickName();
    if (m_UnionMasterNickNameLabel != nullptr)
        m_UnionMasterNickNameLabel->SetColor(
            ClanWindowSupport::HighlightColor(!myNickName.empty() && mine.m_MasterUserNickName == myNickName));
    GroupInfoDrawing::DrawPointGauge(m_UnionPointGauge, m_UnionPointValueLabel, mine.m_UnionPoint);
    widgets::Label::SetTextOf(m_DayRewardLabel, text::Format("{0}", static_cast<long long>(mine.m_UnionLevel) * kDayRewardPerLevel));
    GroupInfoDrawing::DrawHeldAzitName(m_UnionHaveAzitNameLabel, mine.m_HaveAzitIndex);
    widgets::Label::SetTextOf(m_UnionRankLabel, text::Format("{0}위", mine.m_UnionRanking));
    widgets::Label::SetTextOf(m_UnionMemberLabel, text::Format("{0} / {1}", mine.m_MemberCnt, UnionData::kMaxMemberCnt));
    ClanRowParts::SetShown(m_UnionShowHideObjs[0], true);
    ClanRowParts::SetShown(m_UnionShowHideObjs[1], false);
    widgets::Label::SetTextOf(m_UnionNoticeLabel, TypedText::EscapeMarkup(mine.m_UnionNotice));
}

void Union_MyUnionInfo_Window::ClickOpenCreateUnionWindowBtn() {
    if (!ClanWindowSupport::IsMyClanMaster()) {
        SocialRequest::PlainBox(kCreateOnlyClanMasterText);
        return;
    }
    if (Main::m_Union_CreateUnion_Window != nullptr) Main::m_Union_CreateUnion_Window->OpenWindow();
}

void Union_MyUnionInfo_Window::ClickLeaveUnionBtn() {
    if (!ClanWindowSupport::IsMyClanMaster()) {
        SocialRequest::PlainBox(kLeaveOnlyClanMasterText);
        return;
    }
    if (Main::m_MessageBoxManager != nullptr)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::LeaveUnion, kLeaveConfirmText);
}

void Union_MyUnionInfo_Window::ClickGetUnionRewardBtn() { StartTask(REQ_getunionreward()); }

void Union_MyUnionInfo_Window::ClickGetUnionGibuBtn() {
    const ValueController* gold = Main::m_UserData != nullptr ? Main::m_UserData->m_GoldController : nullptr;
    if (gold != nullptr && gold->isEnoughValue(kGibuPrice))
        StartTask(REQ_uniongibu());
    else
        ClanWindowSupport::ShowNumbered(125);
}

void Union_MyUnionInfo_Window::ClickEditUnionNotice() {
    const UnionData* mine = MyUnion();
    if (mine != nullptr && mine->isMaster(ClanWindowSupport::MyUserID())) {
        if (Main::m_ChangeUnionNoticeWindow != nullptr) Main::m_ChangeUnionNoticeWindow->OpenWindow();
    } else {
        ClanWindowSupport::ShowNumbered(156);
    }
}

engine::Task Union_MyUnionInfo_Window::REQ_myunioninfo() {
    return SocialRequest::Send("myunioninfo", [](RequestDictionary& keys) {
        const UnionData* mine = MyUnion();
        keys.Add("UnionIndex", mine != nullptr ? mine->m_UnionIndex : -1);
    });
}

engine::Task Union_MyUnionInfo_Window::REQ_uniongibu() {
    SendGuard::Hold hold = m_GibuGuard.TryHold();
    if (!hold) co_return;
    // Donations go by the clan's link, not the union record.
    engine::Task send = SocialRequest::Send("uniongibu", [](RequestDictionary& keys) {
        const ClanData* clan = ClanWindowSupport::MyClan();
        keys.Add("UnionIndex", clan != nullptr ? clan->m_UnionIndex : -1);
    });
    co_await std::move(send);
}

engine::Task Union_MyUnionInfo_Window::REQ_getunionreward() {
    SendGuard::Hold hold = m_RewardGuard.TryHold();
    if (!hold) co_return;
    engine::Task send = SocialRequest::Send("getunionreward", [](RequestDictionary& keys) {
        const UnionData* mine = MyUnion();
        keys.Add("UnionIndex", mine != nullptr ? mine->m_UnionIndex : -1);
    });
    co_await std::move(send);
}

engine::Task Union_MyUnionInfo_Window::REQ_leaveunion() {
    SendGuard::Hold hold = m_LeaveGuard.TryHold();
    if (!hold) co_return;
    engine::Task send = SocialRequest::Send("leaveunion", [](RequestDictionary& keys) {
        const UnionData* mine = MyUnion();
        const ClanData* clan = ClanWindowSupport::MyClan();
        keys.Add("UnionIndex", mine != nullptr ? mine->m_UnionIndex : -1);
        keys.Add("ClanIndex", clan != nullptr ? clan->m_ClanIndex : -1);
    });
    co_await std::move(send);
}

void Union_MyUnionInfo_Window::ForgetUnion() {
    if (UnionData* mine = MyUnion()) mine->ResetUnionInfo();
    if (ClanData* clan = ClanWindowSupport::MyClan()) {
        clan->m_UnionIndex = -1;
        clan->m_UnionName.clear();
    }
}

std::string Union_MyUnionInfo_Window::RES_myunioninfo(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "4") {
        SocialRequest::PlainBox(kRemovedText);
        ForgetUnion();
        UpdateWindow();
    } else if (_Result == "-2") {
        ClanWindowSupport::ShowNumbered(159);
    } else if (_Result == "1") {
        AnswerRecords records = AnswerRecords::Parse(_text);
        std::vector<UnionData> unions;
        for (AnswerRecord& record : records) unions.push_back(UnionData::FromMyUnionInfoRecord(record));
        if (records.anyFailed()) {
            // A damaged record applies nothing.
            runtime().log().Warning("myunioninfo: " + records.firstError());
            SocialRequest::PlainBox("");
            return "0";
        }
        for (UnionData& record : unions) {
            if (ClanData* clan = ClanWindowSupport::MyClan()) {
                clan->m_UnionIndex = record.m_UnionIndex;
                clan->m_UnionName = record.m_UnionName;
            }
            if (UnionData* mine = MyUnion()) *mine = std::move(record);
        }
        UpdateWindow();
    }
    return _Result;
}

std::string Union_MyUnionInfo_Window::RES_uniongibu(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "5") {
        ClanWindowSupport::ShowNumbered(162);
    } else if (_Result == "1") {
        struct Donated {
            std::int64_t gold;
            std::int32_t point;
            std::int32_t level;
        };
        AnswerRecords records = AnswerRecords::Parse(_text);
        std::vector<Donated> donated;
        for (AnswerRecord& record : records)
            if (record.Require(4)) donated.push_back({record.Long(1), record.Int(2), record.Int(3)});
        if (records.anyFailed()) {
            runtime().log().Warning("uniongibu: " + records.firstError());
            SocialRequest::PlainBox("");
            return "0";
        }
        for (const Donated& step : donated) {
            SetGold(step.gold);
            if (UnionData* mine = MyUnion()) {
                mine->m_UnionPoint = step.point;
                mine->m_UnionLevel = step.level;
            }
        }
        UpdateWindow();
    }
    return _Result;
}

std::string Union_MyUnionInfo_Window::RES_getunionreward(const std::string& _Result, const std::string& _text) {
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
            runtime().log().Warning("getunionreward: " + records.firstError());
            SocialRequest::PlainBox("");
            return "0";
        }
        for (std::int64_t total : totals) SetGold(total);
        m_isExistUnionReward = 0;
        UpdateWindow();
    }
    return _Result;
}

std::string Union_MyUnionInfo_Window::RES_leaveunion(const std::string& _Result, const std::string&) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "4") {
        SocialRequest::PlainBox(kMasterCannotLeaveText);
    } else if (_Result == "7") {
        SocialRequest::PlainBox(kAlreadyLeftText);
    } else if (_Result == "1") {
        ForgetUnion();
        SocialRequest::PlainBox(kLeftText);
        if (Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->UpdateUserInfo();
        if (Main::m_UnionWindow != nullptr) Main::m_UnionWindow->OpenWindow();
    }
    return _Result;
}

}  // namespace game
