#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;
class SortingGroup;

// What the camera sees in this frame.
struct View {
    Affine worldToCanvas;
    Box area;  // In the world.
};

// Base of all that is drawn in the world. Higher orders cover lower ones; within an order, what stands lower on the
// screen is in front. A class that overrides OnEnable or OnDisable calls the one here as well.
class Drawable : public Component {
public:
    int order = 0;
    // Sorts by its own order even below a SortingGroup, as a bar over a character does.
    bool ignoresGroup = false;
    Color color;
    // Seldom changes, as a map's ground does. Those that sort below all others are drawn from a kept picture while
    // they and the view stay as they were.
    bool still = false;

    // The nearest one at or above its object.
    Handle<SortingGroup> Group() const;

    // A cheap test that spares sorting and drawing. By default: whether the object is anywhere near.
    virtual bool MayShowIn(const Box& area) const;
    // Must not change the scene.
    virtual void Draw(Painter& painter, const View& view) = 0;

protected:
    // Takes pixels of a picture at the object's origin to the canvas.
    Affine PixelsToCanvas(const View& view) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Stage;

    std::size_t stageIndex = 0;
};

}  // namespace engine
