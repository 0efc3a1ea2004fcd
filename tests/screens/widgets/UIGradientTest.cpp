/*
 * Checks how a gradient effect recolours and splits the quads of a mesh. Glyphs builds a row of
 * quads, Keys a gradient, and Modified runs the effect on the mesh and returns the result. The
 * tests then look at where the quads start, at the colours of their corners, at the rounding when
 * colours are multiplied, and at a disabled effect.
 */
#include <gmock/gmock.h>

#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "screens/widgets/UIGradient.h"
#include "support/EngineTest.h"

namespace game {
namespace {

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1}, White{1, 1, 1, 1};

// Quads of 100 × 10 side by side, as the glyphs of a text lie.
Mesh Glyphs(int count, Color color = White) {
    Mesh mesh;
    for (int glyph = 0; glyph < count; ++glyph) mesh.Add({{100.0f * glyph, 0}, {100.0f * glyph + 100, 10}});
    for (Quad& quad : mesh.quads) {
        for (Vertex& vertex : quad) vertex.color = color;
    }
    return mesh;
}

Gradient Keys(std::vector<Gradient::ColorKey> keys) {
    Gradient gradient;
    // The size is read before keys is moved from; the other way round there would be no alpha
    // keys. They are all alike, so alpha does not vary along the gradient.
    gradient.alphaKeys.assign(keys.size(), {1, 0});
    gradient.colorKeys = std::move(keys);
    return gradient;
}

class UIGradientTest : public EngineTest {
protected:
    // The mesh comes in by value, so the caller's own stays as it was. The enabled state is set
    // before the step, so the effect is already in that state when the engine first updates it.
    Mesh Modified(Mesh mesh, UIGradient::Type type, Gradient gradient, bool multiply = false, bool enabled = true) {
        UIGradient& effect = Scene::Create("Label").Add<UIGradient>(type, std::move(gradient), multiply);
        effect.SetEnabled(enabled);
        Step();
        effect.ModifyMesh(mesh);
        return mesh;
    }
    static std::vector<float> Xs(const Mesh& mesh) {
        std::vector<float> xs;
        // Corner 0 is the bottom left one, so its x is where the quad starts.
        for (const Quad& quad : mesh.quads) xs.push_back(quad[0].position.x);
        return xs;
    }
};

// An inner key cuts what the cuts before it left over, not the whole quad. With keys at 0.25 and
// 0.5 the first cut falls at 25, and the second halfway through the remaining 75, at 25 + 37.5 =
// 62.5.
TEST_F(UIGradientTest, SplitsEachQuadAtTheInnerKeysOfWhatIsLeft) {
    using Keys_ = std::vector<Gradient::ColorKey>;
    const struct {
        const char* name;
        int glyphs;
        Keys_ keys;
        std::vector<float> starts;
    } cases[] = {
        {"one key leaves nothing", 1, {{Red, 0}}, {}},
        {"two keys keep the quad", 1, {{Red, 0}, {Blue, 1}}, {0}},
        {"a middle key halves it", 1, {{Red, 0}, {Green, 0.5f}, {Blue, 1}}, {0, 50}},
        {"later keys split the rest", 1, {{Red, 0}, {Green, 0.25f}, {Green, 0.5f}, {Blue, 1}}, {0, 25, 62.5f}},
        {"every glyph alike", 3, {{Red, 0}, {Green, 0.5f}, {Blue, 1}}, {0, 50, 100, 150, 200, 250}},
    };
    for (const auto& [name, glyphs, keys, starts] : cases) {
        SCOPED_TRACE(name);
        const Mesh mesh = Modified(Glyphs(glyphs), UIGradient::Type::Horizontal, Keys(keys));
        // Pointwise compares the lengths as well, so an empty list of starts means that no quad is
        // left.
        EXPECT_THAT(Xs(mesh), testing::Pointwise(testing::FloatEq(), starts));
    }
}

TEST_F(UIGradientTest, RunsFromTheFirstKeysColourOnTheStartEdgeToTheLastOnTheEnd) {
    const Gradient redToBlue = Keys({{Red, 0}, {Blue, 1}});
    const Quad horizontal = Modified(Glyphs(1), UIGradient::Type::Horizontal, redToBlue).quads.at(0);
    // Bottom left, top left, top right, bottom right.
    EXPECT_EQ(horizontal[0].color, Red);
    EXPECT_EQ(horizontal[1].color, Red);
    EXPECT_EQ(horizontal[2].color, Blue);
    EXPECT_EQ(horizontal[3].color, Blue);

    const Mesh vertical = Modified(Glyphs(1), UIGradient::Type::Vertical, redToBlue);
    for (const Vertex& corner : vertical.quads.at(0)) {
        // The quad is 10 high: its two corners at y 0 take the first key's colour, the two at y 10
        // the last one's.
        EXPECT_EQ(corner.color, corner.position.y == 0 ? Red : Blue) << corner.position.x << " " << corner.position.y;
    }
}

TEST_F(UIGradientTest, MultipliesInBytesRoundingDown) {
    const Color grey{128 / 255.0f, 1, 0, 1};
    // The expected bytes are the product divided by 256 and cut: 128 × 255 / 256 = 127.5 gives
    // 127, and 255 × 255 / 256 gives 254. Even white times white therefore loses one step.
    const Mesh mesh = Modified(Glyphs(1, grey), UIGradient::Type::Horizontal, Keys({{White, 0}, {White, 1}}), true);
    for (const Vertex& corner : mesh.quads.at(0)) {
        EXPECT_FLOAT_EQ(corner.color.r, 127 / 255.0f);
        EXPECT_FLOAT_EQ(corner.color.g, 254 / 255.0f);
        EXPECT_FLOAT_EQ(corner.color.b, 0);
    }
}

TEST_F(UIGradientTest, LeavesTheMeshAloneWhileDisabled) {
    const Mesh mesh =
        Modified(Glyphs(2), UIGradient::Type::Horizontal, Keys({{Red, 0}, {Green, 0.5f}, {Blue, 1}}), false, false);
    // With the effect on, the middle key would have made four quads, starting at 0, 50, 100 and
    // 150.
    EXPECT_THAT(Xs(mesh), testing::ElementsAre(0, 100));
    EXPECT_EQ(mesh.quads[0][0].color, White);
}

}  // namespace
}  // namespace game
