#pragma once

#include <deque>

#include "engine/render/Gradient.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/Drawable.h"

namespace engine {

// A ribbon along the way that the object has come. It starts afresh whenever the object is switched on.
class Trail : public Drawable {
public:
    float lifetime = 0.15f;
    float headWidth = 0.12f;
    float tailWidth = 0;
    // From the head to the tail.
    Gradient gradient = Gradient::Between(colors::White, colors::White.WithAlpha(0));
    // Stretched from the tail, at its left, to the head. Without one the ribbon is plain colour with soft sides.
    Asset<Sprite> sprite;
    bool additive = false;

    void Clear() { points.clear(); }

    bool MayShowIn(const Box&) const override { return points.size() > 1; }
    void Draw(Painter& painter, const View& view) override;

protected:
    void OnDisable() override;

private:
    struct Point {
        Vec2 position;
        double time;
    };

    void OnLateUpdate() override;

    std::deque<Point> points;  // Newest first.
};

}  // namespace engine
