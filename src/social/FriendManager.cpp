/*
 * Sends the player's friend commands and applies the answers to m_FriendList and to the windows
 * that show it. Each command, like the list fetch, runs through m_SendGuard, and sending a command
 * leaves the list alone: an accepted or removed friend shows up there once the matching RES_
 * method has read the answer. Those methods take a result code and a body, and return the code
 * they were given, or "0" in its place when the body cannot be read. The list is changed first and
 * the windows are redrawn after it, so that they draw the new state.
 */
#include "social/FriendManager.h"

#include <algorithm>
#include <cmath>

#include "core/AnswerRecords.h"
#include "core/FriendType.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "core/RequestDictionary.h"
#include "core/SendGuard.h"
#include "core/TypedText.h"
#include "engine/Runtime.h"
#include "social/FriendListWindow.h"
#include "social/FriendRecordReader.h"
#include "social/OtherFriendListWindow.h"
#include "social/SearchFriendListWindow.h"
#include "social/SocialRequest.h"
#include "text/Format.h"
#include "social/FriendListById.h"

namespace game {

namespace {

// With no window registered nothing is drawn, but the change to the list stands.
void RedrawFriendList() {
    if (Main::m_FriendListWindow != nullptr) Main::m_FriendListWindow->UpdateWindow();
}

}  // namespace

void FriendManager::AddFriend(FriendData _Data) {
    FriendListById::Replace(m_FriendList, std::move(_Data));
}

void FriendManager::RemoveFriend(const std::string& _UserID) {
    FriendListById::Remove(m_FriendList, _UserID);
}

bool FriendManager::isFriend(const std::string& _UserID) const {
    return FriendListById::Contains(m_FriendList, _UserID);
}

// A three-way result with the signs turned round, so the larger m_Exp comes first: for a = 500 and
// b = 800 it gives 1, which places b ahead. It is no "less than" test; as a bool both 1 and -1
// would read as true.
int FriendManager::ListSort(const FriendData& a, const FriendData& b) {
    if (a.m_Exp < b.m_Exp) return 1;
    if (a.m_Exp > b.m_Exp) return -1;
    return 0;
}

engine::Task FriendManager::GetFriendServerInfo() {
    return m_ListFetch.Run(m_SendGuard);
}

// Shows the largest unit that is not zero. 7500 seconds give 5 minutes and 2 hours, and the text
// is "2시전"; 200000 seconds give "2일전". A time in the future makes every part zero or negative and
// falls through to "방금전".
std::string FriendManager::GetLastConnectTimeString(std::int32_t _LastConnectTime) {
    // Whole seconds, truncated toward zero; the clamp keeps a wild server time in range.
    const double elapsed = std::trunc(Main::m_ServerTime - static_cast<double>(_LastConnectTime));
    // The clamp has to come before the cast, because converting a double outside the int64 range
    // is undefined.
    const std::int64_t e = static_cast<std::int64_t>(std::clamp(elapsed, -9.0e15, 9.0e15));
    const std::int64_t minutes = (e / 60) % 60;
    const std::int64_t hours = (e / 3600) % 24;
    std::string result = minutes < 1 ? std::string("방금전") : text::Format("{0}분전", minutes);
    // Each larger unit overwrites the text of the smaller one, so the order matters. Hours and
    // minutes are remainders, both 0 at exactly 86400 seconds, which is why the day test looks at
    // the whole of e.
    if (hours >= 1) result = text::Format("{0}시전", hours);
    if (e >= 86400) result = text::Format("{0}일전", e / 86400);
    return result;
}

engine::Task FriendManager::SendFriendCommand(const char* command, std::string friendId) {
    // Built first, as the next statement moves friendId into the lambda, which then owns the id
    // for as long as the request needs it.
    std::string intent = SendGuard::Intent(command, friendId);
    return m_SendGuard.Guard(std::move(intent), SocialRequest::Send(command, [friendId = std::move(friendId)](
                                                                                 RequestDictionary& keys) {
                                 keys.Add("FriendID", friendId);
                             }));
}

engine::Task FriendManager::REQ_RequestFriend(std::string _FriendID) {
    return SendFriendCommand("requestfriend", std::move(_FriendID));
}

engine::Task FriendManager::REQ_AddFriend(std::string _FriendID) { return SendFriendCommand("addfriend", std::move(_FriendID)); }

engine::Task FriendManager::REQ_RemoveFriend(std::string _FriendID) {
    return SendFriendCommand("removefriend", std::move(_FriendID));
}

// Results other than the four handled here show nothing and are returned as they came.
std::string FriendManager::RES_RequestFriend(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "12") {
        SocialRequest::PlainBox(NumberedMessage::Text(119));
    } else if (_Result == "13") {
        SocialRequest::PlainBox(NumberedMessage::Text(120));
    } else if (_Result == "1") {
        AnswerRecords records = AnswerRecords::Parse(_text);
        // Checked ahead of the loop, so a short record stops the answer before any row is removed
        // or any name is shown.
        if (!records.RequireAll(2)) {
            SocialRequest::PlainBox("");
            return "0";
        }
        SearchFriendListWindow* search = Main::m_SearchFriendListWindow;
        for (AnswerRecord& record : records) {
            // Field 0 picks the row to take out of the search window; field 1 is the name for the
            // box, escaped because a player typed it.
            if (search != nullptr) search->RemoveList(record.Text(0));
            SocialRequest::PlainBox(text::Format(NumberedMessage::Text(121), TypedText::EscapeMarkup(record.Text(1))));
        }
        if (search != nullptr) search->UpdateWindow();
    }
    return _Result;
}

std::string FriendManager::RES_AddFriend(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "12") {
        SocialRequest::PlainBox(NumberedMessage::Text(119));
    } else if (_Result == "1") {
        std::vector<FriendData> accepted;
        // Fails only when there were records and none could be read. With some damaged, the others
        // are still accepted.
        if (!FriendRecordReader::ReadAll(_text, accepted)) {
            runtime().log().Warning("answer addfriend refused: a friend record is damaged");
            SocialRequest::PlainBox("");
            return "0";
        }
        for (FriendData& data : accepted) {
            // The box needs the name, so it comes before the move below empties the record.
            SocialRequest::PlainBox(text::Format(NumberedMessage::Text(122), TypedText::EscapeMarkup(data.m_UserName)));
            // Replaced by id: accepting a player who is already listed must not list them twice.
            AddFriend(std::move(data));
        }
        if (Main::m_OtherFriendListWindow != nullptr) Main::m_OtherFriendListWindow->UpdateWindow();
        RedrawFriendList();
    }
    return _Result;
}

std::string FriendManager::RES_RemoveFriend(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "1") {
        AnswerRecords records = AnswerRecords::Parse(_text);
        if (!records.RequireAll(2)) {
            SocialRequest::PlainBox("");
            return "0";
        }
        // The id to remove is field 1 here, not field 0.
        for (AnswerRecord& record : records) RemoveFriend(record.Text(1));
        RedrawFriendList();
    }
    return _Result;
}

}  // namespace game
