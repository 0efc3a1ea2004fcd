/*
 * Makes random choices and numbers; the even choice is RandomDo with one chance in two.
 */
#include "core/utils/Tools.h"

namespace game::Tools {

void RandomBool(const std::function<void()>& doTrue, const std::function<void()>& doFalse) {
    RandomDo(2, doTrue, doFalse);
}

void RandomDo(int probability, const std::function<void()>& doLargeProbability,
              const std::function<void()>& doSmallProbability) {
    // Only a draw of 0 picks the small branch, so a probability of 1 always picks it.
    const auto& chosen = Random::Range(0, probability) == 0 ? doSmallProbability : doLargeProbability;
    if (chosen) chosen();
}

float RandomFloat(float min, float max) {
    return std::trunc(Random::Range(min, max) * 100) / 100;
}

}  // namespace game::Tools
