/*
 * Holds one X display connection for the object's life and sends it motion and first-button
 * events, each flushed by XSync.
 */
#include "playtest/DisplayPointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>

namespace playtest {

struct DisplayPointer::Connection {
    Display* display = nullptr;
};

DisplayPointer::DisplayPointer() : connection(std::make_unique<Connection>()) {
    connection->display = XOpenDisplay(nullptr);
    if (!connection->display) throw std::runtime_error("There is no X display to play on (DISPLAY is not set)");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(connection->display, &event, &error, &major, &minor)) {
        // A constructor that throws gets no destructor call, so the display is closed here.
        XCloseDisplay(connection->display);
        throw std::runtime_error("The X display cannot move its pointer for a program (no XTEST)");
    }
}

DisplayPointer::~DisplayPointer() {
    XCloseDisplay(connection->display);
}

void DisplayPointer::MoveTo(Vec2Int point) {
    // Screen -1 means the one the pointer is already on.
    XTestFakeMotionEvent(connection->display, -1, point.x, point.y, CurrentTime);
    XSync(connection->display, False);
}

void DisplayPointer::Button(bool down) {
    // The event carries no position: it lands wherever the pointer is, so MoveTo comes first.
    XTestFakeButtonEvent(connection->display, Button1, down ? True : False, CurrentTime);
    XSync(connection->display, False);
}

}  // namespace playtest
