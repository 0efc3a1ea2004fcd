#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Makes the drawables at and below its object sort as one, by this order and this object's height on the screen.
// Among themselves they go by their own orders, and then in the order in which they were made.
class SortingGroup : public Component {
public:
    explicit SortingGroup(int order = 0) : order(order) {}

    int order;
};

}  // namespace engine
