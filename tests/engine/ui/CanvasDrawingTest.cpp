/*
 * Draws red squares on black, each changed by one UI feature, into a single offscreen screenshot
 * and compares chosen pixels of the picture with the colours those features should give.
 */
#include "UiTest.h"
#include "engine/render/Window.h"
#include "engine/render/backend/Bitmap.h"
#include "engine/ui/MeshModifier.h"

namespace engine {
namespace {

struct DropRed : MeshModifier {
    void ModifyMesh(Mesh& mesh) override {
        for (Vertex& vertex : mesh.quads.front()) vertex.color.r = 0;
    }
};

using CanvasDrawingTest = UiTest;

TEST_F(CanvasDrawingTest, GroupsMasksFillsAndModifiersShowInThePixels) {
    const auto square = [&](float x) { return Root().Solid("Square", colors::Red).Size(100).BottomLeft(x, 100); };
    Root().Solid("Back", colors::Black);
    square(100).Solid("Child", colors::White).Size(20);
    square(250).Add<CanvasGroup>().alpha = 0.5f;
    square(400).Masked().Solid("Wide", colors::White).Size(200, 20);
    square(600).Filled(FillFrom::Clockwise, 0.25f);
    square(750).Get<Image>().SetGrey(true);
    square(900).Tint(colors::White).With<DropRed>();

    Window window({.offscreen = true});
    window.Screenshot(folder / "shot.png");
    const Bitmap shot = Bitmap::Read(folder / "shot.png");
    // Red at half alpha over black is 128, and greyed red is about 0.3 * 255 = 77. A quarter of a
    // clockwise fill leaves just the upper right, so {620, 130} is red and {580, 130} black.
    const struct {
        Vec2 point;
        int red, green;
    } cases[] = {{{100, 100}, 255, 255}, {{130, 100}, 255, 0}, {{250, 100}, 128, 0},
                 {{440, 100}, 255, 255}, {{470, 100}, 0, 0},   {{620, 130}, 255, 0},
                 {{580, 130}, 0, 0},     {{750, 100}, 77, 77}, {{900, 100}, 0, 255}};
    for (const auto& [point, red, green] : cases) {
        // The picture is half the canvas in size and its rows count from the top, so {100, 100} is
        // read at 50 and (1920 - 100) / 2 = 910.
        const Bitmap::Pixel pixel = shot.At(point.x / 2, (CanvasSize.y - point.y) / 2);
        EXPECT_NEAR(pixel.r, red, 2) << point.x;
        EXPECT_NEAR(pixel.g, green, 2) << point.x;
    }
}

}  // namespace
}  // namespace engine
