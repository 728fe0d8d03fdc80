#include "social/MemberChatBoard.h"

#include <utility>

#include "core/RequestDictionary.h"
#include "social/SocialRequest.h"
#include "engine/Runtime.h"
#include "text/Format.h"

namespace game {

void MemberChatBoard::Update() {
    if (!m_isVisible) return;
    // Real time: the group board goes on polling in a paused battle.
    m_ChatUpdateLeftTime -= runtime().time().unscaledDeltaTime;
    if (m_ChatUpdateLeftTime < 0) {
        m_ChatUpdateLeftTime = m_ChatUpdateTime;
        StartPoll();
    }
    StepScroll(true);
}

void MemberChatBoard::ClickSendMessageBtn() {
    if (GroupIndex() == -1) return;
    std::optional<std::string> typed = TakeTypedText();
    if (typed) StartTask(REQ_add(std::move(*typed)));
}

engine::Task MemberChatBoard::REQ_add(std::string _Message) {
    const Traits& traits = BoardTraits();
    // A line kept behind one on its way goes to the group it was typed for.
    const std::int32_t group = GroupIndex();
    SendGuard::MakeRequest send = [&traits, group, typed = std::move(_Message)] {
        return SocialRequest::Send(traits.addCommand, [&traits, group, typed](RequestDictionary& dictionary) {
            // The line carries its own colour markup; the nickname and the
            // typed text go in as typed.  Whoever shows the line escapes them.
            dictionary.Add("Message", text::Format(traits.lineFormat, PlayerNickName(), typed));
            dictionary.Add(traits.indexKey, group);
        });
    };
    return SendLine(traits.addCommand, std::move(send));
}

engine::Task MemberChatBoard::REQ_get() {
    const Traits& traits = BoardTraits();
    return SocialRequest::Send(traits.getCommand, [this, &traits](RequestDictionary& dictionary) {
        dictionary.Add(traits.indexKey, GroupIndex());
        dictionary.Add("LastMessageTime", std::to_string(m_LastMessageTime));
    });
}

std::string MemberChatBoard::RES_add(const std::string& _Result) {
    if (_Result == "0") QueueEmptyBox();
    else if (_Result == "1") StartPoll();  // the sent line comes back with that poll
    return _Result;
}

std::string MemberChatBoard::RES_get(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        QueueEmptyBox();
        return _Result;
    }
    if (_Result != "1") return _Result;
    const Traits& traits = BoardTraits();
    if (!ReadPollAnswer(_text, traits.owner, ChatRecordReader::Order::FirstToLast, TickerNewest(), traits.getCommand)) {
        QueueEmptyBox();
        return "0";
    }
    // The poll countdown runs on from the start of the poll.
    UpdateWindow();
    return _Result;
}

}  // namespace game
