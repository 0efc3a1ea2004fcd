#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/Easing.h"

namespace engine {

// One value over time. It holds its first key before that key's time, and its last one after.
template <class T>
struct Track {
    struct Key {
        float time;
        T value;
        Easing easing;  // Of the way to this key.
    };

    std::vector<Key> keys;

    explicit operator bool() const { return !keys.empty(); }

    // Eased between two keys; `rest` when there are none.
    T At(float time, T rest = {}) const {
        if (keys.empty()) return rest;
        const auto next = After(time);
        if (next == keys.begin()) return next->value;
        const Key& last = next[-1];
        if (next == keys.end()) return last.value;
        return Lerp(last.value, next->value, Ease(next->easing, (time - last.time) / (next->time - last.time)));
    }

    // For what cannot be blended: the value of the last key passed, or null before the first.
    const T* Latest(float time) const {
        const auto next = After(time);
        return next == keys.begin() ? nullptr : &next[-1].value;
    }

private:
    auto After(float time) const { return std::ranges::upper_bound(keys, time, {}, &Key::time); }
};

}  // namespace engine
