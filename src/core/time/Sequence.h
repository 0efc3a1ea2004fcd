#pragma once

#include <any>
#include <map>

#include "core/Handler.h"

namespace game::timeline {

// Callbacks at given times, advanced by its owner's Tick. It ends at totalTime, which the owner sets.
class Sequence {
public:
    using Event = Handler<const std::any&>;
    // The callbacks of one fire time, in the order they were added.
    struct SequenceEvent {
        float fireTime = 0;
        std::vector<Event> events;
    };

    virtual ~Sequence() = default;
    virtual void InitSequence() {}

    void AddEvent(float fireTime, Event event);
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
    std::map<float, SequenceEvent> originalEvents;
    // Fire times still to come in this play, and those fired in the last step.
    std::vector<float> sequencePlayFrame;
    std::vector<float> de_list;
    float timer = 0;
};

}  // namespace game::timeline
