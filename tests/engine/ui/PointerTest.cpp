/*
 * Drives a finger, a scroll wheel and typed keys through the Input service and checks which
 * widgets answer. Buttons made by AddButton append their names to one shared string, which shows
 * who was clicked and how often. Tapped empties that string before its tap, while tests that press
 * and release by hand read whatever has gathered in it.
 */
#include "engine/ui/pointer/Pointer.h"

#include "UiTest.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/TextField.h"

namespace engine {
namespace {

class PointerTest : public UiTest {
protected:
    // Notes its name in `clicks` when it is clicked.
    UiBuilder AddButton(UiBuilder parent, const std::string& name) {
        const auto button = parent.Button(name, Hue::Green);
        // The name is captured by copy because the argument may be a temporary string that is gone
        // before the click.
        button.Get<Button>().onClick.Add({canvas, [this, name] { clicks += name; }});
        return button;
    }
    std::string Tapped(Vec2 point) {
        clicks.clear();
        Tap(point);
        return clicks;
    }

    std::string clicks;
};

TEST_F(PointerTest, TheTopmostHitTakesTheTap) {
    struct Case {
        const char* what;
        std::function<void(UiBuilder top)> change;
        const char* clicked;
    };
    // An empty name means that Top took the tap without a click, so the tap did not fall through
    // to Low either.
    const Case cases[] = {
        {"as built", [](UiBuilder) {}, "Top"},
        {"bubbles from a child", [](UiBuilder top) { top.Plate("Plate", Skin::Dark); }, "Top"},
        {"invisible", [](UiBuilder top) { top.Add<CanvasGroup>().alpha = 0; }, "Top"},
        {"not interactable", [](UiBuilder top) { top.Add<CanvasGroup>().interactable = false; }, ""},
        {"lets through", [](UiBuilder top) { top.Add<CanvasGroup>().blocksPointer = false; }, "Low"},
        {"inactive", [](UiBuilder top) { top.Inactive(); }, "Low"},
        {"scaled to nothing", [](UiBuilder top) { top.Scaled(0); }, "Low"},
        {"masked off", [](UiBuilder top) { UiBuilder(Builder(*top.Object().Parent())).Size(10).Masked(); }, "Low"},
        {"on a clear pixel", [](UiBuilder top) { top.Showing(icons::Left).Get<Image>().alphaHitThreshold = 0.1f; },
         "Low"},
        {"on a solid pixel", [](UiBuilder top) { top.Showing(icons::Plus).Get<Image>().alphaHitThreshold = 0.1f; },
         "Top"},
    };
    AddButton(Root(), "Low");
    for (const Case& test : cases) {
        const auto layer = Root().Child("Layer");
        test.change(AddButton(layer, "Top"));
        // The point is 25 off the middle, so it misses the mask of size 10. It meets a clear pixel
        // of one icon and a solid one of the other.
        EXPECT_EQ(Tapped(Middle + Vec2{25, 1}), test.clicked) << test.what;
        // A layer left standing would lie over Low and could take the next case's tap.
        layer.Object().Destroy();
    }
}

TEST_F(PointerTest, LabelsLetTapsThroughButDimsAndHigherCanvasesDoNot) {
    const auto button = AddButton(Root(), "Button");
    Root().Label("Label").Says("Over it");
    EXPECT_EQ(Tapped(Middle), "Button");
    EXPECT_EQ(HitTest::Clickables().size(), 1u);

    Canvas& cover = Scene::Create("Cover").Add<Canvas>(1);
    UiBuilder(Builder(cover.Object())).Dim("Dim");
    // The dim's canvas sorts above the button's, so it takes the tap, and TapPoint finds no spot
    // on the button until that order drops to -1.
    EXPECT_EQ(Tapped(Middle), "");
    EXPECT_FALSE(HitTest::TapPoint(button.Object()));
    cover.sortingOrder = -1;
    EXPECT_EQ(HitTest::TapPoint(button.Object()), Middle);
}

TEST_F(PointerTest, AClickNeedsTheReleaseOnTheSameUncoveredButton) {
    const auto button = AddButton(Root(), "Button");
    Pull(Middle, {0, 300});
    // The button stays shaded while the finger is down, even though it has been pulled 300 away.
    EXPECT_NE(button.Get<Button>().Shade(), colors::White);
    Release();
    EXPECT_EQ(button.Get<Button>().Shade(), colors::White);

    Press(Middle);
    const auto dim = Root().Dim("Dim");
    Release();
    // Nothing has emptied the string since the test began, so this covers the pull above as well
    // as the release under the dim.
    EXPECT_EQ(clicks, "");
    dim.Object().Destroy();

    Press(Middle + Vec2{180, 0});
    // A button that shrinks under a held finger must not lose its click, even with the finger 180
    // from its middle.
    button.Scaled(0.8f);
    Release();
    EXPECT_EQ(clicks, "Button");
}

TEST_F(PointerTest, AButtonMayDestroyItselfInItsOwnHandler) {
    const auto button = Root().Button("Button", Hue::Red);
    const Handle<SceneObject> object = button;
    button.Get<Button>().onClick.Add({object, [object] { object->Destroy(); }});
    // A second Button on the same object catches a click that is still passed on after the first
    // handler has destroyed them both.
    button.Add<Button>().onClick.Add({canvas, [] { ADD_FAILURE() << "a dead button was clicked"; }});
    Tap(Middle);
    EXPECT_FALSE(object);
}

TEST_F(PointerTest, DraggingAListScrollsItInsteadOfClickingAndSpringsBackAtItsEnd) {
    const auto scroll = Root().Scroll("List", Direction::Vertical).Size(400, 390);
    const auto content = scroll.Part("Viewport/Content").Column().FitHeight();
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) AddButton(content, name);
    ScrollView& view = scroll.Get<ScrollView>();
    // Without inertia the list stays where the finger leaves it, so its position can be compared
    // with a worked number.
    view.inertia = false;
    Vec2 reported{-1, -1};
    view.onValueChanged.Add({canvas, [&](Vec2 position) { reported = position; }});
    Step();
    EXPECT_EQ(Tapped(Middle), "B");
    // The list reaches 195 below its middle, so a tap 260 below must not find the buttons that the
    // viewport cuts off.
    EXPECT_EQ(Tapped(Middle - Vec2{0, 260}), "");

    Pull(Middle, {90, 195});
    Release();
    EXPECT_EQ(clicks, "");
    // The position runs from 1 at the top to 0 at the end, and 195 is half of the content's way.
    // The 90 sideways must not move a vertical list.
    EXPECT_NEAR(reported.y, 0.5f, 0.001f);
    EXPECT_EQ(view.content->AnchoredPosition().x, 0);

    view.inertia = true;
    // The spring back from beyond the end, where the position is below 0, must work while the time
    // scale is zero.
    Time::SetScale(0);
    Pull(Middle, {0, 600});
    EXPECT_LT(reported.y, 0);
    Release();
    Wait(2);
    EXPECT_NEAR(reported.y, 0, 0.001f);
    EXPECT_EQ(Tapped(Middle), "E");

    view.SetNormalizedPosition({0, 1});
    EXPECT_EQ(Tapped(Middle), "B");
    Service<Input>().Scroll({0, -1});
    Step();
    EXPECT_EQ(Tapped(Middle), "C");
}

TEST_F(PointerTest, TheJoystickComesToTheFingerAndGoesHomeOnRelease) {
    Joystick& stick = *Scene::Build(
                           "Pad", [](UiBuilder pad) { pad.Stick("Stick"); }, canvas->Object())
                           .GetInChildren<Joystick>();
    const Vec2 home = stick.base->Position();
    // The stick's direction is at most 1 long, so this start value would show that the handler
    // never ran.
    Vec2 direction{9, 9};
    stick.onValue.Add({canvas, [&](Vec2 value) { direction = value; }});

    Pull({200, 1200}, {stick.reach / 2, 0});
    EXPECT_EQ(stick.base->Position(), Vec2(200, 1200));
    EXPECT_EQ(direction, Vec2(0.5f, 0));
    // The finger is now 1100 below the base, and the direction is held to a length of 1.
    MoveTo({200, 100});
    EXPECT_EQ(direction, Vec2(0, -1));
    Release();
    EXPECT_EQ(direction, Vec2(0, 0));
    EXPECT_EQ(stick.base->Position(), home);
}

TEST_F(PointerTest, AFieldTakesTypingOnlyWhileItHasTheFocus) {
    TextField& field = Root().Field("Name").Size(600, 100).Get<TextField>();
    const auto type = [&](const char* text) {
        Service<Input>().Type(text);
        Step();
    };
    type("lost");
    Tap(Middle);
    type("Map地图");
    // Backspace must remove the last character whole, which is three bytes in UTF-8.
    Service<Input>().PressKey("Backspace");
    Step();
    // The field spans 240 to 840 across, so this tap lands outside it and takes the focus away.
    Tap({5, 5});
    type("lost");
    EXPECT_EQ(field.text, "Map地");
    EXPECT_EQ(field.label->GetText(), "Map地");
}

}  // namespace
}  // namespace engine
