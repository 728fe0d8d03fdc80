#pragma once
// The clan creation popup: the player types a clan name; an empty name or one
// with a bad word is refused on the client, everything else goes to the server
// as "createclan", which tests the price and the rest.

#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class TextInput;
}

namespace game {

class Clan_CreateClan_Window : public WindowBase {
public:
    static constexpr int kMainPanelId = 6300;
    static constexpr int kClanNameInputId = 6301;
    static constexpr int kCreateButtonId = 6302;
    static constexpr int kCloseButtonId = 6303;

    engine::SceneObject* m_MainPanelObject = nullptr;  // plain object, no panel animation
    widgets::TextInput* m_ClanNameInput = nullptr;

    void OpenWindow() override;
    void CloseWindow() override;

    void ClickCreateClanBtn();
    engine::Task REQ_createclan(std::string _ClanName);
    SendGuard m_SendGuard;  // one request of the window at a time
    std::string RES_createclan(const std::string& _Result, const std::string& _text);

    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase, engine::Method("ClickCreateClanBtn", &Clan_CreateClan_Window::ClickCreateClanBtn))

protected:
    void OnInitGUI() override;
};

}  // namespace game
