/*
 * Runs the channel chat board: a countdown in Update starts polls, and the answers are appended as
 * lines and drawn. Sending goes from the typed text through REQ_addnormalchat, and the accepted
 * line is not added locally but fetched by a new poll. m_Channel ties the parts together: the
 * channel controls set it, and both requests read it when they fill their fields.
 * m_LastMessageTime tells the server where the next poll starts.
 */
#include "social/NormalChatting_Window.h"

#include <memory>
#include <utility>

#include "core/Main.h"
#include "core/RequestDictionary.h"
#include "core/WindowWidgets.h"
#include "engine/Runtime.h"
#include "social/RealtimeChatting_Window.h"
#include "social/SocialRequest.h"
#include "text/Format.h"
#include "text/Parse.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/TextInput.h"

namespace game {

engine::SceneObject* NormalChatting_Window::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = BuildBoard(windowObject, "NormalChattingPanel", Ids::Block(kBlockId));
    WindowWidgets::Widget<widgets::Button>(*panel, "BanChatBtn", kBanChatButtonId);
    WindowWidgets::Widget<widgets::TextInput>(*panel, "ChannelInput", kChannelInputId);
    WindowWidgets::Widget<widgets::Button>(*panel, "AllChannelBtn", kAllChannelButtonId);
    return panel;
}

void NormalChatting_Window::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    // The scene binds 8814 to "ClickBanChat", which the board does not answer.
    ids->SetButtonEvent(kBanChatButtonId, &gameObject(), "ClickBanChat");
    ids->SetButtonEvent(kAllChannelButtonId, &gameObject(), "ClickAllChannel");
    m_ChannelInput = ids->FindInID<widgets::TextInput>(kChannelInputId);
    if (m_ChannelInput != nullptr) {
        engine::SceneObject* self = &gameObject();
        // Submitting the field goes by message name through the scene object, so the name must
        // match the OnSummitChannel entry in GC_MESSAGES.
        m_ChannelInput->AddOnSubmit([self](const std::string&) { self->SendMessage("OnSummitChannel"); });
    }
}

void NormalChatting_Window::Update() {
    if (!m_isVisible) return;
    // Game time: a paused battle holds the polling.
    m_ChatUpdateLeftTime -= runtime().time().deltaTime;
    // The countdown is refilled before the poll starts, so a slow answer does not cause a new poll
    // on every frame.
    if (m_ChatUpdateLeftTime < 0) {
        m_ChatUpdateLeftTime = m_ChatUpdateTime;
        StartPoll();
    }
    StepScroll(false);
}

void NormalChatting_Window::StartPoll() { StartTask(REQ_getnormalchat()); }

// Channel 0 uses the format without a number. With nickname A and text hi, channel 0 gives
// "[00BFF3][일반][-] [A] hi" and channel 3 gives "[00BFF3][일반3][-] [A] hi".
std::string NormalChatting_Window::MakeDisplayText(std::int32_t channel, const std::string& nickName,
                                                   const std::string& typed) {
    // The line carries its own colour markup; the nickname and the typed text
    // go in as typed.  Whoever shows the line escapes them (ClanChatLine).
    if (channel == 0) return text::Format(kAllChannelFormat, nickName, typed);
    return text::Format(kChannelFormat, channel, nickName, typed);
}

void NormalChatting_Window::ClickSendMessageBtn() {
    // TakeTypedText may yield no text, and then no request is started.
    std::optional<std::string> typed = TakeTypedText();
    if (typed) StartTask(REQ_addnormalchat(std::move(*typed)));
}

void NormalChatting_Window::ClickAllChannel() {
    m_Channel = 0;
    AppendNotice(kAllChannelNotice);
}

// Text that does not parse as a number leaves the channel unchanged and adds no notice. A parsed
// number takes effect with the next request; no poll is started here.
void NormalChatting_Window::OnSummitChannel() {
    if (m_ChannelInput == nullptr) return;
    std::int32_t channel = 0;
    if (!text::TryParse(m_ChannelInput->value(), channel)) return;
    m_Channel = channel;
    AppendNotice(text::Format(kChannelNotice, channel));
}

void NormalChatting_Window::AppendNotice(std::string text) {
    auto notice = std::make_shared<ChatData>();
    notice->m_UserID = ChatData::kNoticeUserID;
    // The notice borrows the time of the newest line instead of reading a clock, so it never
    // carries a later time than the board has reached.
    notice->m_CreateTime = m_LastMessageTime;
    notice->m_Message = std::move(text);
    AppendLine(std::move(notice));
    ScheduleAutoScroll();
}

engine::Task NormalChatting_Window::REQ_addnormalchat(std::string _Message) {
    // The channel and the nickname are those of the moment the line is sent.
    SendGuard::MakeRequest send = [this, typed = std::move(_Message)] {
        // The text is copied into the inner lambda, not moved, so the outer one keeps its own copy
        // and can build the request again.
        return SocialRequest::Send("addnormalchat", [this, typed](RequestDictionary& dictionary) {
            dictionary.Add("Channel", m_Channel);
            dictionary.Add("Message", MakeDisplayText(m_Channel, PlayerNickName(), typed));
        });
    };
    return SendLine("addnormalchat", std::move(send));
}

engine::Task NormalChatting_Window::REQ_getnormalchat() {
    return SocialRequest::Send("getnormalchat", [this](RequestDictionary& dictionary) {
        dictionary.Add("LastMessageTime", std::to_string(m_LastMessageTime));
        dictionary.Add("Channel", m_Channel);
    });
}

std::string NormalChatting_Window::RES_addnormalchat(const std::string& _Result, const std::string&) {
    if (_Result == "0") QueueEmptyBox();
    else if (_Result == "1") StartPoll();  // the sent line comes back with that poll
    return _Result;
}

std::string NormalChatting_Window::RES_getnormalchat(const std::string& _Result, const std::string& _text) {
    if (_Result == "0") {
        QueueEmptyBox();
        return _Result;
    }
    // Results other than "0" and "1" are passed back with no box and no redraw.
    if (_Result != "1") return _Result;
    RealtimeChatting_Window* ticker = Main::m_RealtimeChatting_Window;
    // The body is read from its last record to its first, the reverse of the clan and union
    // boards. The ticker's newest time for this chat is handed over as well, or null when there is
    // no ticker.
    if (!ReadPollAnswer(_text, ChatRecordReader::Owner::SenderID, ChatRecordReader::Order::LastToFirst,
                        ticker ? &ticker->m_LastNorMessageTime : nullptr, "getnormalchat")) {
        QueueEmptyBox();
        // An answer that cannot be read is reported to the caller as "0", the same as a refusal by
        // the server.
        return "0";
    }
    // The wait starts over once the answer has been read, so the next poll comes a full interval
    // after this answer and not after its request. This also covers the extra poll started after
    // sending a line.
    m_ChatUpdateLeftTime = m_ChatUpdateTime;
    UpdateWindow();
    return _Result;
}

}  // namespace game
