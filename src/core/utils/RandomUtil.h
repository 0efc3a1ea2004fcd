#pragma once

#include <stdexcept>
#include <vector>

#include "engine/base/Random.h"

namespace game {

// Draws each of its values once, in random order.
template <class T>
class RandomUtil {
public:
    explicit RandomUtil(std::vector<T> values) : remaining(std::move(values)) {}

    T GetNextItem() {
        if (remaining.empty()) throw std::out_of_range("Can Not Get Next Random Index");
        std::swap(remaining[engine::Random::Range(0, static_cast<int>(remaining.size()))], remaining.back());
        T item = std::move(remaining.back());
        remaining.pop_back();
        return item;
    }

private:
    std::vector<T> remaining;
};

}  // namespace game
