#pragma once
// One floating notice line of the pool.  Its life (initialize): it takes a
// lane of its manager and stands at height -40 x lane under the notice root,
// rises 100 units in its first second (quartic ease-out), stays until 3 s,
// then (disapear) shoots up a further 300 units in 0.5 s (quartic ease-in)
// while its panel fades from 1 to 0, and is free again (Disable) at 3.5 s.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Panel;
}  // namespace widgets

namespace game {

class RewardTextManager;

class RewardText : public engine::Component {
public:
    static constexpr float kLaneHeight = 40;
    static constexpr float kRiseHeight = 100;
    static constexpr float kRiseSeconds = 1;
    static constexpr float kShowSeconds = 3;
    static constexpr float kFadeHeight = 300;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr const char* kPrefabName = "RewardText";
    // Room of the message label, past the longest notice (a coloured name and
    // a count in the billions, or a graded item's name): a line handed out
    // again draws a longer notice into the room it has.
    static constexpr std::size_t kMessageRoom = 96;

    bool m_Enable = false;                      // the line is in use
    widgets::Panel* m_MainPanel = nullptr;      // its alpha fades the whole line
    widgets::Label* m_MessageLabel = nullptr;   // the text, colour tags honoured
    float m_TargetPosY = 0;                     // the height reached after the rise
    RewardTextManager* m_Manager = nullptr;     // gives the lane; set by the manager

    // Starts the line's life with the text (see above) and shows it.
    void initialize(std::string_view text);
    // The fade-out, 3 s after the start.
    void disapear();
    // Frees and hides the line.
    void Disable();
    void Enable() { m_Enable = true; }

    // Builds a line on the object: the panel, this component and a child label.
    static void BuildLine(engine::SceneObject& object);

    GC_MESSAGES(engine::Component,
                engine::Method("disapear", &RewardText::disapear),
                engine::Method("Disable", &RewardText::Disable))
};

}  // namespace game
