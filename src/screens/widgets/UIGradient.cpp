/*
 * Rebuilds a mesh as strips coloured by the gradient. ModifyVertices takes the quads out, and
 * AddStrips puts each back in pieces, from the start edge to the far edge. The outer edges take
 * their colours from KeyColor and the inner cuts from CreateVertexByTime, and both pass through
 * multiplyColor, which tints or replaces.
 */
#include "screens/widgets/UIGradient.h"

namespace game {
namespace {

// Halves go to the even neighbour.
int ToByte(float channel) {
    // Clamping comes first, so the result stays within 0 to 255; 0.5 gives 127.5 and becomes 128.
    return static_cast<int>(std::nearbyint(Clamp01(channel) * 255));
}

Color InBytes(Color color) {
    const auto snap = [](float channel) { return ToByte(channel) / 255.0f; };
    return {snap(color.r), snap(color.g), snap(color.b), snap(color.a)};
}

}  // namespace

Color UIGradient::Multiply(Color a, Color b) {
    // The shift applies to the whole product: bytes 255 and 128 give 32640, and shifted by 8 that
    // is 127.
    const auto product = [](float x, float y) { return (ToByte(x) * ToByte(y) >> 8) / 255.0f; };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

Vertex UIGradient::multiplyColor(Vertex vertex, Color color) const {
    vertex.color = isMultiplyTextColor ? Multiply(vertex.color, color) : InBytes(color);
    return vertex;
}

Vertex UIGradient::CreateVertexByTime(const Vertex& start, const Vertex& end, float time) const {
    const float share = Clamp01(time);
    const Vertex between{Lerp(start.position, end.position, share), Lerp(start.uv, end.uv, share),
                         Lerp(InBytes(start.color), InBytes(end.color), share)};
    return multiplyColor(between, gradientColor.Evaluate(time));
}

Color UIGradient::KeyColor(std::size_t index) const {
    const auto& [color, time] = gradientColor.colorKeys[index];
    // Opacity keys are paired with colour keys by their place, not by their time.
    const auto& alphas = gradientColor.alphaKeys;
    // With three colour keys and two opacity keys, the third colour takes the gradient's opacity
    // at its own time.
    return color.WithAlpha(index < alphas.size() ? alphas[index].alpha : gradientColor.Evaluate(time).a);
}

void UIGradient::ModifyMesh(Mesh& mesh) {
    if (IsActiveAndEnabled()) ModifyVertices(mesh);
}

void UIGradient::ModifyVertices(Mesh& mesh) const {
    // The quads are moved out first, because AddStrips appends to the same mesh while they are
    // being read.
    const std::vector<Quad> quads = std::exchange(mesh.quads, {});
    // By now the mesh is empty, so with fewer than two keys nothing is drawn. The check also keeps
    // the key count minus one from wrapping below zero.
    if (gradientColor.colorKeys.size() < 2) return;
    for (const Quad& quad : quads) AddStrips(quad, mesh);
}

void UIGradient::AddStrips(const Quad& quad, Mesh& mesh) const {
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = quad;
    const bool horizontal = GradientType == Type::Horizontal;
    // The start edge is a to b, the end edge c to d.
    Vertex a = multiplyColor(bottomLeft, KeyColor(0));
    Vertex b = multiplyColor(horizontal ? topLeft : bottomRight, KeyColor(0));
    const Vertex& c = horizontal ? bottomRight : topLeft;
    const Vertex& d = topRight;

    const std::size_t last = gradientColor.colorKeys.size() - 1;
    // Inner keys only: four keys make two cuts here and, with the closing strip, three strips.
    // With inner times 0.5 and 0.75, the second cut takes 0.75 of the remaining half and lies at
    // 0.875 of the quad.
    for (std::size_t key = 1; key < last; ++key) {
        const float time = gradientColor.colorKeys[key].time;
        const Quad strip{a, b, CreateVertexByTime(b, d, time), CreateVertexByTime(a, c, time)};
        mesh.quads.push_back(strip);
        // The strip's far edge becomes the next near edge, so neighbours share their corners and
        // leave no gap. Corner 2 lies on b's side and corner 3 on a's.
        b = strip[2];
        a = strip[3];
    }
    mesh.quads.push_back({a, b, multiplyColor(d, KeyColor(last)), multiplyColor(c, KeyColor(last))});
}

}  // namespace game
