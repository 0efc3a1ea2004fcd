#pragma once

#include <vector>

#include "engine/base/Callback.h"

namespace engine {

class Drawable;
class Painter;

// All that a frame shows: the world as the main camera sees it, then the overlays. Reach it as Service<Stage>().
class Stage {
public:
    // Drawn after the world, in canvas pixels, lower orders first, for as long as the callback's owner lives.
    void AddOverlay(Callback<Painter&> draw, int order = 0);

    void Draw(Painter& painter);

private:
    friend class Drawable;

    struct Overlay {
        int order;
        Callback<Painter&> draw;
    };

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void DrawWorld(Painter& painter);

    std::vector<Drawable*> drawables;
    std::vector<Overlay> overlays;
};

}  // namespace engine
