/*
 * Sends the edited greeting and, when the answer is accepted, stores it in the user record and
 * refreshes the friend list.
 */
#include "social/ChangeFriendMessageWindow.h"

#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "social/SocialRequest.h"
#include "data/UserData.h"
#include "social/FriendListWindow.h"

namespace game {

engine::Task ChangeFriendMessageWindow::REQ_changefriendmessage(std::string _Message) {
    return SocialRequest::Send("changefriendmessage",
                    [typed = std::move(_Message)](RequestDictionary& dictionary) { dictionary.Add("Message", typed); });
}

std::string ChangeFriendMessageWindow::RES_changefriendmessage(const std::string& _Result, const std::string& _text) {
    return HandleAnswer(
        _Result, _text, 2,
        [this](AnswerRecord& record) {
            // The greeting is taken from field 1 of the answer, not from the typed text, and is
            // stored before the list is updated so that the list can show it.
            if (Main::m_UserData) Main::m_UserData->m_UserInfo.m_FriendMessage = record.Text(1);
            if (Main::m_FriendListWindow != nullptr) Main::m_FriendListWindow->UpdateWindow();
        },
        kSuccessNumber, "changefriendmessage");
}

}  // namespace game
