#pragma once

#include <any>
#include <map>

#include "core/Handler.h"

namespace game::timeline {

// Callbacks at given times, advanced by its owner's Tick. It ends at totalTime, which the owner sets.
class Sequence {
public:
    using Event = Handler<const std::any&>;

    virtual ~Sequence() = default;
    virtual void InitSequence() {}

    void AddEvent(float fireTime, Event event) { originalEvents[fireTime].push_back(std::move(event)); }
    void SetCustomData(std::any data) { customData = std::move(data); }
    float GetTimerCount() const { return timer; }

    void PlaySequence();
    void Tick(float frameTime);
    void Reset();
    // Forgets the events too.
    void Clear();
    // The next Tick fires what is due and ends the play.
    void ForceEnd() { timer = totalTime; }

    float totalTime = 0;
    bool isPlaying = false;
    bool isEnd = false;
    std::any customData;

private:
    std::map<float, std::vector<Event>> originalEvents;
    std::vector<float> sequencePlayFrame;
    float timer = 0;
};

}  // namespace game::timeline
