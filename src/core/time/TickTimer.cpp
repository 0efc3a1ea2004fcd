/*
 * Keeps timers in two lists: ApplyTimer puts a new one in applyStack, and OnUpdate moves it to
 * runningTicks, ticks it and drops it once it has stopped. A callback can therefore start timers
 * while runningTicks is being walked, and those get their first step in the next update.
 */
#include "core/time/TickTimer.h"

namespace game {

std::shared_ptr<TickData> TickTimer::ApplyTimer(float tickTime, TickData::Action onTick, TickData::Action onFinish,
                                                bool ignoreTimeScale) {
    const auto timer = std::make_shared<TickData>();
    timer->BeginTick(tickTime, std::move(onTick), std::move(onFinish), ignoreTimeScale);
    Instance().applyStack.push_back(timer);
    return timer;
}

std::shared_ptr<TickData> TickTimer::ApplyTimer(float tickTime, TickData::Action onFinish, bool ignoreTimeScale) {
    return ApplyTimer(tickTime, nullptr, std::move(onFinish), ignoreTimeScale);
}

void TickTimer::DisposeAll() {
    for (const auto& timer : Instance().runningTicks) timer->Dispose();
}

int TickTimer::TimerCount() const {
    const auto isLive = [](const auto& timer) {
        return timer->ticking && !timer->disposed && (timer->onTick || timer->onFinish);
    };
    return std::ranges::count_if(applyStack, isLive) + std::ranges::count_if(runningTicks, isLive);
}

void TickTimer::OnUpdate() {
    // Taken in reverse: of A, B and C applied in one frame, C ticks first.
    runningTicks.insert(runningTicks.end(), applyStack.rbegin(), applyStack.rend());
    applyStack.clear();
    for (const auto& timer : runningTicks) timer->Tick(Time::Delta());
    // Comes after the callbacks, so a timer that restarted itself in onFinish is ticking again and
    // stays.
    std::erase_if(runningTicks, [](const auto& timer) { return !timer->ticking; });
}

}  // namespace game
