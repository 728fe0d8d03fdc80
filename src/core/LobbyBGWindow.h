#pragma once
// The background shown during sign-in and loading: the game's title object
// and a one-line status text.  The title (resource "Title") is placed once, in
// InitGUI, and destroyed at the first CloseWindow, so a later OpenWindow shows
// the background without it.  The root is shown and hidden directly, without
// a panel animation.

#include <string>

#include "ui/WindowBase.h"
#include "widgets/ObjectRef.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
}

namespace game {

class LobbyBGWindow : public WindowBase {
public:
    static constexpr int kRootId = 1400;
    static constexpr int kLoginStateLabelId = 1401;
    static constexpr const char* kTitleResourceName = "Title";
    static constexpr float kTitleScale = 101;

    // The background's root object (1400), shown and hidden directly; the
    // animated panel of the base stays unused.
    engine::SceneObject* m_MainPanelObj = nullptr;
    widgets::Label* m_LoginStateLabel = nullptr;
    widgets::ObjectRef m_pTitleObj;  // the title placed by LoadTitle, or none

    // Places the title under the root at local position 0, no rotation, scale (101, 101, 1).
    void LoadTitle();
    void SetLoadingText(const std::string& text);
    void OpenWindow() override;
    void CloseWindow() override;

    // Builds the background's widgets under the object: the root (1400,
    // hidden) with the status label (1401).
    static engine::SceneObject* BuildWidgets(engine::SceneObject& windowObject);

    GC_MESSAGES(WindowBase, engine::Method("SetLoadingText", &LobbyBGWindow::SetLoadingText))

protected:
    void OnInitGUI() override;
};

}  // namespace game
