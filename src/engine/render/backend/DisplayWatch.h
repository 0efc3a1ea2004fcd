#pragma once

struct SDL_Window;

namespace engine {

// What an X display can do to the game behind its back: another program destroys its window, or the connection
// ends (the server has gone, or a program had the game's client killed). Xlib's own handlers end the process with
// exit() from inside whatever call met it; returning from them is no better, as the caller (the graphics driver,
// mid-frame) would go on drawing by what the failed request left. So the watch hands the loss to the window's own
// handler, which must not return either.
//
// Xlib's handlers are the process's, so one watches at a time: the video system's, from its start to its end, so
// that SDL's teardown is covered too. Main thread only, as all calls into Xlib are.
class DisplayWatch {
public:
    using LossHandler = void (*)(const char* why);

    DisplayWatch() = default;
    DisplayWatch(const DisplayWatch&) = delete;
    // Puts back the handlers it found.
    ~DisplayWatch();

    // Takes over Xlib's handlers, when SDL drives an X display. Until a window is watched, a lost connection ends
    // the process as Xlib would.
    void Start();
    // Calls `onLoss` with the cause, to follow "Stopped by", when the window or its display is lost.
    void Watch(SDL_Window* window, LossHandler onLoss);
    // Before the window goes: its teardown is no loss.
    void StopWatching();
};

}  // namespace engine
