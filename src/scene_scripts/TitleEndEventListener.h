#pragma once
// A by-name target for the title animation's end event: logs "TitleEndEvent".

#include "engine/Component.h"

namespace game {

class TitleEndEventListener : public engine::Component {
public:
    void TitleEndEvent();

    GC_MESSAGES(engine::Component, engine::Method("TitleEndEvent", &TitleEndEventListener::TitleEndEvent))
};

}  // namespace game
