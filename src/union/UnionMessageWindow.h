#pragma once
// The union screen's mail popup (Main::m_UnionMessageWindow): the clan mail
// popup on the union's id block (15630 .. 15635), sending the same "sendmail"
// request.  Its answers reach the clan popup's handler, as every "sendmail"
// answer does.  No control of the game opens it.

#include "social/ClanMessageWindow.h"

namespace game {

class UnionMessageWindow : public ClanMessageWindow {
public:
    static constexpr int kPanelId = 15630;
    static constexpr int kMessageInputId = 15632;
    static constexpr int kSendButtonId = 15634;
    static constexpr int kCloseButtonId = 15635;

    UnionMessageWindow() : ClanMessageWindow(kPanelId) {}

    static void BuildWidgets(engine::SceneObject& windowObject) { ClanMessageWindow::BuildWidgets(windowObject, kPanelId); }
};

}  // namespace game
