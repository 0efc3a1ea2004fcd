#pragma once

#include <chrono>
#include <memory>

#include "engine/base/Callback.h"

namespace engine {

// The steps of a frame in their order, then those of the engine's stop.
enum class Phase {
    Input,
    Pointer,
    // These three run once for every fixed step of scaled time that the frame holds.
    FixedUpdate,
    Physics,
    Contacts,
    Completions,
    Start,
    Update,
    Routines,
    Navigation,
    Tweens,
    Animation,
    LateUpdate,
    Cameras,
    Layout,
    EndOfFrame,

    Quitting,     // the game is still whole: last changes to the profile
    JoinThreads,  // then the scene is destroyed
    Flush,        // last writes; then the services are destroyed
};

namespace Frame {

// Calls `hook` in that phase of every frame, for as long as its owner lives.
void On(Phase phase, Callback<> hook);
// Runs `action` on the main thread among the next completions, in the order of posting. Safe from any thread.
void Post(Callback<> action);

// For the engine.
void Run(Phase phase);

}  // namespace Frame

// Held (or copied along) by work on another thread until its result is posted, so that a simulated run can wait
// for it between two frames and so play the same every time.
using BackgroundWork = std::shared_ptr<void>;
BackgroundWork BeginBackgroundWork();
// False when some is still going on after `limit`.
bool WaitForBackgroundWork(std::chrono::milliseconds limit);

}  // namespace engine
