/*
 * Builds small widget trees and checks the boxes that anchors, layout groups and text fitting give
 * them, in canvas units with y pointing up. Plain rectangles are measured straight after a change,
 * while the tests of groups run Step or RebuildLayout before they measure. Distances from a corner
 * go to the widget's pivot, which is its middle unless the test sets another.
 */
#include "UiTest.h"
#include "engine/assets/Localization.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, RectanglesFollowTheirParentAtOnce) {
    const auto parent = Root().Child("Parent").Size(400, 200).Pivot(0, 0).BottomLeft(100, 100);
    // The middle lies 30 in from the parent's top right {500, 300}, at {470, 270}, and the box
    // reaches 20 to each side of it.
    const auto corner = parent.Child("Corner").Size(40).TopRight(30, 30);
    const auto filler = parent.Child("Filler").Fill(10, 20, 30, 40);
    ExpectBox(corner, {450, 250}, {490, 290});
    ExpectBox(filler, {110, 140}, {470, 280});

    corner.Object().SetLocalPosition(corner.Object().LocalPosition() + Vec2{5, 0});
    EXPECT_EQ(corner.Get<Rect>().AnchoredPosition(), Vec2(-25, -30));
    // The offset {-25, -30} holds while the parent's top right moves to {700, 400}, which puts the
    // corner's middle at {675, 370}.
    parent.Size(600, 300);
    ExpectBox(corner, {655, 350}, {695, 390});
    ExpectBox(filler, {110, 140}, {670, 380});
}

TEST_F(LayoutTest, ANewParentKeepsTheAnchoredPositionOrThePlaceOnScreen) {
    const auto box = Root().Child("Box").Size(200);
    const auto local = Root().Child("Local").Size(20).TopLeft(10, 10);
    const auto world = Root().Child("World").Size(20).TopLeft(10, 10);
    local.Object().SetParent(box, Keep::Local);
    world.Object().SetParent(box, Keep::World);
    // Box spans {440, 860} to {640, 1060}. Keep::Local measures the same 10 and 10 from its top
    // left corner, while Keep::World leaves the widget at the top left of the root.
    ExpectBox(local, {440, 1040}, {460, 1060});
    ExpectBox(world, {0, 1900}, {20, 1920});
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndSkipsHiddenChildren) {
    const auto row = Root().Child("Row").Size(500, 100).Pivot(0, 0).BottomLeft(0, 0).Row(10, Padding::All(20));
    const auto first = row.Child("First").Size(50, 20);
    row.Child("Hidden").Size(50).Inactive();
    row.Child("Badge").Size(50).OutOfLayout();
    const auto one = row.Child("One").Size(1, 60).Flexible(1);
    const auto two = row.Child("Two").Size(1, 60).Flexible(2);
    Step();
    ExpectBox(first, {20, 40}, {70, 60});
    // Padding and two gaps leave 500 - 40 - 20 = 440. Taking off 50 for First leaves 390, shared 1
    // to 2 as 130 and 260. Hidden and Badge get neither room nor a gap.
    ExpectBox(one, {80, 20}, {210, 80});
    ExpectBox(two, {220, 20}, {480, 80});
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedText) {
    const auto column = Root().Child("Column").Size(300, 0).Pivot(0, 1).TopLeft(0, 0).Column(10).FitHeight();
    column.Get<LayoutGroup>().stretchAcross = true;
    const auto label = column.Label("Label").Wrap().FitHeight().Says("One");
    const auto below = column.Child("Below").Size(1);
    // The preferred height overrules the size of 1. With the gap of 10 it makes the 80 that the
    // column adds to its text.
    below.Add<LayoutElement>().preferredHeight = 70;
    RebuildLayout(column.Object());
    const float line = label.Get<Rect>().Height();

    label.Says("One two three four five six");
    RebuildLayout(column.Object());
    const float height = label.Get<Rect>().Height();
    EXPECT_GT(height, 1.9f * line);
    // The text must take more lines at its full size, not shrink to stay on one.
    EXPECT_EQ(label.Get<Text>().Arranged().Style().size, label.Get<Text>().style.size);
    ExpectBox(below, {0, 1920 - height - 80}, {300, 1920 - height - 10});
    EXPECT_EQ(column.Get<Rect>().Height(), height + 80);
}

TEST_F(LayoutTest, ALongLabelStaysOnItsButton) {
    const auto button = Root().Button("Button", Hue::Green);
    button.ButtonIcon("Icon", icons::Video);
    const Text& label = button.Part("Content").Label("Text").Says("Much too long for a button").FitWidth().Get<Text>();
    Step();
    EXPECT_LT(label.GetRect().CanvasBox().max.x, button.Get<Rect>().CanvasBox().max.x);
    EXPECT_LE(label.Arranged().Size().x, label.GetRect().Width());
}

TEST_F(LayoutTest, AGridCentresItsLastRow) {
    const auto grid =
        Root().Child("Grid").Size(1).Pivot(0, 0).BottomLeft(0, 0).Grid(2, {100, 50}, {10, 20}).FitWidth().FitHeight();
    const auto a = grid.Child("A"), b = grid.Child("B"), c = grid.Child("C");
    Step();
    ExpectBox(a, {0, 70}, {100, 120});
    ExpectBox(b, {110, 70}, {210, 120});
    // Two cells and a gap are 210 wide, so a lone cell starts at (210 - 100) / 2 = 55.
    ExpectBox(c, {55, 0}, {155, 50});
}

const TermAsk Greeting{"hello", 0, "the test's label shows"};

TEST_F(LayoutTest, ALabelFollowsTheLanguageAndShrinksIntoItsRoom) {
    ReplaceResource("text/greeting.csv", "term,en,zh\nhello,A very long greeting indeed,你好\n");
    Restart();
    Text& text = UiBuilder(Builder(Scene::Create("Top"))).Label("Label").Size(300, 60).Term(Greeting).Get<Text>();
    EXPECT_LE(text.Arranged().Size().x, 300);
    Localization::SetLanguage(Language::ChineseSimplified);
    EXPECT_EQ(text.GetText(), "你好");
    // A text set by hand replaces the one that came from the term.
    text.SetText("Own");
    EXPECT_EQ(text.GetText(), "Own");
}

}  // namespace
}  // namespace engine
