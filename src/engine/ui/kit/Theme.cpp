/*
 * Turns skins, hues and fonts into picture keys and text styles. The enum values index the tables,
 * so both must keep the same order and length. InHue joins a shape and a hue, and PictureKey
 * completes the path: a green button becomes "Assets/Asset/ComnRes/Kit/button_green.png".
 */
#include "engine/ui/kit/Theme.h"

#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr const char* SkinNames[] = {"dark",   "framed", "panel",   "card", "paper", "inset",
                                     "dialog", "round",  "outline", "disc", "glow",  "rays"};
constexpr const char* HueNames[] = {"orange", "green", "blue", "red", "purple", "slate", "yellow"};
constexpr float FontSizes[] = {104, 64, 50, 42, 32, 40};
constexpr float OutlineShare = 0.1f;

Asset<Sprite> InHue(const std::string& shape, Hue hue) {
    return Theme::Picture("ComnRes/Kit/" + shape + "_" + HueNames[int(hue)]);
}

}  // namespace

std::string PictureKey(const std::string& name) {
    // A name that ends in .png is taken as a full key and left as it is.
    return name.ends_with(".png") ? name : "Assets/Asset/" + name + ".png";
}

Asset<Sprite> Theme::Picture(const std::string& name) {
    return Assets::Get<Sprite>(PictureKey(name));
}
Asset<Sprite> Theme::Plate(Skin skin) {
    return Picture(std::string("ComnRes/Kit/plate_") + SkinNames[int(skin)]);
}
Asset<Sprite> Theme::Button(Hue hue) {
    return InHue("button", hue);
}
Asset<Sprite> Theme::RoundButton(Hue hue) {
    return InHue("round", hue);
}
Asset<Sprite> Theme::Ribbon(Hue hue) {
    return InHue("ribbon", hue);
}
Asset<Sprite> Theme::Bar(Hue hue) {
    return InHue("bar", hue);
}

TextStyle Theme::Style(Font font) {
    const float size = FontSizes[int(font)];
    if (font == Font::Ink) return {.size = size, .color = colors::Ink};
    // The outline grows with the lettering: Title, at 64, gets 6.4.
    return {.size = size, .color = colors::Paper, .outline = size * OutlineShare};
}

}  // namespace engine
