#pragma once

#include <vector>

#include "engine/base/Random.h"

// Lists in random order.
namespace game::ListEx {

// In place.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    std::vector<T> shuffled;
    for (T& item : list) {
        const int place = engine::Random::Range(0, static_cast<int>(shuffled.size()) + 1);
        shuffled.insert(shuffled.begin() + place, std::move(item));
    }
    return list = std::move(shuffled);
}

// `count` distinct elements in random order; the whole list, in its own order, when it has no more than that.
template <class T>
std::vector<T> TakeRandomCount(std::vector<T> list, int count) {
    if (count <= 0) return {};
    if (count >= std::ssize(list)) return list;
    Shuffle(list);
    list.erase(list.begin() + count, list.end());
    return list;
}

}  // namespace game::ListEx
