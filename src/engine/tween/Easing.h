#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The shape of a change over time. After the first two, each family comes as In, Out and InOut.
enum class Easing {
    // clang-format off
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

// How much of the change is done at `time`. Exactly 0 up to time 0 and exactly 1 from time 1; it may overshoot between.
float Ease(Easing easing, float time);

// The easing spelled as its enum member is.
std::optional<Easing> EasingNamed(std::string_view name);

}  // namespace engine
