#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// The named easing curves. Each maps progress 0..1 to an eased fraction that starts at 0 and ends
// at 1; the back and elastic curves overshoot on the way, as they do everywhere else.
enum class Ease : uint8_t {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
    Count
};

// The eased fraction at progress `t` (clamped to 0..1); exactly 0 at 0 and exactly 1 at 1, so a
// finished tween lands on its end value.
float Evaluate(Ease ease, float t);

std::string_view EaseName(Ease ease);

} // namespace Engine
