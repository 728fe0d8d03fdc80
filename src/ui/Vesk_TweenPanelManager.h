#pragma once
// A panel part that slides or scales in and out without any opacity change,
// and plays a real exit when closed (the talk window's face holders).  It is
// the animated panel (Vesk_MyPanelManager) without alpha and blink, with:
//   - m_isOpen: set when an entrance starts, cleared when an exit starts; the
//     exit plays only while it is set;
//   - Dismiss: the exit (slide back to the off-screen start, or shrink to a
//     thousandth), after m_AutoDismissTime when m_AutoDismiss is set; the
//     object stays active;
//   - the slides and scale-ups end without BringEnd, so only the explosion and
//     the passes start idle effects.

#include "ui/Vesk_PanelBase.h"

namespace game {

class Vesk_TweenPanelManager : public Vesk_PanelBase {
public:
    bool m_isOpen = false;
    float m_AutoDismissTime = 1;

    void Dismiss() override;
    void BringEnd() override;
    // Called by the exit tween when it completes; does nothing.
    void DissmissEnd() {}

    GC_MESSAGES(Vesk_PanelBase, engine::Method("DissmissEnd", &Vesk_TweenPanelManager::DissmissEnd))

protected:
    void PlayEntrance() override;

private:
    void PlayExit();
};

}  // namespace game
