#pragma once
// The chat window: one frame with three tabs, each a board of its own (the
// channel board, the clan board, the union board).  It always opens on the
// channel board; closing it closes all three.  It owns the auto-scroll switch
// that the boards read after every redraw, and the chat ban that a player
// starts from a channel line.

#include <array>
#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class Button;
class Toggle;
}  // namespace widgets

namespace game {

class OptionLine;

class ChatWindow : public WindowBase {
public:
    static constexpr int kPanelId = 8400;
    static constexpr int kCloseButtonId = 8401;
    static constexpr int kAutoScrollId = 8402;
    static constexpr int kNormalTabId = 8410;
    static constexpr int kClanTabId = 8411;
    static constexpr int kUnionTabId = 8412;
    static constexpr int kBanRefusedNumber = 115;  // result "2"
    static constexpr const char* kBanDoneText = "채팅 금지 투료 완료";

    std::array<widgets::Toggle*, 2> m_TabToggles{};
    std::array<widgets::Button*, 2> m_TabBtns{};
    OptionLine* m_AutoScrollToggle = nullptr;
    SendGuard m_SendGuard;  // the bans under way, one per sender

    void OpenWindow() override;
    void CloseWindow() override;
    void ClickNormalChat();
    void ClickClanChat();
    void ClickUnionChat();

    engine::Task REQ_banchat(std::string _BanUserID);
    std::string RES_banchat(const std::string& _Result, const std::string& _text);

    // Builds the frame's widgets under the window object: the animated panel
    // (8400, hidden), the close button, the auto-scroll switch and the three
    // tabs (toggle and button on 8410 and 8411, a button on 8412).
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase,
                engine::Method("ClickNormalChat", &ChatWindow::ClickNormalChat),
                engine::Method("ClickClanChat", &ChatWindow::ClickClanChat),
                engine::Method("ClickUnionChat", &ChatWindow::ClickUnionChat))

protected:
    void OnInitGUI() override;

private:
    enum class Board { Normal, Clan, Union };
    // Opens one board and closes the other two, in the order channel, clan, union.
    void ShowBoard(Board shown);
};

}  // namespace game
