#pragma once
// The language choice window, so far its answer handler: "changelanguage"
// carries nothing to apply; a refusal shows "fail".  The buttons and the
// panel come with the window.

#include <string>

#include "engine/Component.h"

namespace game {

class SelectLanguage : public engine::Component {
public:
    bool m_InitGUI = false;
    bool m_isOK = false;  // the player confirmed; never cleared

    std::string RES_ChangeLanguage(const std::string& _Result, const std::string& _text);
};

}  // namespace game
