#pragma once

#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

// What a Tween refers to: one change, or the timeline of a sequence. Internal to this folder.
struct TweenState : Tracked {
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    // Its length with its delay and all its loops.
    float TotalSeconds() const;
    bool IsPlaying() const { return !over && target; }
    // Shows the moment `time` after it was made, and completes when that is its end.
    void Seek(float time);
    void Complete();

    Owner target;
    std::function<void()> begin;
    std::function<void(float)> apply;
    Callback<> onUpdate;
    Callback<> onComplete;
    std::vector<Step> steps;  // By start.
    float lastAppendedAt = 0;

    float seconds = 0;
    float delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Easing easing = Easing::OutQuad;
    TimeMode timeMode = TimeMode::Scaled;

    double elapsed = 0;
    bool over = false;

private:
    void SeekSteps(int toLoop, float time);
    void Rewind();

    int loop = 0;
};

}  // namespace engine
