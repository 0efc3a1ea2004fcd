#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

class Painter;

// The root of a tree of widgets: it covers the screen, is drawn over the world and receives the pointer. A canvas
// inside another is drawn as part of the outer one; disabling it hides its own branch.
class Canvas final : public Widget {
public:
    explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}

    int sortingOrder;

    // The outermost active canvases, back to front: by sorting order, then by age.
    static std::vector<Handle<Canvas>> Roots();
    static void DrawAll(Painter& painter);

private:
    void OnCreate() override;
    bool IsRoot() const;
};

}  // namespace engine
