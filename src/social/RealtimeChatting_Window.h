#pragma once
// The live chat ticker of the lobby: one line view shown for 3 s of game
// time whenever a poll brings new lines.  Once started (the first entry into
// the lobby) and while the option RealTimeChat is on, it polls every 20 s of
// real time, alternating channel and (for a clan member) clan chat, skipping a
// turn whose board the chat window shows.  Its polls are silent: they hold the
// request gate but never show the loading panel.  It never sends lines.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Task.h"
#include "social/ChatData.h"

namespace game {

class ClanChatLine;

class RealtimeChatting_Window : public engine::Component {
public:
    static constexpr int kPanelId = 8850;
    static constexpr int kLineId = 8851;
    static constexpr float kShowSeconds = 3.f;

    engine::SceneObject* m_MainPanel = nullptr;
    bool m_isVisible = false;
    ClanChatLine* m_CurChatLine = nullptr;
    std::int64_t m_LastNorMessageTime = 0;
    std::int64_t m_LastClanMessageTime = 0;
    bool m_InitGUI = false;
    float m_MessageShowTime = 0;
    bool m_bUpdateEnable = false;
    bool m_chatinitonce = true;
    float m_ChatUpdateLeftTime = 20;
    float m_ChatUpdateTime = 20;
    bool m_ChatToggle = false;  // the turn due next: off channel, on clan (for a member)

    void InitGUI();
    // Called on every entry into the lobby; starts the ticker the first time only.
    void ShowStart();
    void SetMessage(ChatDataPtr chat);
    void OpenWindow();
    void CloseWindow();
    void Update() override;

    engine::Task REQ_getnormalchat2();
    engine::Task REQ_getclanchat2();
    std::string RES_getnormalchat2(const std::string& _Result, const std::string& _text);
    std::string RES_getclanchat2(const std::string& _Result, const std::string& _text);

    // Builds the ticker's widgets under the window object: the panel (8850,
    // hidden) with its one line view (8851).
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(engine::Component,
                engine::Method("InitGUI", &RealtimeChatting_Window::InitGUI),
                engine::Method("OpenWindow", &RealtimeChatting_Window::OpenWindow),
                engine::Method("CloseWindow", &RealtimeChatting_Window::CloseWindow))

private:
    void ShowLines(const std::vector<ChatDataPtr>& lines, std::int64_t& newest);
    // The answer rule of both polls (isClan: "getclanchat2", else "getnormalchat2").
    std::string HandlePoll(const std::string& _Result, const std::string& _text, bool isClan);
};

}  // namespace game
