#pragma once
// A face holder of the talk window: the speaker's face root, name and speech
// labels, and two slide panels that bring the holder in and out.  Found by UI
// id (4701, 4702); its parts are set with the scene.

#include "engine/Component.h"

namespace widgets {
class Label;
}

namespace game {

class NPCTalkSortOrderController;
class Vesk_TweenPanelManager;

class TalkWindowRightFace : public engine::Component {
public:
    // The holder shows a speech (set by the talk window).
    bool m_isOpen = false;
    widgets::Label* m_Speech = nullptr;
    widgets::Label* m_CharName = nullptr;
    // The face root: faces are placed below it and lifted above the UI.
    NPCTalkSortOrderController* m_NPCTalkSortOrderController = nullptr;
    Vesk_TweenPanelManager* m_RightPanel = nullptr;
    Vesk_TweenPanelManager* m_LeftPanel = nullptr;

    bool isShow() const { return m_isOpen; }
    void ShowWindow(bool _isShow) {
        if (m_isOpen != _isShow) m_isOpen = _isShow;
    }
};

}  // namespace game
