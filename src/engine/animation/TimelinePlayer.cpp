/*
 * Moves running timelines forward in the animation phase and tells their owners of events and
 * ends. SetTimeline starts or stops one, JoinClock lists it with the shared Clock, and Tick drops
 * idle players before it calls Advance on the rest. `listed` keeps a player from being listed
 * twice, and `plays` lets Advance notice that a handler replaced the timeline.
 */
#include "engine/animation/TimelinePlayer.h"

#include "engine/base/Frame.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace engine {
namespace {

// So that sixty frames of a sixtieth make a second.
constexpr float RoundingSlack = 1e-4f;

}  // namespace

// Advances the players that have something to play, in the order they began.
struct TimelinePlayer::Clock : Tracked {
    Clock() { Frame::On(Phase::Animation, {this, &Clock::Tick}); }

    void Tick() {
        std::erase_if(players, [](const auto& player) {
            return !player || !(player->listed = player->running && player->self.IsActiveAndEnabled());
        });
        // Handlers may add players meanwhile: the index survives the vector's growth, and the
        // fixed count leaves newcomers for the next tick.
        for (std::size_t i = 0, count = players.size(); i < count; ++i) {
            if (TimelinePlayer* player = players[i].Get()) Guarded("an animation", [&] { player->Advance(); });
        }
    }

    std::vector<Handle<TimelinePlayer>> players;
};

void TimelinePlayer::SetTimeline(std::shared_ptr<const Timeline> next, bool loop) {
    timeline = std::move(next);
    loops = loop;
    time = 0;
    nextEvent = 0;
    running = timeline != nullptr;
    ++plays;
    JoinClock();
}

void TimelinePlayer::JoinClock() {
    if (running && !std::exchange(listed, true)) Service<Clock>().players.emplace_back(this, self);
}

void TimelinePlayer::Advance() {
    float seconds = Time::Delta(timeMode) * timeScale;
    const auto undisturbed = [this, play = plays] { return plays == play && self.IsActiveAndEnabled(); };
    while (seconds > 0 && running && undisturbed()) {
        const float duration = timeline->duration;
        const bool atEnd = time + seconds + RoundingSlack >= duration;
        const float reached = atEnd ? duration : time + seconds;
        const float overrun = time + seconds - duration;
        // A loop of 0.5 s at 0.4 s given 0.3 s ends, then spends the remaining 0.2 s on its next
        // round. A zero duration drops the rest, or the loop would never finish.
        seconds = duration > 0 && overrun > RoundingSlack ? overrun : 0;
        time = reached;
        OnTimeChanged();
        if (!undisturbed()) return;
        if (!atEnd && nextEvent == timeline->events.size()) return;

        // A handler may drop the player's own hold on it.
        const std::shared_ptr<const Timeline> playing = timeline;
        while (nextEvent < playing->events.size() && playing->events[nextEvent].time <= time) {
            OnTimelineEvent(playing->events[nextEvent++].name);
            if (!undisturbed()) return;
        }
        if (!atEnd) return;
        // Settled before the handler runs, so a timeline it starts is not overwritten.
        running = loops;
        if (loops) {
            time = 0;
            nextEvent = 0;
        }
        OnTimelineComplete(playing->name);
    }
}

}  // namespace engine
