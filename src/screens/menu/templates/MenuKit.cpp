/*
 * Holds pieces that several menu templates share. Each function builds its piece under the given
 * parent and returns a builder, so that the caller can size, place or extend it.
 */
#include "screens/menu/templates/MenuKit.h"

#include "engine/animation/ClipPlayer.h"
#include "screens/widgets/BtnAnim.h"
#include "screens/widgets/UIGradient.h"

namespace game::MenuKit {

// The vignette is a separate picture over the pattern, so it stays still when the caller moves the
// returned pattern.
UiBuilder Backdrop(UiBuilder root) {
    const auto pattern = root.Pattern("Backdrop", "Menu/Sprites/UIMain/backdrop").Blocking();
    root.Picture("Vignette", "Menu/Sprites/UIMain/vignette");
    return pattern;
}

UiBuilder GoldLabel(UiBuilder parent, std::string name, Font font) {
    const Gradient gold = Gradient::Between(colors::Coin, colors::White);
    return parent.Label(std::move(name), font).With<UIGradient>(UIGradient::Type::Vertical, gold, true);
}

// Uses the same clip as Rays, run 14 times as fast.
UiBuilder Spinner(UiBuilder parent) {
    constexpr float TimesFaster = 14;
    const auto wheel = parent.Picture("Spinner", "Menu/Sprites/UIMatching/spinner");
    auto& spin = wheel.Add<ClipPlayer>("clips/SlowSpin.json");
    spin.playOnEnable = true;
    spin.timeScale = TimesFaster;
    return wheel;
}

UiBuilder Rays(UiBuilder parent, Color color) {
    const auto rays = parent.Plate("Rays", Skin::Rays).Tint(color);
    rays.Add<ClipPlayer>("clips/SlowSpin.json").playOnEnable = true;
    return rays;
}

// The chain ends at the icon, so the label starts again from the plate to become the icon's
// neighbour in the row. Its width follows the text, so large amounts fit.
UiBuilder Reward(UiBuilder plate, const std::string& icon) {
    plate.Skinned(Skin::Inset).Size(370, 140).Row(20).Picture("Icon", icon).Size(104);
    return plate.Label("Amount", Font::Title).Size(100, 100).FitWidth();
}

UiBuilder StartButton(UiBuilder parent, const Asked<TermAsk>& term) {
    const auto button = parent.Button("Start", Hue::Orange, term).Size(560, 190).With<BtnAnim>();
    button.Part("Content/Text").FontSize(84);
    return button;
}

}  // namespace game::MenuKit
