#pragma once

#include "core/Prelude.h"
#include "engine/render/Gradient.h"
#include "engine/render/Mesh.h"
#include "engine/ui/MeshModifier.h"

namespace game {

// Recolours each quad of the graphic on its object along a gradient, and splits it at the inner keys. Each split lies
// at its key's share of what is left of the quad, and colours are reckoned in bytes.
class UIGradient : public MeshModifier {
public:
    enum class Type { Vertical = 0, Horizontal = 1 };

    UIGradient() = default;
    UIGradient(Type type, Gradient gradient, bool multiply)
        : GradientType(type), gradientColor(std::move(gradient)), isMultiplyTextColor(multiply) {}

    void ModifyMesh(Mesh& mesh) override;
    // Each byte is the product divided by 256, so white times white is 254.
    static Color Multiply(Color a, Color b);
    Vertex multiplyColor(Vertex vertex, Color color) const;
    Vertex CreateVertexByTime(const Vertex& start, const Vertex& end, float time) const;

    // From the bottom up, or from the left.
    Type GradientType = Type::Horizontal;
    Gradient gradientColor;
    // Else the gradient replaces the graphic's own colours.
    bool isMultiplyTextColor = false;

private:
    void ModifyVertices(Mesh& mesh) const;
    void AddStrips(const Quad& quad, Mesh& mesh) const;
    Color KeyColor(std::size_t index) const;
};

}  // namespace game
