#pragma once
// Placeholder of the lobby screen until it is built: the refreshers other
// features call after answers that change what it shows write one debug line;
// the battle-rating label is bound when the screen comes.

#include "ui/WindowBase.h"

namespace widgets {
class Label;
}

namespace game {

class LobbyWindowManager : public WindowBase {
public:
    widgets::Label* m_BattleRatingLabel = nullptr;

    void UpdateUserInfo();
    void UpdateHeroCntLabel();
    void UpdateCharStateWindow();
    void UpdatePrincessDress();
    void ShowGoldPanel(bool _isShow);
};

}  // namespace game
