#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// The finger, which the left mouse button stands in for. In canvas pixels.
struct Touch {
    TouchPhase phase;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};  // Since the last frame.
};

// What the user does, as one steady picture a frame; reach it as Service<Input>(). The window and the test driver
// report events at any time, and they show from the next frame on. A press and its release never share a frame.
// Keys go by their names: "Escape", "Return", "Backspace", "Left", "A".
class Input : public Tracked {
public:
    Input();

    // None while no finger is down. It is still there, as Ended, in the frame of its release.
    const std::optional<Touch>& FirstTouch() const { return touch; }
    // Where the mouse is, pressed or not.
    Vec2 PointerPosition() const { return pointer; }
    // Notches turned in this frame; y is positive away from the user.
    Vec2 Wheel() const { return wheel; }
    // In this frame, repeats of a held key included.
    bool KeyPressed(const std::string& key) const;
    bool KeyHeld(const std::string& key) const { return heldKeys.contains(key); }
    // UTF-8, in this frame.
    const std::string& TypedText() const { return typed; }
    bool HasFocus() const { return focus; }
    bool FocusChanged() const { return focusChanged; }
    bool QuitRequested() const { return !quitReason.empty(); }
    // What the first request gave, such as "closing its window" or "SIGTERM".
    const std::string& QuitReason() const { return quitReason; }
    // Events reported but not yet shown: the coming frames show them.
    std::size_t PendingEvents() const { return pending.size(); }

    // For a cover that takes all input for as long as it lives: no key press shows, and whatever reads the finger
    // itself, rather than through a widget, leaves it alone.
    void Capture(Owner cover) { captor = cover; }
    bool IsCaptured() const { return bool(captor); }

    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Scroll(Vec2 notches);
    void PressKey(std::string key);
    void ReleaseKey(std::string key);
    void Type(std::string text);
    void SetFocus(bool focused);
    // Ends the run after this frame. The first request is logged, as "Stopped by " and `why`.
    void RequestQuit(const std::string& why);

private:
    struct Event {
        enum class Kind { Press, Move, Release, Scroll, PressKey, ReleaseKey, Type, GainFocus, LoseFocus } kind;
        Vec2 vector{0, 0};
        std::string text;
    };

    void BeginFrame();
    // False when the event must be the last of its frame.
    bool Apply(const Event& event);

    std::deque<Event> pending;
    std::optional<Touch> touch;
    Vec2 pointer{0, 0};
    Vec2 wheel{0, 0};
    std::vector<std::string> pressedKeys;
    std::set<std::string> heldKeys;
    std::string typed;
    Owner captor;
    bool focus = true;
    bool focusChanged = false;
    std::string quitReason;
};

}  // namespace engine
