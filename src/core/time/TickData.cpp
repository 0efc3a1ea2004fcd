/*
 * Counts a timer up to TickTime, by frame time or by the real clock: with 1.0 and frames of 0.4,
 * onTick runs at 0.4 and 0.8, and onFinish at 1.2.
 */
#include "core/time/TickData.h"

namespace game {

void TickData::BeginTick(float tickTime, Action tick, Action finish, bool ignoreScale) {
    onTick = std::move(tick);
    onFinish = std::move(finish);
    ignoreTimeScale = ignoreScale;
    TickTime = tickTime;
    currentTimer = 0;
    startRealTime = Time::RealSinceStart();
    disposed = false;
    ticking = true;
}

void TickData::Dispose() {
    disposed = true;
    currentTimer = TickTime;
}

void TickData::Tick(float frameTime) {
    if (!ticking) return;
    currentTimer = ignoreTimeScale ? Time::RealSinceStart() - startRealTime : currentTimer + frameTime;
    // Settled before the callback, so that a BeginTick inside onFinish is not overwritten.
    ticking = currentTimer < TickTime;
    if (!disposed) (ticking ? onTick : onFinish)(*this);
}

}  // namespace game
