#include "core/time/Sequence.h"

namespace game::timeline {

void Sequence::PlaySequence() {
    if (isPlaying) return;
    Reset();
    isPlaying = true;
}

void Sequence::Tick(float frameTime) {
    if (!isPlaying) return;
    timer += frameTime;
    const auto firstLater = std::ranges::upper_bound(sequencePlayFrame, timer);
    const std::vector due(sequencePlayFrame.begin(), firstLater);
    sequencePlayFrame.erase(sequencePlayFrame.begin(), firstLater);
    for (const float fireTime : due) {
        for (const Event& event : std::vector(originalEvents[fireTime])) event(customData);
    }
    if (totalTime <= timer) {
        isEnd = true;
        isPlaying = false;
    }
}

void Sequence::Reset() {
    sequencePlayFrame.clear();
    for (const auto& [fireTime, events] : originalEvents) sequencePlayFrame.push_back(fireTime);
    timer = 0;
    isEnd = isPlaying = false;
}

void Sequence::Clear() {
    originalEvents.clear();
    Reset();
}

}  // namespace game::timeline
