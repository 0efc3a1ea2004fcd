/*
 * Plays callbacks in order of time: AddEvent files them under their fire time, Reset copies the
 * times into the list of the play, and Tick fires and strikes off those that are due. A time first
 * added during a play waits for the next one, as only Reset fills that list.
 */
#include "core/time/Sequence.h"

namespace game::timeline {

void Sequence::AddEvent(float fireTime, Event event) {
    SequenceEvent& entry = originalEvents[fireTime];
    entry.fireTime = fireTime;
    entry.events.push_back(std::move(event));
}

void Sequence::PlaySequence() {
    if (isPlaying) return;
    Reset();
    isPlaying = true;
}

void Sequence::Tick(float frameTime) {
    if (!isPlaying) return;
    timer += frameTime;
    de_list.clear();
    // A callback may add or clear events; what was due when the step began still fires.
    for (const float fireTime : std::vector(sequencePlayFrame)) {
        if (fireTime > timer) continue;
        const auto entry = originalEvents.find(fireTime);
        if (entry != originalEvents.end()) {
            for (const Event& event : std::vector(entry->second.events)) event(customData);
        }
        de_list.push_back(fireTime);
    }
    std::erase_if(sequencePlayFrame, [this](float fireTime) { return std::ranges::count(de_list, fireTime) > 0; });
    // With totalTime 1, a step from 0.9 to 1.1 still fires an event at 1.05 before the play ends
    // here.
    if (totalTime <= timer) {
        isEnd = true;
        isPlaying = false;
    }
}

void Sequence::Reset() {
    sequencePlayFrame.clear();
    for (const auto& [fireTime, entry] : originalEvents) sequencePlayFrame.push_back(fireTime);
    timer = 0;
    isEnd = isPlaying = false;
}

void Sequence::Clear() {
    originalEvents.clear();
    Reset();
}

}  // namespace game::timeline
