#pragma once
// The standard easing curves.  Evaluate maps the linear progress t of a tween
// (0..1, clamped) to the eased progress; every curve gives exactly 0 at t = 0
// and exactly 1 at t = 1 (back and elastic overshoot in between).
//
// Names, as tweens given by text use them: "linear", and "ease" + In / Out /
// InOut + the curve: Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Back, Elastic,
// Bounce (for example "easeInQuart", "easeOutBack", "easeInOutSine").  Names
// are matched without regard to case.

#include <optional>
#include <string_view>

namespace widgets {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

class Easing {
public:
    Easing() = delete;

    static float Evaluate(Ease ease, float t);
    // The curve of that name, or nothing for an unknown name.
    static std::optional<Ease> FromName(std::string_view name);
    static std::string_view Name(Ease ease);
};

}  // namespace widgets
