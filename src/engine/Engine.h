#pragma once

#include "engine/base/Time.h"
#include "engine/system/Application.h"

namespace engine {

// One run of the engine, from its options to the teardown of everything it made. One exists at a time.
// The constructor throws FatalError when the settings or the preferences cannot be used.
class Engine {
public:
    explicit Engine(RunOptions options);
    Engine(const Engine&) = delete;
    ~Engine();

    // One frame, without drawing: the same for the window and for tests.
    void Step(float seconds = FrameSeconds);

private:
    // Goes last, also when the constructor throws.
    struct ServiceScope {
        ~ServiceScope();
    } services;
    double fixedTimeOwed = 0;
};

}  // namespace engine
