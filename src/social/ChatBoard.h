#pragma once
// What the three boards of the chat window share: the board panel shown and
// hidden directly, the recycling list of chat lines with its scroll view, the
// text input with its send and clear buttons, the newest line time, the poll
// and scroll countdowns and the lines of the last poll answer.
//
// A board keeps every line it received until its clear button is pressed; its
// lines, its newest time and whatever it was polling survive closing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/SendGuard.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "social/ChatData.h"
#include "social/ChatRecordReader.h"

namespace widgets {
class Panel;
class RecyclingGrid;
class ScrollView;
class TextInput;
}  // namespace widgets

namespace game {

class ChatBoard : public engine::Component {
public:
    static constexpr float kNoCountdown = 1000000000.f;  // no scroll pending
    static constexpr float kScrollDelay = 1.f;           // from a redraw to the scroll to the end
    static constexpr double kFirstPollSpan = 86400.0;    // the first poll asks for the last day
    static constexpr int kBadWordNumber = 129;
    // Where the clear button puts the clipping panel (fits the scene's layout).
    static constexpr float kClearedClipOffsetX = -117.f;
    static constexpr float kClearedClipOffsetY = 82.f;

    // The UI ids of one board (the block's offsets are the same on every board).
    struct Ids {
        int panel, scrollView, grid, lineTemplate, input, sendButton, clearButton;
        static constexpr Ids Block(int base) {
            return {base, base + 1, base + 2, base + 99, base + 11, base + 12, base + 13};
        }
    };

    engine::SceneObject* m_MainPanel = nullptr;
    bool m_isVisible = false;
    widgets::Panel* m_UIScrollViewPanel = nullptr;
    widgets::ScrollView* m_UIScrollView = nullptr;
    widgets::RecyclingGrid* m_Grid = nullptr;
    engine::SceneObject* m_SlotPrefab = nullptr;
    widgets::TextInput* m_ChatInput = nullptr;
    std::vector<ChatDataPtr> m_ChatList;
    std::int64_t m_LastMessageTime = 0;
    float m_UpdateInvenLefeTime = kNoCountdown;
    bool m_InitGUI = false;
    bool m_FirstOpen = true;
    float m_ChatUpdateLeftTime = 10;
    float m_ChatUpdateTime = 10;

    void InitGUI();
    // Polls at the next frame; the first open asks for the last day's lines.
    void OpenWindow();
    void CloseWindow();
    // Appends the lines of the last answer and, with the chat window's
    // auto-scroll switch on, schedules the scroll to the end.
    void UpdateWindow();
    void ClickDeleteExistChat();
    virtual void ClickSendMessageBtn() = 0;
    void OnSummit() { ClickSendMessageBtn(); }

    // Builds a board's widgets under the window object: the panel (hidden), the
    // scroll view with its clipping panel and vertical bar, the list, the line
    // template, the text input and the send and clear buttons.  Returns the panel.
    static engine::SceneObject* BuildBoard(engine::SceneObject& windowObject, const char* name, const Ids& ids);

    GC_MESSAGES(engine::Component,
                engine::Method("InitGUI", &ChatBoard::InitGUI),
                engine::Method("OpenWindow", &ChatBoard::OpenWindow),
                engine::Method("CloseWindow", &ChatBoard::CloseWindow),
                engine::Method("UpdateWindow", &ChatBoard::UpdateWindow),
                engine::Method("ClickSendMessageBtn", &ChatBoard::ClickSendMessageBtn),
                engine::Method("OnSummit", &ChatBoard::OnSummit),
                engine::Method("ClickDeleteExistChat", &ChatBoard::ClickDeleteExistChat))

protected:
    virtual Ids BoardIds() const = 0;
    // Binds the board's widgets beyond the shared ones.
    virtual void OnInitGUI() {}
    // Starts the board's poll request.
    virtual void StartPoll() = 0;

    // Appends one line to the list (next index, refresh).
    void AppendLine(ChatDataPtr chat);
    // The auto-scroll rule after lines were appended.
    void ScheduleAutoScroll();
    // The scroll countdown in game time; at its end the list shows its last
    // line (flashPanel: the clipping panel's alpha goes to 0.999 and back first).
    void StepScroll(bool flashPanel);
    // The typed text when it may be sent (the input is then emptied): nothing
    // for an empty text, message 129 for a bad word (the input keeps it).
    std::optional<std::string> TakeTypedText();
    // Sends a line the player typed.  Every line is sent, equal or not, in
    // the order typed: a line typed while another is on its way is sent after
    // it (its input emptied, so a double tap finds nothing to send).
    engine::Task SendLine(const char* command, SendGuard::MakeRequest send) {
        return m_SendGuard.SendEach(SendGuard::Intent(command), std::move(send));
    }
    // Reads a poll answer "1" into m_ChatList and advances the newest time;
    // the times of new lines also go to `sharedNewest` (the ticker's) when it
    // is given.  False when the answer was damaged (nothing applied).
    bool ReadPollAnswer(const std::string& body, ChatRecordReader::Owner owner, ChatRecordReader::Order order,
                        std::int64_t* sharedNewest, const char* command);
    // The plain box of answer "0" (also of a damaged answer).
    static void QueueEmptyBox();
    static bool isAutoScroll();
    static std::string PlayerNickName();

private:
    SendGuard m_SendGuard;  // the board's lines on their way
};

}  // namespace game
