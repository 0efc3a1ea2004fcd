/*
 * Measures a row or column and places its children. A size fitter can take the group's length from
 * PreferredLength; PlaceChildren then works with the room that the rectangle really has. Along the
 * line, flexible items first share the spare room, then labels in a row give way, and finally a
 * pen sets the items one after another. Across it, each item is aligned by itself.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/SizeFitter.h"
#include "engine/ui/widgets/Text.h"

namespace engine {
namespace {

float Weight(const Rect& item) {
    const Handle<LayoutElement> element = item.Object().Get<LayoutElement>();
    return element ? element->flexible : 0;
}

// Labels that are as wide as their text give way, so that a long translation stays on its button.
void SqueezeLabels(const std::vector<Rect*>& items, float excess) {
    if (excess < 1) return;
    std::vector<Rect*> labels;
    float widths = 0;
    for (Rect* item : items) {
        const Handle<SizeFitter> fitter = item->Object().Get<SizeFitter>();
        if (!fitter || !fitter->fitWidth || !item->Object().Get<Text>()) continue;
        labels.push_back(item);
        widths += item->Width();
    }
    // Labels that cannot absorb the whole excess keep their widths, as the factor below would be
    // zero or negative.
    if (widths <= excess) return;
    // All lose the same share: widths 300 and 100 with an excess of 40 become 270 and 90.
    for (Rect* label : labels) label->SetLength(0, label->Width() * (1 - excess / widths));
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
    // The loop subtracts one spacing per item, one more than there are gaps, hence the extra one
    // here. With room 520, spacing 10, a fixed item of 200 and weights 1 and 2, the spare 300 is
    // split into 100 and 200.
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
    if (direction == Direction::Horizontal) SqueezeLabels(items, Extent(items, axis) - room);
    // If the items are still too long, the difference is negative and a centred line sticks out
    // equally at both ends.
    float pen = inside.min[axis] + (room - Extent(items, axis)) * alignment[axis];
    // The pen moves upwards from the low edge, so a column is laid from its last child to its
    // first.
    if (direction == Direction::Vertical) std::ranges::reverse(items);
    for (Rect* item : items) {
        Place(*item, axis, pen);
        pen += item->Size()[axis] + spacing;
    }
}

}  // namespace engine
