/*
 * Turns events reported at any time into one state per frame. The reporting methods only append to
 * `pending`; BeginFrame, run in the Input phase, clears what lasts a single frame, then applies
 * events until one must be the last, and leaves the rest queued. A quit request bypasses the
 * queue.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/base/Frame.h"
#include "engine/base/Log.h"

namespace engine {

Input::Input() {
    Frame::On(Phase::Input, {this, &Input::BeginFrame});
}

bool Input::KeyPressed(const std::string& key) const {
    return !IsCaptured() && std::ranges::find(pressedKeys, key) != pressedKeys.end();
}

void Input::Press(Vec2 position) {
    pending.push_back({Event::Kind::Press, position});
}
void Input::Move(Vec2 position) {
    pending.push_back({Event::Kind::Move, position});
}
void Input::Release(Vec2 position) {
    pending.push_back({Event::Kind::Release, position});
}
void Input::Scroll(Vec2 notches) {
    pending.push_back({Event::Kind::Scroll, notches});
}
void Input::PressKey(std::string key) {
    pending.push_back({Event::Kind::PressKey, {}, std::move(key)});
}
void Input::ReleaseKey(std::string key) {
    pending.push_back({Event::Kind::ReleaseKey, {}, std::move(key)});
}
void Input::Type(std::string text) {
    pending.push_back({Event::Kind::Type, {}, std::move(text)});
}
void Input::SetFocus(bool focused) {
    pending.push_back({focused ? Event::Kind::GainFocus : Event::Kind::LoseFocus});
}

void Input::RequestQuit(const std::string& why) {
    if (QuitRequested()) return;
    quitReason = why;
    Log::Notice("Stopped by " + why);
}

void Input::BeginFrame() {
    if (touch && touch->phase == TouchPhase::Ended) touch.reset();
    if (touch) touch->phase = TouchPhase::Stationary;
    wheel = {0, 0};
    pressedKeys.clear();
    typed.clear();
    focusChanged = false;

    // The event that ends the frame is still popped, as `more` is tested only afterwards. Move,
    // Press, Release take two frames: Move and Press, then Release.
    for (bool more = true; more && !pending.empty(); pending.pop_front()) more = Apply(pending.front());

    if (!touch) return;
    // Measured after the events, so moves add up: from 10 to 12 to 15 gives 5.
    touch->delta = pointer - touch->position;
    touch->position = pointer;
    // Began and Ended outrank a movement in the same frame.
    if (touch->phase == TouchPhase::Stationary && touch->delta != Vec2(0)) touch->phase = TouchPhase::Moved;
}

bool Input::Apply(const Event& event) {
    using enum Event::Kind;
    switch (event.kind) {
        case Press:
            pointer = event.vector;
            // A second press while the finger is down moves the pointer but starts no new touch.
            if (!touch) touch = Touch{TouchPhase::Began, pointer};
            return false;
        case Release:
            pointer = event.vector;
            if (touch) touch->phase = TouchPhase::Ended;
            return false;
        case PressKey:
            pressedKeys.push_back(event.text);
            heldKeys.insert(event.text);
            // One key a frame keeps typing and erasing in the order in which they happened.
            return false;
        case Type: typed += event.text; return false;
        case Move: pointer = event.vector; break;
        case Scroll: wheel += event.vector; break;
        // This need not end the frame: the key's press ended an earlier one, in which KeyHeld was
        // true.
        case ReleaseKey: heldKeys.erase(event.text); break;
        case GainFocus:
        case LoseFocus:
            // Compared before `focus` is overwritten, so reporting the same focus twice shows no
            // change.
            focusChanged = focus != (event.kind == GainFocus);
            focus = event.kind == GainFocus;
            return false;
    }
    return true;
}

}  // namespace engine
