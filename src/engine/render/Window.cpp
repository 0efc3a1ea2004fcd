/*
 * Opens a window through SDL, passes its events to Input, draws the Stage and paces the frames.
 * Video holds the SDL objects, and Window works through it. Draw and Screenshot share Render,
 * which leaves the finished picture unshown: one then presents it, the other reads it back.
 * Letterbox places the canvas both for drawing, in renderer pixels, and for pointer positions, in
 * window units, so a click lands on what is seen there.
 */
#include "engine/render/Window.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Stage.h"
#include "engine/render/backend/Atlas.h"
#include "engine/render/backend/Batch.h"
#include "engine/render/backend/Display.h"
#include "engine/render/backend/DisplayWatch.h"
#include "engine/render/backend/Sdl.h"
#include "engine/system/LeakCheck.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto FrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
constexpr float MostOfDisplayHeight = 0.92f;
constexpr int SmallestWidth = 180, SmallestHeight = 320;

[[noreturn]] void FailToOpen(std::string_view reason) {
    throw std::runtime_error(fmt::format("Cannot open a window: {}", reason));
}

template <class T>
SdlPtr<T> Opened(T* made) {
    // SDL's makers return null on failure, and the reason is fetched at once because a later SDL
    // call may replace it.
    if (!made) FailToOpen(SDL_GetError());
    return SdlPtr<T>(made);
}

const char* DriversForDisplay() {
    const char* drivers = DisplayDrivers();
    if (!drivers) FailToOpen("there is no display");
    return drivers;
}

struct VideoSystem {
    explicit VideoSystem(bool offscreen) {
        // Must come before the video system starts, which is when SDL picks a driver. The override
        // priority makes this choice win over one from the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DriversForDisplay(), SDL_HINT_OVERRIDE);
        // The game's own handlers say which signal ended it.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The click that brings the window to the front also reaches the game as a click.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());
        watch.Start();
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // Outlasts SDL's teardown, which talks to the display too.
    DisplayWatch watch;
};

// The window can no longer be used, and whatever call into the display met it must not go on: its caller would
// draw by what a failed request left, into a window that is no more. The run ends here, as it ends when the window
// is closed but for the window itself, and the process with it.
[[noreturn]] void EndOnLoss(const char* why) {
    // The reason is handed over first, because the next call does not return.
    Service<Input>().RequestQuit(why);
    Engine::EndProcess(0);
}

SDL_Window* OpenWindow(const Window::Options& options) {
    float scale = 1;
    // Shrinks a visible window to fit the display and never enlarges it. With 800 usable units of
    // height and a window of 960, the scale is 800 * 0.92 / 960, about 0.77, so 540 by 960 opens
    // at about 414 by 736. If the display cannot be measured, the scale stays 1.
    if (SDL_Rect display; !options.offscreen && SDL_GetDisplayUsableBounds(0, &display) == 0) {
        scale = std::min(1.f, display.h * MostOfDisplayHeight / options.height);
    }
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            int(options.width * scale), int(options.height * scale),
                            options.offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The largest rectangle of the canvas's shape that fits, centred; when the space left over is odd,
// the extra pixel goes to the right or the bottom. Sides are at least 1 even for an empty window,
// because ToCanvas divides by them.
SDL_Rect Letterbox(int width, int height) {
    float scale = std::min(width / CanvasSize.x, height / CanvasSize.y);
    int w = std::max(1L, std::lround(CanvasSize.x * scale)), h = std::max(1L, std::lround(CanvasSize.y * scale));
    return {(width - w) / 2, (height - h) / 2, w, h};
}

}  // namespace

// The order of the members matters. Each is built from those above it, and they are destroyed from
// the bottom up, so the textures go before their renderer, the renderer before the window, and the
// video system after them all.
struct Window::Video {
    explicit Video(const Options& options)
        : offscreen(options.offscreen),
          system(offscreen),
          window(Opened(OpenWindow(options))),
          renderer(Opened(SDL_CreateRenderer(window.get(), -1, 0))),
          atlas(*renderer),
          batch(*renderer, atlas.Premultiplied()) {
        SDL_SetWindowMinimumSize(window.get(), SmallestWidth, SmallestHeight);
        system.watch.Watch(window.get(), EndOnLoss);
        KeepLoadedLibrariesForLeakCheck();
    }

    // Runs before any member is destroyed, so the watch on the window has ended by the time the
    // window goes.
    ~Video() { system.watch.StopWatching(); }

    // The canvas in the renderer's pixels, of which a dense display has several to one unit of the window.
    SDL_Rect Viewport() const {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        return Letterbox(width, height);
    }

    // Mouse events come in window units, hence the window's size and not the renderer's. SDL
    // counts y downwards and the canvas upwards, so y is flipped. The half aims at the middle of a
    // pixel: at a scale of 1 the lowest row of the canvas gives 0.5, not 0. Points on the bars
    // give positions outside the canvas.
    Vec2 ToCanvas(int x, int y) const {
        int width = 0, height = 0;
        SDL_GetWindowSize(window.get(), &width, &height);
        SDL_Rect canvas = Letterbox(width, height);
        return {(x - canvas.x + 0.5f) * CanvasSize.x / canvas.w,
                (canvas.y + canvas.h - y - 0.5f) * CanvasSize.y / canvas.h};
    }

    // The reverse of ToCanvas, moved by the window's place on the display. At a scale of 1, a y of
    // 0.5 is cut to 0 and gives the lowest row of the canvas, the one it came from.
    Vec2Int ToScreen(Vec2 point) const {
        int width = 0, height = 0, left = 0, top = 0;
        SDL_GetWindowSize(window.get(), &width, &height);
        SDL_GetWindowPosition(window.get(), &left, &top);
        const SDL_Rect canvas = Letterbox(width, height);
        return {left + canvas.x + static_cast<int>(point.x * canvas.w / CanvasSize.x),
                top + canvas.y + canvas.h - 1 - static_cast<int>(point.y * canvas.h / CanvasSize.y)};
    }

    bool offscreen;
    VideoSystem system;
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer;
    Atlas atlas;
    Batch batch;
    Clock::time_point frameDue = Clock::now();
    // Both start at the same moment, so the first wait returns the time since the window was made.
    Clock::time_point lastFrame = frameDue;
};

Window::Window(const Options& options) : video(std::make_unique<Video>(options)) {}

// Defined here because the unique_ptr can destroy Video only where its type is complete.
Window::~Window() = default;

void Window::PollEvents() {
    Input& input = Service<Input>();
    // Empties the whole queue, so that one frame takes in all that has happened since the last.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.Press(video->ToCanvas(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.Release(video->ToCanvas(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION: input.Move(video->ToCanvas(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEWHEEL: input.Scroll({event.wheel.preciseX, event.wheel.preciseY}); break;
            case SDL_KEYDOWN: input.PressKey(SDL_GetKeyName(event.key.keysym.sym)); break;
            case SDL_KEYUP: input.ReleaseKey(SDL_GetKeyName(event.key.keysym.sym)); break;
            case SDL_TEXTINPUT: input.Type(event.text.text); break;
            case SDL_QUIT: input.RequestQuit("closing its window"); break;
            // SDL sends this when render targets have lost their contents, so a picture kept from
            // an earlier frame can no longer be shown.
            case SDL_RENDER_TARGETS_RESET: video->batch.ForgetKept(); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.SetFocus(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.SetFocus(false);
                break;
        }
    }
}

void Window::Render() {
    SDL_SetRenderDrawColor(video->renderer.get(), 0, 0, 0, 255);
    // Clears the whole output, which also paints the bars around the canvas black.
    SDL_RenderClear(video->renderer.get());
    video->batch.Begin(video->Viewport());
    Painter painter(video->batch, video->atlas);
    Service<Stage>().Draw(painter);
    // Sends off what the batch still holds; without it the last quads would be missing from the
    // picture.
    video->batch.Flush();
}

DrawStatistics Window::Draw() {
    // Nothing is drawn while minimized, and the statistics come back in their default state.
    if (SDL_GetWindowFlags(video->window.get()) & SDL_WINDOW_MINIMIZED) return {};
    Render();
    if (video->offscreen) {
        // Reading one pixel back waits for all of them.
        SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel;
        SDL_RenderReadPixels(video->renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    } else {
        SDL_RenderPresent(video->renderer.get());
    }
    return video->batch.Statistics();
}

void Window::Screenshot(const std::filesystem::path& file) {
    Render();
    // Only the canvas is read, so the bars stay out of the file. The read comes before any
    // present, after which SDL no longer vouches for the contents of the back buffer.
    SDL_Rect canvas = video->Viewport();
    SdlPtr<SDL_Surface> shot(SDL_CreateRGBSurfaceWithFormat(0, canvas.w, canvas.h, 24, SDL_PIXELFORMAT_RGB24));
    if (!shot ||
        SDL_RenderReadPixels(video->renderer.get(), &canvas, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

Vec2Int Window::ToScreen(Vec2 canvas) const {
    return video->ToScreen(canvas);
}

float Window::WaitForNextFrame() {
    // After a slow frame the schedule starts afresh instead of hurrying to catch up.
    video->frameDue = std::max(video->frameDue + FrameTime, Clock::now());
    // If the last frame was due at 100 ms and this one is ready at 110, it sleeps until about
    // 116.7. If it is ready at 150, that becomes the due time and there is next to no sleep.
    std::this_thread::sleep_until(video->frameDue);
    // Measured between due times and not between actual wakings, so a late wake-up does not make
    // the step uneven.
    return std::chrono::duration<float>(video->frameDue - std::exchange(video->lastFrame, video->frameDue)).count();
}

}  // namespace engine
