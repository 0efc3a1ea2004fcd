#pragma once

#include "core/Handler.h"

namespace game {

// One timer. TickTimer advances those it hands out; one that is made by hand is advanced by its owner's Tick.
class TickData {
public:
    using Action = Handler<TickData&>;

    // Starts or restarts it, also from inside its own onFinish.
    void BeginTick(float tickTime, Action tick, Action finish, bool ignoreScale = false);
    // Cancels it: no callback runs any more.
    void Dispose();
    // Calls onTick while there is time left, then onFinish once.
    void Tick(float frameTime);

    float TickTime = 0;
    float currentTimer = 0;
    double startRealTime = 0;
    bool ignoreTimeScale = false;
    bool ticking = false;
    bool disposed = false;
    Action onTick;
    Action onFinish;
};

}  // namespace game
