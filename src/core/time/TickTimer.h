#pragma once

#include "core/singletons/MonoSingleton.h"
#include "core/time/TickData.h"

namespace game {

// Runs one-shot timers, from the next of its frame steps on. A record is never reused, so disposing an old handle
// cannot cancel a newer timer. Main thread only.
//
//     delay = TickTimer::ApplyTimer(1.5f, {this, &Menu::PlayMusic});
class TickTimer : public MonoSingleton<TickTimer> {
public:
    static std::shared_ptr<TickData> ApplyTimer(float tickTime, TickData::Action onTick, TickData::Action onFinish,
                                                bool ignoreTimeScale);
    static std::shared_ptr<TickData> ApplyTimer(float tickTime, TickData::Action onFinish,
                                                bool ignoreTimeScale = false);
    // Timers that have not had a step yet go on.
    static void DisposeAll();

    // Timers that can still call somebody.
    int TimerCount() const;

private:
    void SetUp() override { Object().KeepAcrossScenes(); }
    void OnUpdate() override;

    std::vector<std::shared_ptr<TickData>> applyStack;
    std::vector<std::shared_ptr<TickData>> runningTicks;
};

}  // namespace game
