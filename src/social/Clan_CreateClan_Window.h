#pragma once
// The clan creation popup: the shared group creation popup with the clan's
// ids and command ("createclan"); a name already taken is message 153.

#include "social/GroupCreateWindow.h"

namespace game {

class Clan_CreateClan_Window : public GroupCreateWindow {
public:
    static constexpr int kMainPanelId = 6300;
    static constexpr int kClanNameInputId = kMainPanelId + 1;
    static constexpr int kCreateButtonId = kMainPanelId + 2;

    Clan_CreateClan_Window() : GroupCreateWindow(PopupConfig()) {}

    widgets::TextInput*& m_ClanNameInput = m_NameInput;

    void ClickCreateClanBtn() { ClickCreate(); }
    engine::Task REQ_createclan(std::string _ClanName) { return SendCreate(std::move(_ClanName)); }
    std::string RES_createclan(const std::string& _Result, const std::string& _text) {
        return HandleCreateAnswer(_Result, _text);
    }

    static void BuildWidgets(engine::SceneObject& windowObject) { Build(windowObject, PopupConfig()); }

    GC_MESSAGES(WindowBase, engine::Method("ClickCreateClanBtn", &Clan_CreateClan_Window::ClickCreateClanBtn))

private:
    static const Config& PopupConfig();
};

}  // namespace game
