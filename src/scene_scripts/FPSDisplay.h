#pragma once
// Counts frames and, once more than a second of game time has passed, shows
// the count times the time scale on its label.

#include "engine/Component.h"
#include "widgets/ComponentRef.h"
#include "widgets/Label.h"

namespace game {

class FPSDisplay : public engine::Component {
public:
    float timeA = 0;
    int fps = 0;
    widgets::ComponentRef<widgets::Label> FpsLabel;

    void Start() override;
    void Update() override;
};

}  // namespace game
