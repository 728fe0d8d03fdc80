/*
 * Polls for new chat lines and shows the latest one handled for a short time. Update drives
 * everything: it runs the display countdown and the poll countdown, and starts one of the two
 * request tasks when a poll is due. The answers meet in HandlePoll, which reads the records and
 * passes them to ShowLines, and that fills the line view, opens the panel and moves the time mark
 * the next request of the same kind will send. Nothing runs until ShowStart has set the marks and
 * enabled Update.
 */
#include "social/RealtimeChatting_Window.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "engine/Runtime.h"
#include "social/ChatRecordReader.h"
#include "social/ClanChatLine.h"
#include "social/Clan_ClanChatting_Window.h"
#include "social/NormalChatting_Window.h"
#include "social/SocialRequest.h"
#include "ui/OptionTypeIndex.h"
#include "ui/OptionWindow.h"
#include "ui/Vesk_IDManager.h"

namespace game {

namespace {

// A clan index of -1 means no clan; missing user data counts the same.
bool isInClan() { return Main::m_UserData != nullptr && Main::m_UserData->m_MyClanData.m_ClanIndex != -1; }

}  // namespace

engine::SceneObject* RealtimeChatting_Window::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "RealtimeChattingPanel", kPanelId);
    ClanChatLine::BuildTemplate(*panel, kLineId);
    return panel;
}

// The flag is set only once the id manager exists, so a call made too early does nothing and a
// later one tries again.
void RealtimeChatting_Window::InitGUI() {
    if (m_InitGUI) return;
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_InitGUI = true;
    m_MainPanel = ids->FindObjectInID(kPanelId);
    m_CurChatLine = ids->FindInID<ClanChatLine>(kLineId);
}

void RealtimeChatting_Window::ShowStart() {
    if (!m_chatinitonce) return;
    m_chatinitonce = false;
    m_bUpdateEnable = true;
    // Both marks start at the current server time cut to whole seconds, for example 1700.9 becomes
    // 1700, so the first polls do not send 0.
    const auto now = static_cast<std::int64_t>(std::trunc(Main::m_ServerTime));
    m_LastNorMessageTime = now;
    m_LastClanMessageTime = now;
}

// Initialises the widgets itself, because a poll can bring a line before OpenWindow has ever run.
// Each new line restarts the full display time.
void RealtimeChatting_Window::SetMessage(ChatDataPtr chat) {
    InitGUI();
    m_MessageShowTime = kShowSeconds;
    if (m_CurChatLine != nullptr) m_CurChatLine->SetData(std::move(chat));
}

void RealtimeChatting_Window::OpenWindow() {
    InitGUI();
    if (m_MainPanel != nullptr) m_MainPanel->SetActive(true);
    m_isVisible = true;
}

void RealtimeChatting_Window::CloseWindow() {
    if (m_MainPanel != nullptr) m_MainPanel->SetActive(false);
    m_isVisible = false;
}

void RealtimeChatting_Window::Update() {
    if (!m_bUpdateEnable) return;
    // While the option is off neither countdown moves; both resume where they stopped once it is
    // on again.
    if (Main::m_OptionWindow == nullptr || !Main::m_OptionWindow->GetOptionOnOffState(OptionTypeIndex::RealTimeChat))
        return;
    m_MessageShowTime -= runtime().time().deltaTime;
    // The countdown keeps falling below zero after the panel is hidden, so the visibility test
    // keeps CloseWindow from running again on each frame.
    if (m_isVisible && m_MessageShowTime < 0) CloseWindow();

    m_ChatUpdateLeftTime -= runtime().time().unscaledDeltaTime;
    if (m_ChatUpdateLeftTime >= 0) return;
    // The countdown restarts at the full interval and drops any overshoot: a poll due at -0.3 is
    // still followed by a wait of 20, not 19.7.
    m_ChatUpdateLeftTime = m_ChatUpdateTime;
    const bool clanTurn = m_ChatToggle;
    // The turn passes on even when its poll is skipped below, so a skipped board is not tried
    // again until its next turn, two intervals later.
    m_ChatToggle = !m_ChatToggle;

    // A turn whose board the chat window shows is skipped: that board polls itself.
    const NormalChatting_Window* normalBoard = Main::m_NormalChatting_Window;
    const Clan_ClanChatting_Window* clanBoard = Main::m_Clan_ClanChatting_Window;
    // Without a clan the clan turn falls through to the channel branch, so such a player polls the
    // channel on both turns.
    if (clanTurn && isInClan()) {
        if (clanBoard == nullptr || !clanBoard->m_isVisible) StartTask(REQ_getclanchat2());
    } else if (normalBoard == nullptr || !normalBoard->m_isVisible) {
        StartTask(REQ_getnormalchat2());
    }
}

engine::Task RealtimeChatting_Window::REQ_getnormalchat2() {
    PHPServerLayer* server = Main::m_PHPServerLayer;
    if (server == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "getnormalchat2";
    request.kind = RequestKind::Silent;
    // The mark and the channel are read when this callable runs, not when the request is built.
    request.keys = [this](RequestDictionary& dictionary) {
        dictionary.Add("LastMessageTime", std::to_string(m_LastNorMessageTime));
        dictionary.Add("Channel", Main::m_NormalChatting_Window ? Main::m_NormalChatting_Window->m_Channel : 0);
    };
    co_await server->SendRequest(std::move(request));
}

engine::Task RealtimeChatting_Window::REQ_getclanchat2() {
    PHPServerLayer* server = Main::m_PHPServerLayer;
    if (server == nullptr) co_return;
    PHPServerLayer::Request request;
    request.command = "getclanchat2";
    request.kind = RequestKind::Silent;
    request.keys = [this](RequestDictionary& dictionary) {
        dictionary.Add("ClanIndex", Main::m_UserData ? Main::m_UserData->m_MyClanData.m_ClanIndex : -1);
        dictionary.Add("LastMessageTime", std::to_string(m_LastClanMessageTime));
    };
    co_await server->SendRequest(std::move(request));
}

// The mark passed as newest only moves forward: with 100 stored, lines of 105 and 103 leave 105.
// An empty list changes neither the mark nor the display.
void RealtimeChatting_Window::ShowLines(const std::vector<ChatDataPtr>& lines, std::int64_t& newest) {
    // Each line replaces the one shown: the one handled last stays on display.
    for (const ChatDataPtr& chat : lines) {
        SetMessage(chat);
        OpenWindow();
        if (chat->m_CreateTime > newest) newest = chat->m_CreateTime;
    }
}

std::string RealtimeChatting_Window::HandlePoll(const std::string& _Result, const std::string& _text, bool isClan) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
        return _Result;
    }
    if (_Result != "1") return _Result;
    std::vector<ChatDataPtr> lines;
    std::string error;
    // The reading order matters beyond parsing, because ShowLines leaves the last line of the list
    // on display.
    const auto owner = isClan ? ChatRecordReader::Owner::ClanIndex : ChatRecordReader::Owner::SenderID;
    const auto order = isClan ? ChatRecordReader::Order::FirstToLast : ChatRecordReader::Order::LastToFirst;
    if (!ChatRecordReader::Read(_text, owner, order, lines, error)) {
        runtime().log().Warning(std::string("answer ") + (isClan ? "getclanchat2" : "getnormalchat2") +
                                " refused: " + error);
        SocialRequest::PlainBox("");
        return "0";
    }
    // A successful read can still carry an error text; it is logged and the lines that were read
    // are shown.
    if (!error.empty())
        runtime().log().Warning(std::string("answer ") + (isClan ? "getclanchat2" : "getnormalchat2") + ": " + error);
    // The mark is passed by reference, so each kind of poll advances its own and leaves the other
    // alone.
    ShowLines(lines, isClan ? m_LastClanMessageTime : m_LastNorMessageTime);
    // The channel answer restarts the poll countdown; after a clan answer it
    // runs on from the moment the poll started.
    if (!isClan) m_ChatUpdateLeftTime = m_ChatUpdateTime;
    return _Result;
}

std::string RealtimeChatting_Window::RES_getnormalchat2(const std::string& _Result, const std::string& _text) {
    return HandlePoll(_Result, _text, false);
}

std::string RealtimeChatting_Window::RES_getclanchat2(const std::string& _Result, const std::string& _text) {
    return HandlePoll(_Result, _text, true);
}

}  // namespace game
