#pragma once
// The popup in which a clan master names a new union and founds it
// ("createunion").  The server decides on the price and answers with the new
// gold total; on success the my-union tab opens and fetches the new union.

#include <string>

#include "core/SendGuard.h"
#include "engine/Task.h"
#include "ui/WindowBase.h"

namespace widgets {
class TextInput;
}

namespace game {

class Union_CreateUnion_Window : public WindowBase {
public:
    static constexpr int kMainPanelId = 16300;
    static constexpr int kUnionNameInputId = 16301;
    static constexpr int kCreateButtonId = 16302;
    static constexpr int kCloseButtonId = 16303;

    engine::SceneObject* m_MainPanelObject = nullptr;  // plain object, no panel animation
    widgets::TextInput* m_UnionNameInput = nullptr;

    void OpenWindow() override;
    void CloseWindow() override;

    void ClickCreateUnionBtn();
    engine::Task REQ_createunion(std::string _UnionName);
    std::string RES_createunion(const std::string& _Result, const std::string& _text);

    static void BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase, engine::Method("ClickCreateUnionBtn", &Union_CreateUnion_Window::ClickCreateUnionBtn))

protected:
    void OnInitGUI() override;

private:
    SendGuard m_CreateGuard;
};

}  // namespace game
