#include "engine/tween/Easing.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <array>
#include <glm/gtx/easing.hpp>
#include <string>

namespace engine {
namespace {

struct Family {
    const char* name;
    float (*easeIn)(const float&);
};

constexpr std::array<Family, 10> Families{{
    {"Sine", glm::sineEaseIn<float>},
    {"Quad", glm::quadraticEaseIn<float>},
    {"Cubic", glm::cubicEaseIn<float>},
    {"Quart", glm::quarticEaseIn<float>},
    {"Quint", glm::quinticEaseIn<float>},
    {"Expo", glm::exponentialEaseIn<float>},
    {"Circ", glm::circularEaseIn<float>},
    {"Back", glm::backEaseIn<float>},
    {"Elastic", glm::elasticEaseIn<float>},
    {"Bounce", glm::bounceEaseIn<float>},
}};

enum Direction { In, Out, InOut, DirectionCount };
constexpr std::array<const char*, DirectionCount> DirectionNames{"In", "Out", "InOut"};
constexpr int FirstCurve = static_cast<int>(Easing::InSine);

}  // namespace

float Ease(Easing easing, float time) {
    if (time >= 1) return 1;
    if (time <= 0 || easing == Easing::Step) return 0;
    if (easing == Easing::Linear) return time;

    const int curve = static_cast<int>(easing) - FirstCurve;
    const auto easeIn = Families[curve / DirectionCount].easeIn;
    switch (curve % DirectionCount) {
        case In: return easeIn(time);
        case Out: return 1 - easeIn(1 - time);
        default: return time < 0.5f ? easeIn(2 * time) / 2 : 1 - easeIn(2 - 2 * time) / 2;
    }
}

std::optional<Easing> EasingNamed(std::string_view name) {
    if (name == "Linear") return Easing::Linear;
    if (name == "Step") return Easing::Step;
    int value = FirstCurve;
    for (const Family& family : Families) {
        for (const std::string direction : DirectionNames) {
            if (name == direction + family.name) return static_cast<Easing>(value);
            ++value;
        }
    }
    return std::nullopt;
}

}  // namespace engine
