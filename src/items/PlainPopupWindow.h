#pragma once
// The small popups of the item screens (refining, selling, potions, results,
// rune extraction): a plain object shown and hidden at once, without the
// animated panel.  Open/Close keep m_isVisible with the object.

#include "ui/WindowBase.h"

namespace engine {
class SceneObject;
}

namespace game {

class PlainPopupWindow : public WindowBase {
public:
    void OpenWindow() override;
    void CloseWindow() override;

    engine::SceneObject* m_MainPanelObj = nullptr;

protected:
    void ShowPopup();
};

}  // namespace game
