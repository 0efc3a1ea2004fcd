/*
 * Draws numbers from two separate generators kept in one service, so that cosmetic draws never
 * advance the game's sequence.
 */
#include "engine/base/Random.h"

#include <random>

#include "engine/base/Service.h"

namespace engine {
namespace {

// The standard distributions differ between libraries; the generator's raw numbers do not.
struct Generators {
    std::mt19937 game;
    std::mt19937 looks;
};

float Fraction(std::mt19937& generator) {
    constexpr std::uint32_t Steps = (1 << 24) - 1;
    // A float holds 24 bits exactly, so both 0 and 1 can come out.
    return static_cast<float>(generator() & Steps) / Steps;
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
    // The cosmetic stream is not reseeded.
    Service<Generators>().game.seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the 32-bit draw to the span without a modulo: with a span of 6, a draw of 2147483648
    // gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(Service<Generators>().game() * span >> 32));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    return Fraction(Service<Generators>().game);
}

float Random::Cosmetic(float min, float max) {
    return min + (max - min) * Fraction(Service<Generators>().looks);
}

}  // namespace engine
