#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/DrawStatistics.h"

namespace engine {

// The game's window, with the canvas letterboxed into it. A frame is PollEvents, the engine's step, Draw and
// WaitForNextFrame. Nothing else touches the video system, so a run that draws nothing needs no Window.
// When the window is destroyed from outside or its display is lost, the call that meets it ends the process, after
// the shutdown of the running engine (see Engine::EndProcess), with the cause in the log.
class Window {
public:
    struct Options {
        std::string title;
        bool offscreen = false;  // Draws without a display, for screenshots and measurements.
        int width = 540;         // A visible window opens smaller where the display is.
        int height = 960;
    };

    // Throws std::runtime_error, with one line for the user, when there is no display to open it on.
    explicit Window(const Options& options);
    ~Window();

    // Hands what the user did to Input.
    void PollEvents();
    // Draws the Stage and shows it. An offscreen window returns only when the pixels are done.
    DrawStatistics Draw();
    // Draws the Stage into a PNG file; throws when that cannot be written.
    void Screenshot(const std::filesystem::path& file);
    // Where a point of the canvas shows on the display, in its pixels from the top left.
    Vec2Int ToScreen(Vec2 canvas) const;
    // Sleeps until the next sixtieth of a second is due, and returns the seconds since it last returned.
    float WaitForNextFrame();

private:
    struct Video;

    void Render();

    std::unique_ptr<Video> video;
};

}  // namespace engine
