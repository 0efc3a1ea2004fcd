#pragma once

#include "engine/animation/Timeline.h"
#include "engine/base/Time.h"
#include "engine/scene/Component.h"

namespace engine {

// Second base of the components that play a timeline. Time passes while the component is active and enabled, drawn
// or not. A timeline that is replaced or stopped, even from one of its own events, tells nothing more.
class TimelinePlayer {
public:
    float timeScale = 1;
    TimeMode timeMode = TimeMode::Scaled;

    // False once a timeline that does not loop has reached its end.
    bool IsPlaying() const { return running; }

protected:
    explicit TimelinePlayer(Component& self) : self(self) {}
    ~TimelinePlayer() = default;

    // Null stops.
    void SetTimeline(std::shared_ptr<const Timeline> next, bool loop);
    // To be called from the component's OnEnable.
    void JoinClock();

    virtual void OnTimeChanged() {}
    virtual void OnTimelineEvent(const std::string& name) = 0;
    // At the end of every loop, too.
    virtual void OnTimelineComplete(const std::string&) {}

    std::shared_ptr<const Timeline> timeline;
    float time = 0;
    bool loops = false;

private:
    struct Clock;

    void Advance();

    Component& self;
    std::size_t nextEvent = 0;
    int plays = 0;
    bool running = false;
    bool listed = false;
};

}  // namespace engine
