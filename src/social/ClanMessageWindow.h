#pragma once
// The mail popup (Main::m_ClanMessageWindow): sends a text mail to another
// player, optionally with a gift of jewels ("sendmail").  Opened from the mail
// button of a friend card or a clan member row; a plain object shown and
// hidden at once.  A success closes the popup that sent the mail, unless it
// has been opened for another player meanwhile.

#include <cstdint>
#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "social/FriendData.h"
#include "ui/WindowBase.h"

namespace widgets {
class Label;
class TextInput;
}  // namespace widgets

namespace game {

class ClanMessageWindow : public WindowBase {
public:
    static constexpr int kPanelId = 5630;
    static constexpr int kNameLabelId = 5631;
    static constexpr int kMessageInputId = 5632;
    static constexpr int kJewelInputId = 5633;
    static constexpr int kSendButtonId = 5634;
    static constexpr int kCloseButtonId = 5635;

    // The union screen's twin (UnionMessageWindow) is this popup on its own id block.
    explicit ClanMessageWindow(int _PanelId = kPanelId) : m_PanelId(_PanelId) {}

    static void BuildWidgets(engine::SceneObject& windowObject) { BuildWidgets(windowObject, kPanelId); }
    static void BuildWidgets(engine::SceneObject& windowObject, int _PanelId);

    void OpenWindow(FriendData _FriendData);
    void CloseWindow() override;
    void UpdateWindow() override {}
    void ClickSendBtn();

    engine::Task REQ_sendmail(std::string _FriendUserID, std::string _Message, std::int32_t _PresentJewelCnt);
    SendGuard m_SendGuard;  // the intents under way, each a command with what it acts on
    std::string RES_sendmail(const std::string& _Result, const std::string& _text);

    engine::SceneObject* m_MainPanelObject = nullptr;
    widgets::Label* m_FriendNickNameLabel = nullptr;
    widgets::TextInput* m_MessageInput = nullptr;
    widgets::TextInput* m_RubyCntInput = nullptr;
    // The recipient (a copy: the list it came from may be rebuilt meanwhile).
    FriendData m_pFriendData;

    GC_MESSAGES(WindowBase, engine::Method("ClickSendBtn", &ClanMessageWindow::ClickSendBtn))

protected:
    void OnInitGUI() override;

private:
    // The first id of the popup's block; each widget keeps its place after it.
    int m_PanelId;
    // The mail being answered, noted as its request leaves (requests pass the
    // gate one at a time) and taken by its answer: the popup that sent it and
    // its recipient.  Every "sendmail" answer reaches the handler of
    // Main::m_ClanMessageWindow, which keeps the note.
    struct SentMail {
        ClanMessageWindow* popup = nullptr;
        std::string recipient;
    };
    SentMail m_SentMail;
};

}  // namespace game
