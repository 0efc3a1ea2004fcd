#pragma once

#include "engine/tween/TweenState.h"

namespace engine {

// Owns the playing tweens and advances them once a frame, in the order they were made. Internal to this folder.
class TweenRunner : public Tracked {
public:
    TweenRunner();

    TweenState& Add(Owner target);
    // Hands a tween over to a sequence. Null when it is not its own any more.
    std::shared_ptr<TweenState> Take(const TweenState* tween);
    // A copy, as their callbacks may make and kill others.
    std::vector<std::shared_ptr<TweenState>> Playing() const;

private:
    void Advance();

    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace engine
