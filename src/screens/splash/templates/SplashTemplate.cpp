/*
 * Builds the splash in code and registers it under UISplash::Path. It stacks sky, street, logo,
 * runners and progress bar on a canvas of their own and hands UISplash the handles it animates.
 * Nothing moves until UISplash::SetData sets it going.
 */
#include "engine/animation/SkeletonImage.h"
#include "engine/assets/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/kit/UiBuilder.h"
#include "screens/splash/UISplash.h"
#include "screens/widgets/BackGroundMove.h"
#include "screens/widgets/UISpineController.h"

namespace game {
namespace {

constexpr int AboveAllScreens = 100;

const TermAsk Tagline{"Splash/tagline", 0, "the splash shows below the logo"};
const TermAsk Loading{"Splash/loading", 0, "the splash shows below its progress"};

// Rigs face left; these run to the right.
UiBuilder Runner(UiBuilder street, const std::string& rig, float x, float y, float scale) {
    // The negative x scale mirrors the figure: 1.7 gives (-1.7, 1.7), which turns it round at an
    // unchanged size.
    const auto figure = street.Child(rig).Size(0).BottomLeft(x, y).Scaled(-scale, scale);
    return figure.With<SkeletonImage>("rigs/cast/" + rig + ".json").With<UISpineController>();
}

void BuildSplash(UiBuilder root) {
    auto& splash = root.With<Canvas>(AboveAllScreens).Blocking().Add<UISplash>();
    root.Picture("Sky", "Splash/sky").Pivot(0.5f, 1).Top(0, 0);
    const auto street = root.Pattern("Street", "Splash/street").Size(1080, 1060).Pivot(0.5f, 0).Bottom(0, 0);
    // At 0.3 texture widths a second the street repeats about every 3.3 seconds. Only the texture
    // offset moves, so the runners, though children of the street, stay in place while it passes
    // beneath them.
    street.Add<BackGroundMove>().speed = 0.3f;
    splash.uiBg = street;

    root.Picture("Logo", "Splash/logo").Top(0, 370);
    root.Label("Tagline", Font::Heading).Term(Tagline).Size(900, 80).Top(0, 640);

    // UISplash plays the walk of Runners[i] on the controller in the same place, so each rig has
    // to go to the matching field.
    splash.bossController = Runner(street, UISplash::Runners[0], 220, 440, 1.7f);
    splash.playerController1 = Runner(street, UISplash::Runners[1], 590, 440, 1.5f);
    splash.playerController2 = Runner(street, UISplash::Runners[2], 760, 400, 1.5f);
    splash.playerController3 = Runner(street, UISplash::Runners[3], 930, 430, 1.5f);

    const auto bar = root.Bar("Progress", Hue::Yellow).Size(820, 60).Bottom(0, 170);
    splash.uiProgress = bar.Part("Fill");
    // Stands until the bar's tween first updates the text.
    splash.uiPercent = bar.Label("Percent", Font::Small).FontSize(38).Says("0%");
    root.Label("Loading", Font::Small).Term(Loading).Size(820, 50).Bottom(0, 100);
}

const RegisterTemplates templates{{UISplash::Path, BuildSplash}};

}  // namespace
}  // namespace game
