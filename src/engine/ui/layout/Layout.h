#pragma once

#include "engine/ui/Widget.h"

// Layouts run in every frame just before drawing: widths first, then heights, so that wrapped text knows its room.
// An axis is 0 for x and 1 for y.
namespace engine {

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    static Padding All(float width) { return {width, width, width, width}; }
    Box Inside(Box box) const { return {box.min + Vec2{left, bottom}, box.max - Vec2{right, top}}; }
    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
};

// A component that knows how much room its content wants.
class ContentSize {
public:
    virtual ~ContentSize() = default;
    virtual float PreferredLength(int axis) const = 0;
};

// Base of the components that size their own rectangle or place their children.
class Layout : public Widget {
public:
    // Children come before their parents here,
    virtual void FitSelf(int /*axis*/) {}
    // and after them here.
    virtual void PlaceChildren(int /*axis*/) {}

protected:
    void OnCreate() override;
    // The active children that take part. One that stretched with this rectangle stops doing so.
    std::vector<Rect*> Items() const;
    // Puts the item's low edge at `from`, in this object's space.
    static void Place(Rect& item, int axis, float from);

private:
    void RunIfOutermost();
};

// Runs the layouts on and below the object now, so that sizes and positions can be read.
void RebuildLayout(SceneObject& object);

}  // namespace engine
