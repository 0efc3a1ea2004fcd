#pragma once

#include "engine/base/Callback.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace engine {

// Moves its content within the viewport by dragging, on unscaled time. The mouse wheel scrolls a vertical one.
class ScrollView final : public Widget, public DragHandler {
public:
    // What happens at the content's ends.
    enum class Ends { Elastic, Clamped, Free };

    Handle<Rect> viewport;
    Handle<Rect> content;  // A child of the viewport.
    bool horizontal = false;
    bool vertical = true;
    Ends ends = Ends::Elastic;
    // Glides on after the release. Turn it off where something else moves the content then.
    bool inertia = true;
    // Told the normalised position in every frame in which the content has moved or changed its size.
    Signal<Vec2> onValueChanged;

    // (0, 0) shows the content's bottom left end, (1, 1) its top right end.
    Vec2 NormalizedPosition() const;
    // Only along the axes that scroll.
    void SetNormalizedPosition(Vec2 position);
    void StopMovement() { velocity = {0, 0}; }

private:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnDisable() override;
    void OnLateUpdate() override;

    // The anchored positions of the content at which it leaves no gap.
    Box Range() const;
    Vec2 Axes() const { return {horizontal, vertical}; }
    void Glide(float seconds);
    void FollowWheel();

    bool dragging = false;
    Vec2 grabOffset{0, 0};
    Vec2 velocity{0, 0};
    Vec2 lastPosition{0, 0};
    Vec2 lastSize{0, 0};
};

}  // namespace engine
