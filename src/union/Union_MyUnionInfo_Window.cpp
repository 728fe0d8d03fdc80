/*
 * Gives the shared my-group tab its union data, requests and answers. The union is held in two
 * places, the record in UserData and the link in the player's clan, and the answers here write
 * both or clear both. Requests are sent for the union index of the moment, and TakeAnswerForGroup
 * later tells whether an answer still concerns the player's union. An answer for another union may
 * show a box or redraw, but leaves the stored union alone.
 */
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

// The pointer leads into the user data itself, so writing through it changes the record that other
// windows read. It is null before the user data exists, which callers have to test.
UnionData* MyUnion() { return Main::m_UserData != nullptr ? &Main::m_UserData->m_MyUnionData : nullptr; }

}  // namespace

// The five click messages are bound by name and must match the entries of GC_MESSAGES in the
// class.
const GroupInfoTab::Config& Union_MyUnionInfo_Window::TabConfig() {
    static const Config config{kMainPanelId,
                               "Union",
                               kUnionCreatePrice,
                               UnionData::kMaxMemberCnt,
                               {"ClickOpenCreateUnionWindowBtn", "ClickLeaveUnionBtn", "ClickGetUnionRewardBtn",
                                "ClickGetUnionGibuBtn", "ClickEditUnionNotice"}};
    return config;
}

// False means no union, either because there is no user data or because the index is -1, and
// leaves shown untouched. The values are assigned by position, so their order has to follow the
// fields of Shown.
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

// Without user data the answer is -1.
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

// Sends nothing itself. It puts up a box of type LeaveUnion, and REQ_leaveunion is a separate
// step.
void Union_MyUnionInfo_Window::ClickLeaveUnionBtn() {
    if (!ClanWindowSupport::IsMyClanMaster()) {
        SocialRequest::PlainBox(kLeaveOnlyClanMasterText);
        return;
    }
    if (Main::m_MessageBoxManager != nullptr)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::LeaveUnion, kLeaveConfirmText);
}

// The right to edit goes by the union's master, not the clan's, so a clan master in someone else's
// union gets the numbered message.
void Union_MyUnionInfo_Window::ClickEditUnionNotice() {
    const UnionData* mine = MyUnion();
    if (mine != nullptr && mine->isMaster(ClanWindowSupport::MyUserID())) {
        if (Main::m_ChangeUnionNoticeWindow != nullptr) Main::m_ChangeUnionNoticeWindow->OpenWindow();
    } else {
        ClanWindowSupport::ShowNumbered(156);
    }
}

// Each request names the player's union of its tap.
engine::Task Union_MyUnionInfo_Window::REQ_myunioninfo() {
    const int unionIndex = ClanWindowSupport::MyUnionIndex();
    return SendForGroup("myunioninfo", unionIndex,
                        [unionIndex](RequestDictionary& keys) { keys.Add("UnionIndex", unionIndex); });
}

// Uses the same command and the same index source as REQ_myunioninfo; change the two together.
std::string Union_MyUnionInfo_Window::RefreshIntent() const { return SendGuard::Intent("myunioninfo", ClanWindowSupport::MyUnionIndex()); }

// Two indices are in play. The group passed along is MyUnionIndex(), because RES_uniongibu
// compares its answer with that same source; the key sent carries the clan's link.
engine::Task Union_MyUnionInfo_Window::REQ_uniongibu() {
    // Donations go by the clan's link, not the union record.
    const int linked = ClanWindowSupport::MyClanUnionIndex();
    return SendMemberRequest("uniongibu", ClanWindowSupport::MyUnionIndex(),
                             [linked](RequestDictionary& keys) { keys.Add("UnionIndex", linked); });
}

engine::Task Union_MyUnionInfo_Window::REQ_getunionreward() {
    const int unionIndex = ClanWindowSupport::MyUnionIndex();
    return SendMemberRequest("getunionreward", unionIndex,
                             [unionIndex](RequestDictionary& keys) { keys.Add("UnionIndex", unionIndex); });
}

// Both indices are read at the call and captured by value, so the keys keep naming this union and
// clan even if the stored ones change later.
engine::Task Union_MyUnionInfo_Window::REQ_leaveunion() {
    const int unionIndex = ClanWindowSupport::MyUnionIndex();
    const int clanIndex = ClanWindowSupport::MyClanIndex();
    return SendMemberRequest("leaveunion", unionIndex, [unionIndex, clanIndex](RequestDictionary& keys) {
        keys.Add("UnionIndex", unionIndex);
        keys.Add("ClanIndex", clanIndex);
    });
}

// Each half is cleared where it exists. With just one cleared, the my-union tab, which reads the
// record, and the screen's tabs, which read the link, would disagree. Of the clan nothing but its
// link and union name is touched.
void Union_MyUnionInfo_Window::ForgetUnion() {
    if (UnionData* mine = MyUnion()) mine->ResetUnionInfo();
    if (ClanData* clan = ClanWindowSupport::MyClan()) {
        clan->m_UnionIndex = -1;
        clan->m_UnionName.clear();
    }
}

std::string Union_MyUnionInfo_Window::RES_myunioninfo(const std::string& _Result, const std::string& _text) {
    // The record of a union the clan has left meanwhile is not taken.
    const bool own = TakeAnswerForGroup(ClanWindowSupport::MyUnionIndex());
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "4") {
        SocialRequest::PlainBox(kRemovedText);
        // An answer that belongs to another union must not wipe the present one: if 12 was asked
        // about and the clan is now in 30, the box is shown but 30 stays.
        if (own) ForgetUnion();
        UpdateWindow();
    } else if (_Result == "-2") {
        ClanWindowSupport::ShowNumbered(159);
    } else if (_Result == "1") {
        AnswerRecords records = AnswerRecords::Parse(_text);
        std::vector<UnionData> unions;
        // The records are read into a local list first, so that a failure in a later one is known
        // before anything is stored.
        for (AnswerRecord& record : records) unions.push_back(UnionData::FromMyUnionInfoRecord(record));
        // A damaged record applies nothing.
        if (records.anyFailed()) return SocialRequest::Damaged(*this, "myunioninfo", records.firstError());
        // Emptying the list skips the storing below but still lets the tab redraw from what is
        // held.
        if (!own) unions.clear();
        for (UnionData& record : unions) {
            // The clan's link is filled before the record is moved into the user data, since the
            // move may leave the name in it empty.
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
    // The gold is the player's; the point and level are those of the union the
    // donation went to, kept only while the clan is still in it.
    const StoreDonation store = [](std::int32_t point, std::int32_t level) {
        // The record is looked up when the donation is stored, and nothing happens if there is no
        // user data by then.
        if (UnionData* mine = MyUnion()) {
            mine->m_UnionPoint = point;
            mine->m_UnionLevel = level;
        }
    };
    const bool own = TakeAnswerForGroup(ClanWindowSupport::MyUnionIndex());
    // HandleGibu runs in both cases, so the player's part of the answer is applied even when point
    // and level are dropped.
    return HandleGibu(_Result, _text, "uniongibu", own ? store : KeepNoDonation);
}

std::string Union_MyUnionInfo_Window::RES_leaveunion(const std::string& _Result, const std::string&) {
    // Compared before ForgetUnion below resets the index.
    const bool own = TakeAnswerForGroup(ClanWindowSupport::MyUnionIndex());
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "4") {
        SocialRequest::PlainBox(kMasterCannotLeaveText);
    } else if (_Result == "7") {
        SocialRequest::PlainBox(kAlreadyLeftText);
    } else if (_Result == "1") {
        // The union is forgotten before the lobby and the union screen are refreshed, because the
        // screen's tabs read the clan's link and would otherwise still show the player as a
        // member.
        if (own) ForgetUnion();
        SocialRequest::PlainBox(kLeftText);
        if (Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->UpdateUserInfo();
        if (Main::m_UnionWindow != nullptr) Main::m_UnionWindow->OpenWindow();
    }
    return _Result;
}

}  // namespace game
