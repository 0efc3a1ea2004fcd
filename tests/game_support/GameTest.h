#pragma once

#include "playtest/Driver.h"
#include "playtest/Sight.h"
#include "support/EngineTest.h"

namespace game {

// The real game on a fresh profile, started up as far as the main menu. The splash still covers that for three
// seconds: driver->Until("UIMain") waits for it to go.
class GameTest : public EngineTest {
protected:
    // Quits and starts again on the same profile. Throws FatalError when the start cannot go on.
    void Restart() override;
    // As Restart, but no frame has run yet.
    void Launch();
    void Stop() override;
    void Step(int frames = 1) override;

    // Plays lines of a scenario.
    void Play(std::string_view script);

    std::optional<playtest::Driver> driver;
};

}  // namespace game
