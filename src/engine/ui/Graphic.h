#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Material.h"
#include "engine/ui/Widget.h"

namespace engine {

class Painter;
struct Mesh;
struct Paint;

// Whatever a canvas draws: parents before their children, and earlier siblings before later ones. A disabled graphic
// is neither drawn nor hit.
class Graphic : public Widget {
public:
    Color color;  // Multiplies all that it draws.
    Asset<Material> material;
    // Keeps the pointer from what lies beneath. An object with a pointer handler does so in any case.
    bool blocksPointer = false;

    bool IsGrey() const { return material && material->grey; }
    void SetGrey(bool grey) { material = grey ? Material::Grey() : nullptr; }

    // For the canvas. `above` is the opacity and shade that groups and pressed buttons lay over it.
    void Draw(Painter& painter, Color above);
    // True where a point of its rectangle counts as empty for the pointer.
    virtual bool HasHoleAt(Vec2 /*localPoint*/) const { return false; }

protected:
    virtual void OnDraw(Painter& painter, const Paint& paint) = 0;
    void ApplyModifiers(Mesh& mesh) const;
};

}  // namespace engine
