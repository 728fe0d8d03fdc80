#pragma once
// The animated main panel of most windows.  BringIn plays the entrance of its
// kind (fade, slide from an edge, scale-up, shrink-in, explosion, or a slow pass
// across the screen), after which the idle effects start (spin, drift,
// heart-beat, wobble, blink).  Dismiss hides the panel at once, without an exit
// animation; running tweens pause with the object and the entrance task ends.
//
// The opacity is the field `alpha` (1 at creation, 0 from init on, clamped to
// 0..1 every frame after init); every change also goes to the UI panel on the
// same object, when there is one.

#include "ui/Vesk_PanelBase.h"

namespace widgets {
class Panel;
}

namespace game {

class Vesk_MyPanelManager : public Vesk_PanelBase {
public:
    float alpha = 1;
    widgets::Panel* m_UIPanel = nullptr;

    void Dismiss() override;
    void BringEnd() override;
    void changeAlpha(float v);

    void Update() override;

    GC_MESSAGES(Vesk_PanelBase, engine::Method("changeAlpha", &Vesk_MyPanelManager::changeAlpha))

protected:
    void InitOpacity() override;
    void PlayEntrance() override;
};

}  // namespace game
