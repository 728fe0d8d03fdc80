#pragma once
// The channel board, the first tab of the chat window: the chat of all
// players, optionally narrowed to a numbered channel.  While shown it polls
// every 10 s of game time for lines newer than its newest line and appends
// them; it sends the player's lines as complete display texts, with the
// nickname and the typed text as typed.  The channel
// number is read by the live ticker's channel poll.

#include <cstdint>
#include <string>

#include "social/ChatBoard.h"

namespace game {

class NormalChatting_Window : public ChatBoard {
public:
    static constexpr int kBlockId = 8800;
    static constexpr int kBanChatButtonId = 8814;  // bound to a name the board does not answer
    static constexpr int kChannelInputId = 8815;
    static constexpr int kAllChannelButtonId = 8816;
    static constexpr const char* kAllChannelFormat = "[00BFF3][일반][-] [{0}] {1}";
    static constexpr const char* kChannelFormat = "[00BFF3][일반{0}][-] [{1}] {2}";
    static constexpr const char* kAllChannelNotice = "[알림] 전체 채널에 입장하셨습니다.";
    static constexpr const char* kChannelNotice = "[알림] 채널 {0}에 입장하셨습니다.";

    widgets::TextInput* m_ChannelInput = nullptr;
    std::int32_t m_Channel = 0;  // 0 = all channels

    void Update() override;

    void ClickSendMessageBtn() override;
    void ClickAllChannel();
    void OnSummitChannel();

    engine::Task REQ_addnormalchat(std::string _Message);
    engine::Task REQ_getnormalchat();
    std::string RES_addnormalchat(const std::string& _Result, const std::string& _text);
    std::string RES_getnormalchat(const std::string& _Result, const std::string& _text);

    // The display text of a line typed on a channel.
    static std::string MakeDisplayText(std::int32_t channel, const std::string& nickName, const std::string& typed);

    // Builds the board's widgets under the window object (block 8800 with the
    // channel input 8815 and the buttons 8814 and 8816).
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(ChatBoard,
                engine::Method("ClickAllChannel", &NormalChatting_Window::ClickAllChannel),
                engine::Method("OnSummitChannel", &NormalChatting_Window::OnSummitChannel))

protected:
    Ids BoardIds() const override { return Ids::Block(kBlockId); }
    void OnInitGUI() override;
    void StartPoll() override;

private:
    // A local notice line: appended on its own, not part of m_ChatList.
    void AppendNotice(std::string text);
};

}  // namespace game
