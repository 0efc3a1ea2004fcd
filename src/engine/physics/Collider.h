#pragma once

#include <span>

#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"

namespace engine {

class ColliderBody;

// The shape with which its object touches others while it is enabled. It follows the object's place and scale. On an
// object without a Body it is a wall; a trigger needs no Body and stops nothing.
//
//     root.OnLayer(layers::Projectile).Add<Collider>().SetCircle(0.1f).AsTrigger().Touching(MaskOf(layers::Character));
class Collider : public Component {
public:
    // A rectangle, or the circle or capsule that fits it.
    struct Shape {
        Box box;
        bool round = false;
    };

    Collider();
    ~Collider() override;

    Collider& SetBox(Vec2 size, Vec2 center = {0, 0});
    Collider& SetCircle(float radius, Vec2 center = {0, 0});
    Collider& SetCapsule(Vec2 size, Vec2 center = {0, 0});
    // The cells of a tile map, where cell (0, 0) has its bottom left corner at `origin`.
    Collider& SetCells(std::span<const Vec2Int> cells, Vec2 cellSize, Vec2 origin = {0, 0});
    Collider& AsTrigger();
    // Two colliders meet only when each touches the layer of the other's object. All layers unless said otherwise.
    Collider& Touching(LayerMask layers);
    // These two pass through each other from now on.
    void Ignore(Handle<Collider> other);

    const std::vector<Shape>& Shapes() const { return shapes; }
    bool IsTrigger() const { return trigger; }
    bool Meets(const Collider& other) const;
    // In the world: a rectangle round each shape, and one round all.
    std::vector<Box> WorldBoxes() const;
    Box Bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Collider& SetShapes(std::vector<Shape> next);
    Collider& Changed();

    std::vector<Shape> shapes;
    std::vector<Handle<Collider>> ignored;
    LayerMask touches = AllLayers;
    bool trigger = false;
    std::unique_ptr<ColliderBody> body;
};

}  // namespace engine
