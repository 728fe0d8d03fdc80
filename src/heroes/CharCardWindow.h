#pragma once
// Placeholder of CharCardWindow until the hero collection and growth feature is built: it answers
// the commands routed to it, each handler writing one debug line and reporting failure ("0").

#include <memory>
#include <string>

#include "engine/Component.h"

namespace game {

class CharInvenData;

class CharCardWindow : public engine::Component {
public:
    std::string RES_setmasterchar(const std::string& _Result, const std::string& _text);

    // Not built yet: each of these only writes its debug line.
    void OpenWindow(std::shared_ptr<CharInvenData> hero, bool showBitEffect, bool showStory);
};

}  // namespace game
