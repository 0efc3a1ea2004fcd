#pragma once

#include <memory>

#include "core/Prelude.h"

namespace playtest {

using namespace game;

// The X server's own pointer, moved and clicked through its test extension: what it does reaches the game by the
// same way as a person's mouse, through the server and the window's event queue.
class DisplayPointer {
public:
    // Throws std::runtime_error when there is no display or it lacks the extension.
    DisplayPointer();
    ~DisplayPointer();

    // Points are in the display's pixels from its top left. Each returns once the server has taken the event.
    void MoveTo(Vec2Int point);
    void Button(bool down);

private:
    struct Connection;
    std::unique_ptr<Connection> connection;
};

}  // namespace playtest
