/*
 * Blends between the two keys around a time, for each colour channel on its own. Opacity comes
 * from alphaKeys alone; the alpha of a colour key is not used.
 */
#include "engine/render/Gradient.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class Key, class Value>
float Sample(const std::vector<Key>& keys, float time, Value value) {
    if (keys.empty()) return 1;
    // Finds the first key later than time, so the pair used below never shares one time and the
    // division is never by zero.
    auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return value(keys.front());
    if (next == keys.end()) return value(keys.back());
    const Key& previous = next[-1];
    return std::lerp(value(previous), value(*next), (time - previous.time) / (next->time - previous.time));
}

}  // namespace

Gradient Gradient::Between(Color first, Color last) {
    return {{{first, 0}, {last, 1}}, {{first.a, 0}, {last.a, 1}}};
}

Color Gradient::Evaluate(float time) const {
    auto channel = [&](float Color::*member) {
        return Sample(colorKeys, time, [=](const ColorKey& key) { return key.color.*member; });
    };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b),
            Sample(alphaKeys, time, [](const AlphaKey& key) { return key.alpha; })};
}

}  // namespace engine
