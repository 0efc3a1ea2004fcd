#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/Prelude.h"
#include "engine/Engine.h"
#include "engine/render/Window.h"

namespace playtest {

using namespace game;

class DisplayPointer;

struct StepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// From now on SIGINT and SIGTERM fail a run's next frame, as a step that cannot be done does, so that the run ends
// as usual and cleans up after itself. A second one ends the process at once.
void StopOnSignals();

// Runs the game in frames of 1/60 s as fast as it can, and acts on it as a person does: by pointer events that go
// through the real hit-testing. What cannot be done throws StepFailed.
//
// In a real window, the finger is the display's own pointer, and each frame takes the window's events and is drawn.
//
// A name is a screen's class or an object's name. "UIGameMatching/Start" is a "Start" anywhere below the former.
class Driver {
public:
    explicit Driver(Engine& engine);
    // Throws std::runtime_error when the window cannot be opened or its display's pointer cannot be moved.
    Driver(Engine& engine, const Window::Options& realWindow);
    ~Driver();

    // Each frame first waits for the work of other threads. Throws FatalError once the run cannot go on.
    void Step(int frames = 1);
    void Wait(float seconds);
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds);
    // Until that screen or object is fully there and the splash has gone.
    void Until(const std::string& name, float seconds = 20);
    void UntilGone(const std::string& name, float seconds = 20);

    // A tap lasts long enough for the next to get past a button's repeat guard.
    void Tap(Vec2 point);
    // Waits a moment for the object to come out from under an animation.
    void Tap(const std::string& name);
    // False, at once, when it is not there or covered.
    bool TryTap(const std::string& name);
    void TapWorld(Vec2 position);
    void DoubleTap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds);
    // A finger held down for as long as the caller steps.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    Vec2 PointerPosition() const;

    // Keys go only to an offscreen game: the real window is played with the mouse alone.
    void Key(const std::string& key);
    void Type(const std::string& text);

    // Quits the game and starts it again on the same profile, as a user does.
    void Restart();

    void Shot(const std::filesystem::path& file);
    // The real window, or an offscreen one opened when first needed, as most runs draw nothing.
    Window& Screen();

    // Turn off where a server hangs on purpose.
    bool waitForThreads = true;
    std::function<void()> afterFrame;
    // From whoever made the engine: ends it, makes another in the same place and starts the game on it.
    std::function<void()> restartGame;

private:
    void Deliver(const std::function<void()>& event);
    // Takes the real window's events; throws StepFailed once it has been closed.
    void PollWindow();
    void NeedsKeyboard() const;

    Engine& engine;
    std::optional<Window> window;
    std::optional<Window::Options> realWindow;
    std::unique_ptr<DisplayPointer> pointer;
    std::optional<Vec2Int> pointerPixel;
    int frame = 0;
};

}  // namespace playtest
