#pragma once
// The delayed re-lay of a freshly filled scrolling list.  A window arms the
// countdown after a rebuild (0.1 s as a rule); Tick lowers it by the frame
// time, and when it falls below 0 it goes idle again (1e9) and the list is
// re-laid from its top: the clipping panel's alpha is set to 0.999 and back to
// 1, the list's scroll bar (where there is one; the horizontal bar of a view
// that scrolls sideways, the vertical bar otherwise) to 0.01 and then 0, the
// scroll bars and the view position are updated, and the bar is set to 0 again.

#include "widgets/Panel.h"
#include "widgets/ScrollView.h"

namespace widgets {

class ListRelayout {
public:
    static constexpr float kIdle = 1e9f;

    float leftTime() const { return m_leftTime; }
    bool isArmed() const { return m_leftTime < kIdle; }
    void Arm(float seconds = 0.1f) { m_leftTime = seconds; }
    void Disarm() { m_leftTime = kIdle; }

    // Returns whether the list was re-laid in this call.  Called every frame by
    // every list window, idle ones included: the countdown is inline.
    bool Tick(float deltaTime, Panel* panel, ScrollView* view) {
        m_leftTime -= deltaTime;
        if (!(m_leftTime < 0)) return false;
        Expire(panel, view);
        return true;
    }

    static void RelayFromTop(Panel* panel, ScrollView* view);

private:
    // The countdown ran out: idle again, and the list is re-laid.
    void Expire(Panel* panel, ScrollView* view);

    float m_leftTime = kIdle;
};

}  // namespace widgets
