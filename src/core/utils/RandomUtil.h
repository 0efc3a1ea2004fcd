#pragma once

#include <numeric>
#include <stdexcept>
#include <vector>

#include "engine/base/Random.h"

namespace game {

// Draws each of its values once, in random order. The draws come from the run's one seeded generator, so that a
// seed plays the same match again.
template <class T>
class RandomUtil {
public:
    explicit RandomUtil(std::vector<T> items)
        : values(std::move(items)), _indexArray(values.size()), endPos(static_cast<int>(values.size())) {
        std::iota(_indexArray.begin(), _indexArray.end(), 0);
    }

    T GetNextItem() {
        if (endPos <= 0) throw std::out_of_range("Can Not Get Next Random Index");
        const int drawn = engine::Random::Range(0, endPos--);
        const int index = _indexArray[drawn];
        _indexArray[drawn] = _indexArray[endPos];
        return values[index];
    }

private:
    std::vector<T> values;
    // The indices not drawn yet stand in the first endPos places.
    std::vector<int> _indexArray;
    int endPos;
};

}  // namespace game
