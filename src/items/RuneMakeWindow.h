#pragma once
// Placeholder of RuneMakeWindow until the equipment, runes, materials and shop feature is built:
// it answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class RuneMakeWindow : public engine::Component {
public:
    std::string RES_MakeRune(const std::string& _Result, const std::string& _text);
    std::string RES_MakePremiumRune(const std::string& _Result, const std::string& _text);

    void LoadRuneStateString(const std::string& _strState);

    // Not built yet: each of these only writes its debug line.
    void OpenWindow();
};

}  // namespace game
