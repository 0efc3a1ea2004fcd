#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

namespace engine {
namespace {

float Weight(const Rect& item) {
    const Handle<LayoutElement> element = item.Object().Get<LayoutElement>();
    return element ? element->flexible : 0;
}

}  // namespace

float LayoutGroup::Extent(const std::vector<Rect*>& items, int axis) const {
    float sum = 0, longest = 0;
    for (const Rect* item : items) {
        sum += item->Size()[axis] + spacing;
        longest = std::max(longest, item->Size()[axis]);
    }
    return RunsAlong(axis) && !items.empty() ? sum - spacing : longest;
}

float LayoutGroup::PreferredLength(int axis) const {
    return Extent(Items(), axis) + padding.Along(axis);
}

void LayoutGroup::ShareSpareRoom(const std::vector<Rect*>& items, int axis, float room) const {
    float weights = 0, spare = room + spacing;
    for (const Rect* item : items) {
        weights += Weight(*item);
        spare -= spacing + (Weight(*item) > 0 ? 0 : item->Size()[axis]);
    }
    for (Rect* item : items) {
        if (Weight(*item) > 0) item->SetLength(axis, std::max(spare, 0.0f) * Weight(*item) / weights);
    }
}

void LayoutGroup::PlaceChildren(int axis) {
    std::vector<Rect*> items = Items();
    const Box inside = padding.Inside(GetRect().LocalBox());
    const float room = inside.Size()[axis];
    if (!RunsAlong(axis)) {
        for (Rect* item : items) {
            if (stretchAcross) item->SetLength(axis, room);
            Place(*item, axis, inside.min[axis] + (room - item->Size()[axis]) * alignment[axis]);
        }
        return;
    }

    ShareSpareRoom(items, axis, room);
    float pen = inside.min[axis] + (room - Extent(items, axis)) * alignment[axis];
    if (direction == Direction::Vertical) std::ranges::reverse(items);
    for (Rect* item : items) {
        Place(*item, axis, pen);
        pen += item->Size()[axis] + spacing;
    }
}

}  // namespace engine
