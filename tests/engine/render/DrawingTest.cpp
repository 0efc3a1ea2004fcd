/*
 * Draws small scenes into an offscreen window and checks them in two ways: by the colours of
 * single points in a screenshot, and by the draw calls and sprites that a frame costs. Shoot has
 * to come before the colour helpers, which read the last shot and place world points by where the
 * camera is now. The tests at the end need no window: they check the bounds and parts cut from
 * bitmaps, the quads of sliced sprites, and how a damaged picture list is refused.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/render/Painter.h"
#include "engine/render/Stage.h"
#include "engine/render/Window.h"
#include "engine/render/backend/Bitmap.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/world/ParticleEmitter.h"
#include "engine/render/world/SortingGroup.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/TileMap.h"
#include "engine/render/world/Trail.h"
#include "engine/render/world/WorldText.h"
#include "engine/scene/Scene.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

const std::string CoinPicture = "Assets/Asset/ComnRes/Icon/coin.png";
constexpr Color Green{0, 1, 0}, Blue{0, 0, 1};

// A plain square, two units wide.
struct Square : Drawable {
    void Draw(Painter& painter, const View& view) override {
        // Without a sprite the box is filled with the plain colour. The matrices apply from right
        // to left: first the object's own, then the view's.
        painter.Draw(nullptr, Box{{-1, -1}, {1, 1}}, view.worldToCanvas * Object().ToWorld(), {color});
    }
};

// Draws into a real offscreen window, and reads the pixels back from a screenshot.
class DrawingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera = Scene::Create("Camera").Add<Camera>();
    }

    void Shoot() {
        // PNG keeps pixels without loss, so full and zero channels come back as exactly 1 and 0
        // and colours can be compared with ==.
        window.Screenshot(folder / "shot.png");
        shot = Bitmap::Read(folder / "shot.png");
    }

    // Takes the shot to span the whole canvas, whatever its size in pixels. Canvas y counts up and
    // bitmap rows count down, hence 1 - share.y. The point must lie inside, with x below the
    // canvas's width and y above 0, since y = 0 gives the row after the last.
    Color OnCanvas(Vec2 point) const {
        const Vec2 share = point / CanvasSize;
        const Bitmap::Pixel pixel = shot.At(int(share.x * shot.width), int((1 - share.y) * shot.height));
        return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f};
    }
    Color InWorld(Vec2 position) const { return OnCanvas(camera->WorldToScreen(position)); }

    // Samples every second canvas unit both ways, so an area of 100 by 100 gives at most 2,500.
    // Only exact matches count, which leaves out the blended pixels at soft edges.
    int CountIn(Box area, Color color) const {
        int count = 0;
        for (float y = area.min.y; y < area.max.y; y += 2) {
            for (float x = area.min.x; x < area.max.x; x += 2) count += OnCanvas({x, y}) == color;
        }
        return count;
    }

    // The square spans one unit to each side of its position, before any scale.
    static Square& AddSquare(Color color, int order, Vec2 position, Handle<SceneObject> parent = nullptr) {
        Square& square = Scene::Create("Square", parent).Add<Square>();
        square.Object().SetPosition(position);
        square.color = color;
        square.order = order;
        return square;
    }

    // Wider than the canvas, so that every test goes through the letterbox.
    Window window{{.offscreen = true, .width = 700}};
    Handle<Camera> camera;
    Bitmap shot;
};

TEST_F(DrawingTest, SortsByOrderThenByHeightAndAGroupAsOne) {
    Square& low = AddSquare(colors::Red, 10, {0, 0});
    SceneObject& figure = Scene::Create("Figure");
    figure.SetPosition({0, 0.5f});
    figure.Add<SortingGroup>(10);
    Square& hat = AddSquare(Green, 99, {0, -0.5f}, figure);
    AddSquare(Blue, 0, {0, -0.6f}, figure);
    // Takes a new shot on each call, so that it shows the changes made since the last one. All the
    // squares cover the origin.
    const auto onTop = [&] {
        Shoot();
        return InWorld({0, 0});
    };
    // Both orders are 10, so height decides, and the lower one is in front: red at 0 beats the
    // figure at 0.5. The 99 of the hat counts only inside its group.
    EXPECT_EQ(onTop(), colors::Red);
    hat.ignoresGroup = true;
    EXPECT_EQ(onTop(), Green);
    hat.Object().Destroy();
    // Now the group's 10 beats 9, though the blue square's own order is 0.
    low.order = 9;
    EXPECT_EQ(onTop(), Blue);
    figure.SetActive(false);
    EXPECT_EQ(onTop(), colors::Red);
}

TEST_F(DrawingTest, APictureCanBeTintedGreyedFilledAndFlipped) {
    auto& coin = Scene::Create("Coin").Add<SpriteRenderer>(Assets::Get<Sprite>(CoinPicture));
    coin.Object().SetLocalScale(8);
    const Vec2 left{-0.3f, 0}, right{0.3f, 0};
    Shoot();
    EXPECT_EQ(InWorld(left), colors::Coin);
    coin.color = colors::Red;
    // Only the left half is drawn, so the right point shows the background.
    coin.fill = 0.5f;
    Shoot();
    EXPECT_EQ(InWorld(left), colors::Red);
    EXPECT_EQ(InWorld(right), colors::Black);
    coin.color = colors::White;
    // The fill is still one half, and flipping moves that half to the right. Equal red and blue
    // show that the colour is gone.
    coin.grey = coin.flipX = true;
    Shoot();
    EXPECT_EQ(InWorld(left), colors::Black);
    EXPECT_GT(InWorld(right).r, 0.5f);
    EXPECT_EQ(InWorld(right).r, InWorld(right).b);
}

TEST_F(DrawingTest, OverlaysCoverTheWorldWithinTheirClips) {
    AddSquare(colors::Red, 1000, {0, 0});
    Service<Stage>().AddOverlay(
        {camera, [](Painter& painter) {
             painter.PushClip({{540, 0}, CanvasSize});
             // Clips nest: this one narrows the first, which leaves only the corner with x from
             // 540 and y from 960.
             painter.PushClip({{0, 960}, CanvasSize});
             painter.Draw(nullptr, Box{{0, 0}, CanvasSize}, {}, {Green});
             painter.PopClip();
             painter.PopClip();
             // Both clips are popped, so this reaches the lower left quarter. Being additive, it
             // turns the red below into (1, 0, 1) instead of covering it.
             painter.Draw(nullptr, Box{{0, 0}, {540, 960}}, {}, {.tint = Blue, .additive = true});
         }});
    Shoot();
    EXPECT_EQ(OnCanvas({560, 980}), Green);
    EXPECT_EQ(OnCanvas({520, 980}), colors::Red);
    EXPECT_EQ(OnCanvas({560, 940}), colors::Red);
    EXPECT_EQ(OnCanvas({520, 940}), (Color{1, 0, 1}));
}

TEST_F(DrawingTest, LatinAndChineseTextIsOutlinedWithinItsMeasure) {
    auto& label = Scene::Create("Label").Add<WorldText>("", 120.0f, 0);
    label.style.outlineColor = Blue;
    // One label shows both texts in turn, so the second also has to replace the first.
    for (const char* text : {"Tjy", "僵尸"}) {
        label.text = text;
        Shoot();
        // The outline reaches out on both sides, hence twice its width; the last 8 leave 4 units
        // of room on each side.
        const Box measured =
            Box::Around(CanvasSize / 2.0f, TextLayout(text, label.style).Size() + 2 * label.style.outline + 8.0f);
        const Box around = Box::Around(measured.Center(), measured.Size() * 2.0f);
        for (const Color color : {colors::White, Blue}) {
            EXPECT_GT(CountIn(measured, color), 300) << text;
            // The box of twice the size must hold no more of either colour, or something was drawn
            // outside the measure.
            EXPECT_EQ(CountIn(around, color), CountIn(measured, color)) << text;
        }
    }
}

TEST_F(DrawingTest, ABusyViewIsCulledAndDrawnInOneCall) {
    auto& ground = Scene::Create("Ground").Add<TileMap>();
    const auto tile = std::make_shared<Tile>("coin", Assets::Get<Sprite>(CoinPicture));
    for (int i = 0; i < 100 * 100; ++i) ground.SetTile({i % 100 - 50, i / 100 - 50}, tile);
    // Squares and numbers take turns in the order, so grouping by kind could not bring them into
    // one call: tiles, plain boxes and letters have to share a batch.
    for (int i = 0; i < 20; ++i) {
        AddSquare(Green, i, {0, 0});
        Scene::Create("Number").Add<WorldText>(std::to_string(i), 40.0f, i);
    }
    const DrawStatistics cost = window.Draw();
    EXPECT_EQ(cost.drawCalls, 1);
    // Of the 10,000 tiles only those near the view may count. The squares and digits add 20 + 30
    // to the sum.
    EXPECT_GT(cost.sprites, 150);
    EXPECT_LT(cost.sprites, 350);
}

TEST_F(DrawingTest, StillGroundIsKeptWhileItAndTheViewStayAsTheyWere) {
    Square& ground = AddSquare(colors::Red, -10, {0, 0});
    ground.still = true;
    ground.Object().SetLocalScale(3);
    AddSquare(Green, 0, {1, 0});
    // The first frame draws as usual, the second also into the kept picture, the third only copies that.
    EXPECT_EQ(window.Draw().drawCalls, 1);
    EXPECT_EQ(window.Draw().drawCalls, 3);
    EXPECT_EQ(window.Draw().drawCalls, 2);
    // The ground spans -3 to 3 and the green square 0 to 2, so the points at 3.5 would show a kept
    // picture that is misplaced or too large.
    const auto expectPicture = [&](Color under) {
        Shoot();
        EXPECT_EQ(InWorld({-2, 0}), under);
        EXPECT_EQ(InWorld({0, -2.5f}), under);
        EXPECT_EQ(InWorld({1, 0}), Green);
        EXPECT_EQ(InWorld({-3.5f, 0}), colors::Black);
        EXPECT_EQ(InWorld({0, 3.5f}), colors::Black);
    };
    expectPicture(colors::Red);
    ground.color = Blue;
    // One shot for each kind of frame counted above: the change must show at once, and still be
    // there when the picture is kept and copied.
    for (int frame = 0; frame < 3; ++frame) expectPicture(Blue);
    // The kept picture was made for the old view. The points are world positions, so the same
    // colours are expected after the move.
    camera->Object().SetPosition({0.5f, 2});
    for (int frame = 0; frame < 3; ++frame) expectPicture(Blue);
    // Whatever is not still breaks the run, and draws as usual.
    ground.still = false;
    EXPECT_EQ(window.Draw().drawCalls, 1);
}

TEST_F(DrawingTest, APooledEffectStartsWhereItIsPutAndLeavesNothingBehind) {
    SceneObject& bullet = Scene::Create("Bullet");
    auto& sparks = bullet.Add<ParticleEmitter>(Assets::Get<Sprite>(CoinPicture));
    sparks.burst = 1;
    sparks.speed = {0, 0};
    auto& trail = bullet.Add<Trail>();
    trail.headWidth = trail.tailWidth = 1;
    trail.gradient = Gradient::Between(Green, Green);
    // Lets the burst and the trail begin at the origin, so there is something to leave behind.
    Step(2);
    bullet.SetActive(false);
    bullet.SetActive(true);
    for (const float x : {2.0f, 3.0f, 4.0f}) {
        // Moved after it is switched on but before the next frame: the effects must start at 2,
        // not at the origin where they woke.
        bullet.SetPosition({x, 0});
        Step();
    }
    Shoot();
    EXPECT_EQ(InWorld({0, 0}), colors::Black);
    EXPECT_EQ(InWorld({1, 0}), colors::Black);
    // The trail is pure green, so red here can only come from the coin, which stays where it was
    // born because its speed is 0.
    EXPECT_GT(InWorld({1.9f, 0}).r, 0.5f);
    EXPECT_EQ(InWorld({3, 0}), Green);
    Wait(1);
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_EQ(window.Draw().sprites, 0);
}

TEST_F(DrawingTest, AGloomOverTheViewLeavesItsClearMiddleUntouched) {
    AddSquare(Green, 0, {0, 0}).Object().SetLocalScale(20);
    Service<Stage>().AddOverlay({camera, [](Painter& painter) {
                                     const auto gloom = Assets::Get<Sprite>("Assets/Asset/Maps/town/vignette.png");
                                     painter.Draw(gloom.get(), Box{{0, 0}, CanvasSize}, {});
                                 }});
    const DrawStatistics cost = window.Draw();
    // The square and an uncut gloom would be two sprites; more than three means that the gloom is
    // drawn in parts.
    EXPECT_GT(cost.sprites, 3);
    EXPECT_EQ(cost.drawCalls, 1);
    Shoot();
    EXPECT_EQ(OnCanvas(CanvasSize / 2.0f), Green);
    EXPECT_LT(OnCanvas({10, 10}).g, 0.5f);
    EXPECT_LT(OnCanvas({CanvasSize.x / 2, CanvasSize.y - 10}).g, 0.8f);
}

// Filtering reads neighbouring pixels, so each opaque pixel claims one more on every side: pixel
// 20 needs 19 up to 22, cut off at the picture's edge. An empty picture keeps its full bounds.
TEST(BitmapTest, ShownBoundsAndPartsHoldEveryPixelThatFilteringReaches) {
    const auto with = [](std::vector<Vec2Int> opaque) {
        Bitmap bitmap(64, 64, {});
        for (const Vec2Int at : opaque) bitmap.pixels[at.y * 64 + at.x] = {255, 255, 255, 255};
        return bitmap;
    };
    const auto partsWith = [&](std::vector<Vec2Int> opaque) { return with(opaque).ShownParts(16); };
    // Turns pixel edges, counted from the top, into shares of the picture, counted from the
    // bottom. Sixty-fourths are exact in a float, so the boxes can be compared with ==.
    const auto pixels = [](int left, int top, int right, int bottom) {
        return Box{{left / 64.0f, 1 - bottom / 64.0f}, {right / 64.0f, 1 - top / 64.0f}};
    };
    for (const auto& [opaque, bounds] : std::vector<std::pair<std::vector<Vec2Int>, Box>>{
             {{}, pixels(0, 0, 64, 64)},
             {{{20, 40}}, pixels(19, 39, 22, 42)},
             {{{0, 0}, {63, 10}}, pixels(0, 0, 64, 12)},
         }) {
        const Box shown = with(opaque).ShownBounds();
        EXPECT_EQ(shown.min, bounds.min);
        EXPECT_EQ(shown.max, bounds.max);
    }
    // The same in cells of 16 pixels, of which 64 hold four each way.
    const auto cells = [](int left, int top, int right, int bottom) {
        return Box{{left / 4.0f, 1 - bottom / 4.0f}, {right / 4.0f, 1 - top / 4.0f}};
    };
    // A wholly opaque picture has nothing to leave out and gives no parts.
    EXPECT_TRUE(Bitmap(64, 64, {0, 0, 0, 255}).ShownParts(16).empty());
    const auto expectParts = [&](std::vector<Vec2Int> opaque, std::vector<Box> parts) {
        const std::vector<Box> shown = partsWith(opaque);
        // Leaves the lambda when the counts differ, so the loop cannot read past the shorter list.
        ASSERT_EQ(shown.size(), parts.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(shown[i].min, parts[i].min) << i;
            EXPECT_EQ(shown[i].max, parts[i].max) << i;
        }
    };
    expectParts({{20, 40}}, {cells(1, 2, 2, 3)});
    // A neighbour across a cell's edge brings in the next cell.
    expectParts({{31, 40}}, {cells(1, 2, 3, 3)});
    expectParts({{20, 47}}, {cells(1, 2, 2, 4)});
    // Rows with the same runs make one part; others make their own.
    expectParts({{5, 5}, {5, 40}, {60, 40}}, {cells(0, 0, 1, 1), cells(0, 2, 1, 3), cells(3, 2, 4, 3)});
    expectParts({{5, 5}, {5, 20}, {5, 40}}, {cells(0, 0, 1, 3)});
}

TEST(MeshTest, SlicingKeepsTheBordersUntilTheyNoLongerFit) {
    const Sprite bar{.size = {100, 20}, .border = {10, 0, 30, 0}};
    Mesh wide, narrow;
    // The right border keeps its 30 units: it starts at 500 - 30 = 470, and in the picture at 1 -
    // 30 / 100 = 0.7.
    wide.AddSliced(bar, {{0, 0}, {500, 20}});
    // The borders need 40 but have 20, so both are halved to 5 and 15, and no middle is left.
    narrow.AddSliced(bar, {{0, 0}, {20, 20}});
    ASSERT_EQ(wide.quads.size(), 3u);
    EXPECT_EQ(wide.quads[2][0].position.x, 470);
    EXPECT_FLOAT_EQ(wide.quads[2][0].uv.x, 0.7f);
    ASSERT_EQ(narrow.quads.size(), 2u);
    EXPECT_EQ(narrow.quads[1][0].position.x, 5);
}

using PictureListTest = EngineTest;

// The build writes the measures of every picture into one list; a damaged one stops the run at the first picture,
// in one line that names the list, the picture and the member.
TEST_F(PictureListTest, ADamagedOneIsRefusedByPictureAndMember) {
    using Json = nlohmann::ordered_json;
    const Json shipped = Json::parse(Files::Read(Application::ResourceFolder() / "pictures.json"));
    // Damages a copy, so that each case has just one fault.
    const auto with = [&](const std::function<void(Json&)>& damage) {
        Json list = shipped;
        damage(list);
        return list.dump();
    };
    const std::pair<std::string, std::string> cases[] = {
        {with([](Json& list) {
             list[CoinPicture]["border"] = {1, 2};
         }),
         CoinPicture + ".border has 2 elements, not the 4 it needs"},
        {with([](Json& list) { list[CoinPicture]["size"] = "big"; }), CoinPicture + ".size is a text, not a list"},
        {with([](Json& list) { list[CoinPicture]["size"][0] = -5; }),
         CoinPicture + ".size[0] is -5, not a number from 0 to 100,000"},
        {with([](Json& list) { list[CoinPicture]["density"] = nullptr; }),
         CoinPicture + ".density is null, not a number from 0 to 1,000"},
        {with([](Json& list) { list[CoinPicture].erase("pivot"); }), CoinPicture + ".pivot is missing"},
        {with([](Json& list) { list["../coin.png"] = list[CoinPicture]; }),
         "../coin.png leads out of the resources folder"},
        {"[]", "the document is a list, not an object"},
    };
    for (const auto& [text, why] : cases) {
        // The list is replaced before the restart, so that the new run reads the damaged one.
        ReplaceResource("pictures.json", text);
        const std::string line = (options.resourceFolder / "pictures.json").string() + ": " + why;
        EXPECT_THAT(
            [&] {
                Restart();
                Sprite::Exists(CoinPicture);
            },
            testing::ThrowsMessage<FatalError>(testing::StrEq(line)));
    }
    // With the good list back, a restart must work again: no refusal may outlast its run.
    ReplaceResource("pictures.json", shipped.dump());
    Restart();
    EXPECT_TRUE(Sprite::Exists(CoinPicture));
}

}  // namespace
}  // namespace engine
