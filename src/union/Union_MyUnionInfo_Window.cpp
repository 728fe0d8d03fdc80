#include "union/Union_MyUnionInfo_Window.h"

#include <vector>

#include "core/AnswerRecords.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/RequestDictionary.h"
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

}  // namespace

const GroupInfoTab::Config& Union_MyUnionInfo_Window::TabConfig() {
    static const Config config{kMainPanelId,
                               "Union",
                               kUnionCreatePrice,
                               UnionData::kMaxMemberCnt,
                               {"ClickOpenCreateUnionWindowBtn", "ClickLeaveUnionBtn", "ClickGetUnionRewardBtn",
                                "ClickGetUnionGibuBtn", "ClickEditUnionNotice"}};
    return config;
}

bool Union_MyUnionInfo_Window::ReadShown(Shown& shown) const {
    const UnionData* mine = MyUnion();
    if (mine == nullptr || mine->m_UnionIndex == -1) return false;
    shown = {CommonFuctions::GetUnionName(mine->m_UnionName),
             mine->m_MasterUserNickName,
             mine->m_UnionLevel,
             mine->m_UnionRanking,
             mine->m_UnionPoint,
             mine->m_MemberCnt,
             mine->m_HaveAzitIndex,
             mine->m_UnionNotice};
    return true;
}

int Union_MyUnionInfo_Window::HeldAzitIndex() const {
    const UnionData* mine = MyUnion();
    return mine != nullptr ? mine->m_HaveAzitIndex : -1;
}

void Union_MyUnionInfo_Window::AfterUpdate() {
    if (Main::m_UnionWindow != nullptr) Main::m_UnionWindow->UpdateTab();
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

std::string Union_MyUnionInfo_Window::RefreshIntent() const {
    const UnionData* mine = MyUnion();
    return SendGuard::Intent("myunioninfo", mine != nullptr ? mine->m_UnionIndex : -1);
}

engine::Task Union_MyUnionInfo_Window::REQ_uniongibu() {
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("uniongibu"));
    if (!hold) co_return;
    // Donations go by the clan's link, not the union record.
    engine::Task send = SocialRequest::Send("uniongibu", [](RequestDictionary& keys) {
        const ClanData* clan = ClanWindowSupport::MyClan();
        keys.Add("UnionIndex", clan != nullptr ? clan->m_UnionIndex : -1);
    });
    co_await std::move(send);
}

engine::Task Union_MyUnionInfo_Window::REQ_getunionreward() {
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("getunionreward"));
    if (!hold) co_return;
    engine::Task send = SocialRequest::Send("getunionreward", [](RequestDictionary& keys) {
        const UnionData* mine = MyUnion();
        keys.Add("UnionIndex", mine != nullptr ? mine->m_UnionIndex : -1);
    });
    co_await std::move(send);
}

engine::Task Union_MyUnionInfo_Window::REQ_leaveunion() {
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("leaveunion"));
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
        // A damaged record applies nothing.
        if (records.anyFailed()) return SocialRequest::Damaged(*this, "myunioninfo", records.firstError());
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
    return HandleGibu(_Result, _text, "uniongibu", [](std::int32_t point, std::int32_t level) {
        if (UnionData* mine = MyUnion()) {
            mine->m_UnionPoint = point;
            mine->m_UnionLevel = level;
        }
    });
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
