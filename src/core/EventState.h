#pragma once
// The game flow's record of the sign-in window's login click: a server button
// was pressed and the login request is due.  Set through Lobby::ClickLogin,
// cleared when the sign-in state is entered and after every failed login.

namespace game {

struct EventState {
    bool m_ClickLoginBtn = false;
};

}  // namespace game
