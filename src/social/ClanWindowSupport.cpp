/*
 * Answers questions about the player's own clan, union and identity from the shared user data, and
 * applies clan list answers for the windows that show them. The getters can be called before the
 * user data exists: they then give null, an empty string, -1 or false.
 */
#include "social/ClanWindowSupport.h"

#include <cmath>

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "data/UserData.h"
#include "social/ClanData.h"
#include "social/SocialRequest.h"
#include "ui/WindowBase.h"

namespace game {

engine::Color ClanWindowSupport::HighlightColor(bool own) {
    return own ? engine::Color{1, 1, 0, 1} : engine::Color::White();
}

bool ClanWindowSupport::IsMyClanName(const std::string& clanName) {
    const ClanData* mine = MyClan();
    // An empty name matches nothing. Otherwise a player whose own clan name is empty would match
    // others without a clan.
    return mine != nullptr && !clanName.empty() && clanName == mine->m_ClanName;
}

void ClanWindowSupport::ShowNumbered(int number) { SocialRequest::PlainBox(NumberedMessage::Text(number)); }

ClanData* ClanWindowSupport::MyClan() {
    return Main::m_UserData != nullptr ? &Main::m_UserData->m_MyClanData : nullptr;
}

std::string ClanWindowSupport::MyUserID() {
    return Main::m_UserData != nullptr ? Main::m_UserData->m_UserInfo.m_ID : std::string();
}

std::string ClanWindowSupport::MyNickName() {
    return Main::m_UserData != nullptr ? Main::m_UserData->m_UserInfo.m_NickName : std::string();
}

int ClanWindowSupport::MyClanIndex() {
    const ClanData* clan = MyClan();
    // Here -1 stands for missing user data; the clan window also takes it as having no clan.
    return clan != nullptr ? clan->m_ClanIndex : -1;
}

int ClanWindowSupport::MyUnionIndex() {
    return Main::m_UserData != nullptr ? Main::m_UserData->m_MyUnionData.m_UnionIndex : -1;
}

int ClanWindowSupport::MyClanUnionIndex() {
    const ClanData* clan = MyClan();
    return clan != nullptr ? clan->m_UnionIndex : -1;
}

bool ClanWindowSupport::IsMyClanMaster() {
    const ClanData* clan = MyClan();
    return clan != nullptr && clan->isMaster(MyUserID());
}

bool ClanWindowSupport::SeenWithinADay(int lastConnectTime) {
    // The fraction is dropped before comparing, so a gap of the limit plus 0.9 seconds still
    // counts. A last connection later than the server time gives a negative gap and passes.
    return std::trunc(Main::m_ServerTime - static_cast<double>(lastConnectTime)) <= kMaxInactiveSeconds;
}

// The caller's list changes only on "-2", which empties it, and on a "1" whose records all read
// well. On "0" and unknown results it stays as it was.
std::string ClanWindowSupport::ApplyClanList(WindowBase& window, const char* command, const std::string& result,
                                             const std::string& body, ClanData (*read)(AnswerRecord&),
                                             std::vector<ClanData>& list) {
    if (result == "0") {
        SocialRequest::PlainBox("");
    } else if (result == "-2") {
        list.clear();
        window.UpdateWindow();
    } else if (result == "1") {
        AnswerRecords records = AnswerRecords::Parse(body);
        // Records are gathered in a separate list, so a failure halfway through cannot leave the
        // caller's list partly replaced.
        std::vector<ClanData> clans;
        for (AnswerRecord& record : records) {
            ClanData clan = read(record);
            if (SeenWithinADay(clan.m_iLastConnectTime)) clans.push_back(std::move(clan));
        }
        // Checked after the loop because reading is what reveals a failed record, and before the
        // swap, so one bad record rejects the whole answer.
        if (records.anyFailed()) return SocialRequest::Damaged(window, command, records.firstError());
        list = std::move(clans);
        // The window is updated after the swap so that it can draw the new list.
        window.UpdateWindow();
    }
    return result;
}

}  // namespace game
