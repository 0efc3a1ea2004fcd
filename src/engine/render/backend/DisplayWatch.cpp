#include "engine/render/backend/DisplayWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fmt/format.h>

#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Plain data only: a handler may still be called while the process exits.
struct Watched {
    bool started = false;
    ::Window window = 0;
    DisplayWatch::LossHandler onLoss = nullptr;
    XErrorHandler formerRefusal = nullptr;
    XIOErrorHandler formerLostConnection = nullptr;
} watched;

// Called for a request that the server refused, from whichever later call reads the refusal. One about the window
// is what every use of it brings once another program has destroyed it. Others are the game's own mistakes: logged,
// and it goes on, as no request of its own is one that it cannot do without.
int OnRefusal(Display* display, XErrorEvent* error) {
    if (watched.onLoss && (error->error_code == BadWindow || error->error_code == BadDrawable) &&
        error->resourceid == watched.window) {
        watched.onLoss("the destruction of its window from outside");
    }
    // The text comes from Xlib's own table, without a request to the server, as a handler must keep to.
    char text[256] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    Log::Error(fmt::format("The display refused a request of the game: {} (request {}.{}, resource {:#x})", text,
                           error->request_code, error->minor_code, error->resourceid));
    return 0;
}

// Xlib has marked the display dead; from a handler that returns it goes on to exit().
int OnLostConnection(Display*) {
    if (watched.onLoss) watched.onLoss("the loss of its connection to the display");
    return 0;
}

}  // namespace

DisplayWatch::~DisplayWatch() {
    if (!watched.started) return;
    XSetErrorHandler(watched.formerRefusal);
    XSetIOErrorHandler(watched.formerLostConnection);
    watched = {};
}

void DisplayWatch::Start() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (watched.started || !driver || std::strcmp(driver, "x11") != 0) return;
    watched.started = true;
    watched.formerRefusal = XSetErrorHandler(OnRefusal);
    watched.formerLostConnection = XSetIOErrorHandler(OnLostConnection);
}

void DisplayWatch::Watch(SDL_Window* window, LossHandler onLoss) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!watched.started || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watched.window = info.info.x11.window;
    watched.onLoss = onLoss;
}

void DisplayWatch::StopWatching() {
    watched.window = 0;
    watched.onLoss = nullptr;
}

}  // namespace engine
