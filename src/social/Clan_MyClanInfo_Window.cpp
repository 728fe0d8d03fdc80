/*
 * Shows the player's own clan and handles refreshing it, donating, the reward and leaving. The
 * group tab it builds on asks for the shown values through ReadShown and sends the requests, each
 * tied to the clan index at the tap. When an answer arrives, TakeAnswerForGroup compares that with
 * the clan held now, and the handlers change the clan record only if it is still the same.
 * ForgetClan is the one place that wipes the clan and its union together.
 */
#include "social/Clan_MyClanInfo_Window.h"

#include <vector>

#include "core/AnswerRecords.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/RequestDictionary.h"
#include "core/TypedText.h"
#include "data/UserData.h"
#include "social/ChangeClanNoticeWindow.h"
#include "social/ClanData.h"
#include "social/ClanWindow.h"
#include "social/ClanWindowSupport.h"
#include "social/Clan_CreateClan_Window.h"
#include "social/SocialRequest.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/MessageBoxManager.h"

namespace game {

// The button methods are matched by position, so reordering them would connect buttons to the
// wrong actions.
const GroupInfoTab::Config& Clan_MyClanInfo_Window::TabConfig() {
    static const Config config{kMainPanelId,
                               "Clan",
                               kClanCreatePrice,
                               ClanData::kMaxMemberCnt,
                               {"ClickOpenCreateClanWindowBtn", "ClickLeaveClanBtn", "ClickGetClanRewardBtn",
                                "ClickGetClanGibuBtn", "ClickEditClanNotice"}};
    return config;
}

bool Clan_MyClanInfo_Window::ReadShown(Shown& shown) const {
    const ClanData* clan = ClanWindowSupport::MyClan();
    // Both tests are needed: the record can exist while its index is -1, which means no clan. In
    // either case shown is left untouched.
    if (clan == nullptr || clan->m_ClanIndex == -1) return false;
    shown = {CommonFuctions::GetUnionClanName(clan->m_UnionName, clan->m_ClanName),
             clan->m_MasterUserNickName,
             clan->m_ClanLevel,
             clan->m_ClanRanking,
             clan->m_ClanPoint,
             clan->m_MemberCnt,
             clan->m_HaveAzitIndex,
             clan->m_ClanNotice};
    return true;
}

int Clan_MyClanInfo_Window::HeldAzitIndex() const {
    const ClanData* clan = ClanWindowSupport::MyClan();
    return clan != nullptr ? clan->m_HaveAzitIndex : -1;
}

void Clan_MyClanInfo_Window::ClickOpenCreateClanWindowBtn() {
    if (Main::m_Clan_CreateClan_Window != nullptr) Main::m_Clan_CreateClan_Window->OpenWindow();
}

// Sends nothing itself: it queues a box of the LeaveClan type with text 157, and REQ_leaveclan is
// a separate step.
void Clan_MyClanInfo_Window::ClickLeaveClanBtn() {
    if (Main::m_MessageBoxManager != nullptr)
        Main::m_MessageBoxManager->Add_Message(GameMessageType::LeaveClan, NumberedMessage::Text(157));
}

void Clan_MyClanInfo_Window::ClickEditClanNotice() {
    // Tested at the tap, so a member who is not the master gets message 156 and the notice window
    // stays closed.
    if (!ClanWindowSupport::IsMyClanMaster()) {
        ClanWindowSupport::ShowNumbered(156);
        return;
    }
    if (Main::m_ChangeClanNoticeWindow != nullptr) Main::m_ChangeClanNoticeWindow->OpenWindow();
}

namespace {

// The index is copied into the lambda, so a change of the clan record before the keys are written
// does not alter the request.
SocialRequest::Keys ClanKeys(int clanIndex) {
    return [clanIndex](RequestDictionary& keys) { keys.Add("ClanIndex", clanIndex); };
}

}  // namespace

// Each request names the player's clan of its tap.
engine::Task Clan_MyClanInfo_Window::REQ_myclaninfo() {
    // Read once and used twice, so the group the answer is checked against and the "ClanIndex"
    // sent cannot differ.
    const int clanIndex = ClanWindowSupport::MyClanIndex();
    return SendForGroup("myclaninfo", clanIndex, ClanKeys(clanIndex));
}

// The index is part of the intent, so a refresh after a change of clan does not count as the
// earlier one.
std::string Clan_MyClanInfo_Window::RefreshIntent() const {
    return SendGuard::Intent("myclaninfo", ClanWindowSupport::MyClanIndex());
}

engine::Task Clan_MyClanInfo_Window::ClanMemberRequest(const char* command) {
    const int clanIndex = ClanWindowSupport::MyClanIndex();
    return SendMemberRequest(command, clanIndex, ClanKeys(clanIndex));
}

engine::Task Clan_MyClanInfo_Window::REQ_clangibu() { return ClanMemberRequest("clangibu"); }
engine::Task Clan_MyClanInfo_Window::REQ_getclanreward() { return ClanMemberRequest("getclanreward"); }
engine::Task Clan_MyClanInfo_Window::REQ_leaveclan() { return ClanMemberRequest("leaveclan"); }

void Clan_MyClanInfo_Window::ForgetClan() {
    ClanData* clan = ClanWindowSupport::MyClan();
    if (clan == nullptr) return;
    clan->ResetClanInfo();
    // The union is the clan's: a player out of the clan is out of its union.
    clan->m_UnionIndex = -1;
    clan->m_UnionLevel = 0;
    clan->m_UnionName.clear();
    // The union is held in two places, the clan record and the player's union record. Both are
    // reset, or MyUnionIndex and MyClanUnionIndex would disagree.
    if (Main::m_UserData != nullptr) Main::m_UserData->m_MyUnionData = UnionData();
}

// TakeAnswerForGroup runs before the result code is looked at, so every answer passes through it,
// failed ones too.
std::string Clan_MyClanInfo_Window::RES_myclaninfo(const std::string& _Result, const std::string& _text) {
    // The record of a clan the player has left meanwhile is not taken.
    const bool own = TakeAnswerForGroup(ClanWindowSupport::MyClanIndex());
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "4") {
        ClanWindowSupport::ShowNumbered(158);
        // A "4" about a clan the player has since left must not wipe the one joined afterwards.
        if (own) ForgetClan();
        UpdateWindow();
    } else if (_Result == "-2") {
        ClanWindowSupport::ShowNumbered(159);
    } else if (_Result == "1") {
        AnswerRecords records = AnswerRecords::Parse(_text);
        // All records are read into this list before one is applied, so a damaged later record
        // cannot leave the player's clan half updated.
        std::vector<ClanData> clans;
        for (AnswerRecord& record : records) clans.push_back(ClanData::FromMyClanInfoRecord(record));
        // The null test also covers the loop below, which dereferences MyClan without asking
        // again.
        if (records.anyFailed() || ClanWindowSupport::MyClan() == nullptr) {
            // A damaged record applies nothing.
            return SocialRequest::Damaged(*this, "myclaninfo", records.firstError());
        }
        // Comes after the damage test, so a damaged answer is reported even when its clan is no
        // longer the player's.
        if (!own) clans.clear();
        for (ClanData& clan : clans) {
            ClanData& mine = *ClanWindowSupport::MyClan();
            // Compared before the record is overwritten. If the player held -1 and the record says
            // 12, the clan is new and message 202 names it; at the next refresh 12 meets 12 and no
            // box appears. The name is also needed before the move empties it.
            if (mine.m_ClanIndex == -1 && clan.m_ClanIndex != -1)
                SocialRequest::PlainBox(text::Format(NumberedMessage::Text(202), TypedText::EscapeMarkup(clan.m_ClanName)));
            mine = std::move(clan);
        }
        UpdateWindow();
    }
    return _Result;
}

std::string Clan_MyClanInfo_Window::RES_clangibu(const std::string& _Result, const std::string& _text) {
    // The gold is the player's; the point and level are those of the clan the
    // donation went to, kept only while the player is still in it.
    const StoreDonation store = [](std::int32_t point, std::int32_t level) {
        ClanData& mine = *ClanWindowSupport::MyClan();
        mine.m_ClanPoint = point;
        mine.m_ClanLevel = level;
    };
    const bool own = TakeAnswerForGroup(ClanWindowSupport::MyClanIndex());
    // The shared handler runs in either case; only the callback that receives point and level is
    // exchanged.
    return HandleGibu(_Result, _text, "clangibu", own ? store : KeepNoDonation);
}

// Only "1" ends the membership here; "4" and "5" show their box and keep the clan record.
std::string Clan_MyClanInfo_Window::RES_leaveclan(const std::string& _Result, const std::string&) {
    const bool own = TakeAnswerForGroup(ClanWindowSupport::MyClanIndex());
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "4") {
        ClanWindowSupport::ShowNumbered(160);
    } else if (_Result == "5") {
        SocialRequest::PlainBox("연맹을 탈퇴하여아 길드탈퇴가 가능합니다.");
    } else if (_Result == "1") {
        if (own) ForgetClan();
        ClanWindowSupport::ShowNumbered(161);
        // The lobby and the clan window are refreshed after ForgetClan, so they find the record
        // already without the clan.
        if (Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->UpdateUserInfo();
        if (Main::m_ClanWindow != nullptr) Main::m_ClanWindow->OpenWindow();
    }
    return _Result;
}

}  // namespace game
