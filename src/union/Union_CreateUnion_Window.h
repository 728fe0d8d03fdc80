#pragma once
// The popup in which a clan master names a new union and founds it: the
// shared group creation popup with the union's ids and command
// ("createunion").  The new union's index goes to the clan's link and the
// union record.

#include "social/GroupCreateWindow.h"

namespace game {

class Union_CreateUnion_Window : public GroupCreateWindow {
public:
    static constexpr int kMainPanelId = 16300;
    static constexpr int kUnionNameInputId = kMainPanelId + 1;
    static constexpr int kCreateButtonId = kMainPanelId + 2;

    Union_CreateUnion_Window() : GroupCreateWindow(PopupConfig()) {}
    static void BuildWidgets(engine::SceneObject& windowObject) { Build(windowObject, PopupConfig()); }

    widgets::TextInput*& m_UnionNameInput = m_NameInput;

    void ClickCreateUnionBtn() { ClickCreate(); }
    engine::Task REQ_createunion(std::string _UnionName) { return SendCreate(std::move(_UnionName)); }
    std::string RES_createunion(const std::string& _Result, const std::string& _text) {
        return HandleCreateAnswer(_Result, _text);
    }

    GC_MESSAGES(WindowBase, engine::Method("ClickCreateUnionBtn", &Union_CreateUnion_Window::ClickCreateUnionBtn))

private:
    static const Config& PopupConfig();
};

}  // namespace game
